// Drawing the whole 80 x 30 screen into pixels, beside the plainest thing a frame can cost: one
// copy of 640 x 480 pixels. The ratio says how much of a frame's work the glyphs add.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "console/render.h"
#include "console/screen.h"

namespace {

// Every cell a different glyph and colour pair, so nothing is shared between neighbours.
console::Screen full_screen() {
  console::Screen screen;
  for (int row = 1; row <= console::kRows; ++row) {
    for (int column = 1; column <= console::kColumns; ++column) {
      console::Cell& cell = screen.cell(row, column);
      const int n = (row - 1) * console::kColumns + (column - 1);
      cell.ch = static_cast<std::uint8_t>(n % 256);
      cell.fg = static_cast<std::uint8_t>(1 + n % 15);
      cell.bg = static_cast<std::uint8_t>(n / 256 % 2);
    }
  }
  return screen;
}

constexpr std::size_t kFramePixels =
    static_cast<std::size_t>(console::kPixelWidth) * console::kPixelHeight;

void BM_RenderFullScreen(benchmark::State& state) {
  const console::Screen screen = full_screen();
  std::vector<std::uint32_t> pixels(kFramePixels);
  for (auto _ : state) {
    console::render(screen, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFramePixels * 4));
}
BENCHMARK(BM_RenderFullScreen);

void BM_CopyFrame(benchmark::State& state) {
  std::vector<std::uint32_t> from(kFramePixels, 0x00AA00);
  std::vector<std::uint32_t> to(kFramePixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFramePixels * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFramePixels * 4));
}
BENCHMARK(BM_CopyFrame);

}  // namespace

int main(int argc, char** argv) {
  return bench::run_with_ratios(
      argc, argv, {{"render / copy of one frame", "BM_RenderFullScreen", "BM_CopyFrame"}});
}
