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

// Paints every cell whole: glyph bits in the foreground colour, the rest in the background.
// `pixels` holds kPixelWidth * kPixelHeight values of 0x00RRGGBB, row by row.
void render(const Screen& screen, std::uint32_t* pixels);
std::vector<std::uint32_t> render(const Screen& screen);

}  // namespace console
