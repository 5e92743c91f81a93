// Master data of about 20 MB, from one set of bytes in one run: the store load (text to
// rows and dictionaries) beside two plain parses of the same bytes (Boost.JSON's DOM and
// simdjson's DOM) and beside the former load through the Boost.JSON DOM; each figure is
// the median of several runs after a warm-up. Memory is measured in fresh child processes,
// so that no earlier run's freed pages hide the peak: the peak resident growth during one
// load (the input bytes aside) and what the loaded store keeps, both per MB of JSON.
//
//   voranth2_bench [--runs N]          times and memory, then the ratios
//   voranth2_bench --memory-child      one load in this process; prints its memory figures
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/master/MasterVO.h"

extern char** environ;

namespace {

using Quillmere::Voranth2::VO::MasterVO;

constexpr int kDefaultRuns = 9;

// The bytes as the asset system holds them: read whole, with spare room past the end.
const std::string& Bytes() {
    static const std::string bytes = [] {
        std::string text;
        std::ifstream in(VORANTH2_BENCH_MASTERS, std::ios::binary | std::ios::ate);
        if (!in) return text;
        auto size = static_cast<size_t>(in.tellg());
        in.seekg(0);
        text.reserve(size + simdjson::SIMDJSON_PADDING);
        text.resize(size);
        in.read(text.data(), static_cast<std::streamsize>(size));
        return text;
    }();
    return bytes;
}

double MegabytesOfJson() { return static_cast<double>(Bytes().size()) / (1024.0 * 1024.0); }

// A /proc/self/status line such as "VmRSS:" in MB.
double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024.0;
    }
    return -1.0;
}

void LoadStore(MasterVO& store) { store.BuildMastersFromText(Bytes(), Bytes().capacity()); }

void BoostDomParse(benchmark::State& state) {
    for (auto _ : state) {
        auto value = boost::json::parse(Bytes());
        benchmark::DoNotOptimize(value);
        state.PauseTiming();  // freeing the tree is not part of the parse
        value = nullptr;
        state.ResumeTiming();
    }
}

void SimdjsonDomParse(benchmark::State& state) {
    static simdjson::dom::parser parser;  // kept: its buffers are sized by the warm-up
    simdjson::padded_string_view view(Bytes().data(), Bytes().size(), Bytes().capacity());
    for (auto _ : state) {
        simdjson::dom::element doc;
        if (parser.parse(view.data(), view.size(), false).get(doc) != simdjson::SUCCESS) state.SkipWithError("parse");
        benchmark::DoNotOptimize(doc);
    }
}

void StoreLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto store = std::make_shared<MasterVO>();
        LoadStore(*store);
        benchmark::DoNotOptimize(store->ItemMasterVOs);
        state.PauseTiming();  // the store is kept for the whole process; dropping it is not the load
        store.reset();
        state.ResumeTiming();
    }
}

void StoreLoadThroughBoostDom(benchmark::State& state) {
    for (auto _ : state) {
        auto store = std::make_shared<MasterVO>();
        store->BuildMasters(boost::json::parse(Bytes()));
        benchmark::DoNotOptimize(store->ItemMasterVOs);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

// Keeps the median of each benchmark's runs.
class Collecting : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

// One load in this fresh process: the peak resident growth while it runs and what stays.
int MemoryChild() {
    if (Bytes().empty()) return 1;
    double before = StatusMegabytes("VmRSS:");
    // Resets the peak to the present size, so the peak below is the load's own.
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    auto store = std::make_shared<MasterVO>();
    LoadStore(*store);
    double peak = StatusMegabytes("VmHWM:");
    double after = StatusMegabytes("VmRSS:");
    std::printf("%f %f\n", peak - before, after - before);
    return store->ItemMasterVOs && !store->ItemMasterVOs->empty() ? 0 : 1;
}

struct Memory {
    double peak = 0.0;
    double retained = 0.0;
};

bool RunMemoryChild(const char* self, Memory& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char arg0[] = "voranth2_bench";
    char arg1[] = "--memory-child";
    char* argv[] = {arg0, arg1, nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    return std::sscanf(text.c_str(), "%lf %lf", &out.peak, &out.retained) == 2;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--memory-child") return MemoryChild();
    int runs = kDefaultRuns;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--runs" && i + 1 < argc) {
            runs = std::max(7, std::atoi(argv[++i]));
            continue;
        }
        args.push_back(argv[i]);
    }
    // The runs of the four take turns in a shuffled order, so that a slower spell of the
    // machine falls on all of them alike rather than on one (the ratios stay fair).
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (Bytes().empty()) {
        std::cerr << "no master data at " << VORANTH2_BENCH_MASTERS << "\n";
        return 1;
    }

    // Warm-up: every path once, so page faults of first use and the parsers' buffers
    // are not in the figures.
    {
        benchmark::DoNotOptimize(boost::json::parse(Bytes()));
        MasterVO warm;
        LoadStore(warm);
        MasterVO warmDom;
        warmDom.BuildMasters(boost::json::parse(Bytes()));
    }
    for (auto* b : {benchmark::RegisterBenchmark("BoostDomParse", BoostDomParse),
                    benchmark::RegisterBenchmark("SimdjsonDomParse", SimdjsonDomParse),
                    benchmark::RegisterBenchmark("StoreLoad", StoreLoad),
                    benchmark::RegisterBenchmark("StoreLoadThroughBoostDom", StoreLoadThroughBoostDom)}) {
        b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(runs)->ReportAggregatesOnly(true);
    }
    Collecting reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::vector<double> peaks, retained;
    for (int i = 0; i < runs; ++i) {
        Memory m;
        if (!RunMemoryChild("/proc/self/exe", m)) {
            std::cerr << "the memory child failed\n";
            return 1;
        }
        peaks.push_back(m.peak);
        retained.push_back(m.retained);
    }

    const double mb = MegabytesOfJson();
    const double boostParse = reporter.medians["BoostDomParse"];
    const double simdParse = reporter.medians["SimdjsonDomParse"];
    const double store = reporter.medians["StoreLoad"];
    const double former = reporter.medians["StoreLoadThroughBoostDom"];
    std::printf("master data: %.1f MB; medians of %d runs after a warm-up\n", mb, runs);
    // The DOM parser and the store's reader both take the kernel chosen for this processor at
    // run time; simdjson's On-Demand front end would use the one this build was compiled for.
    std::printf("simdjson kernel at run time (DOM parse, store load): %s\n",
                simdjson::get_active_implementation()->name().c_str());
    std::printf("simdjson On-Demand kernel compiled into this build (not used): %s\n",
                SIMDJSON_STRINGIFY(SIMDJSON_BUILTIN_IMPLEMENTATION));
    std::printf("Boost.JSON DOM parse: %.1f ms\n", boostParse);
    std::printf("simdjson DOM parse: %.1f ms\n", simdParse);
    std::printf("store load (text to rows and dictionaries): %.1f ms\n", store);
    std::printf("store load through the Boost.JSON DOM: %.1f ms\n", former);
    if (boostParse > 0.0) std::printf("store load / Boost.JSON DOM parse: %.2fx\n", store / boostParse);
    if (simdParse > 0.0) std::printf("store load / simdjson DOM parse: %.2fx\n", store / simdParse);
    const double peak = Median(peaks), kept = Median(retained);
    std::printf("peak resident growth during the load: %.1f MB (%.2f MB per MB of JSON; the input bytes aside)\n",
                peak, peak / mb);
    std::printf("resident memory the loaded store keeps: %.1f MB (%.2f MB per MB of JSON)\n", kept, kept / mb);
    return 0;
}
