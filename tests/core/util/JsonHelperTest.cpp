#include "core/util/JsonHelper.h"

#include <gtest/gtest.h>

#include "core/util/JsonErrors.h"

namespace {

TEST(FormatJson, IndentsObjectsAndArrays) {
    EXPECT_EQ(JsonHelper::FormatJson(R"({"a":[1,2]})"),
              "{\n"
              "    \"a\": [\n"
              "        1,\n"
              "        2\n"
              "    ]\n"
              "}");
}

TEST(FormatJson, LeavesStringContentsAlone) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {R"(["{[,:]}"])", "[\n    \"{[,:]}\"\n]"},
        {R"(["a\"{,b"])", "[\n    \"a\\\"{,b\"\n]"},     // escaped quote stays inside
        {R"(["a\\",1])", "[\n    \"a\\\\\",\n    1\n]"},  // escaped backslash ends the string
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonHelper::FormatJson(c.in), c.out) << c.in;
}

TEST(FormatJson, UnbalancedClosingBracketIsAnArgumentError) {
    // The braces bring the depth back to 0, so the extra bracket would take it below zero.
    EXPECT_THROW(JsonHelper::FormatJson("{}]"), Quillmere::Core::Util::ArgumentException);
    // These closing brackets sit inside a string and do not change the depth.
    EXPECT_NO_THROW(JsonHelper::FormatJson("[\"]]]\"]"));
}

}  // namespace
