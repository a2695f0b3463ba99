/*
 * Turns script text into numbered tokens, reading only as much text as each request needs.
 * ScriptReader keeps one token of lookahead: a request fills it through read_token, which decodes
 * UTF-8 characters from the current piece of text, maps them to code page 437 and lets make_token
 * decide whether they form a word, a named key or plain keys. A bad character surfaces as a
 * ScriptError naming the token and the activity that caused it to be read. TokenList answers the
 * same requests from tokens already made, and parse_script drains a reader into such a vector.
 */
#include "console/script_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "console/cp437.h"
#include "console/key_names.h"

namespace console {

namespace {

// The ASCII test keeps the argument within what std::isspace accepts. It also means that no wider
// character separates tokens: U+00A0 is part of one.
bool is_blank(char32_t c) {
  return c < 0x80 && std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The token from its text as written (at most kMaxShownText characters of it), the code page 437
// codes of its first characters (kMaxKeys + 1 of them, or all) and its full length in characters.
ScriptToken make_token(std::string_view written, std::span<const std::uint8_t> codes,
                       long long length) {
  using Kind = ScriptToken::Kind;
  ScriptToken token;
  std::string_view word = written;
  // A lone "+" is the plus key itself, while "++" is a plus typed ahead.
  if (length > 1 && codes.front() == '+') {
    token.typed_ahead = true;
    word.remove_prefix(1);
    // The one code beyond kMaxKeys pays for this prefix: of 16 codes, 15 are left once the "+" is
    // gone.
    codes = codes.subspan(1);
  }
  // Only an uncut text may be looked up as a word or a key name; a longer token is always plain
  // keys.
  const bool whole = length <= static_cast<long long>(ScriptToken::kMaxShownText);
  // Matching is exact in case. The transparent std::less<> lets find take a string_view without
  // building a string.
  static const std::map<std::string, Kind, std::less<>> words = {
      {"Shift", Kind::kShift}, {"none", Kind::kNone}, {"wait", Kind::kWait},
      {"Yes", Kind::kYes},     {"No", Kind::kNo},     {"close", Kind::kClose},
  };
  if (auto it = words.find(word); whole && it != words.end()) {
    token.kind = it->second;
  } else if (const std::optional<Key> key = named_key(word); whole && key) {
    token.key_codes[0] = *key;
    token.key_count = 1;
  } else {
    // Keys beyond the queue's 15 are lost whatever it holds, so only those are kept.
    token.key_count = std::min(codes.size(), ScriptToken::kMaxKeys);
    for (std::size_t i = 0; i < token.key_count; ++i) {
      token.key_codes[i] = Key::character(codes[i]);
    }
  }
  // Built from the text with its "+", so messages show the token as it stands in the script.
  token.text = whole ? std::string(written) : std::string(written) + "...";
  return token;
}

constexpr char kHexDigits[] = "0123456789abcdef";

// Bytes as \xNN, each.
std::string escaped(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    // Where char is signed, a byte such as 0xFF would be negative and the shift below would index
    // before the table.
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 15];
  }
  return out;
}

// The token as a message shows it: control characters as \xNN, so the message stays one line.
std::string shown(const std::string& token) {
  std::string out;
  for (char c : token) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, so valid UTF-8 stays readable in the message.
    if (byte < 0x20 || byte == 0x7f) {
      out += escaped(std::string_view(&c, 1));
    } else {
      out += c;
    }
  }
  return out;
}

std::string describe(long long number, const std::string& token, std::string_view doing) {
  return "token " + std::to_string(number) + " \"" + shown(token) + "\" does not fit the " +
         std::string(doing);
}

std::string describe(long long number, const std::string& token, std::string_view doing,
                     std::string_view problem) {
  return "token " + std::to_string(number) + " \"" + shown(token) + "\" at the " +
         std::string(doing) + ": " + std::string(problem);
}

