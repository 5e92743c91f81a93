/*
 * Checks how proxies end a request whose reply arrives but cannot be read, whether they return a
 * Promise or a Task. Of wraps either form in an Outcome, so one loop can run every case: script
 * the reply, start an ErrorLog, send, wait until settled, then check the rejection, the window and
 * the single logged line. A second test covers a failure status that the sender has already shown
 * in a window, which must add no line to the log.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "model/social/GuildVO.h"
#include "net/proxies/GuildProxy.h"
#include "net/proxies/InventoryProxy.h"
#include "net/proxies/ItemProxy.h"
#include "net/support/ProxyFixture.h"
#include "platform/log/Log.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2::Proxy;
namespace VO = Quillmere::Voranth2::VO;

namespace {

// The error lines logged while the test runs.
class ErrorLog {
public:
    // The hook's lambda captures this, so the object has to stay where it was built for as long as
    // the hook is held.
    ErrorLog()
        : _hook(Platform::Log::OnMessageReceivedThreaded(
              [this](const std::string& line, const std::string&, Platform::LogType type) {
                  if (type != Platform::LogType::Error && type != Platform::LogType::Exception) return;
                  std::lock_guard<std::mutex> lock(_mutex);
                  _lines.push_back(line);
              })) {}
    std::vector<std::string> lines() const {
        // Returns a copy taken under the lock, so a line logged later cannot disturb a caller that
        // is reading the result.
        std::lock_guard<std::mutex> lock(_mutex);
        return _lines;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    // Declared last on purpose: the mutex and the list exist before the first message can arrive,
    // and the handle is destroyed before them.
    Platform::HookHandle _hook;
};

// How one request ended, read through whichever form the proxy returns.
struct Outcome {
    // Becomes true on success as well as on failure; rejected tells the two apart.
    std::function<bool()> settled;
    std::function<bool()> rejected;
};

template <class T>
Outcome Of(Platform::Promise<T> p) {
    // Each closure holds its own copy of the promise, so the outcome can still be asked after the
    // proxy and the returned temporary are gone.
    return {[p] { return !p.IsPending(); }, [p] { return p.IsRejected(); }};
}
template <class T>
Outcome Of(Platform::Task<T> t) {
    return {[t] { return t.IsCompleted(); }, [t] { return t.IsFaulted(); }};
}

class BaseProxyTest : public ProxyTest {
protected:
    void SetUp() override {
        ProxyTest::SetUp();
        // The cases provoke errors on purpose, so their output is kept off stderr; the log is
        // reset in TearDown.
        Platform::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        VO::GuildVOs::Clear();
        Platform::Log::Reset();
        ProxyTest::TearDown();
    }
};

struct UnreadableReply {
    std::string label;
    std::string path;
    boost::json::value body;
    // Stored as a function so that the request starts inside the loop, after its reply is scripted
    // and the log is listening.
    std::function<Outcome()> send;
    std::string reason;  // a piece of the logged reason
};

// The player is told as for a reply that is not JSON, so no screen waits on it unseen.
TEST_F(BaseProxyTest, AReplyItsHandlerCannotReadRejectsWithOneLoggedErrorAndTheBadDataWindow) {
    const std::vector<UnreadableReply> cases = {
        {"required block missing (promise)", "/api/items/sell.json", boost::json::object{},
         [] { return Of(ItemProxy().SellItem(10001, 1, nullptr)); }, "item_resource"},
        {"null row (task)", "/api/inventories.json",
         boost::json::parse(R"({"items": [null], "equipments": [], "runes": [], "recipes": [], "gachas": [],
                                "achievements": []})"),
         [] { return Of(InventoryProxy().LoadInventoryAsync()); }, "null"},
        {"body not an object (promise)", "/api/items/sell.json", boost::json::array{1, 2},
         [] { return Of(ItemProxy().SellItem(10001, 1, nullptr)); }, "array"},
        {"block missing (guild)", "/api/guilds/3/kick.json", boost::json::object{{"members", boost::json::array{}}},
         [] { return Of(GuildProxy().Kick(3, 8)); }, "guilds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        windows->windows.clear();
        Envelope({{"path", c.path}, {"body", c.body}});
        // A new log for each case keeps one case's line out of the next one's count.
        ErrorLog log;
        Outcome outcome = c.send();
        ASSERT_TRUE(PumpUntil([&] { return outcome.settled(); }));
        PumpFor(std::chrono::milliseconds(100));  // room for a second report, were there one
        EXPECT_TRUE(outcome.rejected());
        ASSERT_EQ(windows->windows.size(), 1u);
        EXPECT_EQ(windows->windows[0].title, "エラー");
        EXPECT_EQ(windows->windows[0].text, "受信データが正しくありません。");
        const auto lines = log.lines();
        EXPECT_EQ(lines.size(), 1u);
        // EXPECT_EQ does not stop the test, so an empty log has to skip the lines[0] checks below.
        if (lines.empty()) continue;
        // The line must name the request path as well as the reason, for example
        // "/api/items/sell.json" together with "item_resource".
        EXPECT_NE(lines[0].find(c.path), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
}

TEST_F(BaseProxyTest, AFailureTheSenderShowsIsNotLoggedAgain) {
    Envelope({{"path", "/api/items/sell.json"}, {"status", 1}, {"message", "売れません"}});
    ErrorLog log;
    auto refused = ItemProxy().SellItem(10001, 1, nullptr);
    ASSERT_TRUE(PumpUntilWindow());
    windows->Yes();
    // The promise is awaited after the window is answered, and the log is read once the rejection
    // is in.
    ASSERT_TRUE(PumpUntil([&] { return !refused.IsPending(); }));
    EXPECT_TRUE(refused.IsRejected());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
