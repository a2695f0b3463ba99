// The screen as pixels: 640 x 480, 8 x 16 glyphs, the standard 16-colour palette. The window
// and darvik-replay --ppm both use this, so what a test sees is what the player sees.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "console/screen.h"

namespace console {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;
inline constexpr int kPixelWidth = kColumns * kGlyphWidth;  // 640
inline constexpr int kPixelHeight = kRows * kGlyphHeight;   // 480

// 0xRRGGBB of colours 0-15.
extern const std::array<std::uint32_t, 16> kPalette;

// Where the screen is painted: a buffer of 32-bit pixels, `pitch` of them from one row to the next,
// the screen's top left pixel at (x, y), each of its pixels as `scale` x `scale` of the buffer's,
// and colours 0-15 as the buffer writes them.
struct Canvas {
  std::uint32_t* pixels = nullptr;
  int pitch = kPixelWidth;
  int x = 0;
  int y = 0;
  int scale = 1;
  std::array<std::uint32_t, 16> palette = kPalette;
};

// A rectangle of a canvas's pixels.
struct PixelRect {
  int x, y, width, height;
  bool operator==(const PixelRect&) const = default;
};

// Paints every cell whole: glyph bits in the foreground colour, the rest in the background, and
// number entry's block cursor as its cell filled in the current colour.
void render(const Screen& screen, const Canvas& canvas);
// The same into 640 x 480 values of 0x00RRGGBB, row by row.
void render(const Screen& screen, std::uint32_t* pixels);
std::vector<std::uint32_t> render(const Screen& screen);

// Paints only the cells that `after` shows differently from `before` (a canvas that shows
// `before`), and gives where it painted: one rectangle for each run of such cells in a row, top
// to bottom, left to right.
std::vector<PixelRect> render_changes(const Screen& before, const Screen& after,
                                      const Canvas& canvas);

}  // namespace console
