// The screen as the window shows it: 640 x 480 pixels in the standard 16-colour palette, each
// character painting its whole 8 x 16 cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "console/console.h"
#include "console/render.h"
#include "console/screen.h"

namespace {

using console::Screen;

std::uint32_t pixel(const std::vector<std::uint32_t>& pixels, int x, int y) {
  return pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)];
}

// The colours found in the cell at `row`, `column`.
std::set<std::uint32_t> cell_colours(const std::vector<std::uint32_t>& pixels, int row,
                                     int column) {
  std::set<std::uint32_t> found;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      found.insert(pixel(pixels, (column - 1) * 8 + x, (row - 1) * 16 + y));
  return found;
}

// The standard 16 colours: bit 0 blue, bit 1 green and bit 2 red at two thirds (0xAA), bit 3
// brightening every channel by a third (0x55); dark yellow is brown, its green at one third.
TEST(ConsoleRender, TheStandardPalette) {
  Screen screen;
  for (int colour = 0; colour < 16; ++colour)
    screen.cell(1, colour + 1) = {' ', 0, static_cast<std::uint8_t>(colour)};
  const std::vector<std::uint32_t> pixels = console::render(screen);
  for (int colour = 0; colour < 16; ++colour) {
    SCOPED_TRACE(colour);
    const std::uint32_t bright = (colour & 8) != 0 ? 0x55 : 0;
    const std::uint32_t red = ((colour & 4) != 0 ? 0xAA : 0) + bright;
    const std::uint32_t green = colour == 6 ? 0x55 : ((colour & 2) != 0 ? 0xAA : 0) + bright;
    const std::uint32_t blue = ((colour & 1) != 0 ? 0xAA : 0) + bright;
    EXPECT_EQ(cell_colours(pixels, 1, colour + 1),
              (std::set<std::uint32_t>{red << 16 | green << 8 | blue}));
  }
  // The colours the game names.
  EXPECT_EQ(cell_colours(pixels, 1, console::colour::brown + 1),
            (std::set<std::uint32_t>{0xAA5500}));
  EXPECT_EQ(cell_colours(pixels, 1, console::colour::white + 1),
            (std::set<std::uint32_t>{0xFFFFFF}));
  EXPECT_EQ(pixels.size(), static_cast<std::size_t>(console::kPixelWidth * console::kPixelHeight));
  EXPECT_EQ(console::kPixelWidth, 640);
  EXPECT_EQ(console::kPixelHeight, 480);
}

TEST(ConsoleRender, EachCharacterPaintsItsWholeCell) {
  Screen screen;
  screen.cell(1, 1) = {219, 4, 0};     // full block in red
  screen.cell(30, 80) = {'A', 15, 1};  // white on blue
  screen.cell(15, 40) = {' ', 15, 2};  // a blank paints its background
  screen.cell(2, 1) = {157, 0, 0};     // an erased hero: black on black
  const std::vector<std::uint32_t> pixels = console::render(screen);
  ASSERT_EQ(pixels.size(), 640u * 480u);

  EXPECT_EQ(cell_colours(pixels, 1, 1), (std::set<std::uint32_t>{0xAA0000}));
  EXPECT_EQ(cell_colours(pixels, 30, 80), (std::set<std::uint32_t>{0xFFFFFF, 0x0000AA}));
  EXPECT_EQ(cell_colours(pixels, 15, 40), (std::set<std::uint32_t>{0x00AA00}));
  EXPECT_EQ(cell_colours(pixels, 2, 1), (std::set<std::uint32_t>{0x000000}));
  EXPECT_EQ(cell_colours(pixels, 1, 2), (std::set<std::uint32_t>{0x000000}));
  // The corners of the screen belong to the right cells.
  EXPECT_EQ(pixel(pixels, 0, 0), 0xAA0000u);
  EXPECT_EQ(pixel(pixels, 7, 15), 0xAA0000u);
  EXPECT_EQ(pixel(pixels, 8, 0), 0u);
  EXPECT_EQ(pixel(pixels, 639, 479), 0x0000AAu);  // the bottom right pixel of an "A" is background
}

TEST(ConsoleRender, GlyphsDiffer) {
  // Every printable character of code page 437 has a glyph of its own shape, lit in some pixel.
  std::set<std::vector<bool>> shapes;
  for (int ch = 33; ch < 256; ++ch) {
    if (ch == 127 || ch == 255) continue;
    Screen screen;
    screen.cell(1, 1) = {static_cast<std::uint8_t>(ch), 15, 0};
    const std::vector<std::uint32_t> pixels = console::render(screen);
    std::vector<bool> shape;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) shape.push_back(pixel(pixels, x, y) == 0xFFFFFF);
    EXPECT_NE(std::count(shape.begin(), shape.end(), true), 0) << ch;
    shapes.insert(shape);
  }
  EXPECT_GT(shapes.size(), 200u);
}

