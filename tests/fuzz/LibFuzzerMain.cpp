// The libFuzzer entry: one program holds every target; VORANTH2_FUZZ_TARGET names the one
// this run drives.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzTarget.h"
#include "platform/log/Log.h"

namespace {
const VoranthFuzz::Target* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VoranthFuzz::InitializeProcess();
    // Millions of runs: the log would only slow them down. Messages still pass through the
    // masking and the listeners.
    Platform::Log::SetStderrEnabled(false);
    const char* name = std::getenv("VORANTH2_FUZZ_TARGET");
    if (name && std::string_view(name) == "list") {
        for (const auto& t : VoranthFuzz::Targets()) std::printf("%s\n", t.name);
        std::exit(0);
    }
    g_target = name ? VoranthFuzz::FindTarget(name) : nullptr;
    if (!g_target) {
        std::fprintf(stderr, "set VORANTH2_FUZZ_TARGET to one of:");
        for (const auto& t : VoranthFuzz::Targets()) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_target->fn({data, size});
    return 0;
}
