// Master data of about 20 MB, from one set of bytes in one run: the store load (text to
// rows and dictionaries) beside two plain parses of the same bytes (Boost.JSON's DOM and
// simdjson's DOM) and beside the former load through the Boost.JSON DOM; each figure is
// the median of several runs after a warm-up. Memory is measured in fresh child processes,
// so that no earlier run's freed pages hide the peak: the peak resident growth during one
// load (the input bytes aside) and what the loaded store keeps, both per MB of JSON.
//
// Beside them: the reply path (the master reply as the server sends it, enciphered and
// gzipped in its envelope, from the received bytes to the built store, through the
// sender's own reading of it; and the same with a plain body), the decoding of that body
// beside OpenSSL's decryption plus zlib's raw inflate of the same bytes, the process CPU
// time of the store load beside that of the simdjson parse, a cold first load and a cold
// first simdjson parse each in a fresh child process, and the store load in a child that
// has transparent huge pages disabled.
//
//   voranth2_bench [--runs N]          times and memory, then the ratios
//   voranth2_bench --memory-child      one load in this process; prints its memory figures
//   voranth2_bench --cold-child WHAT   one first load (store) or parse (simdjson); prints ms
//   voranth2_bench --no-huge-pages-child N   N warm store loads without huge pages; prints the median ms
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>
#include <zlib.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/master/MasterDataReader.h"
#include "model/master/MasterVO.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "platform/codec/Aes128Cbc.h"
#include "platform/codec/Base64.h"
#include "platform/codec/TextBuffer.h"

extern char** environ;

namespace {

using Quillmere::Voranth2::AppLoader;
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

// --- the reply as the server sends it ------------------------------------------------

constexpr const char* kApiVersion = "1.0.0";

Platform::Bytes GzipOf(std::string_view text) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    Platform::Bytes out(deflateBound(&zs, text.size()));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return rc == Z_STREAM_END ? out : Platform::Bytes();
}

std::span<const std::uint8_t> View(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

struct Reply {
    Platform::Bytes gzip;    // the gzipped master data
    Platform::Bytes cipher;  // enciphered under the version's key
    std::string cdata;       // its Base64 text
    std::string enciphered;  // the whole reply text, enciphered body
    std::string plain;       // the whole reply text, plain body
};

const Reply& TheReply() {
    static const Reply reply = [] {
        Reply r;
        const std::string text(Bytes());
        r.gzip = GzipOf(text);
        auto [key, iv] = AppLoader::CipherKeyAndIV(kApiVersion);
        r.cipher = Platform::Aes128Cbc::Encrypt(View(key), View(iv), r.gzip);
        r.cdata = Platform::Base64::Encode(std::string(r.cipher.begin(), r.cipher.end()));
        const std::string head = R"({"response":{"head":{"status":0,"message":""},"body":)";
        r.enciphered = head + R"({"cdata":")" + r.cdata + R"(","length":)" + std::to_string(text.size()) + "}}}";
        r.plain = head + text + "}}";
        return r;
    }();
    return reply;
}

// The sender's reading of a received reply, then the store built from the body's text.
void ReadReply(std::string received, MasterVO& store) {
    AppLoader::ReplyText body;
    if (AppLoader::TakeSuccessBody(received, Quillmere::Voranth2::VO::MasterDataReader::kPadding, body) !=
        AppLoader::TextBody::Taken)
        throw std::runtime_error("the reply was not taken");
    store.BuildMastersFromText(body.text(), body.capacity(), body.nesting);
}

// A received body as the HTTP client holds it: its declared length reserved with the spare room.
std::string Received(const std::string& text) {
    std::string copy;
    copy.reserve(text.size() + Quillmere::Voranth2::VO::MasterDataReader::kPadding);
    copy.assign(text);
    return copy;
}

void ReplyPath(benchmark::State& state, const std::string* text) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string received = Received(*text);
        auto store = std::make_shared<MasterVO>();
        state.ResumeTiming();
        ReadReply(std::move(received), *store);
        benchmark::DoNotOptimize(store->ItemMasterVOs);
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

void DecodeBody(benchmark::State& state) {
    const auto& reply = TheReply();
    for (auto _ : state) {
        auto text = AppLoader::DecodeCdata(reply.cdata, static_cast<int64_t>(Bytes().size()), true,
                                           Quillmere::Voranth2::VO::MasterDataReader::kPadding);
        if (!text || text->size() != Bytes().size()) state.SkipWithError("decode");
        benchmark::DoNotOptimize(text);
        state.PauseTiming();
        text.reset();
        state.ResumeTiming();
    }
}

// The reference: OpenSSL's AES-128-CBC decryption and zlib's raw inflate (the deflate data
// inside the gzip wrapper) into a buffer of the known size.
void DecryptAndInflate(benchmark::State& state) {
    const auto& reply = TheReply();
    auto [key, iv] = AppLoader::CipherKeyAndIV(kApiVersion);
    for (auto _ : state) {
        Platform::Bytes plain(reply.cipher.size() + 16);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int n = 0, tail = 0;
        bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                     reinterpret_cast<const unsigned char*>(iv.data())) == 1 &&
                  EVP_DecryptUpdate(ctx, plain.data(), &n, reply.cipher.data(), static_cast<int>(reply.cipher.size())) == 1 &&
                  EVP_DecryptFinal_ex(ctx, plain.data() + n, &tail) == 1;
        EVP_CIPHER_CTX_free(ctx);
        plain.resize(static_cast<size_t>(n + tail));
        // The same kind of buffer as the decoder's, so both meet the allocator alike.
        Platform::TextBuffer out;
        out.resize(Bytes().size() + Quillmere::Voranth2::VO::MasterDataReader::kPadding);
        z_stream zs{};
        ok = ok && inflateInit2(&zs, -MAX_WBITS) == Z_OK;
        zs.next_in = plain.data() + 10;  // past the gzip header (no optional fields)
        zs.avail_in = static_cast<uInt>(plain.size() - 18);
        zs.next_out = reinterpret_cast<Bytef*>(out.data());
        zs.avail_out = static_cast<uInt>(Bytes().size());
        ok = ok && inflate(&zs, Z_FINISH) == Z_STREAM_END && zs.total_out == Bytes().size();
        inflateEnd(&zs);
        if (!ok) state.SkipWithError("decrypt and inflate");
        benchmark::DoNotOptimize(out.data());
        state.PauseTiming();
        out = Platform::TextBuffer();
        state.ResumeTiming();
    }
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The first load (or simdjson parse, with a parser of its own) of this fresh process.
int ColdChild(const std::string& what) {
    if (Bytes().empty()) return 1;
    const auto start = std::chrono::steady_clock::now();
    if (what == "store") {
        auto store = std::make_shared<MasterVO>();
        LoadStore(*store);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store->ItemMasterVOs);
        std::printf("%f\n", Milliseconds(end - start));
        return store->ItemMasterVOs && !store->ItemMasterVOs->empty() ? 0 : 1;
    }
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    const bool ok = parser.parse(Bytes().data(), Bytes().size(), false).get(doc) == simdjson::SUCCESS;
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(doc);
    std::printf("%f\n", Milliseconds(end - start));
    return ok ? 0 : 1;
}

