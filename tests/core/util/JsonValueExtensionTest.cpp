/*
 * Converts vectors of several element types to JSON arrays and checks the serialized text, which
 * covers both the order and the JSON kind of the elements.
 */
#include "core/util/JsonValueExtension.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Quillmere::Core::Util::JsonValueExtension;
namespace json = boost::json;

TEST(ToJsonValue, WrapsEachElementInListOrder) {
    EXPECT_EQ(json::serialize(JsonValueExtension::ToJsonValue(std::vector<int>{3, 1, 2})), "[3,1,2]");
    // 2^40 does not fit in 32 bits, so narrowing on the way would change the text.
    EXPECT_EQ(json::serialize(JsonValueExtension::ToJsonValue(std::vector<int64_t>{1LL << 40})), "[1099511627776]");
    EXPECT_EQ(json::serialize(JsonValueExtension::ToJsonValue(std::vector<std::string>{"a", "b"})), R"(["a","b"])");
    EXPECT_EQ(json::serialize(JsonValueExtension::ToJsonValue(std::vector<bool>{true, false})), "[true,false]");
    // An empty optional keeps its place in the array as null.
    EXPECT_EQ(json::serialize(JsonValueExtension::ToJsonValue(std::vector<std::optional<int>>{1, std::nullopt})),
              "[1,null]");
    EXPECT_EQ(json::serialize(JsonValueExtension::ToJsonValue(std::vector<json::value>{json::parse("{\"k\":1}")})),
              R"([{"k":1}])");
    EXPECT_TRUE(JsonValueExtension::ToJsonValue(std::vector<int>{}).empty());
    // The kind is tested directly because Boost.JSON serializes doubles in exponent form.
    auto doubles = JsonValueExtension::ToJsonValue(std::vector<double>{1.5});
    EXPECT_TRUE(doubles[0].is_double());
}

}  // namespace
