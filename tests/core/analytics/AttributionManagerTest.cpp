/*
 * Checks what the manager reports to the attribution library by reading back the SDK's static
 * record of keys, starts and events. The registration method is derived from the tokens in the
 * LoginID singleton, which the tests set directly.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "core/analytics/AttributionManager.h"
#include "core/save/LoginID.h"
#include "core/save/SavedRecordFixture.h"

namespace {

using Quillmere::Core::AttributionManager;
using Quillmere::Core::LocalSaveData::LoginID;
using Event = Platform::AttributionSdk::Event;
using Token = std::optional<std::string>;

class AttributionManagerTest : public VoranthTest::SavedRecordTest {
protected:
    // The manager is dropped before the base fixture clears up, so the next test starts with a new
    // one.
    void TearDown() override {
        AttributionManager::Reset();
        SavedRecordTest::TearDown();
    }
};

TEST_F(AttributionManagerTest, StartsTheLibraryWithTheBuildKey) {
    AttributionManager::InitializeAttribution();
    EXPECT_EQ(Platform::AttributionSdk::devKey(), BuildSettings::kAnalyticsDevKey);
    EXPECT_EQ(Platform::AttributionSdk::appId(), "com.quillmere.voranth2");
    EXPECT_EQ(Platform::AttributionSdk::startedWithKey(), BuildSettings::kAnalyticsDevKey);
    EXPECT_EQ(Platform::AttributionSdk::startCount(), 1);
    EXPECT_EQ(std::string(AttributionManager::DEV_KEY()).size(), 22u);
}

TEST_F(AttributionManagerTest, ANewPlayerIsRegisteredWithTheSignInMethodThenLoggedIn) {
    struct Case {
        const char* name;
        Token portal, twitter, line;
        const char* method;
    };
    // Together the rows fix the precedence: line before twitter before portal, and none when
    // nothing is linked.
    const Case cases[] = {
        {"twitter and line", std::nullopt, "t", "l", "line"},
        {"all three", "p", "t", "l", "line"},
        {"portal and twitter", "p", "t", std::nullopt, "twitter"},
        {"portal", "p", std::nullopt, std::nullopt, "portal"},
        {"none", std::nullopt, std::nullopt, std::nullopt, "none"},
        {"empty line token is not linked", std::nullopt, "t", "", "twitter"},
        {"only empty tokens", "", "", "", "none"},
    };
    for (const auto& c : cases) {
        // Events pile up in the SDK, so without this the second row would see four instead of two.
        // The login record is shared too, which is why each row assigns all three tokens, unset
        // ones included.
        Platform::AttributionSdk::Reset();
        auto& record = LoginID::Instance();
        record.portal_token = c.portal;
        record.twitter_token = c.twitter;
        record.line_token = c.line;
        // One call sends both events; comparing the whole list also fixes their order,
        // registration first.
        AttributionManager::Instance().trackCreatedPlayer();
        EXPECT_EQ(Platform::AttributionSdk::events(),
                  (std::vector<Event>{{"af_complete_registration", {{"af_registration_method", c.method}}},
                                      {"af_login", {}}}))
            << c.name;
    }
}

TEST_F(AttributionManagerTest, LoginAndTutorialEvents) {
    AttributionManager::Instance().trackLogin();
    AttributionManager::Instance().trackTutorialCompletion();
    EXPECT_EQ(Platform::AttributionSdk::events(),
              (std::vector<Event>{{"af_login", {}}, {"af_tutorial_completion", {{"af_success", "1"}}}}));
}

}  // namespace