// The village's trees, and the hero at row 15, column 20.
Screen village() {
  Screen screen;
  for (int row = 1; row <= 20; ++row) {
    for (int column = 1; column <= 40; ++column) screen.cell(row, column) = {'T', 2, 0};
  }
  screen.cell(15, 20) = {157, 15, 0};
  return screen;
}

// Painting only what changed: for each change, the rectangles painted, and a canvas that showed the
// screen before then shows exactly what a full redraw of the screen after shows.
TEST(ConsoleRender, AFrameRepaintsOnlyTheCellsThatChanged) {
  struct Case {
    const char* what;
    bool block_cursor_before;
    std::function<void(Screen&)> change;
    std::vector<console::PixelRect> painted;
  };
  const std::vector<Case> cases = {
      {"nothing", false, [](Screen&) {}, {}},
      {"the hero steps right",
       false,
       [](Screen& s) {
         s.cell(15, 20) = {157, 0, 0};
         s.cell(15, 21) = {157, 15, 0};
       },
       {{152, 224, 16, 16}}},
      {"the hero steps down",
       false,
       [](Screen& s) {
         s.cell(15, 20) = {157, 0, 0};
         s.cell(16, 20) = {157, 15, 0};
       },
       {{152, 224, 8, 16}, {152, 240, 8, 16}}},
      {"a colour alone", false, [](Screen& s) { s.cell(1, 80).fg = 4; }, {{632, 0, 8, 16}}},
      {"number entry's block cursor comes up",
       false,
       [](Screen& s) {
         s.move_cursor(22, 5);
         s.show_block_cursor(true);
       },
       {{32, 336, 8, 16}}},
      {"a digit typed: the block cursor moves on",
       true,
       [](Screen& s) { s.put_char('7'); },
       {{0, 0, 16, 16}}},
      {"the block cursor's colour", true, [](Screen& s) { s.set_foreground(4); }, {{0, 0, 8, 16}}},
      {"the block cursor goes",
       true,
       [](Screen& s) { s.show_block_cursor(false); },
       {{0, 0, 8, 16}}},
      // Rows 2-29 move up: the hero's row and the one above it differ in his column, and row 20
      // takes the blank row 21.
      {"a scroll",
       false,
       [](Screen& s) {
         s.move_cursor(29, 1);
         s.line_end();
       },
       {{152, 208, 8, 16}, {152, 224, 8, 16}, {0, 304, 320, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen before = village();
    before.show_block_cursor(c.block_cursor_before);
    Screen after = before;
    c.change(after);
    std::vector<std::uint32_t> shown = console::render(before);
    console::Canvas canvas;
    canvas.pixels = shown.data();
    EXPECT_EQ(console::render_changes(before, after, canvas), c.painted);
    EXPECT_EQ(shown, console::render(after));
  }
}

// Full screen: the picture scaled by whole pixels into a larger buffer, at an offset.
TEST(ConsoleRender, AScaledCanvasShowsEachPixelAsASquare) {
  constexpr int kScale = 2, kX = 3, kY = 5, kPitch = 640 * kScale + 10;
  const auto scaled = [&](const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kPitch) * (480 * kScale + kY), 7);
    for (int y = 0; y < 480 * kScale; ++y)
      for (int x = 0; x < 640 * kScale; ++x)
        out[static_cast<std::size_t>(kY + y) * kPitch + kX + x] =
            pixel(pixels, x / kScale, y / kScale);
    return out;
  };
  Screen before = village();
  Screen after = before;
  after.cell(15, 20) = {157, 0, 0};
  after.cell(15, 21) = {157, 15, 0};

  std::vector<std::uint32_t> shown(static_cast<std::size_t>(kPitch) * (480 * kScale + kY), 7);
  console::Canvas canvas;
  canvas.pixels = shown.data();
  canvas.pitch = kPitch;
  canvas.x = kX;
  canvas.y = kY;
  canvas.scale = kScale;
  console::render(before, canvas);
  EXPECT_EQ(shown, scaled(console::render(before)));  // the margins untouched
  EXPECT_EQ(console::render_changes(before, after, canvas),
            (std::vector<console::PixelRect>{{kX + 19 * 16, kY + 14 * 32, 32, 32}}));
  EXPECT_EQ(shown, scaled(console::render(after)));
}

}  // namespace
