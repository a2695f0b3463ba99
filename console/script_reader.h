// Scripts of keys and answers: their tokens, read from the text as a run asks for them, and what
// the game was doing when it asked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"

namespace console {

// What the game was doing when it asked the script for something.
enum class Activity { kKeyPoll, kNumberEntry, kPause, kKeyWait, kErrorReport, kProgramEnd };
std::string_view activity_name(Activity activity);  // "key poll", "number entry", ...

struct ScriptToken {
  enum class Kind { kKeys, kShift, kNone, kWait, kYes, kNo, kClose };
  // A token's keys are pressed at once, so no more than the queue holds can ever enter it.
  static constexpr std::size_t kMaxKeys = KeyQueue::kCapacity;
  // A longer token (in characters) is named in messages by its start and "...".
  static constexpr std::size_t kMaxShownText = 64;

  Kind kind = Kind::kKeys;
  bool typed_ahead = false;  // written with a leading "+"
  std::array<Key, kMaxKeys> key_codes{};
  std::size_t key_count = 0;  // for kKeys, at most kMaxKeys
  std::string text;           // as written, shortened past kMaxShownText
  long long number = 0;       // from 1, in script order

  std::span<const Key> keys() const { return {key_codes.data(), key_count}; }
  // At most kMaxKeys of them are kept.
  void set_keys(std::initializer_list<Key> keys);
};

// A token that does not fit what the game was doing, or that holds a character that is no key.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(long long token_number, const std::string& token, std::string_view doing);
  // `problem` says which character and why: "\xff is not UTF-8", ...
  ScriptError(long long token_number, const std::string& token, std::string_view doing,
              std::string_view problem);
  long long token_number() const { return token_number_; }

 private:
  long long token_number_;
};

// The script's text could not be read (a folder, a failing disk, ...).
class ScriptReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a run's tokens come from, one at a time as the game asks for them.
class TokenSource {
 public:
  virtual ~TokenSource() = default;
  // The next token if it is typed ahead; otherwise nothing, and that token stays next.
  virtual std::optional<ScriptToken> next_typed_ahead(Activity doing) = 0;
  // The next token, or nothing when the script has run out.
  virtual std::optional<ScriptToken> next(Activity doing) = 0;
};

// Tokens made beforehand, in order (a test that changes a token before the run).
class TokenList : public TokenSource {
 public:
  explicit TokenList(std::vector<ScriptToken> tokens) : tokens_(std::move(tokens)) {}
  std::optional<ScriptToken> next_typed_ahead(Activity doing) override;
  std::optional<ScriptToken> next(Activity doing) override;

 private:
  std::vector<ScriptToken> tokens_;
  std::size_t next_ = 0;
};

// A script's text, a piece at a time.
class ScriptText {
 public:
  virtual ~ScriptText() = default;
  // The next piece; empty at the end. Throws ScriptReadError when the text cannot be read.
  virtual std::string_view read() = 0;
};

// The whole text held in memory, given whole or, as a pipe might give it, in pieces of at most
// `piece` characters.
class StringScriptText : public ScriptText {
 public:
  explicit StringScriptText(std::string text, std::size_t piece = std::string::npos)
      : text_(std::move(text)), piece_(piece) {}
  std::string_view read() override;

 private:
  std::string text_;
  std::size_t piece_;
  std::size_t at_ = 0;
};

// Tokens separated by white space, "#" to the end of the line (a line feed or a carriage return)
// a comment. The text is UTF-8: each character is one key, its code page 437 code; a character
// that is not UTF-8 or that code page 437 does not have is a script error. Reads the text only as
// far as the run has got, so a script of any length plays in the same memory.
class ScriptReader : public TokenSource {
 public:
  explicit ScriptReader(std::unique_ptr<ScriptText> text) : text_(std::move(text)) {}
  explicit ScriptReader(std::string script)
      : ScriptReader(std::make_unique<StringScriptText>(std::move(script))) {}

  std::optional<ScriptToken> next_typed_ahead(Activity doing) override;
  std::optional<ScriptToken> next(Activity doing) override;

 private:
  // One character as written: its Unicode code, or kNotUtf8 for a byte sequence that is none.
  struct Char {
    static constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
    char32_t code = 0;
    std::array<char, 4> bytes{};
    std::size_t size = 0;
  };

  const std::optional<ScriptToken>& peek(Activity doing);
  std::optional<ScriptToken> read_token(Activity doing);
  void skip_comment();
  bool peek_byte(unsigned char& byte);
  bool next_char(Char& c);

  std::unique_ptr<ScriptText> text_;
  std::string_view piece_;
  bool at_end_ = false;
  long long count_ = 0;
  std::optional<ScriptToken> ahead_;
  bool ahead_read_ = false;
};

// Every token of a script at once.
std::vector<ScriptToken> parse_script(std::string_view script);

}  // namespace console