// "U+20AC".
std::string code_point(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace

std::string_view activity_name(Activity activity) {
  switch (activity) {
    case Activity::kKeyPoll:
      return "key poll";
    case Activity::kNumberEntry:
      return "number entry";
    case Activity::kPause:
      return "pause";
    case Activity::kKeyWait:
      return "key wait";
    case Activity::kErrorReport:
      return "error report";
    case Activity::kProgramEnd:
      return "program end";
  }
  return "?";
}

ScriptError::ScriptError(long long token_number, const std::string& token, std::string_view doing)
    : std::runtime_error(describe(token_number, token, doing)), token_number_(token_number) {}

ScriptError::ScriptError(long long token_number, const std::string& token, std::string_view doing,
                         std::string_view problem)
    : std::runtime_error(describe(token_number, token, doing, problem)),
      token_number_(token_number) {}

// Leaves kind, text and number as they are; codes beyond key_count may be old ones, which keys()
// does not expose.
void ScriptToken::set_keys(std::initializer_list<Key> keys) {
  key_count = std::min(keys.size(), kMaxKeys);
  std::copy_n(keys.begin(), key_count, key_codes.begin());
}

std::optional<ScriptToken> TokenList::next_typed_ahead(Activity doing) {
  // The bounds test must come first, as it guards the element access. A refusal leaves next_ where
  // it was.
  if (next_ == tokens_.size() || !tokens_[next_].typed_ahead) return std::nullopt;
  return next(doing);
}

std::optional<ScriptToken> TokenList::next(Activity /*doing*/) {
  if (next_ == tokens_.size()) return std::nullopt;
  return tokens_[next_++];
}

std::vector<ScriptToken> parse_script(std::string_view script) {
  ScriptReader reader{std::string(script)};
  std::vector<ScriptToken> tokens;
  // The activity here serves only to word an error; the first bad token throws, and the tokens
  // before it are lost to the caller.
  while (std::optional<ScriptToken> token = reader.next(Activity::kKeyPoll)) {
    tokens.push_back(std::move(*token));
  }
  return tokens;
}

std::string_view StringScriptText::read() {
  // With five characters and a piece of 2 the reads give 2, 2, 1 and then an empty view. at_ never
  // passes the size, so substr does not throw.
  const std::string_view piece = std::string_view(text_).substr(at_, piece_);
  at_ += piece.size();
  return piece;
}

// Looks without consuming; callers drop the byte themselves. A new piece is requested only once
// the old one is used up, and after an empty piece read is not called again.
bool ScriptReader::peek_byte(unsigned char& byte) {
  while (piece_.empty()) {
    if (at_end_) return false;
    piece_ = text_->read();
    at_end_ = piece_.empty();
  }
  byte = static_cast<unsigned char>(piece_.front());
  return true;
}

// Returns false only when no byte is left; malformed input still yields a character, marked
// kNotUtf8. For the bytes E2 82 AC the code grows from 0x2 to 0x82 to 0x20AC.
bool ScriptReader::next_char(Char& c) {
  unsigned char byte = 0;
  if (!peek_byte(byte)) return false;
  piece_.remove_prefix(1);
  c.bytes[0] = static_cast<char>(byte);
  c.size = 1;
  c.code = byte;
  if (byte < 0x80) return true;
  // The lead byte says how many continuation bytes follow and the first one's range, which
  // rules out overlong forms, surrogates and codes past U+10FFFF.
  std::size_t more = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (byte >= 0xC2 && byte <= 0xDF) {
    more = 1;
    c.code = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    more = 2;
    c.code = byte & 0x0F;
    if (byte == 0xE0) low = 0xA0;
    if (byte == 0xED) high = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    more = 3;
    c.code = byte & 0x07;
    if (byte == 0xF0) low = 0x90;
    if (byte == 0xF4) high = 0x8F;
  } else {
    c.code = Char::kNotUtf8;
    return true;
  }
  for (; more > 0; --more) {
    // A byte that does not continue the character is left for the next one.
    if (!peek_byte(byte) || byte < low || byte > high) {
      // Running out of text in mid-character lands here too. E2 82 followed by "a" gives one bad
      // character of two bytes, then "a".
      c.code = Char::kNotUtf8;
      return true;
    }
    piece_.remove_prefix(1);
    c.bytes[c.size++] = static_cast<char>(byte);
    c.code = (c.code << 6) | (byte & 0x3F);
    // Only the first continuation byte has a narrowed range.
    low = 0x80;
    high = 0xBF;
  }
  return true;
}

void ScriptReader::skip_comment() {
  // Byte by byte: no byte of a longer UTF-8 character is a line feed or a carriage return.
  unsigned char byte = 0;
  while (peek_byte(byte)) {
    piece_.remove_prefix(1);
    // In a CR LF pair the line feed is left over and skipped as white space.
    if (byte == '\n' || byte == '\r') return;
  }
}

std::optional<ScriptToken> ScriptReader::read_token(Activity doing) {
  Char c;
  for (;;) {
    if (!next_char(c)) return std::nullopt;
    if (c.code == '#') {
      skip_comment();
    } else if (!is_blank(c.code)) {
      break;
    }
  }
  std::string written;
  std::array<std::uint8_t, ScriptToken::kMaxKeys + 1> codes{};
  long long length = 0;
  std::string problem;
  bool more = true;
  // The character that ends the token is consumed as well, which is why a "#" there has to be
  // handled after the loop.
  for (; more && !is_blank(c.code) && c.code != '#'; more = next_char(c)) {
    const std::string_view bytes(c.bytes.data(), c.size);
    std::optional<std::uint8_t> code;
    if (c.code == Char::kNotUtf8) {
      // Only the first problem is kept, but the token is read to its end, so the message can show
      // it and the next read starts cleanly behind it.
      if (problem.empty()) problem = escaped(bytes) + " is not UTF-8";
    } else if (code = unicode_to_cp437(c.code); !code && problem.empty()) {
      problem = code_point(c.code) + " \"" + std::string(bytes) + "\" is not in code page 437";
    }
    if (length < static_cast<long long>(ScriptToken::kMaxShownText)) {
      written += c.code == Char::kNotUtf8 ? escaped(bytes) : std::string(bytes);
    }
    if (length < static_cast<long long>(codes.size())) {
      // The 0 for an unmappable character never reaches a caller, because the problem recorded
      // above makes this function throw.
      codes[static_cast<std::size_t>(length)] = code.value_or(0);
    }
    // Counts past what is stored, so a huge token costs no more memory yet is still known to be
    // cut.
    ++length;
  }
  // A "#" right behind a token starts a comment all the same.
  if (more && c.code == '#') skip_comment();
  const std::size_t kept = std::min(codes.size(), static_cast<std::size_t>(length));
  ScriptToken token = make_token(written, std::span(codes.data(), kept), length);
  // Numbered before the throw, so a bad token takes a number too.
  token.number = ++count_;
  if (!problem.empty()) throw ScriptError(token.number, token.text, activity_name(doing), problem);
  return token;
}

const std::optional<ScriptToken>& ScriptReader::peek(Activity doing) {
  if (!ahead_read_) {
    // If this throws, ahead_read_ stays false and a later request goes on with the following
    // token.
    ahead_ = read_token(doing);
    ahead_read_ = true;
  }
  return ahead_;
}

std::optional<ScriptToken> ScriptReader::next_typed_ahead(Activity doing) {
  // An error found while peeking names this activity, even if the token would have been taken by a
  // later request.
  if (!peek(doing) || !ahead_->typed_ahead) return std::nullopt;
  return next(doing);
}

std::optional<ScriptToken> ScriptReader::next(Activity doing) {
  peek(doing);
  // The moved-from optional still counts as filled, so this flag, not ahead_ itself, tells peek to
  // read again.
  ahead_read_ = false;
  return std::move(ahead_);
}

}  // namespace console
