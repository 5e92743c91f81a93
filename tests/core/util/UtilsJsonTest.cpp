#include "core/util/UtilsJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/log/Log.h"

namespace {

using namespace Quillmere::Core::Util;
namespace json = boost::json;

enum class Rarity { Normal = 1, Rare = 2 };

struct BaseVO {
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(BaseVO, (), (id))

struct SampleVO : BaseVO {
    int level = -1;
    bool is_new = false;
    std::string name = "unset";
    double rate = -1.0;
    Rarity rarity = Rarity::Normal;
    float scale = 9.5f;
    int64_t big = -1;
    std::vector<int> list{42};
    const int fixed = 5;
    // A read-only property: computed, never written by the mapper.
    int doubled() const { return level * 2; }
};
BOOST_DESCRIBE_STRUCT(SampleVO, (BaseVO), (level, is_new, name, rate, rarity, scale, big, list, fixed))

SampleVO Map(const char* text) {
    SampleVO vo;
    Utils::json2vo(vo, json::parse(text));
    return vo;
}

TEST(Json2vo, StoresEachScalarByTheMembersType) {
    auto vo = Map(R"({"id":7,"level":3,"is_new":true,"name":"Ann","rate":2.5,"rarity":2})");
    EXPECT_EQ(vo.id, 7);  // inherited members count
    EXPECT_EQ(vo.level, 3);
    EXPECT_TRUE(vo.is_new);
    EXPECT_EQ(vo.name, "Ann");
    EXPECT_DOUBLE_EQ(vo.rate, 2.5);
    EXPECT_EQ(vo.rarity, Rarity::Rare);
    EXPECT_EQ(vo.doubled(), 6);
}

TEST(Json2vo, DoubleTakesOnlyA32BitIntegerOrADouble) {
    struct Case {
        const char* value;
        double expected;
    };
    const Case cases[] = {
        {"3", 3.0},
        {"3.5", 3.5},
        {"-2147483648", -2147483648.0},
        {"\"3\"", -1.0},          // string: unchanged
        {"4294967296", -1.0},     // long integer: unchanged
        {"true", -1.0},           // bool: unchanged
    };
    for (const auto& c : cases) {
        auto vo = Map((std::string(R"({"rate":)") + c.value + "}").c_str());
        EXPECT_DOUBLE_EQ(vo.rate, c.expected) << c.value;
    }
}

TEST(Json2vo, ANumberBeyondADoublesRangeIsRefused) {
    for (const char* number : {"1e400", "-1e400"}) {
        SampleVO vo;
        EXPECT_THROW(Utils::json2vo(vo, json::parse(std::string(R"({"rate":)") + number + "}")), InvalidCastException)
            << number;
        EXPECT_DOUBLE_EQ(vo.rate, -1.0) << number;
    }
}

TEST(Json2vo, DiagnosticsAreLoggedInADevelopmentBuildOnly) {
    Platform::Log::Reset();
    Platform::Log::SetStderrEnabled(false);
    std::vector<std::string> lines;
    auto handle = Platform::Log::OnMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, Platform::LogType) { lines.push_back(message); });
    for (bool development : {true, false}) {
        SCOPED_TRACE(development);
        lines.clear();
        Platform::Device::Mutable().isDevelopmentBuild = development;
        Map(R"({"rate":"3","scale":2.0})");
        if (development)
            EXPECT_EQ(lines, (std::vector<std::string>{"[json2vo] parse error key: rate",
                                                       "[json2vo] not supported key:scale fieldType:float"}));
        else
            EXPECT_TRUE(lines.empty());
    }
    handle.Reset();
    Platform::Device::Reset();
    Platform::Log::Reset();
}

TEST(Json2vo, EnumerationTakesAnyNumberEvenUnnamed) {
    auto vo = Map(R"({"rarity":7})");
    EXPECT_EQ(static_cast<int>(vo.rarity), 7);
}

TEST(Json2vo, LeavesMembersUnchanged) {
    const char* cases[] = {
        R"({"scale":2.0})",                 // float: never written
        R"({"scale":2})",
        R"({"big":5})",                     // other member types are the factory's
        R"({"list":[1,2]})",                // arrays, objects and null are skipped
        R"({"level":null,"name":{"a":1},"is_new":[true]})",
        R"({"Level":9,"NAME":"x","IS_NEW":true})",  // keys are case-sensitive
        R"({"unknown":1})",
        R"({"doubled":100})",               // a read-only property is not a member
        R"({"fixed":100})",                 // const members are not written
        R"(null)",
        R"([{"level":9}])",
        R"({})",
    };
    for (const char* text : cases) {
        auto vo = Map(text);
        SampleVO fresh;
        EXPECT_EQ(vo.level, fresh.level) << text;
        EXPECT_EQ(vo.is_new, fresh.is_new) << text;
        EXPECT_EQ(vo.name, fresh.name) << text;
        EXPECT_FLOAT_EQ(vo.scale, fresh.scale) << text;
        EXPECT_EQ(vo.big, fresh.big) << text;
        EXPECT_EQ(vo.list, fresh.list) << text;
        EXPECT_EQ(vo.fixed, fresh.fixed) << text;
    }
}

