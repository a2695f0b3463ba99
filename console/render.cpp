#include "console/render.h"

namespace console {

namespace {
// One row of 8 pixels a byte, the leftmost pixel in the top bit.
constexpr std::uint8_t kGlyphs[256][kGlyphHeight] = {
#include "console/glyphs.inc"
};
}  // namespace

const std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void render(const Screen& screen, std::uint32_t* pixels) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.cell(row, column);
      const std::uint32_t fg = kPalette[cell.fg & 15];
      const std::uint32_t bg = kPalette[cell.bg & 15];
      const std::uint8_t* glyph = kGlyphs[cell.ch];
      std::uint32_t* out =
          pixels + (row - 1) * kGlyphHeight * kPixelWidth + (column - 1) * kGlyphWidth;
      for (int y = 0; y < kGlyphHeight; ++y, out += kPixelWidth) {
        const std::uint8_t bits = glyph[y];
        for (int x = 0; x < kGlyphWidth; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
      }
    }
  }
  if (screen.block_cursor()) {
    const int row = screen.cursor_row();
    const int column = screen.cursor_column();
    const std::uint32_t colour = kPalette[screen.foreground() & 15];
    std::uint32_t* out =
        pixels + (row - 1) * kGlyphHeight * kPixelWidth + (column - 1) * kGlyphWidth;
    for (int y = 0; y < kGlyphHeight; ++y, out += kPixelWidth) {
      for (int x = 0; x < kGlyphWidth; ++x) out[x] = colour;
    }
  }
}

std::vector<std::uint32_t> render(const Screen& screen) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPixelWidth) * kPixelHeight);
  render(screen, pixels.data());
  return pixels;
}

}  // namespace console
