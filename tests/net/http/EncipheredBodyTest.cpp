/*
 * Checks how the loader turns a reply body of cdata and length back into JSON, both through full
 * requests and through direct decryptCdata calls. Envelope scripts what the test server returns,
 * the loader decodes it with a key and vector derived from ServerConfig's apiVersion, and the
 * outcome shows as a callback value, a returned string or a recorded window. The version is shared
 * state and has to match on both sides for a body to decode. Failed requests open a window and
 * leave their callbacks unused, while failed direct calls return "-1".
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "net/support/NetFixture.h"
#include "support/RunCommand.h"

#include <fstream>

using namespace VoranthTest;
using Quillmere::Voranth2::AppLoader;
using Quillmere::Voranth2::ServerConfig;

namespace {

class EncipheredBodyTest : public NetTest {
protected:
    // The enciphered body the stand-in server makes (Node's crypto and zlib) for `value`.
    boost::json::object ServerEnciphered(const boost::json::value& value, const std::string& cipher = "ok") {
        // RawHttp goes round the loader, so the body arrives still enciphered, as an object
        // holding cdata and length.
        Envelope({{"path", "/api/enc"}, {"body", value}, {"cipher", cipher}});
        auto reply = RawHttp(server->port(), "GET", "/api/enc");
        return boost::json::parse(reply.body).at("response").at("body").as_object();
    }
};

TEST_F(EncipheredBodyTest, RepliesDecodeToTheirPlaintext) {
    // Both ends move to the same version because the key and vector come from it; a loader on
    // 9.9.9 cannot decode a body made for 1.0.0.
    Game({{"apiVersion", "2.5.1"}});
    ServerConfig::Instance().apiVersion = "2.5.1";
    Envelope({{"path", "/api/enc"}, {"body", {{"name", "ユニット"}, {"list", {1, 2, 3}}}}, {"cipher", "ok"}});
    boost::json::value got;
    loader().GetJSON("/api/enc", std::nullopt, [&](const boost::json::value& b) { got = b; });
    ASSERT_TRUE(PumpUntil([&] { return !got.is_null(); }));
    EXPECT_EQ(got, (boost::json::object{{"name", "ユニット"}, {"list", {1, 2, 3}}}));
    EXPECT_TRUE(windows->windows.empty());
}

TEST_F(EncipheredBodyTest, LengthTruncatesOrKeepsEverything) {
    const std::string text = "{\"abc\":\"defghij\"}";
    auto value = boost::json::parse(text);
    auto enc = ServerEnciphered(value);
    const std::string cdata(enc.at("cdata").as_string());
    ASSERT_EQ(enc.at("length").as_int64(), static_cast<int64_t>(text.size()));
    // The text has 17 characters: a length of 5 keeps {"abc, 17 keeps it whole, and 1000 runs past
    // the end and adds nothing. Zero is valid and gives an empty string, unlike a negative length,
    // which fails.
    struct Case {
        int64_t length;
        std::string expected;
    } cases[] = {{0, ""}, {5, text.substr(0, 5)}, {static_cast<int64_t>(text.size()), text}, {1000, text}};
    for (const auto& c : cases) EXPECT_EQ(loader().decryptCdata(cdata, c.length, true, false), c.expected);
    EXPECT_TRUE(windows->windows.empty());
}

TEST_F(EncipheredBodyTest, KeyRunsMatchTheOpensslCommandLine) {
    // An independent encipherment: openssl enc with the key and vector runs as hex.
    TempDir dir;
    auto [key, iv] = AppLoader::CipherKeyAndIV("1.0.0");
    ASSERT_EQ(key.size(), 16u);
    ASSERT_EQ(iv.size(), 16u);
    auto hex = [](const std::string& s) {
        std::string out;
        static const char* d = "0123456789abcdef";
        // Unsigned char keeps both table indexes within 0 to 15; the byte 0xAF becomes "af".
        for (unsigned char c : s) {
            out.push_back(d[c >> 4]);
            out.push_back(d[c & 15]);
        }
        return out;
    };
    const auto plain = dir.path() / "plain.json";
    {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // gzip reads it.
        std::ofstream(plain) << "{\"x\":1}";
    }
    auto result = RunCommand("gzip -n -c " + plain.string() + " | openssl enc -aes-128-cbc -K " + hex(key) + " -iv " +
                             hex(iv) + " -base64 -A");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::string cdata = result.output;
    while (!cdata.empty() && (cdata.back() == '\n' || cdata.back() == '\r')) cdata.pop_back();
    EXPECT_EQ(loader().decryptCdata(cdata, 7), "{\"x\":1}");
}

TEST_F(EncipheredBodyTest, UndecodableBodiesOpenTheUpdatedWindowOnceAndReturnToTitle) {
    struct Case {
        std::string cipher;
        boost::json::value length;
    } cases[] = {
        {"wrong-version", nullptr}, {"not-gzip", nullptr}, {"bad-base64", nullptr}, {"ok", -1}, {"ok", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cipher + " " + boost::json::serialize(c.length));
        windows->windows.clear();
        app->returnToTitle = 0;
        boost::json::object scripted{{"path", "/api/enc"}, {"body", {{"a", 1}}}, {"cipher", c.cipher}};
        // A null length in the table means the server's own length stands; -1 and the string "7"
        // replace it while the cipher stays good.
        if (!c.length.is_null()) scripted["length"] = c.length;
        Envelope(scripted);
        int calls = 0;
        auto promise = loader().GetJSON("/api/enc", std::nullopt);
        loader().GetJSON(
            "/api/enc", std::nullopt, [&](const boost::json::value&) { ++calls; },
            [&](const std::string&) { ++calls; });
        ASSERT_TRUE(PumpUntilWindow(2));
        // Extra pumping gives a surplus window time to appear before the exact count is checked.
        PumpFor(std::chrono::milliseconds(30));
        ASSERT_EQ(windows->windows.size(), 2u);  // one per request
        EXPECT_EQ(windows->windows[0].title, "情報");
        EXPECT_EQ(windows->windows[0].text, "サーバー情報が更新されています。\nタイトル画面に戻ります。");
        windows->Yes();
        EXPECT_EQ(app->returnToTitle, 1);
        // Neither the success nor the error callback runs, and the promise stays pending rather
        // than rejecting.
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(promise.IsPending());
    }
}

TEST_F(EncipheredBodyTest, DirectDecodeFailuresReturnMinusOne) {
    auto enc = ServerEnciphered(boost::json::object{{"a", 1}});
    const std::string cdata(enc.at("cdata").as_string());
    ServerConfig::Instance().apiVersion = "9.9.9";
    EXPECT_EQ(loader().decryptCdata(cdata, 100, true, false), "-1");
    EXPECT_TRUE(windows->windows.empty());
    ServerConfig::Instance().apiVersion = "1.0.0";
    EXPECT_EQ(loader().decryptCdata(cdata, -5, true, false), "-1");
    EXPECT_EQ(loader().decryptCdata("", 10, true, false), "-1");
    EXPECT_EQ(loader().decryptCdata(cdata, 100, true, true), "{\"a\":1}");
    // This call leaves the last two arguments at their defaults and opens the one window; the
    // failures above pass true, false and open none.
    EXPECT_EQ(loader().decryptCdata("%%%", 10), "-1");
    EXPECT_EQ(windows->windows.size(), 1u);
}

}  // namespace
