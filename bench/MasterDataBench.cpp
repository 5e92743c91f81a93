// Master data of about 20 MB: a plain Boost.JSON parse of the bytes beside the full load
// (parse, map into rows, index), in the same run; then the resident memory with the
// store loaded, and the ratio of the two times.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "model/master/MasterVO.h"

namespace {

const std::string& Bytes() {
    static const std::string bytes = [] {
        std::ifstream in(VORANTH2_BENCH_MASTERS, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return bytes;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

void PlainParse(benchmark::State& state) {
    for (auto _ : state) {
        auto value = boost::json::parse(Bytes());
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Bytes().size()));
}

double g_residentAfterLoad = 0.0;
double g_residentBeforeLoad = 0.0;

void StoreLoad(benchmark::State& state) {
    using Quillmere::Voranth2::VO::MasterVO;
    MasterVO::ResetInstance();
    g_residentBeforeLoad = ResidentMegabytes();
    for (auto _ : state) {
        MasterVO::Instance()->BuildMasters(boost::json::parse(Bytes()));
        benchmark::DoNotOptimize(MasterVO::Instance()->ItemMasterVOs);
    }
    g_residentAfterLoad = ResidentMegabytes();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Bytes().size()));
    state.counters["rows_items"] = static_cast<double>(MasterVO::Instance()->ItemMasterVOs->size());
    state.counters["rss_mb"] = g_residentAfterLoad;
}

BENCHMARK(PlainParse)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StoreLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

// Keeps each run's time per iteration, so both figures and their ratio print at the end.
class Collecting : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (Bytes().empty()) {
        std::cerr << "no master data at " << VORANTH2_BENCH_MASTERS << "\n";
        return 1;
    }
    Collecting reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    double parse = 0.0, store = 0.0;
    for (const auto& [name, t] : reporter.times) {
        if (name.rfind("PlainParse", 0) == 0) parse = t;
        if (name.rfind("StoreLoad", 0) == 0) store = t;
    }
    std::printf("master data: %.1f MB\n", static_cast<double>(Bytes().size()) / (1024.0 * 1024.0));
    std::printf("plain parse: %.1f ms\n", parse);
    std::printf("store (parse, map, index): %.1f ms\n", store);
    if (parse > 0.0) std::printf("store / plain parse: %.2fx\n", store / parse);
    std::printf("resident memory with the store loaded: %.1f MB (%.1f MB before the load)\n", g_residentAfterLoad,
                g_residentBeforeLoad);
    return 0;
}
