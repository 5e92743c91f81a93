/*
 * Checks which opener a click object hands its address to, and what the endpoint and access point
 * objects read from JSON. The fixture puts two recording openers into the global ModelEnvironment;
 * a case creates a click object, calls it and compares what each recorder collected. The
 * environment outlives a single test, so it is reset before the openers go in and again at the
 * end.
 */
#include "model/access/ClickFunctionVO.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelEnvironment.h"
#include "model/access/AccessPointVO.h"
#include "model/access/FayeEndpointVO.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;

// Keeps addresses in call order, so a repeated or misdirected call shows up as well as a missing
// one.
struct RecordingAction : Common::ClickFunctionable {
    std::vector<std::string> opened;
    void Call(const ClickFunctionVO& vo) override { opened.push_back(vo.site_url); }
};

class ClickFunctionVOTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Resetting has to come before the two assignments, because it drops installed openers.
        ModelEnvironment::Reset();
        ModelEnvironment::Instance().openWebview = webview;
        ModelEnvironment::Instance().openBrowser = browser;
    }
    void TearDown() override {
        ModelEnvironment::Reset();
        LoopTest::TearDown();
    }
    std::shared_ptr<RecordingAction> webview = std::make_shared<RecordingAction>();
    std::shared_ptr<RecordingAction> browser = std::make_shared<RecordingAction>();
};

// Without a function key the webview is used and 1 selects the browser, while 2 and -1 open
// nothing. The scheme is matched without regard to case, yet the address arrives with its spelling
// unchanged.
TEST_F(ClickFunctionVOTest, OpensOnlyWebPagesWithTheChosenAction) {
    struct Case {
        json::object click;
        std::vector<std::string> webview, browser;
    } cases[] = {
        {{{"site_url", "https://example.test/a"}}, {"https://example.test/a"}, {}},
        {{{"function", 1}, {"site_url", "HTTP://example.test/b"}}, {}, {"HTTP://example.test/b"}},
        {{{"function", 1}, {"site_url", ""}}, {}, {}},
        {{{"function", 2}, {"site_url", "https://example.test/c"}}, {}, {}},
        {{{"function", -1}, {"site_url", "https://example.test/c"}}, {}, {}},
        {{{"function", 0}, {"site_url", "javascript:alert(1)"}}, {}, {}},
        {{{"function", 1}, {"site_url", "file:///etc/passwd"}}, {}, {}},
        {{{"function", 1}, {"site_url", "intent://scan"}}, {}, {}},
    };
    for (const auto& c : cases) {
        // The recorders live through the whole loop; without clearing, the second case would still
        // find the first address in webview.
        webview->opened.clear();
        browser->opened.clear();
        ClickFunctionVO::Create(c.click)->CallFunction();
        EXPECT_EQ(webview->opened, c.webview) << json::serialize(c.click);
        EXPECT_EQ(browser->opened, c.browser) << json::serialize(c.click);
    }
    ModelEnvironment::Reset();
    ClickFunctionVO::Create(json::object{{"site_url", "https://example.test/a"}})->CallFunction();  // nothing installed: logged
}

TEST_F(ClickFunctionVOTest, EndpointAndAccessPointDates) {
    EXPECT_EQ(FayeEndpointVO::Create(json::object{{"url", "wss://push.test/faye"}})->url, "wss://push.test/faye");
    // A missing date key is no error here: the date falls back to the earliest one.
    auto none = AccessPointVO::Create(json::object{{"status", 0}});
    EXPECT_EQ(none.lastUpdatedInformationAt(), ServerDate::Earliest());
    auto dated = AccessPointVO::Create(json::object{{"last_updated_information_at", "2026-03-01 10:00"}});
    EXPECT_EQ(dated.lastUpdatedInformationAt(), ServerDate::Parse("2026-03-01 10:00"));
    EXPECT_EQ(AccessPointVO::osType(), AccessPointVO::OS_TYPE::ANDROID);
}

}  // namespace
