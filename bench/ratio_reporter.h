// The usual benchmark table, followed by named ratios of two benchmarks' times from the same
// run: what a figure means beside the plainest work of its kind holds from machine to machine.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Ratio {
  std::string label;      // "walk pass / screen copy"
  std::string numerator;  // benchmark names
  std::string denominator;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal: a file or a pipe gets plain text. (The library applies its own
  // --benchmark_color to its default reporter alone, not to one handed to it.)
  explicit RatioReporter(std::vector<Ratio> ratios)
      : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
        ratios_(std::move(ratios)) {}

  // Of repeated runs, the median counts.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times_[name] = run.GetAdjustedRealTime();
        medians_[name] = true;
      } else if (run.run_type == Run::RT_Iteration && !medians_[name]) {
        times_[name] = run.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& ratio : ratios_) {
      const auto top = times_.find(ratio.numerator);
      const auto bottom = times_.find(ratio.denominator);
      if (top != times_.end() && bottom != times_.end() && bottom->second > 0) {
        std::printf("%s: %.3g\n", ratio.label.c_str(), top->second / bottom->second);
      }
    }
  }

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
};

// Runs the benchmarks the command line names and prints the ratios.
inline int run_with_ratios(int argc, char** argv, std::vector<Ratio> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
