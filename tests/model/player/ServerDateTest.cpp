/*
 * Checks how ServerDate turns server date text into local time. Text with an offset is converted
 * to the zone set on WallClock, text without one is taken as local already, and anything else
 * throws. ParseStart and ParseEnd differ from Parse in accepting an empty text as an open end.
 * Tests that convert pin the zone first, so their results don't depend on the machine.
 */
#include "model/player/ServerDate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using namespace std::chrono;

// Builds the expected value by adding up days and clock parts, with no zone involved. It doesn't
// check ranges, so the caller must pass a real date.
ServerDate::LocalTime Local(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int us = 0) {
    return ServerDate::LocalTime{local_days{year{y} / month{mo} / day{d}}.time_since_epoch()} + hours{h} +
           minutes{mi} + seconds{s} + microseconds{us};
}

class ServerDateTest : public VoranthTest::PlayerTest {};

TEST_F(ServerDateTest, ReadsTheAcceptedFormsIntoTheDeviceZone) {
    Platform::WallClock::SetTimeZone("Asia/Tokyo");
    struct Case {
        const char* text;
        ServerDate::LocalTime expected;
    };
    // For example, 22:34:56-05:00 is 03:34:56 UTC on the next day and 12:34:56 in Tokyo. A
    // fraction is cut after six digits: .1234567 gives 123456 microseconds, where rounding would
    // give 123457.
    const Case cases[] = {
        {"2026-12-27T12:34:56+09:00", Local(2026, 12, 27, 12, 34, 56)},
        {"2026-12-27T03:34:56Z", Local(2026, 12, 27, 12, 34, 56)},
        {"2026-12-27T03:34:56.250Z", Local(2026, 12, 27, 12, 34, 56, 250000)},
        {"2026-12-27T03:34:56.1234567Z", Local(2026, 12, 27, 12, 34, 56, 123456)},
        {"2026-12-26T22:34:56-05:00", Local(2026, 12, 27, 12, 34, 56)},
        {"2026-12-27T12:34:56+0900", Local(2026, 12, 27, 12, 34, 56)},
        {"2026-12-27 12:34:56 +09", Local(2026, 12, 27, 12, 34, 56)},
        {"2026-12-31T20:00:00-05:00", Local(2027, 1, 1, 10)},  // crosses the year
        // no zone: already local
        {"2026-12-27 12:34:56", Local(2026, 12, 27, 12, 34, 56)},
        {"2026/1/5 08:00", Local(2026, 1, 5, 8)},
        {"2026-02-28", Local(2026, 2, 28)},
        {"  2024-02-29T00:00:00  ", Local(2024, 2, 29)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ServerDate::Parse(c.text), c.expected);
    }
}

TEST_F(ServerDateTest, OffsetTextFollowsThePinnedZone) {
    // Noon at +09:00 is 03:00 UTC, which is 22:00 on the day before in New York in winter. In July
    // the zone is four hours behind UTC instead of five, so the offset must be looked up for the
    // date itself.
    Platform::WallClock::SetTimeZone("America/New_York");
    EXPECT_EQ(ServerDate::Parse("2026-12-27T12:00:00+09:00"), Local(2026, 12, 26, 22));
    EXPECT_EQ(ServerDate::Parse("2026-07-01T12:00:00Z"), Local(2026, 7, 1, 8));  // summer time
    EXPECT_EQ(ServerDate::Parse("2026-12-27 12:00:00"), Local(2026, 12, 27, 12));
}

TEST_F(ServerDateTest, RejectsTextThatIsNoDate) {
    // Covers impossible dates and hours, an hour without minutes, a one-digit offset, trailing
    // text, year 0 and mixed separators. An empty text is refused here, unlike in ParseStart and
    // ParseEnd.
    for (const char* text : {"", "yesterday", "2026-13-01", "2026-02-30", "2026-12-27T24:00:00", "2026-12-27T12",
                             "2026-12-27T12:00:00+9", "2026-12-27T12:00:00X", "2026-12-27T12:00:00+09:00junk",
                             "0000-01-01", "12/27/2026", "2026-12/27"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ServerDate::Parse(text), DateFormatException);
    }
}

TEST_F(ServerDateTest, EmptyStartAndEndTextsReadAsTheEarliestAndLatestDates) {
    EXPECT_EQ(ServerDate::ParseStart(""), Local(1, 1, 1));
    EXPECT_EQ(ServerDate::ParseEnd(""), Local(9999, 12, 31, 23, 59, 59, 999999));
    EXPECT_EQ(ServerDate::ParseStart("2026-01-02"), Local(2026, 1, 2));
    // A date without a time means midnight at its start, even for ParseEnd; only an empty text
    // reaches to the end of a day.
    EXPECT_EQ(ServerDate::ParseEnd("2026-01-02"), Local(2026, 1, 2));
    EXPECT_LT(ServerDate::Earliest(), ServerDate::Latest());
}

}  // namespace
