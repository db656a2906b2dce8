/*
 * Records the time of each successful run while the usual table is printed, then divides the times
 * of benchmarks whose names differ only in their suffix. ReportRuns fills the map as results
 * arrive and printRatios reads it, so printing must follow the runs; runWithRatios keeps that
 * order.
 */
#pragma once
// For benchmarks that time our layer against the bare library: pairs named BM_X_<ours> and
// BM_X_<bare> are printed as a ratio after the usual table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace morva::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::string ours, std::string bare, std::string bareLabel, double aim = 1.30)
      : ours_(std::move(ours)),
        bare_(std::move(bare)),
        bareLabel_(std::move(bareLabel)),
        aim_(aim) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // With repetitions, these two aggregates measure spread, not time, so they get no ratio.
      bool spread = r.run_type == Run::RT_Aggregate &&
                    (r.aggregate_name == "stddev" || r.aggregate_name == "cv");
      if (!r.error_occurred && !spread) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    std::printf("\nours / %s (aim: at most %.2f)\n", bareLabel_.c_str(), aim_);
    for (const auto& [name, time] : times_) {
      auto at = name.find(ours_);
      if (at == std::string::npos) continue;
      // Whatever follows the suffix is kept, so BM_X_Morva/2 is compared with BM_X_Detour/2 and
      // labelled X/2. A benchmark without a counterpart is left out.
      auto other = times_.find(name.substr(0, at) + bare_ + name.substr(at + ours_.size()));
      if (other == times_.end() || other->second <= 0) continue;
      std::string label = name.substr(3, at - 3) + name.substr(at + ours_.size());
      std::printf("  %-40s %.2f\n", label.c_str(), time / other->second);
    }
  }

 private:
  std::string ours_, bare_, bareLabel_;
  double aim_;
  std::map<std::string, double> times_;
};

// The main of such a benchmark program.
inline int runWithRatios(int argc, char** argv, const std::string& ours, const std::string& bare,
                         const std::string& bareLabel, double aim = 1.30) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(ours, bare, bareLabel, aim);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}

}  // namespace morva::bench
