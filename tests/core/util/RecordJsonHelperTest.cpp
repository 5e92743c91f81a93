/*
 * Round-trips described structs and plain arrays through JSON text. The Boost.Describe member
 * lists decide which members take part and in what order they are written. Reading keeps the
 * default of a member whose key is absent or null, and throws one exception type for malformed
 * text and another for a value that does not fit.
 */
#include "core/util/RecordJsonHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Quillmere::Core::Util;

// Stored in JSON as its number, so On is written as 1 and renumbering would change what existing
// text means.
enum class Mode { Off = 0, On = 1 };

struct Inner {
    std::string label;
    BOOST_DESCRIBE_CLASS(Inner, (), (label), (), ())
};

// Holds one member of each kind under test. The non-zero defaults of count, volume, ratio and text
// make a kept default distinguishable from a zeroed member.
struct Record {
    int count = 1;
    bool flag = false;
    float volume = 0.8f;
    double ratio = 0.25;
    std::string text = "x";
    Mode mode = Mode::Off;
    int64_t big = 0;
    std::vector<int> slots;
    Inner inner;
    std::vector<Inner> inners;
};
// A new member must be listed here as well as in the struct to be read and written; its position
// here sets its position in the output.
BOOST_DESCRIBE_STRUCT(Record, (), (count, flag, volume, ratio, text, mode, big, slots, inner, inners))

TEST(RecordJsonHelper, TopLevelArrayRoundTrips) {
    auto list = RecordJsonHelper::FromJson<std::vector<int>>("[3,4]");
    EXPECT_EQ(list, (std::vector<int>{3, 4}));
    EXPECT_EQ(RecordJsonHelper::ToJson(list), "[3,4]");
    EXPECT_EQ(RecordJsonHelper::ToJson(std::vector<int>{}), "[]");

    auto records = RecordJsonHelper::FromJson<std::vector<Inner>>(R"([{"label":"a"},{"label":"b"}])");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].label, "b");
    EXPECT_EQ(RecordJsonHelper::ToJson(records), R"([{"label":"a"},{"label":"b"}])");
}

TEST(RecordJsonHelper, ObjectRoundTripsEveryMemberKind) {
    Record r;
    r.count = -3;
    r.flag = true;
    // Has to be written as 0.1, not as the longer 0.10000000149011612 that widening to double
    // would give.
    r.volume = 0.1f;
    r.text = "\"quoted\" \xE6\x97\xA5";
    r.mode = Mode::On;
    r.big = 1LL << 40;
    r.slots = {1, 2};
    r.inner.label = "in";
    r.inners = {Inner{"z"}};
    std::string text = RecordJsonHelper::ToJson(r);
    // The expected text is split because raw string literals do not interpret \x escapes. Quotes
    // come out escaped, while the UTF-8 bytes pass through unchanged.
    EXPECT_EQ(text,
              R"({"count":-3,"flag":true,"volume":0.1,"ratio":0.25,"text":"\"quoted\" )"
              "\xE6\x97\xA5"
              R"(","mode":1,"big":1099511627776,"slots":[1,2],"inner":{"label":"in"},"inners":[{"label":"z"}]})");
    auto back = RecordJsonHelper::FromJson<Record>(text);
    EXPECT_EQ(back.count, -3);
    EXPECT_TRUE(back.flag);
    EXPECT_FLOAT_EQ(back.volume, 0.1f);
    EXPECT_EQ(back.text, r.text);
    EXPECT_EQ(back.mode, Mode::On);
    EXPECT_EQ(back.big, r.big);
    EXPECT_EQ(back.slots, r.slots);
    EXPECT_EQ(back.inner.label, "in");
    ASSERT_EQ(back.inners.size(), 1u);
    EXPECT_EQ(back.inners[0].label, "z");
}

TEST(RecordJsonHelper, ReadingKeepsDefaultsForAbsentKeys) {
    // Covers three cases at once: a present key overwrites, an unknown key is ignored, and a null
    // leaves text at its default.
    auto r = RecordJsonHelper::FromJson<Record>(R"({"count":9,"unknown":1,"text":null})");
    EXPECT_EQ(r.count, 9);
    EXPECT_EQ(r.text, "x");
    EXPECT_FLOAT_EQ(r.volume, 0.8f);
}

TEST(RecordJsonHelper, TextThatDoesNotFitFails) {
    EXPECT_THROW(RecordJsonHelper::FromJson<Record>("{\"count\":"), JsonParseException);
    EXPECT_THROW(RecordJsonHelper::FromJson<Record>(R"({"count":"9"})"), InvalidCastException);
    // 2^32 is one past the unsigned 32-bit range; cutting it to 32 bits would silently give 0.
    EXPECT_THROW(RecordJsonHelper::FromJson<Record>(R"({"count":4294967296})"), InvalidCastException);
    // The largest float is about 3.4e38, so this value and -1e39 below would turn into infinities.
    EXPECT_THROW(RecordJsonHelper::FromJson<Record>(R"({"volume":1e300})"), InvalidCastException);
    EXPECT_THROW(RecordJsonHelper::FromJson<Record>(R"({"volume":-1e39})"), InvalidCastException);
    EXPECT_THROW(RecordJsonHelper::FromJson<Record>(R"({"slots":{}})"), InvalidCastException);
    // Valid JSON, but not an object, so it fails as a cast and not as a parse error.
    EXPECT_THROW(RecordJsonHelper::FromJson<Record>("5"), InvalidCastException);
    EXPECT_THROW(RecordJsonHelper::FromJson<std::vector<int>>("[1,"), JsonParseException);
    EXPECT_THROW(RecordJsonHelper::FromJson<std::vector<int>>("{}"), InvalidCastException);
}

}  // namespace
