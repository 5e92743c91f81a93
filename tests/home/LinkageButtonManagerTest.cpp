/*
 * Tests the panel that links an account to the portal, Twitter and LINE and unlinks it again. A
 * tap on link runs a scripted sign-in, sends the id to the test server and saves the token in
 * LoginKey once the done message is confirmed; unlinking asks first and clears the token after the
 * reply. The last part runs three of these requests through each kind of failure and checks that a
 * second tap still works.
 */
#include "scenes/FailingReplies.h"
#include <gtest/gtest.h>

#include "core/save/LoginKey.h"
#include "home/CanvasManager.h"
#include "startup/AccountScreensFixture.h"
#include "home/LinkageButtonManager.h"

using namespace AccountTest;
using Quillmere::Core::LocalSaveData::LoginKey;
using Quillmere::Voranth2::Scenes::LinkageButtonManager;

namespace {

class LinkageButtonManagerTest : public AccountScreensFixture {
protected:
    void SetUp() override {
        AccountScreensFixture::SetUp();
        // Under the screens' layer, below the windows.
        panel = LinkageButtonManager::Build(Quillmere::Voranth2::Scenes::CanvasManager::Instance()->mainUIContentGO());
    }
    std::shared_ptr<LinkageButtonManager> panel;
};

TEST_F(LinkageButtonManagerTest, RowsShowTheSavedLinks) {
    // Saved before ShowLinkage, so the panel has to read the row's state from the save when it
    // opens. Each LoginKey() is a new object, and what one writes the next one reads.
    LoginKey().BuildLineToken("U-1");
    panel->ShowLinkage();
    EXPECT_TRUE(panel->object()->activeSelf());
    struct Row {
        std::shared_ptr<Platform::Text> text;
        std::shared_ptr<Platform::Button> link, unlink;
        bool linked;
    };
    for (const auto& r : std::vector<Row>{
             {panel->portalLinkageText, panel->portalLinkageButton, panel->portalUnlinkageButton, false},
             {panel->twitterLinkageText, panel->twitterLinkageButton, panel->twitterUnlinkageButton, false},
             {panel->lineLinkageText, panel->lineLinkageButton, panel->lineUnlinkageButton, true}}) {
        // The first text means linked and the second not linked. Only one of a row's two buttons
        // shows at a time, so a linked row offers no second link.
        EXPECT_EQ(r.text->text, r.linked ? "連携中" : "未連携");
        EXPECT_EQ(r.link->object()->activeSelf(), !r.linked);
        EXPECT_EQ(r.unlink->object()->activeSelf(), r.linked);
    }
    Platform::Tap(panel->closeButton->object());
    EXPECT_FALSE(panel->object()->activeSelf());
    EXPECT_EQ(Plays("se_cancel"), 1);
}

TEST_F(LinkageButtonManagerTest, LinkingSendsTheIdAndSavesTheTokenOnlyWhenConfirmed) {
    panel->ShowLinkage();
    // The id is 2^53 + 1, which a double can't hold: it would become 9007199254740992. The checks
    // on the request and on the saved token thus catch any detour through floating point.
    Platform::TwitterKit::ScriptLogIn(Platform::TwitterSession{9007199254740993LL, "bird"});
    Platform::Tap(panel->twitterLinkageButton->object());
    ASSERT_TRUE(WaitForWindow(0));
    EXPECT_EQ(TextOf(Top(), "MainText"), "Twitter連携が完了しました。");
    auto sent = RequestsTo("/api/users/twitter_cooperation.json");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::parse(sent[0].body).at("twitter_token"), "9007199254740993");
    // The server has already accepted the link, but the token isn't saved while the done message
    // is still open.
    EXPECT_FALSE(LoginKey().CanLoginTwitter());
    // The backdrop confirms as the button does.
    Platform::EventSystem::Current().TapAt({40.0f, 360.0f});
    Advance(0.5);
    EXPECT_EQ(LoginKey().TwitterToken().value_or(""), "9007199254740993");
    EXPECT_EQ(panel->twitterLinkageText->text, "連携中");

    Platform::LineSdk::ScriptLogin("U-7");
    Platform::Tap(panel->lineLinkageButton->object());
    ASSERT_TRUE(WaitForWindow(0));
    EXPECT_EQ(TextOf(Top(), "MainText"), "Line連携が完了しました。");
    Press(Top(), "CloseButton");
    Advance(0.5);
    EXPECT_EQ(LoginKey().LineToken().value_or(""), "U-7");
    EXPECT_EQ(panel->lineLinkageText->text, "連携中");

    Platform::LineSdk::ScriptLogin(std::nullopt);
    Platform::Tap(panel->lineUnlinkageButton->object());
    Advance(0.3);
    Press(Top(), "NoButton");
    Advance(0.5);
    // Answering no must leave the saved token alone, so the row's link survives the question.
    EXPECT_EQ(LoginKey().LineToken().value_or(""), "U-7");
}

