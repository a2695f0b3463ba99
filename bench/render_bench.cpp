// Drawing the screen into pixels, side by side with the plainest thing a frame can cost, one copy
// of 640 x 480 pixels: a full redraw (the first frame, full screen, an expose), and the frame after
// one step of the hero, which finds the two cells that changed and paints only those. The ratios
// say how much the glyphs add to a copy, and how much of a full redraw a step costs.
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

void BM_FullRedraw(benchmark::State& state) {
  const console::Screen screen = full_screen();
  std::vector<std::uint32_t> pixels(kFramePixels);
  for (auto _ : state) {
    console::render(screen, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFramePixels * 4));
}
BENCHMARK(BM_FullRedraw);

// The hero steps one cell right: his old cell now holds his erased glyph, the next one his glyph.
void BM_OneStepFrame(benchmark::State& state) {
  console::Screen before = full_screen();
  before.cell(15, 20) = {157, 15, 0};
  console::Screen after = before;
  after.cell(15, 20) = {157, 0, 0};
  after.cell(15, 21) = {157, 15, 0};
  std::vector<std::uint32_t> pixels(kFramePixels);
  console::Canvas canvas;
  canvas.pixels = pixels.data();
  benchmark::IterationCount painted = 0;
  for (auto _ : state) {
    const auto rects = console::render_changes(before, after, canvas);
    painted += static_cast<benchmark::IterationCount>(rects.size());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  if (painted != state.iterations()) state.SkipWithError("a step should paint one run of cells");
}
BENCHMARK(BM_OneStepFrame);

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
  // Five runs of each by default, their medians compared: the machine's other work moves single
  // runs about. Arguments given on the command line come later and win.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {repetitions.data(), aggregates.data()});
  return bench::run_with_ratios(
      static_cast<int>(args.size()), args.data(),
      {{"full redraw / copy of one frame", "BM_FullRedraw", "BM_CopyFrame"},
       {"one-step frame / full redraw", "BM_OneStepFrame", "BM_FullRedraw"}});
}
