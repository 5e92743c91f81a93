/*
 * Tests typed reads from parsed JSON, where a value of the wrong kind throws instead of being
 * converted. Whole numbers are classed by range into int and long, and keys are looked up in
 * either a throwing or a null-returning way.
 */
#include "core/util/JsonRead.h"

#include <gtest/gtest.h>

namespace {

using namespace Quillmere::Core::Util;
namespace json = boost::json;

TEST(JsonRead, IntegersSplitAtThe32BitRange) {
    struct Case {
        const char* text;
        bool isInt;
        bool isLong;
    };
    // 2147483647 and -2147483648 are the ends of the 32-bit range, so one step further out is a
    // long. 1.0 is neither, because it is parsed as a double.
    const Case cases[] = {
        {"0", true, false},
        {"2147483647", true, false},
        {"-2147483648", true, false},
        {"2147483648", false, true},
        {"-2147483649", false, true},
        {"18446744073709551615", false, true},
        {"1.0", false, false},
        {"\"1\"", false, false},
    };
    for (const auto& c : cases) {
        auto v = json::parse(c.text);
        EXPECT_EQ(JsonRead::IsInt(v), c.isInt) << c.text;
        EXPECT_EQ(JsonRead::IsLong(v), c.isLong) << c.text;
        if (c.isInt) EXPECT_NO_THROW(JsonRead::Int(v)) << c.text;
        else EXPECT_THROW(JsonRead::Int(v), InvalidCastException) << c.text;
    }
    // This value is classed as long above, yet it is larger than a signed 64-bit integer can hold,
    // so IsLong does not guarantee that Long succeeds.
    EXPECT_THROW(JsonRead::Long(json::parse("18446744073709551615")), InvalidCastException);
    EXPECT_EQ(JsonRead::Long(json::parse("4294967296")), 4294967296LL);
}

TEST(JsonRead, ReadOutsNeverConvertBetweenKinds) {
    EXPECT_THROW(JsonRead::Double(json::parse("3")), InvalidCastException);
    // Number accepts an integer where Double refuses it, but it still rejects a numeric string.
    EXPECT_DOUBLE_EQ(JsonRead::Number(json::parse("3")), 3.0);
    EXPECT_THROW(JsonRead::Number(json::parse("\"3\"")), InvalidCastException);
    EXPECT_THROW(JsonRead::Bool(json::parse("1")), InvalidCastException);
    EXPECT_THROW(JsonRead::String(json::parse("1")), InvalidCastException);
    EXPECT_THROW(JsonRead::Array(json::parse("{}")), InvalidCastException);
    EXPECT_THROW(JsonRead::Object(json::parse("[]")), InvalidCastException);
}

TEST(JsonRead, RequiredAndOptionalKeys) {
    auto v = json::parse(R"({"a":1,"n":null})");
    EXPECT_EQ(JsonRead::Int(JsonRead::At(v, "a")), 1);
    EXPECT_THROW(JsonRead::At(v, "b"), KeyNotFoundException);
    EXPECT_THROW(JsonRead::At(json::parse("[]"), "a"), InvalidCastException);
    EXPECT_EQ(JsonRead::Find(v, "b"), nullptr);
    // A key holding JSON null is present, so a null pointer from Find means that the key is absent
    // or the value is no object.
    EXPECT_NE(JsonRead::Find(v, "n"), nullptr);
    EXPECT_EQ(JsonRead::Find(json::parse("3"), "a"), nullptr);
    EXPECT_THROW(JsonRead::Parse("{"), JsonParseException);
}

}  // namespace
