#include "core/util/UtilsRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/util/LinqExtensions.h"
#include "core/util/ScriptedRandom.h"

namespace {

using namespace Quillmere::Core::Util;
using VoranthTest::ScriptedRandomTest;

using RandomPicks = ScriptedRandomTest;

TEST_F(RandomPicks, RandomIntCoversTheClosedRangeOnly) {
    struct Case {
        int a, b;
        int64_t offset;
        int expected;
    };
    const Case cases[] = {
        {3, 7, 0, 3},
        {3, 7, -1, 7},   // the highest draw is hi, never hi + 1
        {7, 3, -1, 7},   // argument order does not matter
        {5, 5, -1, 5},
        {-2147483647 - 1, 2147483647, -1, 2147483647},
    };
    for (const auto& c : cases) {
        random->offsets = {c.offset};
        EXPECT_EQ(Utils::RandomInt(c.a, c.b), c.expected) << c.a << ".." << c.b;
    }
}

TEST(RandomIntDefault, StaysInsideTheRange) {
    RandomGenerator::Install(std::make_shared<DefaultRandomGenerator>(7));
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Utils::RandomInt(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        sawLo |= v == 1;
        sawHi |= v == 3;
    }
    EXPECT_TRUE(sawLo && sawHi);
    RandomGenerator::Reset();
}

TEST_F(RandomPicks, RandomPickWalksTheWeightsInOrder) {
    const std::vector<std::pair<std::string, int>> dict{{"10", 2}, {"20", 0}, {"30", 3}};
    struct Case {
        int64_t draw;
        int expected;
    };
    const Case cases[] = {{0, 10}, {1, 10}, {2, 30}, {4, 30}};
    for (const auto& c : cases) {
        random->offsets = {c.draw};
        EXPECT_EQ(Utils::RandomPick(dict), c.expected) << c.draw;
    }
    EXPECT_EQ(random->ranges.back(), (std::pair<int64_t, int64_t>{0, 5}));

    EXPECT_EQ(Utils::RandomPick(std::map<std::string, int>{}), -1);
    EXPECT_EQ(Utils::RandomPick(std::map<std::string, int>{{"1", 0}, {"2", 0}}), -1);
    random->offsets = {0};
    EXPECT_THROW(Utils::RandomPick(std::map<std::string, int>{{"x", 1}}), ArgumentException);
}

TEST_F(RandomPicks, GetRandomIndexDrawsFromOneToTheSum) {
    struct Case {
        std::vector<int> weights;
        int64_t offset;
        int expected;
    };
    const std::vector<Case> cases = {
        {{0, 5, 0}, 0, 1},
        {{0, 5, 0}, -1, 1},
        {{2, 3}, 1, 0},   // r = 2
        {{2, 3}, 2, 1},   // r = 3
        {{0, 0}, 0, -1},
        {{}, 0, -1},
    };
    for (const auto& c : cases) {
        random->offsets = {c.offset};
        EXPECT_EQ(Utils::GetRandomIndex(c.weights), c.expected);
    }
}

TEST_F(RandomPicks, ShuffleDrawsLazilyAndReshufflesEachWalk) {
    const std::vector<int> source{1, 2, 3, 4};
    auto shuffled = Utils::Shuffle(source);
    EXPECT_TRUE(random->ranges.empty());  // nothing drawn until walked

    random->offsets = {3, 0, 1, 0};  // picks slot 3, then i=1 (2), then slot 3 (holds 1)...
    std::vector<int> first(shuffled.begin(), shuffled.end());
    EXPECT_EQ(first, (std::vector<int>{4, 2, 1, 3}));

    std::vector<int> second(shuffled.begin(), shuffled.end());  // all offsets 0: source order
    EXPECT_EQ(second, source);
    EXPECT_EQ(random->ranges.size(), 8u);

    RandomGenerator::Install(std::make_shared<DefaultRandomGenerator>(3));
    std::vector<int> many(100);
    for (int i = 0; i < 100; ++i) many[i] = i;
    auto permuted = Utils::Shuffle(many);
    std::vector<int> out(permuted.begin(), permuted.end());
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, many);
}

TEST_F(RandomPicks, RandomAtPicksAnIndexOrDefault) {
    random->offsets = {2};
    EXPECT_EQ(LinqExtensions::RandomAt(std::vector<std::string>{"a", "b", "c"}), "c");
    EXPECT_EQ(LinqExtensions::RandomAt(std::vector<std::string>{}), "");
    EXPECT_EQ(LinqExtensions::RandomAt(std::vector<std::shared_ptr<int>>{}), nullptr);
}

}  // namespace
