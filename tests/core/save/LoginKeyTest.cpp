#include <gtest/gtest.h>

#include "core/save/LoginKey.h"
#include "core/save/SavedRecordFixture.h"

namespace {

using namespace Quillmere::Core::LocalSaveData;
using namespace std::chrono;
using Provider = LoginKey::PROVIDER;
using Token = std::optional<std::string>;

using LoginKeyTest = VoranthTest::SavedRecordTest;

TEST_F(LoginKeyTest, ProviderFollowsPortalTwitterLineAndSkipsEmptyTokens) {
    struct Case {
        const char* name;
        Token uuid, portal, twitter, line;
        Provider provider;
        std::string token;
        bool canLogin;
    };
    const Case cases[] = {
        {"nothing", std::nullopt, std::nullopt, std::nullopt, std::nullopt, Provider::NONE, "", false},
        {"uuid only", "u-1", std::nullopt, std::nullopt, std::nullopt, Provider::NONE, "", true},
        {"empty uuid", "", std::nullopt, std::nullopt, std::nullopt, Provider::NONE, "", false},
        {"portal and line", std::nullopt, "p", std::nullopt, "l", Provider::PORTAL, "p", true},
        {"all three", std::nullopt, "p", "t", "l", Provider::PORTAL, "p", true},
        {"twitter and line", std::nullopt, std::nullopt, "t", "l", Provider::TWITTER, "t", true},
        {"line only", std::nullopt, std::nullopt, std::nullopt, "l", Provider::LINE, "l", true},
        {"empty portal falls through", std::nullopt, "", std::nullopt, "l", Provider::LINE, "l", true},
        {"only empty tokens", std::nullopt, "", "", "", Provider::NONE, "", false},
    };
    LoginKey key;
    for (const auto& c : cases) {
        auto& record = LoginID::Instance();
        record.uuid = c.uuid;
        record.portal_token = c.portal;
        record.twitter_token = c.twitter;
        record.line_token = c.line;
        EXPECT_EQ(key.FetchProviderAndLoginKey(), std::make_pair(c.provider, c.token)) << c.name;
        EXPECT_EQ(key.CanLogin(), c.canLogin) << c.name;
    }
}

TEST_F(LoginKeyTest, EveryChangeIsSavedAtOnce) {
    LoginKey key;
    const std::string entry = LoginID::GetSaveKey();
    auto storedJson = [&] { return LoginID::Decrypt(memory->saved().at(entry)); };

    key.SetUUID("abc-123");
    EXPECT_NE(storedJson().find(R"("uuid":"abc-123")"), std::string::npos);
    key.ClearUUID();
    EXPECT_NE(storedJson().find(R"("uuid":"")"), std::string::npos) << "empty text, not null";
    EXPECT_EQ(key.UUID(), "");
    EXPECT_FALSE(key.CanLoginUUID());

    EXPECT_EQ(key.BuildPortalToken("portal-1"), "portal-1");
    EXPECT_EQ(key.BuildLineToken("line-1"), "line-1");
    EXPECT_TRUE(key.CanLoginPortal() && key.CanLoginLine());
    key.ClearPortalToken();
    EXPECT_NE(storedJson().find(R"("portal_token":null)"), std::string::npos);
    key.ClearLineToken();
    EXPECT_EQ(memory->savesOf(entry), 6);

    // A new run sees the saved identity.
    SavedRecords::ForgetAllCached();
    EXPECT_EQ(LoginKey().UUID(), "");
    EXPECT_FALSE(LoginKey().CanLoginLine());
}

TEST_F(LoginKeyTest, ResetLinkageDropsAllTokensWithOneWrite) {
    LoginKey key;
    key.BuildPortalToken("p");
    key.BuildLineToken("l");
    LoginID::Instance().twitter_token = "t";
    const int before = memory->savesOf(LoginID::GetSaveKey());
    key.ResetLinkage();
    EXPECT_EQ(memory->savesOf(LoginID::GetSaveKey()), before + 1);
    EXPECT_FALSE(key.PortalToken() || key.TwitterToken() || key.LineToken());
}

TEST_F(LoginKeyTest, TwitterTokenComesFromTheSignedInUser) {
    struct Case {
        const char* name;
        std::optional<Platform::TwitterSession> session;
        Token expected;  // what Build returns, and the token kept afterwards unless none
    };
    const Case cases[] = {
        {"nobody signed in", std::nullopt, std::nullopt},
        {"user id 0", Platform::TwitterSession{0, "zero"}, std::nullopt},
        {"64-bit id", Platform::TwitterSession{1234567890123456789, "big"}, "1234567890123456789"},
    };
    LoginKey key;
    for (const auto& c : cases) {
        LoginID::Instance().twitter_token = "earlier";
        Platform::TwitterKit::SetActiveSession(c.session);
        EXPECT_EQ(key.BuildTwitterToken(), c.expected) << c.name;
        EXPECT_EQ(key.TwitterToken(), c.expected ? c.expected : Token("earlier")) << c.name;
    }
}

TEST_F(LoginKeyTest, TouchStoresTheDevicesLocalTime) {
    Platform::WallClock::SetTimeZone("Asia/Tokyo");
    Platform::WallClock::SetNow(Platform::WallClock::TimePoint(sys_days{2026y / 5 / 1} + 15h + 30min + 12s + 400ms));
    LoginKey key;
    key.TouchLastSeenInformationAt();
    EXPECT_EQ(key.LastSeenInformationAt(), local_days{2026y / 5 / 2} + 0h + 30min + 12s);
    EXPECT_NE(LoginID::Decrypt(memory->saved().at(LoginID::GetSaveKey())).find("\"05/02/2026 00:30:12\""),
              std::string::npos);
}

}  // namespace

namespace {

TEST_F(LoginKeyTest, ATextThatIsNotUtf8ChangesNothingAndLaterSavesStillWork) {
    LoginKey key;
    key.BuildPortalToken("portal-1");
    const std::string bad = "tok\xff\xfe";
    EXPECT_ANY_THROW(key.BuildPortalToken(bad));
    EXPECT_ANY_THROW(key.BuildLineToken(bad));
    EXPECT_ANY_THROW(key.SetUUID(bad));
    EXPECT_EQ(LoginID::Instance().portal_token, "portal-1");
    EXPECT_EQ(LoginID::Instance().line_token, std::nullopt);
    EXPECT_EQ(LoginID::Instance().uuid, std::nullopt);
    key.SetUUID("u-good");
    SavedRecords::ForgetAllCached();
    EXPECT_EQ(LoginID::Instance().uuid, "u-good");
    EXPECT_EQ(LoginID::Instance().portal_token, "portal-1");
}

}  // namespace
