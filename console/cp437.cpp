/*
 * Converts between code page 437 bytes and Unicode through one 256-entry table: a byte is an index
 * into it, and the way back searches it.
 */
#include "console/cp437.h"

#include <cstddef>
#include <string_view>

namespace console {

namespace {
// Code page 437 as the screen shows it, 32 codes a row; the control codes are their graphic
// characters, and the last code is a no-break space.
constexpr std::u32string_view kCp437 =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"        // 0
    U" !\"#$%&'()*+,-./0123456789:;<=>?"       // 32
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"       // 64
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"        // 96
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"        // 128
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"        // 160
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"        // 192
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";  // 224
// Keeps every byte a valid index and every position found small enough for a byte.
static_assert(kCp437.size() == 256);
}  // namespace

char32_t cp437_to_unicode(std::uint8_t byte) {
  return kCp437[byte];
}

// Not an exact inverse: byte 0 shows as a space, which comes back as 32.
std::optional<std::uint8_t> unicode_to_cp437(char32_t c) {
  // ASCII must skip the search, which would find the space at entry 0 first.
  if (c < 0x80) return static_cast<std::uint8_t>(c);
  const std::size_t byte = kCp437.find(c);
  if (byte == std::u32string_view::npos) return std::nullopt;
  return static_cast<std::uint8_t>(byte);
}

// Lead byte, then six bits a byte: U+00E9 becomes C3 A9.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Control codes become glyphs too: byte 10 gives ◙, not a line break.
std::string cp437_to_utf8(std::string_view text) {
  std::string out;
  for (char ch : text) append_utf8(out, cp437_to_unicode(static_cast<std::uint8_t>(ch)));
  return out;
}

}  // namespace console
