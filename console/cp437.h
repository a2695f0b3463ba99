// Code page 437 and Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// The Unicode character a code page 437 byte shows (0 shows as a blank).
char32_t cp437_to_unicode(std::uint8_t byte);
void append_utf8(std::string& out, char32_t c);
std::string cp437_to_utf8(std::string_view text);
// The code page 437 byte of a Unicode character: ASCII (the control codes too) as it is, every
// other character as the screen shows it; nothing for a character code page 437 does not have.
std::optional<std::uint8_t> unicode_to_cp437(char32_t c);

}  // namespace console
