#include "support/TestEnvironment.h"

#include <cstdlib>
#include <random>

#include "platform/loop/Loop.h"

namespace VoranthTest {

void GlobalEnvironment::SetUp() {
    // Tests read dates in a pinned zone unless they set their own.
    setenv("TZ", "Asia/Tokyo", 1);
}

void LoopTest::SetUp() { Platform::Loop::Reset(); }

void LoopTest::TearDown() { Platform::Loop::Reset(); }

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto candidate = base / ("voranth2-test-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) {
            _path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

std::filesystem::path SourceDir() { return VORANTH2_SOURCE_DIR; }
std::filesystem::path BuildDir() { return VORANTH2_BUILD_DIR; }

}  // namespace VoranthTest
