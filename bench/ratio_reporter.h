#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report of Google Benchmark, plus, at the end, the ratio of each
// measured operation to its baseline. A time is the real time of the run,
// or the median of its repetitions (--benchmark_repetitions).
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  struct TPair {
    std::string
        Measured;  // full benchmark names, e.g. "BM_ReadTextFile/utf8_crlf", without "/real_time"
    std::string Baseline;
  };
  explicit TRatioReporter(std::vector<TPair> pairs) : FPairs(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<TPair> FPairs;
  std::map<std::string, double> FSeconds;
};

// Runs the benchmarks selected on the command line and prints the ratios of `pairs`.
int RunWithRatios(int argc, char** argv, std::vector<TRatioReporter::TPair> pairs);
