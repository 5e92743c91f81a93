#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace VoranthTest {

// Set once per test executable: pins the locale-independent parts of the process.
class GlobalEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// Every test that touches process-wide state derives from this: it resets the
// frame loop before and after the test so each test starts from frame 0.
class LoopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

std::filesystem::path SourceDir();
std::filesystem::path BuildDir();

}  // namespace VoranthTest
