/*
 * Checks how a block of named stats is read from JSON, looked up by name and combined with a
 * second block by sum and difference. The walk over the stats uses the Boost.Describe data of
 * StatusVO, so it follows the type itself, while two hand-kept name lists split the stats into
 * those the arithmetic combines and those it leaves at 0.
 */
#include "model/master/StatusVO.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <climits>
#include <string>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::MissingMemberException;

// Together with kLeftOut this names 15 + 6 = 21 stats, the count the first test expects, so a stat
// added to StatusVO also needs a place in one of the two lists.
const char* const kCombined[] = {"hp", "mp", "p_offense", "p_defense", "m_offense", "m_defense", "agility", "mind",
                                 "double_ratio", "resistance_blow", "resistance_fire", "resistance_water",
                                 "resistance_wind", "resistance_holy", "resistance_dark"};
const char* const kLeftOut[] = {"critical_ratio", "counter_ratio", "mining_count", "harvesting_count", "felling_count",
                                "fishing_count"};

// A block whose every stat is a distinct number (base + position).
std::shared_ptr<StatusVO> Numbered(int base) {
    boost::json::object json;
    int i = 0;
    // Positions follow the order in which the members are described, so Numbered(100) runs from
    // 100 to 120.
    boost::mp11::mp_for_each<boost::describe::describe_members<StatusVO, boost::describe::mod_public>>(
        [&](auto d) { json[d.name] = base + i++; });
    return StatusVO::Create(json);
}

TEST(StatusVOTest, EveryStatIsReadByItsName) {
    auto block = Numbered(100);
    int i = 0;
    boost::mp11::mp_for_each<boost::describe::describe_members<StatusVO, boost::describe::mod_public>>([&](auto d) {
        EXPECT_EQ(block->Get(d.name), 100 + i) << d.name;
        ++i;
    });
    EXPECT_EQ(i, 21);
    EXPECT_THROW(block->Get("luck"), MissingMemberException);
    EXPECT_THROW(block->Get("HP"), MissingMemberException);
}

// With bases 10 and 1000 each combined difference is 990, second block minus first, while the sum
// is 1010 plus twice the position and so differs from stat to stat.
TEST(StatusVOTest, DiffAndSumCombineFifteenStatsAndLeaveTheOthersZero) {
    auto a = Numbered(10);
    auto b = Numbered(1000);
    auto diff = StatusVO::GetDiffStatusVO(*a, *b);
    auto back = StatusVO::GetDiffStatusVO(*b, *a);
    auto sum = StatusVO::GetSumStatusVO(*a, *b);
    for (const char* name : kCombined) {
        EXPECT_EQ(diff->Get(name), b->Get(name) - a->Get(name)) << name;
        EXPECT_EQ(back->Get(name), -diff->Get(name)) << name;
        EXPECT_EQ(sum->Get(name), a->Get(name) + b->Get(name)) << name;
    }
    for (const char* name : kLeftOut) {
        EXPECT_EQ(diff->Get(name), 0) << name;
        EXPECT_EQ(sum->Get(name), 0) << name;
    }
}

TEST(StatusVOTest, BlocksDifferingOnlyInCriticalRatioHaveAZeroDiff) {
    auto a = StatusVO::Create(JsonRead::Parse(R"({"hp": 5, "critical_ratio": 1})"));
    auto b = StatusVO::Create(JsonRead::Parse(R"({"hp": 5, "critical_ratio": 90})"));
    auto diff = StatusVO::GetDiffStatusVO(*a, *b);
    for (const char* name : kCombined) EXPECT_EQ(diff->Get(name), 0) << name;
    EXPECT_EQ(diff->critical_ratio, 0);
}

// A result outside int is held at the nearer end instead of wrapping: -2 - INT_MAX is one below
// INT_MIN and gives INT_MIN, while -1 - INT_MIN is exactly INT_MAX and fits.
TEST(StatusVOTest, ArithmeticStopsAtTheEndsOfTheIntRange) {
    struct Case {
        int a, b, sum, diff;  // diff = b - a
    };
    const Case cases[] = {
        {INT_MAX, 1, INT_MAX, 1 - INT_MAX},
        {INT_MIN, -1, INT_MIN, INT_MAX},
        {INT_MAX, -2, INT_MAX - 2, INT_MIN},
        {INT_MIN, INT_MAX, -1, INT_MAX},
        {-5, 3, -2, 8},
    };
    for (const auto& c : cases) {
        StatusVO a, b;
        a.hp = c.a;
        b.hp = c.b;
        EXPECT_EQ(StatusVO::GetSumStatusVO(a, b)->hp, c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(StatusVO::GetDiffStatusVO(a, b)->hp, c.diff) << c.b << " - " << c.a;
    }
}

}  // namespace
