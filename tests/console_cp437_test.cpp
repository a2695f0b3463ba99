// The screen's bytes as the report shows them: code page 437 in UTF-8, 0 shown as a blank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/headless.h"

namespace {

// Bytes 0-255, 32 to a line.
const char* const kGlyphs[] = {
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼",       // 0
    " !\"#$%&'()*+,-./0123456789:;<=>?",      // 32
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_",      // 64
    "`abcdefghijklmnopqrstuvwxyz{|}~⌂",       // 96
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ",       // 128
    "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",       // 160
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",       // 192
    "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0",  // 224
};

std::string all_glyphs() {
  std::string out;
  for (const char* line : kGlyphs) out += line;
  return out;
}

// The first `count` characters of UTF-8 `text`, from character `from`.
std::string utf8_slice(const std::string& text, int from, int count) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(text.size());
  const auto first = static_cast<std::size_t>(from);
  const auto last = static_cast<std::size_t>(from + count);
  return text.substr(starts[first], starts[last] - starts[first]);
}

TEST(ConsoleCp437, EveryByteMapsToItsUnicodeCharacter) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  EXPECT_EQ(console::cp437_to_utf8(bytes), all_glyphs());
  EXPECT_EQ(console::cp437_to_unicode(157), U'\u00a5');
}

TEST(ConsoleCp437, RowsShowTheCellsBytes) {
  console::HeadlessRun run("");
  console::Screen& screen = run.console().screen();
  for (int b = 0; b < 256; ++b)
    screen.cell(1 + b / 80, 1 + b % 80).ch = static_cast<std::uint8_t>(b);
  screen.cell(4, 17).ch = 'X';  // so that byte 255 is not the row's last
  const std::string glyphs = all_glyphs();
  EXPECT_EQ(run.row_text(1), utf8_slice(glyphs, 0, 80));
  EXPECT_EQ(run.row_text(2), utf8_slice(glyphs, 80, 80));
  EXPECT_EQ(run.row_text(3), utf8_slice(glyphs, 160, 80));
  EXPECT_EQ(run.row_text(4), utf8_slice(glyphs, 240, 16) + "X");
}

TEST(ConsoleCp437, EachShownCharacterReadsBackAsItsByte) {
  // Byte 0 shows as a blank, which reads back as the blank's own byte.
  EXPECT_EQ(console::unicode_to_cp437(U' '), 32);
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(console::unicode_to_cp437(console::cp437_to_unicode(static_cast<std::uint8_t>(b))),
              b);
  }
  // ASCII's control codes are those bytes too.
  for (char32_t c : {U'\0', U'\x01', U'\t', U'\x1f', U'\x7f'}) {
    EXPECT_EQ(console::unicode_to_cp437(c), static_cast<int>(c));
  }
  for (char32_t c : {U'\u0080', U'\u00a4', U'\u20ac', U'\U0001F600'}) {
    EXPECT_EQ(console::unicode_to_cp437(c), std::nullopt) << static_cast<int>(c);
  }
}

}  // namespace