// Warm store loads with transparent huge pages disabled for this process.
int NoHugePagesChild(int runs) {
    if (prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) return 1;
    if (Bytes().empty()) return 1;
    {
        MasterVO warm;
        LoadStore(warm);
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto store = std::make_shared<MasterVO>();
        const auto start = std::chrono::steady_clock::now();
        LoadStore(*store);
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        benchmark::DoNotOptimize(store->ItemMasterVOs);
    }
    std::sort(times.begin(), times.end());
    std::printf("%f\n", times[times.size() / 2]);
    return 0;
}

// Keeps the median of each benchmark's runs.
class Collecting : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
            {
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
                cpuMedians[r.run_name.function_name] = r.GetAdjustedCPUTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
    std::map<std::string, double> cpuMedians;  // process CPU time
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

// Runs this program again with `args` and gives what it printed; false when it failed.
bool RunChild(const char* self, std::vector<std::string> args, std::string& text) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    args.insert(args.begin(), "voranth2_bench");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunMemoryChild(const char* self, Memory& out) {
    std::string text;
    if (!RunChild(self, {"--memory-child"}, text)) return false;
    return std::sscanf(text.c_str(), "%lf %lf", &out.peak, &out.retained) == 2;
}

// A child that prints one figure.
bool RunFigureChild(const char* self, std::vector<std::string> args, double& out) {
    std::string text;
    if (!RunChild(self, std::move(args), text)) return false;
    return std::sscanf(text.c_str(), "%lf", &out) == 1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--memory-child") return MemoryChild();
    if (argc > 2 && std::string(argv[1]) == "--cold-child") return ColdChild(argv[2]);
    if (argc > 2 && std::string(argv[1]) == "--no-huge-pages-child") return NoHugePagesChild(std::atoi(argv[2]));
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
        Quillmere::Voranth2::ServerConfig::Instance().apiVersion = kApiVersion;
        if (TheReply().gzip.empty()) {
            std::cerr << "cannot gzip the master data\n";
            return 1;
        }
        MasterVO warmReply;
        ReadReply(Received(TheReply().enciphered), warmReply);
        MasterVO warmPlainReply;
        ReadReply(Received(TheReply().plain), warmPlainReply);
    }
    for (auto* b : {benchmark::RegisterBenchmark("BoostDomParse", BoostDomParse),
                    benchmark::RegisterBenchmark("SimdjsonDomParse", SimdjsonDomParse),
                    benchmark::RegisterBenchmark("StoreLoad", StoreLoad),
                    benchmark::RegisterBenchmark("StoreLoadThroughBoostDom", StoreLoadThroughBoostDom),
                    benchmark::RegisterBenchmark("ReplyPath", ReplyPath, &TheReply().enciphered),
                    benchmark::RegisterBenchmark("ReplyPathPlainBody", ReplyPath, &TheReply().plain),
                    benchmark::RegisterBenchmark("DecodeBody", DecodeBody),
                    benchmark::RegisterBenchmark("DecryptAndInflate", DecryptAndInflate)}) {
        // CPU time of the whole process: the store's reader indexes on a second thread.
        b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(runs)->ReportAggregatesOnly(true)
            ->MeasureProcessCPUTime();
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

    // Cold: each first load and first parse in a fresh process, in turns.
    std::vector<double> coldStore, coldParse;
    for (int i = 0; i < runs; ++i) {
        double store = 0.0, parse = 0.0;
        if (!RunFigureChild("/proc/self/exe", {"--cold-child", "store"}, store) ||
            !RunFigureChild("/proc/self/exe", {"--cold-child", "simdjson"}, parse)) {
            std::cerr << "a cold child failed\n";
            return 1;
        }
        coldStore.push_back(store);
        coldParse.push_back(parse);
    }
    double noHugePages = 0.0;
    if (!RunFigureChild("/proc/self/exe", {"--no-huge-pages-child", std::to_string(runs)}, noHugePages)) {
        std::cerr << "the child without huge pages failed\n";
        return 1;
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
    const double reply = reporter.medians["ReplyPath"];
    const double plainReply = reporter.medians["ReplyPathPlainBody"];
    const double decode = reporter.medians["DecodeBody"];
    const double reference = reporter.medians["DecryptAndInflate"];
    const double storeCpu = reporter.cpuMedians["StoreLoad"];
    const double simdCpu = reporter.cpuMedians["SimdjsonDomParse"];
    const double coldLoad = Median(coldStore), coldSimd = Median(coldParse);
    std::printf("reply path (enciphered, gzipped reply of %.1f MB as received, to the built store): %.1f ms\n",
                static_cast<double>(TheReply().enciphered.size()) / (1024.0 * 1024.0), reply);
    std::printf("reply path with a plain body: %.1f ms\n", plainReply);
    if (simdParse > 0.0) {
        std::printf("reply path / simdjson DOM parse: %.2fx\n", reply / simdParse);
        std::printf("reply path with a plain body / simdjson DOM parse: %.2fx\n", plainReply / simdParse);
    }
    std::printf("store load CPU: %.1f ms; simdjson DOM parse CPU: %.1f ms (process CPU time)\n", storeCpu, simdCpu);
    if (simdCpu > 0.0) std::printf("store load CPU / simdjson DOM parse CPU: %.2fx\n", storeCpu / simdCpu);
    std::printf("cold store load: %.1f ms; cold simdjson DOM parse: %.1f ms (first in a fresh process)\n", coldLoad,
                coldSimd);
    if (coldSimd > 0.0) std::printf("cold store load / cold simdjson DOM parse: %.2fx\n", coldLoad / coldSimd);
    std::printf("store load without huge pages: %.1f ms\n", noHugePages);
    if (simdParse > 0.0)
        std::printf("store load without huge pages / simdjson DOM parse: %.2fx\n", noHugePages / simdParse);
    std::printf("decoding the enciphered, gzipped body (%.1f MB of master data): %.1f ms; OpenSSL decryption + zlib "
                "raw inflate of the same bytes: %.1f ms\n",
                mb, decode, reference);
    if (reference > 0.0)
        std::printf("decoding / OpenSSL decryption + zlib raw inflate: %.2fx\n", decode / reference);
    const double peak = Median(peaks), kept = Median(retained);
    std::printf("peak resident growth during the load: %.1f MB (%.2f MB per MB of JSON; the input bytes aside)\n",
                peak, peak / mb);
    std::printf("resident memory the loaded store keeps: %.1f MB (%.2f MB per MB of JSON)\n", kept, kept / mb);
    return 0;
}