TEST_F(LinkageButtonManagerTest, UnlinkingAsksWithTheProviderNameThenClearsTheToken) {
    LoginKey().BuildPortalToken("pt-1");
    panel->ShowLinkage();
    Platform::Tap(panel->portalUnlinkageButton->object());
    Advance(0.3);
    EXPECT_EQ(TextOf(Top(), "MainText"), "Quillmere Games Projectとの連携を解除します。\nよろしいですか？");
    EXPECT_EQ(Plays("se_decide"), 1);
    Press(Top(), "YesButton");
    // The token goes only after the server's reply, so the test waits for that instead of checking
    // right after the tap.
    ASSERT_TRUE(VoranthTest::PumpUntil([] { return !LoginKey().CanLoginPortal(); }));
    EXPECT_EQ(RequestsTo("/api/users/reset_portal_cooperation").size(), 1u);
    EXPECT_EQ(panel->portalLinkageText->text, "未連携");
    EXPECT_TRUE(panel->portalLinkageButton->object()->activeSelf());
}

TEST_F(LinkageButtonManagerTest, AFailedSignInSaysSoAndAFailedRequestKeepsTheRow) {
    panel->ShowLinkage();
    Platform::Tap(panel->lineLinkageButton->object());  // nothing scripted: the kit fails
    ASSERT_TRUE(WaitForWindow(0));
    EXPECT_EQ(TextOf(Top(), "MainText"), "連携に失敗しました。");
    Press(Top(), "CloseButton");
    Advance(0.5);
    // The reply arrives but carries status 1, so the sender's window shows its message, "no", in
    // place of the done message.
    server->Control("POST", "envelope", R"({"path": "/api/users/line_cooperation.json", "status": 1, "message": "no"})");
    Platform::LineSdk::ScriptLogin("U-7");
    Platform::Tap(panel->lineLinkageButton->object());
    ASSERT_TRUE(WaitForWindow(0));
    EXPECT_EQ(TextOf(Top(), "MainText"), "no");
    Press(Top(), "CloseButton");
    Advance(0.5);
    // Closing that window must not lead to a done message, which would save the token.
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_FALSE(LoginKey().CanLoginLine());
    EXPECT_EQ(panel->lineLinkageText->text, "未連携");
}

// A link and an unlink failing in every way (neither reads its reply, so one short of keys is
// no failure): after the sender's window the row is as it was with nothing over the panel, and
// the next tap goes through.
struct LinkCase {
    const char* name;
    const char* path;
    FailingReplies::Failure failure;
};
// GoogleTest calls this to print the parameter, so a failing case shows its name instead of raw
// bytes.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name << "/" << c.failure.name; }

std::vector<LinkCase> LinkCases() {
    std::vector<LinkCase> cases;
    for (auto [name, path] : {std::pair{"TwitterLink", "/api/users/twitter_cooperation.json"},
                              std::pair{"LineLink", "/api/users/line_cooperation.json"},
                              std::pair{"LineUnlink", "/api/users/reset_line_cooperation"}})
        for (const auto& f : FailingReplies::All())
            if (!f.unusable) cases.push_back({name, path, f});
    return cases;
}

// The base class is already a fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LinkageFailureTest : public LinkageButtonManagerTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkageFailureTest, AFailedRequestKeepsTheRowAndTheNextTapGoesThrough) {
    const auto& c = GetParam();
    const std::string name = c.name;
    const bool unlink = name == "LineUnlink";
    // An unlink needs a saved link to start from, while the link cases start without one.
    if (unlink) LoginKey().BuildLineToken("U-1");
    panel->ShowLinkage();
    // Does one whole attempt up to the request. It scripts the sign-in afresh each time, so the
    // second attempt doesn't depend on what the first one used up.
    auto tap = [&] {
        if (name == "TwitterLink") {
            Platform::TwitterKit::ScriptLogIn(Platform::TwitterSession{42, "bird"});
            Platform::Tap(panel->twitterLinkageButton->object());
        } else if (name == "LineLink") {
            Platform::LineSdk::ScriptLogin("U-7");
            Platform::Tap(panel->lineLinkageButton->object());
        } else {
            Platform::Tap(panel->lineUnlinkageButton->object());
            Advance(0.3);
            Press(Top(), "YesButton");
        }
    };
    auto linked = [&] { return name == "TwitterLink" ? LoginKey().CanLoginTwitter() : LoginKey().CanLoginLine(); };
    auto text = name == "TwitterLink" ? panel->twitterLinkageText : panel->lineLinkageText;
    FailingReplies::Script(*server, c.path, c.failure);
    tap();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    // Nothing may have changed: an unlink case is still linked (true) and a link case still not
    // (false), which is just the value of unlink.
    EXPECT_EQ(linked(), unlink);
    EXPECT_EQ(text->text, unlink ? "連携中" : "未連携");
    tap();
    if (!unlink) {
        // The done message confirms the link.
        ASSERT_TRUE(WaitForWindow(0));
        Press(Top(), "CloseButton");
    }
    // Success flips the starting state, whichever it was, so one condition serves both directions.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return linked() != unlink; }));
    EXPECT_EQ(text->text, unlink ? "未連携" : "連携中");
    // One request for each tap: the failed one isn't repeated unasked, and the second tap isn't
    // swallowed.
    EXPECT_EQ(RequestsTo(c.path).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Failures, LinkageFailureTest, testing::ValuesIn(LinkCases()),
                         [](const testing::TestParamInfo<LinkCase>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so the two names are joined without the slash that PrintTo uses.
                             return std::string(info.param.name) + info.param.failure.name;
                         });

}  // namespace
