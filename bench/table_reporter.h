// Prints each benchmark as a row of a Markdown table: its name, what was measured, and its label as the target.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

namespace tenon {

class TableReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override {
    std::puts("| what | measured | target |\n|---|---|---|");
    return true;
  }

  // A benchmark that measures something other than its time has one counter, named after the unit.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool timed = run.counters.empty();
      const double figure = timed ? run.GetAdjustedRealTime() : run.counters.begin()->second.value;
      const std::string unit = !timed                                     ? run.counters.begin()->first
                               : run.time_unit == benchmark::kMillisecond ? "ms"
                                                                          : "µs";
      std::printf("| %s | %.3g %s | %s |\n", run.run_name.function_name.c_str(), figure, unit.c_str(),
                  run.report_label.c_str());
    }
  }
};

}  // namespace tenon
