#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "core/util/RandomGenerator.h"

namespace VoranthTest {

// Answers integer draws from a script (an entry is an offset from the range's start,
// clamped into the range) and records each requested range.
class ScriptedRandom : public Quillmere::Core::Util::RandomGenerator {
public:
    std::deque<int64_t> offsets;
    std::vector<std::pair<int64_t, int64_t>> ranges;

    int64_t Range(int64_t min, int64_t maxExclusive) override {
        ranges.emplace_back(min, maxExclusive);
        if (maxExclusive <= min) return min;
        int64_t off = 0;
        if (!offsets.empty()) {
            off = offsets.front();
            offsets.pop_front();
        }
        if (off < 0) off = maxExclusive - min + off;  // -1 is the last value of the range
        if (off > maxExclusive - min - 1) off = maxExclusive - min - 1;
        return min + off;
    }
    float Value() override { return 1.0f; }
};

// Installs a scripted generator for the test and restores the default afterwards.
class ScriptedRandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        random = std::make_shared<ScriptedRandom>();
        Quillmere::Core::Util::RandomGenerator::Install(random);
    }
    void TearDown() override { Quillmere::Core::Util::RandomGenerator::Reset(); }
    std::shared_ptr<ScriptedRandom> random;
};

}  // namespace VoranthTest
