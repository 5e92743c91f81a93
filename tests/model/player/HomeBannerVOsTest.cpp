/*
 * Feeds JSON replies to the banner registry and to the login menu flag and checks what they hold
 * afterwards. Two recording actions stand in the ModelEnvironment singleton, so a banner's
 * CallFunction() ends in a list of URLs that can be compared. Both tests also send bad replies and
 * check that the state of the last good one survives. That state is static and shared, so the
 * fixture resets the environment before and after a test.
 */
#include "model/player/HomeBannerVOs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/ClickFunctionable.h"
#include "model/ModelEnvironment.h"
#include "model/access/ClickFunctionVO.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::KeyNotFoundException;

// Keeps the URLs in call order, so a test sees which action ran and how often.
struct RecordingAction : Common::ClickFunctionable {
    std::vector<std::string> opened;
    void Call(const ClickFunctionVO& vo) override { opened.push_back(vo.site_url); }
};

class HomeBannerVOsTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The reset comes before the two assignments; the other way round it could undo them.
        ModelEnvironment::Reset();
        ModelEnvironment::Instance().openWebview = webview;
        ModelEnvironment::Instance().openBrowser = browser;
    }
    void TearDown() override {
        ModelEnvironment::Reset();
        PlayerTest::TearDown();
    }
    // Collects ids in the order ForEach visits the banners, so a comparison checks order as well
    // as content.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        HomeBannerVOs::ForEach([&](const auto& banner) { ids.push_back(banner->id); });
        return ids;
    }
    std::shared_ptr<RecordingAction> webview = std::make_shared<RecordingAction>();
    std::shared_ptr<RecordingAction> browser = std::make_shared<RecordingAction>();
};

TEST_F(HomeBannerVOsTest, BannersAreReplacedWholeAndRunTheirClickFunction) {
    HomeBannerVOs::Update(JsonRead::Parse(R"([
        {"id": 3, "image_path": "/banners/3.png", "position": 2, "function": 1, "site_url": "https://example.com/a"},
        {"id": 1, "image_path": "/banners/1.png", "position": 1, "site_url": "https://example.com/b"}])"));
    // Reply order counts, not position: banner 3 has position 2 and still comes before banner 1
    // with position 1.
    EXPECT_EQ(Ids(), (std::vector<int>{3, 1}));
    EXPECT_EQ(HomeBannerVOs::List()[0]->image_path, "/banners/3.png");
    EXPECT_EQ(HomeBannerVOs::List()[0]->position, 2);
    HomeBannerVOs::ForEach([](const auto& banner) { banner->CallFunction(); });
    // Banner 3 carries function 1 and goes to the browser; banner 1 has no function key and falls
    // to the webview.
    EXPECT_EQ(browser->opened, (std::vector<std::string>{"https://example.com/a"}));
    EXPECT_EQ(webview->opened, (std::vector<std::string>{"https://example.com/b"}));

    // The row with id 4 is fine by itself, so the old list survives only if all rows are read
    // before any is stored.
    EXPECT_THROW(HomeBannerVOs::Update(JsonRead::Parse(R"([{"id": 4}, {"id": 5, "image_path": 9}])")),
                 InvalidCastException);
    EXPECT_THROW(HomeBannerVOs::Update(JsonRead::Parse(R"([{"id": 4}, null])")), InvalidCastException);
    EXPECT_EQ(Ids(), (std::vector<int>{3, 1}));

    HomeBannerVOs::Update(JsonRead::Parse("[]"));
    EXPECT_EQ(HomeBannerVOs::Count(), 0);
}

TEST_F(HomeBannerVOsTest, TheLoginBonusFlagTakesABooleanOrItsWord) {
    EXPECT_FALSE(LoginMenuVO::can_receive_login_bonus_flg);
    // The word is matched without regard to case. The last case leaves the flag true, which the
    // check after the refused replies relies on.
    const std::pair<const char*, bool> cases[] = {{R"({"can_receive_login_bonus_flg": true})", true},
                                                  {R"({"can_receive_login_bonus_flg": "False"})", false},
                                                  {R"({"can_receive_login_bonus_flg": "TRUE"})", true}};
    for (auto [json, flag] : cases) {
        LoginMenuVO::CreateAndUpdate(JsonRead::Parse(json));
        EXPECT_EQ(LoginMenuVO::can_receive_login_bonus_flg, flag) << json;
    }
    EXPECT_THROW(LoginMenuVO::CreateAndUpdate(JsonRead::Parse(R"({"can_receive_login_bonus_flg": "yes"})")),
                 InvalidCastException);
    EXPECT_THROW(LoginMenuVO::CreateAndUpdate(JsonRead::Parse(R"({"can_receive_login_bonus_flg": 1})")),
                 InvalidCastException);
    // A missing key raises a different exception than a value of the wrong kind.
    EXPECT_THROW(LoginMenuVO::CreateAndUpdate(JsonRead::Parse("{}")), KeyNotFoundException);
    EXPECT_TRUE(LoginMenuVO::can_receive_login_bonus_flg);
    ResetPlayerState();
    EXPECT_FALSE(LoginMenuVO::can_receive_login_bonus_flg);
}

}  // namespace
