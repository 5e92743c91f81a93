#include "core/util/UtilsText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/util/DictionaryExtensions.h"
#include "core/util/Extensions.h"
#include "platform/device/WallClock.h"
#include "platform/loop/Loop.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Quillmere::Core::Util;

TEST(ConvertSecToTimeString, MinutesSecondsOrHoursMinutes) {
    struct Case {
        float sec;
        bool hourMin;
        bool abbreviated;
        const char* expected;
    };
    const Case cases[] = {
        {59.9f, false, false, "00分59秒"},
        {0.0f, false, false, "00分00秒"},
        {3599.9f, false, false, "59分59秒"},
        {3600.0f, false, false, "01時間00分"},
        {90.0f, true, false, "00時間01分"},
        {125.0f, false, true, "02:05"},
        {7380.0f, false, true, "02:03"},
        {360000.0f, false, false, "100時間00分"},
        {6000.0f, false, false, "01時間40分"},
        {-5.0f, false, false, "00分-05秒"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::ConvertSecToTimeString(c.sec, c.hourMin, c.abbreviated), c.expected) << c.sec;
    EXPECT_NO_THROW(Utils::ConvertSecToTimeString(1e30f));
}

class DiffPastTime : public VoranthTest::LoopTest {
protected:
    void TearDown() override {
        Platform::WallClock::Reset();
        LoopTest::TearDown();
    }
};

TEST_F(DiffPastTime, WholeDaysHoursOrMinutesAgo) {
    using namespace std::chrono;
    Platform::WallClock::SetNow(sys_days{2026y / 12 / 27} + 12h);
    const auto now = Platform::WallClock::NowLocal();
    struct Case {
        microseconds ago;
        const char* expected;
    };
    const Case cases[] = {
        {30s, "0分前"},
        {59min, "59分前"},
        {60min, "1時間前"},
        {23h + 59min, "23時間前"},
        {25h, "1日前"},
        {24h * 400, "400日前"},
        {-5min, "0分前"},  // a time ahead of the device clock
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::DiffPastTime(now - c.ago), c.expected) << c.expected;

    Platform::Loop::Instance().Advance(120.0);  // the device clock moves with the loop
    EXPECT_EQ(Utils::DiffPastTime(now), "2分前");
}

TEST(NumberTexts, CommaStringsAndZeroPadding) {
    struct Case {
        int64_t n;
        const char* expected;
    };
    const Case commas[] = {{1234567, "1,234,567"}, {999, "999"}, {1000, "1,000"}, {0, "0"},
                           {-5, ""}, {100000, "100,000"}, {1, "1"}};
    for (const auto& c : commas) EXPECT_EQ(Utils::ConvertIntegerToCommaString(c.n), c.expected) << c.n;

    EXPECT_EQ(Utils::ZeroPadding(7, 3), "007");
    EXPECT_EQ(Utils::ZeroPadding(1234, 3), "1234");
    EXPECT_EQ(Utils::ZeroPadding(5, 0), "5");
}

TEST(ConvertVerticalText, OneCharacterPerLine) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"剣", "剣"},
        {"", ""},
        {"ソード", "ソ\n|\nド"},
        {"a-b_c＿", "a\n|\nb\n|\nc\n|"},
        {"A😀", "A\n😀"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ConvertVerticalText(c.in), c.out) << c.in;
}

TEST(ValidateInput, RefusesSurrogateHalvesOnly) {
    struct Case {
        char16_t added;
        char16_t expected;
    };
    const Case cases[] = {
        {u'a', u'a'}, {u'あ', u'あ'}, {0xD83D, 0}, {0xDE00, 0}, {0xD7FF, 0xD7FF}, {0xE000, 0xE000},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ValidateInput("abc", 3, c.added), c.expected);
}

TEST(DeleteSurrogateText, DropsCharactersOutsideTheBasicPlaneAndBrokenBytes) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"テスター", "テスター"}, {"太😀郎", "太郎"}, {"😀🎉", ""}, {"a\xF0\x9F", "a"}, {"\xFF" "b", "b"}, {"", ""},
        {"\xEF\xBF\xBF", "\xEF\xBF\xBF"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::DeleteSurrogateText(c.in), c.out) << c.in;
}

TEST(CollectionExtensions, ForEachAndTryGetValueEx) {
    std::string order;
    Extensions::ForEach(std::vector<std::string>{"a", "b", "c"}, [&](const std::string& s) { order += s; });
    EXPECT_EQ(order, "abc");

    std::map<std::string, int> table{{"run", 2}};
    EXPECT_EQ(DictionaryExtensions::TryGetValueEx(table, "run", 9), 2);
    EXPECT_EQ(DictionaryExtensions::TryGetValueEx(table, "walk", 9), 9);
    EXPECT_EQ(table.at("walk"), 9);  // the default is kept

    std::map<std::string, int>* missing = nullptr;
    EXPECT_EQ(DictionaryExtensions::TryGetValueEx(missing, "walk", 4), 4);
}

}  // namespace
