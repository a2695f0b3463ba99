#include "console/render.h"

#include <cstring>
#include <tuple>

namespace console {

namespace {

// One row of 8 pixels a byte, the leftmost pixel in the top bit.
constexpr std::uint8_t kGlyphs[256][kGlyphHeight] = {
#include "console/glyphs.inc"
};

// For each row of glyph bits, its 8 pixels as all ones (foreground) or zero (background), so a
// row paints as bg ^ (mask & (fg ^ bg)) with no branch, eight pixels at a time.
using RowMask = std::array<std::uint32_t, kGlyphWidth>;
constexpr std::array<RowMask, 256> make_masks() {
  std::array<RowMask, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int x = 0; x < kGlyphWidth; ++x) masks[bits][x] = (bits & (0x80 >> x)) ? ~0u : 0u;
  }
  return masks;
}
alignas(32) constexpr std::array<RowMask, 256> kMasks = make_masks();

// Pixels four at a time: a vector of the compiler's own, which every optimisation level keeps as
// such.
using FourPixels = std::uint32_t __attribute__((vector_size(16)));

FourPixels four(std::uint32_t pixel) {
  return FourPixels{pixel, pixel, pixel, pixel};
}

// One row of a glyph, eight pixels: the background where the mask is clear, the background
// flipped to the foreground (`flip` = fg ^ bg) where it is set.
inline void paint_row(std::uint32_t* out, const RowMask& mask, FourPixels back, FourPixels flip) {
  for (int half = 0; half < kGlyphWidth; half += 4) {
    FourPixels bits;
    std::memcpy(&bits, mask.data() + half, sizeof bits);
    const FourPixels pixels = back ^ (bits & flip);
    std::memcpy(out + half, &pixels, sizeof pixels);
  }
}

// One cell scaled up (full screen): each pixel a square of s x s.
void paint_scaled(const Canvas& canvas, int row, int column, const std::uint8_t* glyph,
                  std::uint32_t fg, std::uint32_t bg) {
  const int s = canvas.scale;
  std::uint32_t* out =
      canvas.pixels +
      static_cast<std::ptrdiff_t>(canvas.y + (row - 1) * kGlyphHeight * s) * canvas.pitch +
      canvas.x + (column - 1) * kGlyphWidth * s;
  const std::uint32_t differ = fg ^ bg;
  for (int y = 0; y < kGlyphHeight; ++y) {
    const RowMask& mask = kMasks[glyph[y]];
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * s * canvas.pitch;
    for (int x = 0; x < kGlyphWidth; ++x) {
      const std::uint32_t colour = bg ^ (mask[x] & differ);
      for (int k = 0; k < s; ++k) line[x * s + k] = colour;
    }
    for (int k = 1; k < s; ++k) {
      std::memcpy(line + static_cast<std::ptrdiff_t>(k) * canvas.pitch, line,
                  sizeof(std::uint32_t) * kGlyphWidth * static_cast<std::size_t>(s));
    }
  }
}

bool block_at(const Screen& screen, int row, int column) {
  return screen.block_cursor() && screen.cursor_row() == row && screen.cursor_column() == column;
}

// Paints the cells of `row` from column `first` to `last`, each cell's colours looked up once.
void paint_run(const Screen& screen, const Canvas& canvas, int row, int first, int last) {
  struct Look {
    FourPixels back, flip;
    const std::uint8_t* glyph;
  };
  std::array<Look, kColumns> looks;
  const int count = last - first + 1;
  for (int i = 0; i < count; ++i) {
    const int column = first + i;
    std::uint32_t fg, bg;
    if (block_at(screen, row, column)) {
      fg = bg = canvas.palette[screen.foreground() & 15];
      looks[i].glyph = kGlyphs[0];
    } else {
      const Cell& cell = screen.cell(row, column);
      fg = canvas.palette[cell.fg & 15];
      bg = canvas.palette[cell.bg & 15];
      looks[i].glyph = kGlyphs[cell.ch];
    }
    looks[i].back = four(bg);
    looks[i].flip = four(fg ^ bg);
  }
  if (canvas.scale != 1) {
    for (int i = 0; i < count; ++i) {
      paint_scaled(canvas, row, first + i, looks[i].glyph, looks[i].back[0] ^ looks[i].flip[0],
                   looks[i].back[0]);
    }
    return;
  }
  const std::ptrdiff_t pitch = canvas.pitch;  // read once: the pixels written could alias it
  std::uint32_t* line = canvas.pixels + (canvas.y + (row - 1) * kGlyphHeight) * pitch + canvas.x +
                        (first - 1) * kGlyphWidth;
  for (int i = 0; i < count; ++i, line += kGlyphWidth) {
    const Look look = looks[i];
    std::uint32_t* out = line;
    for (int y = 0; y < kGlyphHeight; ++y, out += pitch) {
      paint_row(out, kMasks[look.glyph[y]], look.back, look.flip);
    }
  }
}

// What the block cursor shows: whether it is up, where, and in which colour.
auto block_look(const Screen& screen) {
  return std::tuple(screen.block_cursor(), screen.cursor_row(), screen.cursor_column(),
                    screen.foreground() & 15);
}

}  // namespace

const std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void render(const Screen& screen, const Canvas& canvas) {
  for (int row = 1; row <= kRows; ++row) paint_run(screen, canvas, row, 1, kColumns);
}

void render(const Screen& screen, std::uint32_t* pixels) {
  Canvas canvas;
  canvas.pixels = pixels;
  render(screen, canvas);
}

std::vector<std::uint32_t> render(const Screen& screen) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPixelWidth) * kPixelHeight);
  render(screen, pixels.data());
  return pixels;
}

std::vector<PixelRect> render_changes(const Screen& before, const Screen& after,
                                      const Canvas& canvas) {
  // The block cursor's cells, where it was and where it is, when it looks different.
  const bool cursor_changed = block_look(before) != block_look(after);
  const auto marked = [&](int row, int column) {
    return cursor_changed && (block_at(before, row, column) || block_at(after, row, column));
  };
  const int s = canvas.scale;
  std::vector<PixelRect> rects;
  for (int row = 1; row <= kRows; ++row) {
    const Cell* was = &before.cell(row, 1);
    const Cell* is = &after.cell(row, 1);
    const bool cursor_row =
        cursor_changed && (before.cursor_row() == row || after.cursor_row() == row);
    if (!cursor_row && std::memcmp(was, is, sizeof(Cell) * kColumns) == 0) continue;
    const auto changed = [&](int column) {
      return was[column - 1] != is[column - 1] || marked(row, column);
    };
    for (int column = 1; column <= kColumns;) {
      if (!changed(column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column <= kColumns && changed(column)) ++column;
      paint_run(after, canvas, row, first, column - 1);
      rects.push_back({canvas.x + (first - 1) * kGlyphWidth * s,
                       canvas.y + (row - 1) * kGlyphHeight * s, (column - first) * kGlyphWidth * s,
                       kGlyphHeight * s});
    }
  }
  return rects;
}

}  // namespace console
