#include "support/TestEnvironment.h"

#include <cstdlib>
#include <memory>
#include <random>

#include "platform/loop/Loop.h"

namespace VoranthTest {

namespace {
std::unique_ptr<TempDir>& ProcessDataHome() {
    static std::unique_ptr<TempDir> dir;
    return dir;
}
}  // namespace

void GlobalEnvironment::SetUp() {
    // Tests read dates in a pinned zone unless they set their own.
    setenv("TZ", "Asia/Tokyo", 1);
    // The default user data folder is private to this test process, never the real one.
    ProcessDataHome() = std::make_unique<TempDir>();
    setenv("XDG_DATA_HOME", ProcessDataHome()->path().c_str(), 1);
}

void GlobalEnvironment::TearDown() { ProcessDataHome().reset(); }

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
