// Number entry under any keystrokes: the first two bytes place the prompt, every further byte is
// one key (a zero byte and the next byte: a key with a scan code), and an Enter closes the entry
// when the keys run out. The value must be what the accepted line reads as a number, the echo
// must show exactly that line, and the entry must end at column 1.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/headless.h"
#include "console/number_entry.h"

namespace {

using console::Activity;
using console::Key;
using console::ScriptToken;

// One key per token, each pressed while the entry waits.
class KeySource : public console::TokenSource {
 public:
  explicit KeySource(std::vector<Key> keys) : keys_(std::move(keys)) {}
  std::optional<ScriptToken> next_typed_ahead(Activity) override { return std::nullopt; }
  std::optional<ScriptToken> next(Activity doing) override {
    if (doing != Activity::kNumberEntry || next_ == keys_.size()) std::abort();
    ScriptToken token;
    token.key_codes[0] = keys_[next_++];
    token.key_count = 1;
    token.number = static_cast<long long>(next_);
    return token;
  }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

// Whether `value` is the line read as a number, independently of the entry: an unfinished
// exponent counts for nothing, a line without a digit is 0.
bool reads_as(std::string line, float value) {
  const std::size_t letter = line.find_first_of("Ee");
  if (letter != std::string::npos && line.find_first_of("0123456789", letter) == std::string::npos)
    line.resize(letter);
  if (line.find_first_of("0123456789") == std::string::npos) return value == 0;
  float read = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), read);
  if (end != line.data() + line.size()) return false;
  // Too small for single precision: what is left is at most a subnormal. (Too large was refused.)
  if (error == std::errc::result_out_of_range) return std::fabs(value) < FLT_MIN;
  return error == std::errc() && value == read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int row = 1 + data[0] % console::kRows;
  const int column = 1 + data[1] % console::kColumns;
  std::vector<Key> keys;
  for (std::size_t i = 2; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      keys.push_back(Key::scan(data[++i]));
    } else {
      keys.push_back(Key::character(data[i]));
    }
  }
  keys.push_back(Key::character(console::kEnter));

  // What the entry should make of the keys, up to the first Enter.
  console::NumberLine line;
  std::size_t longest = 0;
  for (Key key : keys) {
    if (key.extended) continue;
    if (key.code == console::kEnter) break;
    if (key.code == console::kBackspace) {
      line.rub_out();
    } else {
      line.type(static_cast<char>(key.code));
    }
    longest = std::max(longest, line.text().size());
  }
  if (!console::NumberLine::is_number_prefix(line.text())) std::abort();

  console::HeadlessRun run(std::make_unique<KeySource>(std::move(keys)), 0);
  float value = -1;
  run.play([&](console::Console& con) {
    con.screen_mode();
    con.locate(static_cast<float>(row), static_cast<float>(column), console::Step{1});
    value = con.input_number("N");
  });
  if (run.ending() != "exit 0") std::abort();
  if (!std::isfinite(value) || !reads_as(line.text(), value) || value != line.value()) {
    std::abort();
  }
  if (run.screen().cursor_column() != 1) std::abort();
  // While the line never reached the row's end, the row shows the prompt and the line, blank
  // behind them: every rubbed-out character is gone.
  if (column - 1 + 3 + static_cast<int>(longest) <= console::kColumns && row < console::kRows - 1) {
    const std::string expected = "N? " + line.text();
    for (int c = column; c <= console::kColumns; ++c) {
      const std::size_t i = static_cast<std::size_t>(c - column);
      const char shown = static_cast<char>(run.screen().cell(row, c).ch);
      if (shown != (i < expected.size() ? expected[i] : ' ')) std::abort();
    }
  }
  return 0;
}
