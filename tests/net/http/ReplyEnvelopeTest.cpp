/*
 * Compares ReplyEnvelope::Scan, which locates the head and body inside the raw reply text, with
 * what a full Boost.JSON parse of the same text gives. The first test builds valid replies in many
 * layouts and checks the text, position and enciphered flag that Scan reports. The second feeds it
 * malformed or wrongly shaped replies, which have to yield an empty result. Together they hold
 * Scan to the parser's view on duplicate keys, escaped keys and nesting depth.
 */
#include "net/http/ReplyEnvelope.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>

using Quillmere::Voranth2::ReplyEnvelope;

namespace {

// The body a parser of the whole text keeps.
boost::json::value ParsedBody(const std::string& text) {
    return boost::json::parse(text).at("response").at("body");
}

// Text with every character that the block walk must see through: quotes and brackets
// inside strings, runs of backslashes, multi-byte characters, long enough to cross blocks.
std::string Tricky(int n) {
    // Each round adds 1 to 5 backslashes in a row, which serializing doubles, so a quote after
    // them can only be judged by counting the run. The x padding grows by one per round up to 69,
    // which shifts the awkward characters against any fixed block size.
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += "a\"{[}]\\";
        s += std::string(static_cast<size_t>(i % 5), '\\');
        s += "灯火";
        s += std::string(static_cast<size_t>(i % 70), 'x');
    }
    return s;
}

TEST(ReplyEnvelope, FindsHeadAndBodyAsTheParserKeepsThem) {
    boost::json::object rows;
    boost::json::array list;
    for (int i = 0; i < 40; ++i)
        list.push_back({{"code", i}, {"name", Tricky(i)}, {"nested", {{"deep", {{"cdata", "no"}}}, {"a", {1, 2}}}}});
    rows["unit_masters"] = list;
    rows["game_info"] = {{"text", Tricky(30)}};
    const std::string bigBody = boost::json::serialize(rows);
    // The message holds unbalanced brackets and an escaped quote, so counting brackets without
    // tracking strings would end the head too early.
    const std::string head = R"({"status":0,"message":"}]\"{["})";
    struct Case {
        const char* what;
        std::string text;
        std::string head;  // as written
        bool enciphered;
    } cases[] = {
        {"head first", R"({"response":{"head":)" + head + R"(,"body":)" + bigBody + "}}", head, false},
        {"body first", R"({"response":{"body":)" + bigBody + R"(,"head":)" + head + "}}", head, false},
        {"blanks everywhere", " {\n \"response\" :\t{ \"head\" : " + head + " ,\r\n\"body\" : " + bigBody + " } } \n",
         head, false},
        {"other members around", R"({"x":[1,{"y":"}"}],"response":{"z":null,"head":)" + head + R"(,"body":)" + bigBody +
                                     R"(,"w":"]"},"v":true})",
         head, false},
        {"a later response and body win",
         R"({"response":{"head":{"status":1},"body":1},"response":{"body":[],"head":)" + head + R"(,"body":)" + bigBody +
             "}}",
         head, false},
        {"escaped key", R"({"respons\u0065":{"head":)" + head + R"(,"bod\u0079":)" + bigBody + "}}", head, false},
        {"enciphered", R"({"response":{"head":)" + head + R"(,"body":{"length":3,"cdata":"QUJD"}}})", head, true},
        {"enciphered, its key escaped", R"({"response":{"head":)" + head + R"(,"body":{"\u0063data":"QUJD","length":3}}})",
         head, true},
        {"cdata deeper is not enciphered",
         R"({"response":{"head":)" + head + R"(,"body":{"a":{"cdata":"QUJD"},"b":["cdata"]}}})", head, false},
        {"cdata as a value is not enciphered", R"({"response":{"head":)" + head + R"(,"body":{"a":"cdata"}}})", head,
         false},
        {"scalar body", R"({"response":{"head":)" + head + R"(,"body":"te\"xt"}})", head, false},
        {"number body", R"({"response":{"head":)" + head + R"(,"body":-1.5e3}})", head, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto found = ReplyEnvelope::Scan(c.text);
        ASSERT_TRUE(found);
        // The head is compared as exact text, so blanks around it must be left out while those
        // inside would be kept.
        EXPECT_EQ(found->head, c.head);
        // The body is compared as a parsed value. With duplicate members the parser keeps the last
        // one, so Scan has to pick the last response and the last body too.
        EXPECT_EQ(boost::json::parse(found->body), ParsedBody(c.text));
        // The offset counts bytes from the start of the whole reply, so cutting body.size() bytes
        // there gives the body back.
        EXPECT_EQ(c.text.substr(found->bodyOffset, found->body.size()), found->body);
        // The flag depends on a cdata key directly in the body object, even when written with an
        // escape; the same word deeper down or as a value leaves it false.
        EXPECT_EQ(found->enciphered, c.enciphered);
    }
}

TEST(ReplyEnvelope, RefusesWhatTheParserRefuses) {
    const std::string ok = R"({"response":{"head":{"status":0},"body":{"a":[1,2]}}})";
    // This text is accepted, so the near copies of it below are refused for the one thing each
    // changes.
    ASSERT_TRUE(ReplyEnvelope::Scan(ok));
    // The reply object and its response take two levels, so 31 arrays in the head reach 33, one
    // past Boost.JSON's default limit of 32.
    const std::string deep = std::string(31, '[') + std::string(31, ']');
    const char* cases[] = {
        "",
        "   ",
        "[]",
        R"({"response":[]})",
        R"({"other":{}})",
        R"({"response":{"head":{"status":0},"body":{"a":[1,2]}})",     // cut short
        R"({"response":{"head":{"status":0},"body":{"a":"[1,2]}}})",   // the body's string never closes
        R"({"response":{"head":{"status":0},"body":{"a":1}}} x)",      // text after
        R"({"response":{"head":{"status":0,},"body":{}}})",            // broken head
        R"({"response":{"head":{"status":0} "body":{}}})",             // no comma
        R"({"response":{"head":{"status":0},"body":{}},"x":tru})",     // broken member outside
        R"({"response":{"head":{"status":0},"body":{}},"x":)",         // cut in a member outside
        R"({"response":{"head":)",
        R"({"response":{"head":{"status":0},"body":{}},"response":1})",  // the last response is no object
    };
    for (const char* c : cases) EXPECT_FALSE(ReplyEnvelope::Scan(c)) << c;
    // Nesting beyond what the parser takes, in a member the envelope checks itself; one
    // level less is taken.
    EXPECT_FALSE(ReplyEnvelope::Scan(R"({"response":{"head":)" + deep + R"(,"body":{}}})"));
    // Dropping the first and last character leaves 30 nested arrays, which makes 32 levels with
    // the two objects around them.
    EXPECT_TRUE(ReplyEnvelope::Scan(R"({"response":{"head":)" + deep.substr(1, deep.size() - 2) + R"(,"body":{}}})"));
}

}  // namespace