TEST(Json2vo, WrongKindRaisesAndKeepsEarlierKeys) {
    struct Case {
        const char* text;
    };
    const Case cases[] = {
        {R"({"level":4,"name":"B","id":"7","is_new":true})"},    // string for int
        {R"({"level":4,"name":"B","id":1.5,"is_new":true})"},    // double for int
        {R"({"level":4,"name":"B","id":4294967296,"is_new":true})"},  // long for int
        {R"({"level":4,"name":"B","rarity":2.0,"is_new":true})"},     // double for enumeration
        {R"({"level":4,"name":"B","is_new":1})"},                // number for bool
        {R"({"level":4,"name":"B","is_new":"true"})"},
        {R"({"level":4,"name":5,"is_new":true})"},                // number for string
    };
    for (const auto& c : cases) {
        SampleVO vo;
        EXPECT_THROW(Utils::json2vo(vo, json::parse(c.text)), InvalidCastException) << c.text;
        EXPECT_EQ(vo.level, 4) << c.text;
        EXPECT_FALSE(vo.is_new) << c.text;  // keys after the failure are not reached
    }
}

TEST(Json2vo, BareScalarIsNotAnObject) {
    SampleVO vo;
    EXPECT_THROW(Utils::json2vo(vo, json::parse("\"text\"")), InvalidCastException);
    EXPECT_THROW(Utils::json2vo(vo, json::parse("12")), InvalidCastException);
}

TEST(Json2vo, UpdatesInPlaceKeepingAbsentKeys) {
    SampleVO vo;
    Utils::json2vo(vo, json::parse(R"({"level":1,"name":"A"})"));
    Utils::json2vo(vo, json::parse(R"({"level":2})"));
    EXPECT_EQ(vo.level, 2);
    EXPECT_EQ(vo.name, "A");
}

struct StatsVO {
    int hp = 0;
    int level = -1;
};
BOOST_DESCRIBE_STRUCT(StatsVO, (), (hp, level))

TEST(Json2vo, ARecordAndItsPartShareOnePassOverTheKeys) {
    SampleVO vo;
    StatsVO part;
    Utils::json2vo(vo, part, json::parse(R"({"level":3,"hp":40,"name":"A","list":[1],"other":1})"));
    EXPECT_EQ(vo.level, 3);  // a key both have fills both
    EXPECT_EQ(part.level, 3);
    EXPECT_EQ(part.hp, 40);
    EXPECT_EQ(vo.name, "A");
    EXPECT_EQ(vo.list, std::vector<int>{42});

    // A wrong kind for either stops the pass there, as for one record.
    SampleVO vo2;
    StatsVO part2;
    EXPECT_THROW(Utils::json2vo(vo2, part2, json::parse(R"({"level":4,"hp":"x","is_new":true})")),
                 InvalidCastException);
    EXPECT_EQ(part2.level, 4);
    EXPECT_FALSE(vo2.is_new);
    SampleVO vo3;
    StatsVO part3;
    Utils::json2vo(vo3, part3, json::parse("null"));
    EXPECT_EQ(part3.hp, 0);
}

TEST(BuildVO, BuildsOneObjectOrOnePerElementInOrder) {
    auto one = Utils::BuildVO<SampleVO>(json::parse(R"({"level":5})"));
    EXPECT_EQ(one.level, 5);

    auto list = Utils::BuildVOs<SampleVO>(json::parse(R"([{"level":1},{"level":2},null])"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].level, 1);
    EXPECT_EQ(list[1].level, 2);
    EXPECT_EQ(list[2].level, -1);

    EXPECT_TRUE(Utils::BuildVOs<SampleVO>(json::parse("[]")).empty());
    EXPECT_THROW(Utils::BuildVOs<SampleVO>(json::parse("{}")), InvalidCastException);
}

struct OtherVO {
    int level = 0;
    std::string name;
    std::string rate;
};
BOOST_DESCRIBE_STRUCT(OtherVO, (), (level, name, rate))

TEST(CopyField, CopiesTheNamedMembersOnly) {
    SampleVO src;
    src.id = 11;
    src.level = 12;
    src.name = "src";
    SampleVO dest;
    Utils::CopyField(dest, src, {"id", "name"});
    EXPECT_EQ(dest.id, 11);
    EXPECT_EQ(dest.name, "src");
    EXPECT_EQ(dest.level, -1);

    OtherVO other;
    Utils::CopyField(other, src, std::vector<std::string>{"level", "name"});
    EXPECT_EQ(other.level, 12);
    EXPECT_EQ(other.name, "src");
}

TEST(CopyField, RejectsUnknownNamesAndMismatchedTypes) {
    SampleVO src;
    OtherVO dest;
    EXPECT_THROW(Utils::CopyField(dest, src, {"missing"}), MissingMemberException);
    EXPECT_THROW(Utils::CopyField(dest, src, {"id"}), MissingMemberException);  // not in dest
    EXPECT_THROW(Utils::CopyField(dest, src, {"rate"}), InvalidCastException);  // double into string
}

}  // namespace
