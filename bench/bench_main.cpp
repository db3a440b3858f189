// Runs the benchmarks and prints, for every benchmark that has a "/layer" and
// a "/soci" variant, the ratio of the layer's time to plain SOCI's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench_db.h"

namespace {

// Hands the runs on to the console output and keeps one time per benchmark name, so that the
// variants can be paired once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the benchmark.
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      // Without repetitions the single run counts. Once a median is stored for a name, a single
      // run no longer replaces it.
      if (r.run_type == Run::RT_Iteration && !medians_.count(r.run_name.str()))
        times_[r.run_name.str()] = r.GetAdjustedRealTime();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        times_[r.run_name.str()] = r.GetAdjustedRealTime();
        medians_.insert(r.run_name.str());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    bool head = false;
    for (const auto& [name, layer] : times_) {
      std::size_t at = name.find("/layer");
      if (at == std::string::npos) continue;
      // BM_Read/layer/100 looks for BM_Read/soci/100; 6 is the length of "/layer". A name without
      // a partner is passed over, and so is a plain time of zero, which cannot divide. Times come
      // in each benchmark's own unit, so both variants must use the same one.
      std::string plain = name.substr(0, at) + "/soci" + name.substr(at + 6);
      auto it = times_.find(plain);
      if (it == times_.end() || it->second <= 0) continue;
      if (!head) std::printf("\n%-44s %12s %12s %8s\n", "layer / plain SOCI", "layer", "soci", "ratio");
      head = true;
      std::printf("%-44s %12.2f %12.2f %7.2fx\n", (name.substr(0, at) + name.substr(at + 6)).c_str(), layer, it->second,
                  layer / it->second);
    }
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  // Frees the database while main still runs instead of leaving it to static destruction.
  qel::bench::DropBenchDb();
  return 0;
}
