// Build-time tool: turns Debian's unifont.hex into the 8 x 16 code page 437 glyph table that the
// renderer embeds. Glyphs that unifont draws 16 pixels wide are squeezed to 8 by joining pixel
// pairs, so every character still fills exactly one cell.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "console/cp437.h"

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool read_rows(const std::string& bits, std::uint8_t rows[16]) {
  const bool wide = bits.size() == 64;
  if (bits.size() != 32 && !wide) return false;
  const std::size_t per_row = wide ? 4 : 2;
  for (std::size_t r = 0; r < 16; ++r) {
    unsigned value = 0;
    for (std::size_t k = 0; k < per_row; ++k) {
      const int v = hex_value(bits[r * per_row + k]);
      if (v < 0) return false;
      value = (value << 4) | static_cast<unsigned>(v);
    }
    if (wide) {
      unsigned narrow = 0;
      for (int b = 0; b < 8; ++b) {
        if (value & (3u << (2 * b))) narrow |= 1u << b;
      }
      value = narrow;
    }
    rows[r] = static_cast<std::uint8_t>(value);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_glyphs UNIFONT_HEX OUTPUT\n";
    return 2;
  }
  std::uint8_t table[256][16] = {};
  bool found[256] = {};
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "make_glyphs: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const char32_t code = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
    std::uint8_t rows[16];
    if (!read_rows(line.substr(colon + 1), rows)) continue;
    for (int b = 0; b < 256; ++b) {
      if (console::cp437_to_unicode(static_cast<std::uint8_t>(b)) != code) continue;
      std::copy(rows, rows + 16, table[b]);
      found[b] = true;
    }
  }
  // Byte 0, the blank and the no-break space (255) show nothing.
  for (int b : {0, 32, 255}) {
    std::fill(table[b], table[b] + 16, 0);
    found[b] = true;
  }
  int missing = 0;
  for (int b = 0; b < 256; ++b) missing += found[b] ? 0 : 1;
  if (missing > 0) {
    std::cerr << "make_glyphs: " << missing << " code page 437 glyphs missing from " << argv[1]
              << "\n";
    return 1;
  }

  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::cerr << "make_glyphs: cannot write " << argv[2] << "\n";
    return 1;
  }
  std::fprintf(out, "// Made by make_glyphs from unifont. Do not edit.\n");
  for (int b = 0; b < 256; ++b) {
    std::fprintf(out, "{");
    for (int r = 0; r < 16; ++r) std::fprintf(out, "0x%02x,", table[b][r]);
    std::fprintf(out, "},  // %d\n", b);
  }
  std::fclose(out);
  return 0;
}
