/*
 * Exercises the static log front end: severity filtering, delivery to sinks and listeners, and the
 * masking of secrets. A message goes in through Write, Info, Warning or Exception and comes out at
 * a RecordingSink or a lambda listener, where the test compares it with what it expects. Filter
 * level, sinks, listeners and redactor are shared by the whole process, so the fixture calls
 * Log::Reset before and after each test to keep one test's settings out of the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/log/Redaction.h"

namespace {

using Platform::Log;
using Platform::LogType;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Reset();
        Log::SetStderrEnabled(false);
    }
    void TearDown() override { Log::Reset(); }
};

struct Recorded {
    std::mutex mutex;
    std::vector<std::pair<LogType, std::string>> lines;
};

class RecordingSink : public Platform::LogSink {
public:
    explicit RecordingSink(Recorded& r) : _r(r) {}
    void Write(const Platform::LogEntry& e) override {
        // The lock keeps concurrent appends from corrupting the vector. The tests read lines
        // without it, which works because they log to this sink from the reading thread.
        std::lock_guard lock(_r.mutex);
        _r.lines.emplace_back(e.type, e.message);
    }

private:
    // Held by reference, so the Recorded must outlive the sink; the tests declare it first.
    Recorded& _r;
};

// The table fixes the ranking: Assert passes at Warning but not at Error, so it sits between the
// two, while Exception passes at all three levels tried.
TEST_F(LogTest, FilterDropsLessSevereMessages) {
    Recorded rec;
    auto sink = Log::AddSink(std::make_shared<RecordingSink>(rec));
    struct Case {
        LogType filter;
        std::vector<LogType> passes;
    };
    const Case cases[] = {
        {LogType::Log, {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}},
        {LogType::Warning, {LogType::Error, LogType::Assert, LogType::Warning, LogType::Exception}},
        {LogType::Error, {LogType::Error, LogType::Exception}},
    };
    for (const auto& c : cases) {
        rec.lines.clear();
        Log::SetFilterLevel(c.filter);
        // Same order as in the passes lists, because the vectors are compared element by element.
        for (auto type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception})
            Log::Write(type, "m");
        std::vector<LogType> got;
        for (auto& [type, text] : rec.lines) got.push_back(type);
        EXPECT_EQ(got, c.passes) << Platform::LogTypeName(c.filter);
    }
}

TEST_F(LogTest, ListenersHearEveryThreadAndStopWhenTheirHandleGoes) {
    // Atomic because four workers run the listener at once. The total is 4 * 250 + 1 = 1001, the
    // last one being the exception.
    std::atomic<int> heard{0};
    std::string stack;
    {
        auto handle = Log::OnMessageReceivedThreaded([&](const std::string&, const std::string& st, LogType type) {
            // A plain string is enough here: it is written only for the Exception message, which
            // is logged after the workers have been joined.
            if (type == LogType::Exception) stack = st;
            ++heard;
        });
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([] {
                for (int i = 0; i < 250; ++i) Log::Info("from a worker");
            });
        for (auto& th : threads) th.join();
        Log::Exception("boom", "at Frame()");
        EXPECT_EQ(heard.load(), 1001);
        EXPECT_EQ(stack, "at Frame()");
    }
    // The handle went out of scope at the brace above, so this message must leave the count at
    // 1001.
    Log::Info("after");
    EXPECT_EQ(heard.load(), 1001);
}

TEST_F(LogTest, SecretsAreMaskedOnEveryLine) {
    struct Case {
        const char* line;
        const char* expected;
    };
    // Rows pair an input with its exact masked form. Bare numbers and null become a quoted "***",
    // which keeps the JSON well formed, and an escaped quote inside a value does not end it.
    // Cookie headers are masked up to the end of their line. Plural keys such as uuids and tokens,
    // and a token key whose value is an object, stay as they are. In JSON nested in a string, the
    // new quotes carry the same backslashes as the old ones.
    const Case cases[] = {
        {R"({"client_id":"abc123","name":"x"})", R"({"client_id":"***","name":"x"})"},
        {R"({"clientId": 98765, "n": 1})", R"({"clientId": "***", "n": 1})"},
        {R"({"portal_token":"p\"q","twitter_token":"t"})", R"({"portal_token":"***","twitter_token":"***"})"},
        {"POST authenticity_token=zz%2F&page=2", "POST authenticity_token=***&page=2"},
        {"GET /api?client_id=55&x=1", "GET /api?client_id=***&x=1"},
        {"Set-Cookie: _session=abcdef; path=/; HttpOnly", "Set-Cookie: ***"},
        {"headers:\nCookie: a=b; c=d\nAccept: */*", "headers:\nCookie: ***\nAccept: */*"},
        {"access token: s3cr3t done", "access token: *** done"},
        {"token=abc", "token=***"},
        {"plain message with client and token words", "plain message with client and token words"},
        {R"({"uuid":"dev-1","line_token":null})", R"({"uuid":"***","line_token":"***"})"},
        {R"({"provider":2,"login_key":"k","email":"a@b","password":"pw"})",
         R"({"provider":2,"login_key":"***","email":"***","password":"***"})"},
        {R"({"loginKey":"k","new_password":"n","uuids":["a"]})", R"({"loginKey":"***","new_password":"***","uuids":["a"]})"},
        {"POST uuid=abc&login_key=def&n=1", "POST uuid=***&login_key=***&n=1"},
        {R"({"body":"{"password":"p","n":1}"})", R"({"body":"{"password":"***","n":1}"})"},
        {R"({"tokens":["a"],"my_token":{"x":1}})", R"({"tokens":["a"],"my_token":{"x":1}})"},
        {"Cookie:", "Cookie:"},
        {R"(<input name="authenticity_token" value="Zx9+/=" />)", R"(<input name="authenticity_token" value="***" />)"},
        {R"(token="abc def" next)", R"(token="***" next)"},
        {R"(access_token: "s3cr3t" done)", R"(access_token: "***" done)"},
        {R"({"body":"{\"client_id\":\"abc\",\"n\":1}"})", R"({"body":"{\"client_id\":\"***\",\"n\":1}"})"},
        {R"({"body":"{\"clientId\":123}"})", R"({"body":"{\"clientId\":\"***\"}"})"},
        {R"({"body":"{\"my_token\":\"a\\\"b\",\"n\":1}"})", R"({"body":"{\"my_token\":\"***\",\"n\":1}"})"},
        {R"({"msg":"sent token=\"abc\" ok"})", R"({"msg":"sent token=\"***\" ok"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::Redaction::Mask(c.line), c.expected) << c.line;

    // A whole reply body on one line: masked in one pass, without running out of stack.
    std::string body = "{";
    // Each round adds at least 66 characters, so the body exceeds 1.3 million. The n value ends in
    // an escaped quote right before its closing quote, to catch a scan that loses track of where
    // strings end.
    for (int i = 0; i < 20000; ++i) body += R"("client_id":"c)" + std::to_string(i) + R"(","n":")" + std::string(40, 'x') + "\\\"\",";
    body += "\"end\":1}";
    std::string masked = Platform::Redaction::Mask(body);
    // Would find any surviving value from "c1" to "c19999"; the key itself starts with "cl" and
    // cannot match.
    EXPECT_EQ(masked.find("\"c1"), std::string::npos);
    EXPECT_NE(masked.find("\"end\":1}"), std::string::npos);

    Recorded rec;
    auto sink = Log::AddSink(std::make_shared<RecordingSink>(rec));
    std::string heard;
    auto listener = Log::OnMessageReceivedThreaded([&](const std::string& m, const std::string&, LogType) { heard = m; });
    Log::Warning(R"(reply {"client_id":"abc"})");
    // ASSERT rather than EXPECT, since the next line indexes lines[0].
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_EQ(rec.lines[0].second, R"(reply {"client_id":"***"})");
    EXPECT_EQ(heard, R"(reply {"client_id":"***"})");

    // A new redactor applies to the next message without registering the listener again: "x"
    // arrives as "[x]".
    Log::SetRedactor([](const std::string& s) { return "[" + s + "]"; });
    Log::Info("x");
    EXPECT_EQ(heard, "[x]");
}

}  // namespace
