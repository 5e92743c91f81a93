/*
 * Drives AppLoader against a scripted local server and checks what goes out on the wire, what the
 * player sees and what the caller hears. A test scripts a reply with Envelope or SetReply, sends a
 * request through loader(), then steps or pumps the loop until a callback or a window shows up.
 * The results are read from the recorded windows, the count of returns to the title and the
 * requests the server kept. The wall clock, the server config and the loop are process-wide, so
 * scripts, clock values and frame lengths have to be set before the step that depends on them.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "net/http/CookieJar.h"
#include "net/support/NetFixture.h"
#include "platform/device/WallClock.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"
#include "platform/loop/Loop.h"

using namespace VoranthTest;
using Quillmere::Voranth2::AppLoader;
using Quillmere::Voranth2::AppLoaderException;
using Quillmere::Voranth2::ServerConfig;

namespace {

// Collects what one or more requests report. The callbacks it hands out hold a pointer to this
// object, so it has to stay in place, neither moved nor destroyed, until its requests have
// settled.
struct Outcome {
    int successes = 0;
    std::vector<std::string> errors;
    // Holds the latest successful body only; a second success overwrites the first.
    boost::json::value body;
    AppLoader::Callback ok() {
        return [this](const boost::json::value& b) {
            ++successes;
            body = b;
        };
    }
    AppLoader::ErrorCallback fail() {
        return [this](const std::string& e) { errors.push_back(e); };
    }
};

// Adds nothing to NetTest and exists to give these tests their suite name.
class AppLoaderTest : public NetTest {};

// --- request format -------------------------------------------------------------------

TEST_F(AppLoaderTest, PostCarriesHeadersKeysAndClientTimeAndRetrySendsTheSameBody) {
    // 2026-03-01 12:00:30 UTC, so t = Unix time - 28800.
    const auto now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(12) +
                     std::chrono::seconds(30);
    // The clock is pinned before the request is made because the loader stamps the body with it.
    // 12:00:30 less 28800 s is 04:00:30, the moment expected in "t".
    Platform::WallClock::SetNow(std::chrono::time_point_cast<Platform::WallClock::TimePoint::duration>(now));
    const int64_t unix = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    ServerConfig::Instance().authenticityToken = "tok";
    loader().client_id = "cid";
    // The scripted delay keeps the first attempt unanswered while the loop is stepped quickly
    // through the time-out.
    Envelope({{"path", "/api/slow"}, {"body", {{"a", 1}}}, {"delayMs", 3000}});
    Outcome out;
    auto msg = std::make_shared<boost::json::object>(boost::json::object{{"mine", "x"}});
    loader().PostJSON("/api/slow", msg, out.ok());

    // With frames of one second, 61 steps cover 61 s of loop time without waiting that long, which
    // is enough to raise the time-out window.
    Platform::Loop::Instance().setFrameSeconds(1.0);
    Platform::Loop::Instance().Step(61);
    ASSERT_EQ(windows->windows.size(), 1u);
    EXPECT_EQ(windows->windows[0].title, "タイムアウト");
    EXPECT_EQ(windows->windows[0].text, "サーバーからの応答がありません\nタイムアウトが発生しました");
    EXPECT_EQ(windows->windows[0].yesLabel, "リトライ");
    EXPECT_EQ(windows->windows[0].noLabel, "諦める");

    // The script is changed before the retry is chosen, so a body with "a" equal to 2 can only
    // come from the second attempt.
    Envelope({{"path", "/api/slow"}, {"body", {{"a", 2}}}});
    // Frames go back to a normal length first; at one second each, some sixty pumped frames would
    // time the retry out as well.
    Platform::Loop::Instance().setFrameSeconds(1.0 / 60);
    windows->Yes();
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 1; }));
    EXPECT_EQ(out.body.at("a").as_int64(), 2);

    auto sent = RequestsTo("/api/slow");
    ASSERT_EQ(sent.size(), 2u);
    // The retry must repeat the first body byte for byte, its "t" included.
    EXPECT_EQ(sent[0].body, sent[1].body);
    auto body = BodyOf(sent[0]);
    // The whole object is compared, so an extra or a missing key fails too. boost::json compares
    // objects without regard to key order.
    EXPECT_EQ(body, (boost::json::object{{"mine", "x"}, {"client_id", "cid"}, {"authenticity_token", "tok"},
                                         {"t", unix - 28800}}));
    for (const auto& r : sent) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.Header("Tessel-App"), "voranth-mirrask");
        EXPECT_EQ(r.Header("Content-Type"), "application/json; charaset=UTF-8");
    }
}

TEST_F(AppLoaderTest, PostBeforeLoginSendsNullsAndNullBodyGetsOnlyTheAddedKeys) {
    Outcome out;
    loader().PostJSON("/api/players/login.json", nullptr, out.ok());
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 1; }));
    auto body = BodyOf(RequestsTo("/api/players/login.json").at(0));
    // Exactly three keys: with no message of the caller's, the body is still an object, and values
    // not yet known go out as JSON null instead of being left out.
    ASSERT_EQ(body.size(), 3u);
    EXPECT_TRUE(body.at("client_id").is_null());
    EXPECT_TRUE(body.at("authenticity_token").is_null());
    EXPECT_TRUE(body.at("t").is_int64());
}

// A key ending in "[]" has its value split at commas, and each piece is written with its own
// leading "&", so "3,7" in first place gives "?&ids[]=3&ids[]=7". Parameters keep the order given.
// Names and values are percent-encoded as UTF-8 bytes, é becoming %C3%A9, but the brackets of the
// key stay as they are. No parameters, whether absent or empty, give an empty string without a
// "?".
TEST_F(AppLoaderTest, QueryStringRules) {
    using P = AppLoader::Params;
    struct Case {
        std::optional<P> params;
        std::string query;
    } cases[] = {
        {std::nullopt, ""},
        {P{}, ""},
        {P{{"ids[]", "3,7"}}, "?&ids[]=3&ids[]=7"},
        {P{{"version", "1.2"}, {"build_number", "5"}}, "?version=1.2&build_number=5"},
        {P{{"a", "1"}, {"ids[]", "4"}, {"b", "2"}}, "?a=1&ids[]=4&b=2"},
        {P{{"q", "a b&c=d/é"}}, "?q=a%20b%26c%3Dd%2F%C3%A9"},
        {P{{"k y[]", "x,y z"}}, "?&k%20y[]=x&k%20y[]=y%20z"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppLoader::ParamsToString(c.params), c.query) << c.query;

    Outcome out;
    loader().GetJSON("/api/games/masters.json", P{{"ids[]", "3,7"}}, out.ok());
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 1; }));
    auto r = RequestsTo("/api/games/masters.json").at(0);
    EXPECT_EQ(r.method, "GET");
    // The server reports the query without its "?", so the leading "&" from the list rule is still
    // there.
    EXPECT_EQ(r.query, "&ids[]=3&ids[]=7");
    EXPECT_EQ(r.body, "");
}

// --- cookies --------------------------------------------------------------------------

Platform::HttpResponse WithCookies(std::vector<std::string> values) {
    // Builds one successful reply with a separate Set-Cookie header for each value, which lets a
    // test tell two lines in one reply from two replies.
    Platform::HttpResponse r;
    r.result = Platform::HttpResult::Success;
    for (auto& v : values) r.headers.push_back({"Set-Cookie", v});
    return r;
}

// Gives a UTC time at the wall clock's own resolution, so the result can go straight to SetNow.
Platform::WallClock::TimePoint At(int year, unsigned month, unsigned day, int hour = 0) {
    using namespace std::chrono;
    return time_point_cast<Platform::WallClock::TimePoint::duration>(
        sys_days{std::chrono::year{year} / month / day} + hours(hour));
}

// Pairs in one line that are not attributes are cookies of their own, so "a=1; path=/x; b=2"
// yields two. A cookie set again keeps its place but takes the new value and flags: "s=3" after
// "s=1; Secure" goes over http too. Max-Age outranks Expires, and an unreadable date or an
// overlong Max-Age leaves the cookie in force. A line with attributes alone clears what the host
// held, while a reply with no such header changes nothing.
TEST_F(AppLoaderTest, CookieRule) {
    // The expiry rows are measured from this noon: 11:59:59 is one second past and drops the
    // cookie, 12:00:01 is one second ahead and keeps it.
    Platform::WallClock::SetNow(At(2026, 3, 1, 12));
    struct Case {
        // The outer list is the replies in order of arrival, the inner one the Set-Cookie lines of
        // a single reply.
        std::vector<std::vector<std::string>> replies;
        std::string https;  // what goes to the same host over https
        std::string http;   // and over plain http
    } cases[] = {
        {{{"a=1; path=/"}}, "a=1", "a=1"},
        {{{"a=1; path=/x; b=2"}}, "a=1; b=2", "a=1; b=2"},
        {{{"a=1; Path=/; Expires=Wed, 21 Oct 2015 07:28:00 GMT; Domain=x; Max-Age=5; Secure; HttpOnly; SameSite=Lax"}},
         "a=1", ""},
        {{{"a=1"}, {"b=2"}}, "a=1; b=2", "a=1; b=2"},
        {{{"a=1", "b=2"}}, "a=1; b=2", "a=1; b=2"},
        {{{"a=1; b=2"}, {"a=3"}}, "a=3; b=2", "a=3; b=2"},
        {{{"a=1"}, {"path=/"}}, "", ""},
        {{{"a=1"}, {}}, "a=1", "a=1"},
        {{{"x=y"}, {"a=1; path=/"}}, "x=y; a=1", "x=y; a=1"},
        // Secure: never over plain http, whatever the letter case.
        {{{"s=1; secure"}, {"p=2"}}, "s=1; p=2", "p=2"},
        {{{"s=1; Secure"}, {"s=3"}}, "s=3", "s=3"},
        // Expired: dropped, and a cookie already held goes with it.
        {{{"a=1"}, {"a=; Expires=Thu, 01 Jan 1970 00:00:00 GMT"}}, "", ""},
        {{{"a=1; b=2"}, {"a=gone; expires=Sun, 01-Mar-26 11:59:59 GMT"}}, "b=2", "b=2"},
        {{{"a=1"}, {"a=2; Max-Age=0"}}, "", ""},
        {{{"a=1"}, {"a=2; Max-Age=-1"}}, "", ""},
        {{{"a=1; Expires=Sun, 01 Mar 2026 12:00:01 GMT"}}, "a=1", "a=1"},
        {{{"a=1; Expires=Wed, 21 Oct 2015 07:28:00 GMT; Max-Age=60"}}, "a=1", "a=1"},
        {{{"a=1; Expires=not a date"}}, "a=1", "a=1"},
        {{{"a=1; Max-Age=99999999999999999999"}}, "a=1", "a=1"},
        // A quoted value keeps its ";" and its quotes.
        {{{R"(q="x;y=z"; path=/)"}}, R"(q="x;y=z")", R"(q="x;y=z")"},
        {{{R"(q="a; b"; Secure)"}, {"n=1"}}, R"(q="a; b"; n=1)", "n=1"},
        {{{R"(q="open;ended)"}}, R"(q="open;ended)", R"(q="open;ended)"},
        // A control character would end or split the Cookie header: the line is ignored whole.
        {{{"a=1"}, {std::string("b=2; Secu\0re", 13)}}, "a=1", "a=1"},
        {{{"a=1"}, {"b=x\r\nInjected: 1"}}, "a=1", "a=1"},
        {{{"a=1"}, {"a=\x7f"}}, "a=1", "a=1"},
        {{{"a=1;\tb=2"}}, "a=1; b=2", "a=1; b=2"},
    };
    for (const auto& c : cases) {
        // A reply may have no lines at all, so the label is read only after checking for that.
        SCOPED_TRACE(c.replies.front().empty() ? "" : c.replies.front().front());
        // Each row gets its own loader, because cookies add up and would carry over into the next
        // row.
        AppLoader fresh;
        for (const auto& reply : c.replies) fresh.ParseCookie("game.test", WithCookies(reply));
        EXPECT_EQ(fresh.CookieFor("game.test", true), c.https);
        EXPECT_EQ(fresh.CookieFor("game.test", false), c.http);
        // Cookies are kept by host, so a host that set none gets an empty string.
        EXPECT_EQ(fresh.CookieFor("other.test", true), "");
    }
}

// Expiry is judged when a cookie is asked for, not only when it is stored: nothing is parsed
// between these checks, only the clock moves. Max-Age=60 counts from the moment of parsing, so "a"
// is gone at 61 s. "c" has no limit and stays.
TEST_F(AppLoaderTest, ACookieStopsGoingWhenItsTimeIsUp) {
    Platform::WallClock::SetNow(At(2026, 3, 1, 12));
    AppLoader fresh;
    fresh.ParseCookie("game.test", WithCookies({"a=1; Max-Age=60", "b=2; Expires=Sun, 01 Mar 2026 13:00:00 GMT", "c=3"}));
    EXPECT_EQ(fresh.CookieFor("game.test", true), "a=1; b=2; c=3");
    Platform::WallClock::SetNow(At(2026, 3, 1, 12) + std::chrono::seconds(61));
    EXPECT_EQ(fresh.CookieFor("game.test", true), "b=2; c=3");
    // This is the exact second named in Expires, and "b" is already gone: a cookie whose time
    // equals now counts as expired.
    Platform::WallClock::SetNow(At(2026, 3, 1, 13));
    EXPECT_EQ(fresh.CookieFor("game.test", true), "c=3");
}

// The weekday and the order of the parts don't matter, a two-digit 15 means 2015, and "7:28:0"
// needs no leading zeros. A date that does not exist is refused, not rolled over, so 31 February
// gives nothing instead of 3 March.
TEST_F(AppLoaderTest, HttpDatesInTheirSpellings) {
    using std::chrono::seconds;
    const auto base = std::chrono::time_point_cast<seconds>(At(2015, 10, 21, 7)) + std::chrono::minutes(28);
    struct Case {
        const char* text;
        // Empty means the text is no date. That must stay distinct from the epoch, which is a real
        // date long past: CookieRule keeps a cookie in the first case and drops it in the second.
        std::optional<Quillmere::Voranth2::CookieJar::TimePoint> at;
    } cases[] = {
        {"Wed, 21 Oct 2015 07:28:00 GMT", base},
        {"Wednesday, 21-Oct-15 07:28:00 GMT", base},
        {"Wed Oct 21 07:28:00 2015", base},
        {"21 oct 2015 7:28:0", base},
        {"Thu, 01 Jan 1970 00:00:00 GMT", Quillmere::Voranth2::CookieJar::TimePoint{}},
        {"Wed, 31 Feb 2015 07:28:00 GMT", std::nullopt},
        {"Wed, 21 Oct 2015 25:28:00 GMT", std::nullopt},
        {"Wed, 21 Oct 2015", std::nullopt},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
    };
    // The text is added to the message because a failed comparison would not tell which row it
    // was.
    for (const auto& c : cases) EXPECT_EQ(Quillmere::Voranth2::CookieJar::ParseDate(c.text), c.at) << c.text;
}

TEST_F(AppLoaderTest, ASecureCookieNeverGoesOverPlainHttp) {
    Envelope({{"path", "/api/games/server_config.json"}, {"setCookie", {"_s=abc; path=/; Secure", "_p=1"}}});
    Outcome out;
    loader().GetJSON("/api/games/server_config.json", std::nullopt, out.ok());
    // The reply has to be handled before the next request is made, since its cookies are stored
    // only then.
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 1; }));
    loader().PostJSON("/api/players/login.json", nullptr, out.ok());
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 2; }));
    // Both cookies came from the same reply; only the one without Secure may appear, as the test
    // server is reached over plain http.
    EXPECT_EQ(RequestsTo("/api/players/login.json").at(0).Header("Cookie"), "_p=1");
}

TEST_F(AppLoaderTest, StoredCookieGoesToTheHostThatSetItOnLaterRequests) {
    Envelope({{"path", "/api/games/server_config.json"}, {"setCookie", {"_s=abc; path=/; HttpOnly"}}});
    Outcome out;
    loader().GetJSON("/api/games/server_config.json", std::nullopt, out.ok());
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 1; }));
    // This request and the next are sent together once the cookie is stored, so the difference in
    // their headers comes from the host name alone.
    loader().PostJSON("/api/players/login.json", nullptr, out.ok());
    // The same server under another host name gets no cookie.
    loader().GetJSON("/api/players.json", std::nullopt, out.ok(), nullptr,
                     "http://localhost:" + std::to_string(server->port()));
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 3; }));
    // The first request went out before any cookie was known and must carry none.
    EXPECT_EQ(RequestsTo("/api/games/server_config.json").at(0).Header("Cookie"), "");
    EXPECT_EQ(RequestsTo("/api/players/login.json").at(0).Header("Cookie"), "_s=abc");
    EXPECT_EQ(RequestsTo("/api/players.json").at(0).Header("Cookie"), "");
}

TEST_F(AppLoaderTest, APostReachesTheServerOncePerAttemptEvenWhenAKeptAliveConnectionDies) {
    // The server closes, unanswered, a purchase that arrives on a connection that already
    // carried a request, and counts what it received.
    VoranthTest::CannedReply buy;
    buy.method = "POST";
    buy.path = "/api/shop/buy.json";
    buy.body = R"({"response":{"head":{"status":0},"body":{"bought":1}}})";
    // Makes the server hang up on this request if it comes over a connection used before, which is
    // what would tempt a client into quietly sending it again.
    buy.dropReused = true;
    server->SetReply(buy);
    Outcome out;
    // An ordinary request goes first so that there is a used connection for the purchase to meet.
    loader().GetJSON("/api/games/server_config.json", std::nullopt, out.ok());
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 1; }));
    loader().PostJSON("/api/shop/buy.json", nullptr, out.ok(), out.fail());
    // Waits for either ending, so a failure shows up as a window at once instead of as a wait that
    // runs out.
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 2 || !windows->windows.empty(); }));
    // The count is taken at the server: a purchase sent twice would show as 2 here even if the
    // caller saw a single success.
    EXPECT_EQ(RequestsTo("/api/shop/buy.json").size(), 1u);
    EXPECT_EQ(out.successes, 2);
    EXPECT_TRUE(windows->windows.empty());
}

// Blanks are legal before a JSON value, so this body would parse if it were read whole. The
// bad-data window can therefore only come from the size limit.
TEST_F(AppLoaderTest, AReplyBeyondTheBodyCapIsBadData) {
    // A good envelope after 65 MiB of blanks, chunked so the size shows only while it
    // arrives; then the same with its length declared.
    for (bool chunked : {true, false}) {
        SCOPED_TRACE(chunked ? "chunked" : "declared length");
        // The window list outlives a pass, and a window left from the chunked pass would end the
        // next wait too early.
        windows->windows.clear();
        VoranthTest::CannedReply reply;
        reply.method = "GET";
        reply.path = "/api/huge.json";
        // One MiB of blanks sent 65 times, with the envelope added after them as the tail.
        reply.body = std::string(1u << 20, ' ');
        reply.repeat = 65;
        reply.tail = R"({"response":{"head":{"status":0},"body":{"ok":1}}})";
        reply.chunked = chunked;
        server->SetReply(reply);
        Outcome out;
        loader().GetJSON("/api/huge.json", std::nullopt, out.ok(), out.fail());
        ASSERT_TRUE(PumpUntilWindow());
        EXPECT_EQ(windows->windows[0].title, "エラー");
        EXPECT_EQ(windows->windows[0].text, "受信データが正しくありません。");
        EXPECT_TRUE(out.errors.empty()) << "heard only on confirming";
        windows->Yes();
        // Leaves time for a late success or a second error, either of which the counts below would
        // catch.
        PumpFor(std::chrono::milliseconds(50));
        EXPECT_EQ(out.successes, 0);
        ASSERT_EQ(out.errors.size(), 1u);
        EXPECT_EQ(out.errors[0], "受信データが正しくありません。");
        // Oversized data ends with the caller, unlike a lost connection, which ends at the title.
        EXPECT_EQ(app->returnToTitle, 0);
    }
}

// --- envelope statuses ----------------------------------------------------------------

TEST_F(AppLoaderTest, EnvelopeStatusesTakeTheirPaths) {
    struct Case {
        boost::json::object scripted;
        std::string title, text;
        bool errorAfterConfirm;
        bool returnsToTitle;
    } cases[] = {
        {{{"status", 1}, {"message", "M1"}}, "確認", "M1", true, false},
        {{{"status", 2}, {"message", "M2"}}, "確認", "M2", true, false},
        {{{"status", 3}, {"message", "M3"}}, "確認", "M3", true, false},
        {{{"status", 101}, {"message", "M101"}}, "確認", "M101", true, false},
        {{{"status", 102}, {"message", "整備中"}}, "確認", "整備中", false, true},
        {{{"status", -1}}, "エラー", "不明なステータスを受け取りました。", true, false},
        {{{"status", 4}}, "エラー", "不明なステータスを受け取りました。", true, false},
        {{{"omitBody", true}}, "エラー", "受信データが正しくありません。", true, false},
        {{{"raw", "not json"}}, "エラー", "受信データが正しくありません。", true, false},
        {{{"raw", "{\"response\":{\"body\":{}}}"}}, "エラー", "受信データが正しくありません。", true, false},
        {{{"raw", "{\"response\":{\"head\":{},\"body\":{}}}"}}, "エラー", "受信データが正しくありません。", true, false},
        {{{"raw", "{\"response\":{\"head\":{\"status\":\"0\"},\"body\":{}}}"}}, "エラー",
         "受信データが正しくありません。", true, false},
        {{{"raw", "[1,2]"}}, "エラー", "受信データが正しくありません。", true, false},
        // Deciphered, but cut short of its end: not JSON.
        {{{"cipher", "ok"}, {"body", {{"v", 1}}}, {"length", 3}}, "エラー", "受信データが正しくありません。", true,
         false},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(boost::json::serialize(c.scripted));
        // A path per row keeps a reply or script of an earlier row from answering this one.
        const std::string path = "/api/case" + std::to_string(n++);
        auto scripted = c.scripted;
        scripted["path"] = path;
        Envelope(scripted);
        windows->windows.clear();
        windows->calls.clear();
        // The counters belong to the fixture and run on across rows, so they are cleared before
        // each.
        app->returnToTitle = 0;
        Outcome out;
        // The same request is made twice, once for a promise and once with callbacks, to show that
        // both styles end alike. That is why windows, closings and returns to the title are
        // counted in twos below.
        auto promise = loader().PostJSON(path, nullptr);
        loader().PostJSON(path, nullptr, out.ok(), out.fail());
        ASSERT_TRUE(PumpUntilWindow(2));
        // A few more frames let a surplus window appear, which makes the count of two exact.
        PumpFor(std::chrono::milliseconds(30));
        ASSERT_EQ(windows->windows.size(), 2u);
        EXPECT_EQ(windows->windows[1].title, c.title);
        EXPECT_EQ(windows->windows[1].text, c.text);
        if (c.returnsToTitle) {
            // Every window is closed before the maintenance message.
            EXPECT_EQ(std::count(windows->calls.begin(), windows->calls.end(), "closeAll"), 2);
        }
        // Yes answers the newest window. Taking that one off the list lets the second Yes reach
        // the window below it.
        windows->Yes();
        windows->windows.pop_back();
        windows->Yes();
        EXPECT_EQ(out.successes, 0);
        ASSERT_EQ(out.errors.size(), c.errorAfterConfirm ? 1u : 0u);
        if (c.errorAfterConfirm) {
            EXPECT_EQ(out.errors[0], c.text);
            ASSERT_TRUE(promise.IsRejected());
            try {
                // The stored exception is thrown again to get at its type. One of another type
                // would pass the handler below and fail the test.
                std::rethrow_exception(promise.Error());
            } catch (const AppLoaderException& e) {
                EXPECT_EQ(std::string(e.what()), c.text);
            }
        } else {
            // After maintenance the promise is neither kept nor rejected, so code that waits on it
            // does not run on while the title loads.
            EXPECT_TRUE(promise.IsPending());
        }
        EXPECT_EQ(app->returnToTitle, c.returnsToTitle ? 2 : 0);
    }
}

TEST_F(AppLoaderTest, MaintenanceClosesAnOpenWindowFirst) {
    Envelope({{"path", "/api/m"}, {"status", 102}, {"message", "M"}});
    // Stands for a window the player already had open when the reply came.
    windows->OpenConfirm("earlier", "", nullptr);
    loader().PostJSON("/api/m", nullptr, [](const boost::json::value&) {});
    // Closed windows stay in the list with their open flag cleared, so the earlier one still
    // counts towards the two.
    ASSERT_TRUE(PumpUntilWindow(2));
    EXPECT_FALSE(windows->windows[0].open);
    EXPECT_TRUE(windows->windows[1].open);
}

TEST_F(AppLoaderTest, SuccessResolvesEveryResultStyleWithTheBody) {
    Envelope({{"path", "/api/ok"}, {"body", {{"v", 5}}}});
    Outcome out;
    loader().GetJSON("/api/ok", std::nullopt, out.ok());
    auto promise = loader().GetJSON("/api/ok", std::nullopt);
    auto task = loader().PostJSONAsync("/api/ok", nullptr);
    // All three styles must settle within the same pump; a caller may pick any of them and get the
    // same body.
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 1 && !promise.IsPending() && task.IsCompleted(); }));
    EXPECT_EQ(out.body.at("v").as_int64(), 5);
    EXPECT_EQ(promise.Value().at("v").as_int64(), 5);
    EXPECT_EQ(task.Result().at("v").as_int64(), 5);
    EXPECT_TRUE(windows->windows.empty());
}

// The handler throws because at() finds no such key. If the exception left the loop's frame, it
// would come out of the pump and fail the test.
TEST_F(AppLoaderTest, CallbackThatThrowsDoesNotEscapeTheFrame) {
    Envelope({{"path", "/api/ok"}, {"body", {{"v", 5}}}});
    bool called = false;
    loader().GetJSON("/api/ok", std::nullopt, [&](const boost::json::value& b) {
        called = true;
        (void)b.at("missing");
    });
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    // Two more frames show that the loop still runs after the exception.
    Platform::Loop::Instance().Step(2);
}

TEST_F(AppLoaderTest, AReplyItsHandlerCannotUseIsLoggedShownAndReportedToTheCaller) {
    // Keeps log messages for the count at the end. Writing and reading both take the mutex, as a
    // message may be logged on a thread other than the test's.
    struct Sink : Platform::LogSink {
        std::mutex mutex;
        std::vector<std::string> lines;
        void Write(const Platform::LogEntry& entry) override {
            std::lock_guard lock(mutex);
            lines.push_back(entry.message);
        }
    };
    auto sink = std::make_shared<Sink>();
    auto handle = Platform::Log::AddSink(sink);
    Envelope({{"path", "/api/bad_row"}, {"body", {{"v", 5}}}});
    std::vector<std::string> errors;
    bool watched = false;
    auto scope = loader().WatchFailures([&] { watched = true; });
    loader().GetJSON(
        "/api/bad_row", std::nullopt, [](const boost::json::value& b) { (void)b.at("missing"); },
        [&](const std::string& e) { errors.push_back(e); });
    // Nobody confirms a window here, yet the error arrives. That differs from a reply that fails
    // to parse, whose error waits for Yes.
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); })) << "the caller hears it without a tap";
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(watched);
    ASSERT_EQ(windows->windows.size(), 1u);
    EXPECT_EQ(windows->windows[0].text, "受信データが正しくありません。");
    // The sink may still be written to at this point, so the lines are read under its lock.
    std::lock_guard lock(sink->mutex);
    const auto logged = std::count_if(sink->lines.begin(), sink->lines.end(), [](const std::string& line) {
        return line.find("reply to /api/bad_row not handled") != std::string::npos;
    });
    // Exactly one line: the failure is neither lost nor logged again on the way to the window and
    // the caller.
    EXPECT_EQ(logged, 1);
}

// --- transport failures and the time-out -----------------------------------------------

// Each transport failure ends at the title once its window is answered, and only there: the
// caller's error road would load its own screen over the title.
TEST_F(AppLoaderTest, TransportFailuresEndAtTheTitleAlone) {
    struct Case {
        CannedReply reply;
        std::string title, text;
    } cases[] = {
        {{"*", "/api/f401", 401, {}, "{}"}, "認証", "ログインが必要です。\nタイトル画面に戻ります"},
        {{"*", "/api/f500", 500, {}, "oops"}, "エラー", "通信エラーが発生しました。\n通信状況の良い所でお試し下さい。"},
        {{"*", "/api/fdrop", 200, {}, "", 0, true}, "エラー",
         "通信エラーが発生しました。\n通信状況の良い所でお試し下さい。"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.reply.path);
        server->SetReply(c.reply);
        windows->windows.clear();
        windows->calls.clear();
        app->returnToTitle = 0;
        Outcome out;
        loader().PostJSON(c.reply.path, nullptr, out.ok(), out.fail());
        ASSERT_TRUE(PumpUntilWindow());
        EXPECT_EQ(windows->windows[0].title, c.title);
        EXPECT_EQ(windows->windows[0].text, c.text);
        // The input blocker has to be off, or the player could not answer the window.
        EXPECT_NE(std::find(windows->calls.begin(), windows->calls.end(), "blockerOff"), windows->calls.end());
        EXPECT_EQ(app->returnToTitle, 0) << "not before the window is answered";
        windows->Yes();
        EXPECT_EQ(app->returnToTitle, 1);
        PumpFor(std::chrono::milliseconds(20));
        // The error callback stays silent even after the window is answered.
        EXPECT_TRUE(out.errors.empty());
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(windows->windows.size(), 1u);
    }
}

// The limit lies between 59 and 61 scaled seconds. A frozen game adds nothing to the count however
// long it stands, and at double speed half the real time is enough: 59 frames of 0.5 s at scale 2
// make 59 s, and two more make 61 s.
TEST_F(AppLoaderTest, TimeOutRunsOnTheScaledClock) {
    Envelope({{"path", "/api/slow"}, {"delayMs", 5000}});
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(0.5);

    loop.setTimeScale(0.0f);
    loader().GetJSON("/api/slow", std::nullopt, [](const boost::json::value&) {});
    loop.Step(400);  // 200 s of real time
    EXPECT_TRUE(windows->windows.empty());

    loop.setTimeScale(2.0f);
    loop.Step(59);  // 29.5 s real, 59 s scaled
    EXPECT_TRUE(windows->windows.empty());
    loop.Step(2);
    ASSERT_EQ(windows->windows.size(), 1u);
    EXPECT_EQ(windows->windows[0].title, "タイムアウト");
    // Declining the retry leads to the title.
    windows->No();
    EXPECT_EQ(app->returnToTitle, 1);
    // The abandoned request is never read.
    loop.setFrameSeconds(1.0 / 60);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(windows->windows.size(), 1u);
}

TEST_F(AppLoaderTest, GetRetryKeepsItsHostAndPostRetryGoesToTheApiBase) {
    Envelope({{"path", "/api/slow"}, {"delayMs", 5000}});
    const std::string other = "http://localhost:" + std::to_string(server->port());
    ServerConfig::Instance().apiUrl = server->HttpUrl("");
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0);
    Outcome out;
    loader().GetJSON("/api/slow", std::nullopt, out.ok(), nullptr, other);
    loader().PostJSON("/api/slow", nullptr, out.ok(), nullptr, false, other);
    loop.Step(61);
    // Both requests time out on the same clock, giving one window each.
    ASSERT_EQ(windows->windows.size(), 2u);
    // The delay is removed before the retries are sent, so they are answered at once.
    Envelope({{"path", "/api/slow"}});
    loop.setFrameSeconds(1.0 / 60);
    windows->Yes();
    windows->windows.pop_back();
    windows->Yes();
    ASSERT_TRUE(PumpUntil([&] { return out.successes == 2; }));
    auto sent = RequestsTo("/api/slow");
    ASSERT_EQ(sent.size(), 4u);
    std::vector<std::pair<std::string, std::string>> retries;
    for (size_t i = 2; i < 4; ++i) retries.emplace_back(sent[i].method, sent[i].Header("Host"));
    // The two retries may arrive in either order; sorting by method puts GET before POST.
    std::sort(retries.begin(), retries.end());
    EXPECT_EQ(retries[0], (std::pair<std::string, std::string>{"GET", "localhost:" + std::to_string(server->port())}));
    EXPECT_EQ(retries[1], (std::pair<std::string, std::string>{"POST", "127.0.0.1:" + std::to_string(server->port())}));
}

// --- the connection overlay and the log ------------------------------------------------

TEST_F(AppLoaderTest, OverlayIsShownAndHiddenUnlessStoppedOrNotAsked) {
    struct Case {
        bool isShowModal, forceStop;
        // The full list of window calls in order, so an overlay shown twice or left open fails as
        // well.
        std::vector<std::string> calls;
    } cases[] = {
        {true, false, {"show", "hide"}},
        {false, false, {}},
        {true, true, {}},
    };
    for (const auto& c : cases) {
        windows->calls.clear();
        // The stop flag wins over a request that asks for the overlay, as the last row shows. It
        // stays set on the loader, so it is written for each row.
        loader().force_modal_stop = c.forceStop;
        bool done = false;
        loader().GetJSON(
            "/api/players.json", std::nullopt, [&](const boost::json::value&) { done = true; }, nullptr,
            std::nullopt, c.isShowModal);
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        EXPECT_EQ(windows->calls, c.calls);
    }
}

TEST_F(AppLoaderTest, SecretsNeverReachTheLog) {
    std::mutex m;
    std::string lines;
    // The hook can be called from other threads, hence the lock around the shared text.
    auto hook = Platform::Log::OnMessageReceivedThreaded([&](const std::string& c, const std::string&, Platform::LogType) {
        std::lock_guard<std::mutex> lock(m);
        lines += c + "\n";
    });
    ServerConfig::Instance().authenticityToken = "SECRET-TOKEN";
    loader().client_id = "SECRET-CLIENT";
    Envelope({{"path", "/api/players/login.json"}, {"setCookie", {"_s=SECRET-COOKIE; path=/"}}});
    int done = 0;
    loader().PostJSON("/api/players/login.json", nullptr, [&](const boost::json::value&) { ++done; });
    // The second request waits for the first reply because only then does it carry the cookie,
    // putting that secret into an outgoing header too.
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    loader().PostJSON("/api/players/login.json",
                      std::make_shared<boost::json::object>(boost::json::object{{"password", "SECRET-PASSWORD"}}),
                      [&](const boost::json::value&) { ++done; });
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    std::lock_guard<std::mutex> lock(m);
    // Checked first because an empty log would pass the search for secrets without proving
    // anything. The path shows that the requests were really logged.
    EXPECT_NE(lines.find("/api/players/login.json"), std::string::npos);
    for (const char* secret : {"SECRET-TOKEN", "SECRET-CLIENT", "SECRET-COOKIE", "SECRET-PASSWORD"})
        EXPECT_EQ(lines.find(secret), std::string::npos) << secret;
}

}  // namespace

namespace {

class AppLoaderFailureWatchTest : public NetTest {};

// Every way a request can end on the caller's road reaches the watch that was open when it
// was made, once; a success, a failure that goes to the title and a request made outside the
// scope never do.
TEST_F(AppLoaderFailureWatchTest, EveryCallerRoadEndReportsToTheWatchOpenAtTheRequest) {
    struct Case {
        const char* name;
        boost::json::object scripted;  // an envelope script, or
        CannedReply reply;             // a transport reply when its path is set
        bool throwInCallback;
        int failures;
    } cases[] = {
        {"success", {}, {}, false, 0},
        {"player error", {{"status", 1}, {"message", "M"}}, {}, false, 1},
        {"maintenance", {{"status", 102}, {"message", "M"}}, {}, false, 0},
        {"unknown status", {{"status", 4}}, {}, false, 1},
        {"no body", {{"omitBody", true}}, {}, false, 1},
        {"undecipherable", {{"cipher", "bad-base64"}}, {}, false, 0},
        {"callback threw", {}, {}, true, 1},
        {"expired login", {}, {"*", "/api/w-expired", 401, {}, "{}"}, false, 0},
        {"dropped", {}, {"*", "/api/w-dropped", 200, {}, "", 0, true}, false, 0},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty reply path marks a row driven by an envelope script, which gets a fresh path;
        // the transport rows bring their own.
        std::string path = c.reply.path.empty() ? "/api/w" + std::to_string(n++) : c.reply.path;
        if (c.reply.path.empty()) {
            auto scripted = c.scripted;
            scripted["path"] = path;
            Envelope(scripted);
        } else {
            server->SetReply(c.reply);
        }
        windows->windows.clear();
        int failures = 0, outside = 0, answered = 0;
        {
            // This scope closes right after the request is made, before the reply is handled. A
            // failure must still reach it, so the watch is tied to the request and not to what is
            // open when the reply comes.
            auto scope = loader().WatchFailures([&] { ++failures; });
            loader().GetJSON(path, std::nullopt, [&](const boost::json::value&) {
                ++answered;
                // Throws only after counting the answer, so the wait below ends for this row as
                // well.
                if (c.throwInCallback) throw std::runtime_error("bad reply");
            });
        }
        {
            // Opened after the request and closed again, this watch must stay at 0: being the
            // latest one opened does not entitle it to earlier requests.
            auto other = loader().WatchFailures([&] { ++outside; });
        }
        ASSERT_TRUE(PumpUntil([&] { return answered > 0 || !windows->windows.empty(); }));
        // Gives a second report time to arrive, since each failure may be reported only once.
        PumpFor(std::chrono::milliseconds(20));
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(outside, 0);
    }
}

// A reply that parsed but that its handler could not use is shown like one that did not parse.
TEST_F(AppLoaderFailureWatchTest, AReplyItsHandlerCannotUseShowsTheBadDataWindow) {
    // A script with nothing but a path is answered as a success, so the trouble here comes from
    // the handler alone.
    Envelope({{"path", "/api/unusable"}});
    int failures = 0;
    {
        auto scope = loader().WatchFailures([&] { ++failures; });
        loader().GetJSON("/api/unusable", std::nullopt,
                         [](const boost::json::value&) { throw std::runtime_error("no such table"); });
    }
    ASSERT_TRUE(PumpUntilWindow(1));
    PumpFor(std::chrono::milliseconds(20));
    ASSERT_EQ(windows->windows.size(), 1u);
    EXPECT_EQ(windows->windows[0].title, "エラー");
    EXPECT_EQ(windows->windows[0].text, "受信データが正しくありません。");
    EXPECT_EQ(failures, 1);
    // Unusable data leaves the player where they are.
    EXPECT_EQ(app->returnToTitle, 0);
}

// A time-out given up goes to the title like a lost connection: the watch never hears of it.
TEST_F(AppLoaderFailureWatchTest, ATimeOutGivenUpGoesToTheTitleWithoutTheWatch) {
    Envelope({{"path", "/api/slow"}, {"delayMs", 5000}});
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0);
    int failures = 0;
    {
        auto scope = loader().WatchFailures([&] { ++failures; });
        loader().GetJSON("/api/slow", std::nullopt, [](const boost::json::value&) {});
    }
    // 61 frames of one second pass the time-out. The window alone decides nothing yet, so the
    // watch has heard no failure.
    loop.Step(61);
    ASSERT_EQ(windows->windows.size(), 1u);
    EXPECT_EQ(failures, 0);
    windows->Yes();  // retry
    // The retry has a time-out of its own, counted from the moment it is sent, so it takes the
    // same 61 frames again. The frame length stays at one second to reach it.
    loop.Step(61);
    // The answered window is still in the list, so the second time-out brings the count to two.
    ASSERT_EQ(windows->windows.size(), 2u);
    EXPECT_EQ(failures, 0);
    windows->No();  // give up
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(app->returnToTitle, 1);
}

}  // namespace
