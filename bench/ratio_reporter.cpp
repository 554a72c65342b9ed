/*
 * Collects one time per benchmark while the normal console report is printed, then prints how each
 * measured time compares with its baseline. ReportRuns fills FSeconds as results arrive, and
 * Finalize looks both names of a pair up in it. RunWithRatios hands the pairs to the reporter and
 * runs the benchmarks, so the names in the pairs must match the keys built here.
 */
#include "ratio_reporter.h"

#include <cstdio>

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type != Run::RT_Iteration && !median) continue;
    // Function and arguments only: "/real_time" and the like are not part of the key.
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    // The adjusted time is per iteration in the run's own unit: 250 ms divided by 1000 gives 0.25
    // s, so runs in different units compare.
    const double seconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    // Single repetitions come before their median, which then replaces them.
    FSeconds[name] = seconds;
  }
}

void TRatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\nRatios (real time):\n");
  for (const TPair& pair : FPairs) {
    const auto measured = FSeconds.find(pair.Measured);
    const auto baseline = FSeconds.find(pair.Baseline);
    if (measured == FSeconds.end() || baseline == FSeconds.end()) continue;  // filtered out
    std::printf("  %-30s / %-36s %7.2fx  (%.3f ms / %.3f ms)\n", pair.Measured.c_str(),
                pair.Baseline.c_str(), measured->second / baseline->second, measured->second * 1e3,
                baseline->second * 1e3);
  }
  std::fflush(stdout);
}

int RunWithRatios(int argc, char** argv, std::vector<TRatioReporter::TPair> pairs) {
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);  // --benchmark_time_unit overrides
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
