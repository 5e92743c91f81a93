// Every seed and every saved finding of every fuzz target runs in the ordinary suite, so
// a fixed finding stays fixed without a fuzzing build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "support/TestEnvironment.h"

namespace {

// Gathers the regular files directly inside the target's corpus and regressions folders; a missing
// folder counts as empty. directory_iterator promises no order, so the sort keeps the replay order
// the same from run to run.
std::vector<std::filesystem::path> Inputs(const std::string& target) {
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        auto dir = VoranthTest::SourceDir() / "tests/fuzz" / kind / target;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class CorpusReplay : public ::testing::TestWithParam<VoranthFuzz::Target> {};

TEST_P(CorpusReplay, EverySeedAndFindingRunsClean) {
    VoranthFuzz::InitializeProcess();
    const auto files = Inputs(GetParam().name);
    EXPECT_FALSE(files.empty()) << "no seeds for " << GetParam().name;
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A failed Check aborts the whole program, so the first such finding ends the run and
        // later files are not tried.
        GetParam().fn(bytes);
    }
}

// gtest asks for Targets() when it is initialised, after the static registrations have filled the
// list.
INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(VoranthFuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
