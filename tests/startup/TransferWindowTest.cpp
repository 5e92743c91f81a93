/*
 * Drives the account transfer window by pressing its buttons against scripted sign-ins and staged
 * server replies. A provider button starts a chain: sign-in, linkage check, then a question or an
 * error window chosen from the reply and the player saved on the device. The reply, the sign-in
 * and the saved state therefore have to be staged before the press. Tokens, player id and tutorial
 * code live outside the window, so the tests set them up and read them back to see whether a
 * transfer took effect. The logins counter tells whether the success callback ran.
 */
#include <gtest/gtest.h>

#include "core/save/LoginKey.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"
#include "model/story/Tutorial.h"
#include "model/story/TutorialVO.h"
#include "net/proxies/PlayerID.h"
#include "startup/AccountScreensFixture.h"
#include "home/PortalLogin.h"
#include "startup/TransferWindow.h"

using namespace AccountTest;
using Quillmere::Core::LocalSaveData::LoginKey;
using Quillmere::Voranth2::Scenes::PortalLogin;
using Quillmere::Voranth2::Scenes::TransferWindow;
namespace Shared = Quillmere::Voranth2::Scenes::Shared;

namespace {

// Keeps the message of each log entry it is handed, so a test can search the text afterwards.
class RecordingSink : public Platform::LogSink {
public:
    std::vector<std::string> lines;
    void Write(const Platform::LogEntry& entry) override { lines.push_back(entry.message); }
};

class TransferWindowTest : public AccountScreensFixture {
protected:
    void SetUp() override {
        AccountScreensFixture::SetUp();
        templ = TransferWindow::BuildTemplate(Root());
    }
    // Makes a fresh window from the template, so no state carries over from an earlier one. The
    // callback is set before opening and counts completed transfers in logins; the 0.3 s let the
    // opening finish before a button is pressed.
    std::shared_ptr<TransferWindow> Open() {
        auto window = Platform::Instantiate(templ->object())->GetComponent<TransferWindow>();
        window->onSuccessLinkageCallback = [this] { ++logins; };
        WindowManager::OpenWithModal(window, true);
        Advance(0.3);
        return window;
    }
    // Stages the answer to the linkage check. The portal token is the same for all providers, so a
    // LINE transfer can also show that it is ignored.
    void Reply(bool isLink, int osType, const std::string& playerId) {
        Envelope("/api/users/check_linkage.json",
                 {{"is_link", isLink}, {"os_type", osType}, {"player_id", playerId}, {"portal_token", "pt-9"}});
    }
    std::shared_ptr<TransferWindow> templ;
    int logins = 0;
};

TEST_F(TransferWindowTest, TheReplyDecidesTheQuestionAndTheOsQuestionComesFirst) {
    struct Case {
        const char* name;
        bool isLink;
        int osType;
        std::string saved;
        std::string title, text;
        bool yesNo;
    };
    // The rows follow the order of the decision: is_link first, then os_type, then the saved
    // player. With os_type 1 the other-OS question appears even when the saved id equals the
    // reply's 555, a case that with os_type 2 is the same-player error. Only the other-OS and
    // erase questions offer yes and no.
    const std::vector<Case> cases{
        {"not linked", false, 2, "", "エラー", TransferWindow::kNotFound, false},
        {"other os, none saved", true, 1, "", "確認", TransferWindow::kOtherOs, true},
        {"other os, same player", true, 1, "555", "確認", TransferWindow::kOtherOs, true},
        {"none saved", true, 2, "", "確認", TransferWindow::kSucceeded, false},
        {"same player", true, 2, "555", "エラー", TransferWindow::kSamePlayer, false},
        {"another player", true, 2, "111", "確認", TransferWindow::kErase, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Windows left by the previous row would satisfy the wait for a question below, so they
        // are closed and given time to go.
        WindowManager::CloseAllWindow();
        Advance(0.5);
        Shared::PlayerID::Instance().playerID = c.saved;
        Reply(c.isLink, c.osType, "555");
        Platform::LineSdk::ScriptLogin("U-line-1");
        auto window = Open();
        Press(window, "LineButton");
        // The number is how many windows lie beneath the awaited one: here just the transfer
        // window, in the portal test also the login window, hence 2 there.
        ASSERT_TRUE(WaitForWindow(1));
        auto question = Top();
        EXPECT_EQ(TextOf(question, "TitleText"), c.title);
        EXPECT_EQ(TextOf(question, "MainText"), c.text);
        EXPECT_EQ(question->windowType() == WindowBase::WindowType::YesNo, c.yesNo);
        if (c.yesNo) {
            EXPECT_EQ(TextOf(question, "YesButton"), "");  // labels live in the buttons' own texts
            auto yes = SceneObjectExtensions::FindDeep<Platform::Text>(
                SceneObjectExtensions::FindDeep(question->object(), "YesButton", true), "Text", true);
            EXPECT_EQ(yes->text, "引き継ぐ");
        }
    }
    // The sign-in sent the LINE user id as the login key, provider 3.
    auto sent = RequestsTo("/api/users/check_linkage.json");
    // All rows sign in the same way, so looking at the last request is enough.
    ASSERT_FALSE(sent.empty());
    auto body = boost::json::parse(sent.back().body).as_object();
    EXPECT_EQ(body.at("provider"), "3");
    EXPECT_EQ(body.at("login_key"), "U-line-1");
    EXPECT_EQ(Platform::LineSdk::lastScopes(), std::vector<std::string>{"profile"});
    // No row answers its question, so even the one showing kSucceeded has not completed. The
    // callback runs after the question is dealt with, not when it appears.
    EXPECT_EQ(logins, 0);
}

TEST_F(TransferWindowTest, ALineTransferKeepsOnlyTheLineTokenAndTakesThePlayerOver) {
    // Lets plain messages through to the sink, so the search for ids below covers them too.
    Platform::Log::SetFilterLevel(Platform::LogType::Log);
    auto sink = std::make_shared<RecordingSink>();
    auto hook = Platform::Log::AddSink(sink);
    LoginKey key;
    key.BuildPortalToken("portal-old");
    // BuildTwitterToken takes no argument and works from the active session, so the session has to
    // be set first.
    Platform::TwitterKit::SetActiveSession(Platform::TwitterSession{77, "bird"});
    key.BuildTwitterToken();
    Shared::PlayerID::Instance().playerID = "111";
    Reply(true, 2, "987654321");
    Platform::LineSdk::ScriptLogin("U-line-1");
    auto window = Open();
    Press(window, "LineButton");
    ASSERT_TRUE(WaitForWindow(1));
    EXPECT_EQ(TextOf(Top(), "MainText"), TransferWindow::kErase);
    Press(Top(), "YesButton");
    Advance(0.5);
    // This key was created before the transfer yet sees its result, because LoginKey objects read
    // shared saved state. The portal and Twitter tokens stored above are gone, which leaves LINE
    // as the provider that is fetched.
    EXPECT_EQ(key.LineToken().value_or(""), "U-line-1");
    EXPECT_FALSE(key.CanLoginPortal());
    EXPECT_FALSE(key.CanLoginTwitter());
    EXPECT_EQ(key.FetchProviderAndLoginKey().first, LoginKey::PROVIDER::LINE);
    EXPECT_EQ(Shared::PlayerID::Instance().playerID, "987654321");
    // A completed transfer leaves the tutorial code at -1; a failed one keeps the old code, as the
    // last test shows with 7.
    EXPECT_EQ(Quillmere::Voranth2::VO::TutorialVO().current_tutorial_code(), -1);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(window->destroyed());
    // The account ids went to the server and into storage, never into the log.
    EXPECT_FALSE(sink->lines.empty());
    // The lines were first checked not to be empty, since this loop would pass without testing
    // anything on an empty log.
    for (const auto& line : sink->lines)
        for (const char* id : {"U-line-1", "987654321", "pt-9", "portal-old"}) EXPECT_EQ(line.find(id), std::string::npos) << line;
}

TEST_F(TransferWindowTest, DecliningChangesNothingAndAFailedSignInOrRequestSaysSo) {
    LoginKey key;
    key.BuildPortalToken("portal-old");
    // An os_type of 1 brings up a yes/no question, which gives the test a NoButton to press.
    Reply(true, 1, "555");
    Platform::LineSdk::ScriptLogin("U-line-1");
    auto window = Open();
    Press(window, "LineButton");
    ASSERT_TRUE(WaitForWindow(1));
    Press(Top(), "NoButton");
    Advance(0.5);
    EXPECT_EQ(key.PortalToken().value_or(""), "portal-old");
    // Declining closes only the question. The transfer window stays open and takes the next
    // attempts in this test.
    EXPECT_EQ(window->mode, WindowBase::Mode::Opened);

    // With no user id scripted, the LINE sign-in itself fails and the window reports it.
    Platform::LineSdk::ScriptLogin(std::nullopt);
    Press(window, "LineButton");
    ASSERT_TRUE(WaitForWindow(1));
    EXPECT_EQ(TextOf(Top(), "MainText"), TransferWindow::kFailed);
    Press(Top(), "CloseButton");
    Advance(0.5);

    // A refused check: the sender's own message, then ours.
    server->Control("POST", "envelope",
                    R"({"path": "/api/users/check_linkage.json", "status": 1, "message": "down"})");
    // The sign-in is scripted to succeed again, so the failure that follows can only come from the
    // refused check.
    Platform::LineSdk::ScriptLogin("U-line-1");
    Press(window, "LineButton");
    ASSERT_TRUE(WaitForWindow(1));
    EXPECT_EQ(TextOf(Top(), "MainText"), "down");
    Press(Top(), "CloseButton");
    // The window's own message follows the sender's after some frames, so the loop is pumped until
    // it turns up among the open windows.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] {
        for (auto& w : OpenWindows())
            if (TextOf(w, "MainText") == TransferWindow::kFailed) return true;
        return false;
    }));
    EXPECT_EQ(logins, 0);
}

TEST_F(TransferWindowTest, PortalSignInSendsOnlyWithBothInputsAndSavesThePortalToken) {
    Shared::PlayerID::Instance().playerID = "";
    // With no saved player and os_type 2 the reply leads straight to kSucceeded, without a yes/no
    // question.
    Reply(true, 2, "555");
    auto window = Open();
    Press(window, "PortalButton");
    Advance(0.3);
    auto login = std::dynamic_pointer_cast<PortalLogin>(Top());
    ASSERT_TRUE(login);
    login->emailInputField->EnterText("me@example.com");
    Press(login, "DecideButton");
    Step(5);
    // Two presses, PortalButton and DecideButton, make two sounds. The second is heard although
    // the password is still missing, but no request goes out.
    EXPECT_EQ(Plays("se_decide"), 2);
    EXPECT_TRUE(RequestsTo("/api/users/check_linkage.json").empty());
    login->passWordInputField->EnterText("pa55");
    // The field shows one asterisk per character, so the four typed characters appear as four.
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Platform::Text>(login->passWordInputField->object(), "Text", true)->text,
              "****");
    Press(login, "DecideButton");
    ASSERT_TRUE(WaitForWindow(2));
    EXPECT_EQ(TextOf(Top(), "MainText"), TransferWindow::kSucceeded);
    // Index 0 is the first request made, and it already carries the complete input because the
    // earlier press sent nothing.
    auto body = boost::json::parse(RequestsTo("/api/users/check_linkage.json").at(0).body).as_object();
    EXPECT_EQ(body.at("provider"), "1");
    EXPECT_EQ(body.at("email"), "me@example.com");
    Press(Top(), "CloseButton");
    Advance(0.5);
    // The token saved is the one from the server's reply, and it is there once the success window
    // has been closed.
    EXPECT_EQ(LoginKey().PortalToken().value_or(""), "pt-9");
    EXPECT_EQ(logins, 1);
}

TEST_F(TransferWindowTest, ACheckWithoutAPlayerOrASavableTokenFailsAndChangesNothing) {
    using PROVIDER = TransferWindow::PROVIDER;
    // A reply that would pass. The two helpers below work on copies, so each broken row differs
    // from it in one key.
    boost::json::object good{{"is_link", true}, {"os_type", 2}, {"player_id", "555"}, {"portal_token", "pt-9"}};
    auto without = [&](const char* key) {
        auto reply = good;
        reply.erase(key);
        return reply;
    };
    auto with = [&](const char* key, boost::json::value value) {
        auto reply = good;
        reply[key] = std::move(value);
        return reply;
    };
    struct Case {
        const char* name;
        PROVIDER provider;
        boost::json::object reply;
    };
    // The first five rows spoil the reply. The last keeps it good and spoils the sign-in instead:
    // a Twitter session with user id 0 gives no token that can be saved.
    const std::vector<Case> cases{
        {"empty portal token", PROVIDER::PORTAL, with("portal_token", "")},
        {"missing portal token", PROVIDER::PORTAL, without("portal_token")},
        {"empty player id", PROVIDER::LINE, with("player_id", "")},
        {"null player id", PROVIDER::LINE, with("player_id", nullptr)},
        {"missing player id", PROVIDER::LINE, without("player_id")},
        {"twitter session with user id 0", PROVIDER::TWITTER, good},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowManager::CloseAllWindow();
        Advance(0.5);
        // Another player on this device, with a social link saved.
        Shared::PlayerID::Instance().playerID = "111";
        // Gives the device a state in which a change would show: the links of the previous row are
        // cleared, then one LINE token and tutorial code 7 are stored.
        LoginKey key;
        key.ResetLinkage();
        key.BuildLineToken("U-old");
        Quillmere::Voranth2::VO::TutorialVO().UpdateTutorial(7);
        Envelope("/api/users/check_linkage.json", c.reply);
        auto window = Open();
        // Requests pile up over the rows, so the count is taken before the press and compared with
        // one more afterwards.
        const size_t checks = RequestsTo("/api/users/check_linkage.json").size();
        switch (c.provider) {
            case PROVIDER::PORTAL: {
                Press(window, "PortalButton");
                Advance(0.3);
                auto login = std::dynamic_pointer_cast<PortalLogin>(Top());
                ASSERT_TRUE(login);
                login->emailInputField->EnterText("me@example.com");
                login->passWordInputField->EnterText("pa55");
                Press(login, "DecideButton");
                break;
            }
            case PROVIDER::TWITTER:
                Platform::TwitterKit::ScriptLogIn(Platform::TwitterSession{0, "nobody"});
                Press(window, "TwitterButton");
                break;
            default:
                Platform::LineSdk::ScriptLogin("U-line-1");
                Press(window, "LineButton");
                break;
        }
        // Until the failure appears the top window may be another one, such as the portal login,
        // or none, hence the null check. The reply's 555 differs from the saved 111, which would
        // normally raise the erase question; a bad reply or token has to fail without asking it.
        ASSERT_TRUE(VoranthTest::PumpUntil([&] {
            auto top = Top();
            return top && TextOf(top, "MainText") == TransferWindow::kFailed;
        }));
        // The check is sent exactly once, even for the Twitter session with user id 0, so that row
        // also fails only after the request.
        EXPECT_EQ(RequestsTo("/api/users/check_linkage.json").size(), checks + 1);
        EXPECT_EQ(TextOf(Top(), "TitleText"), "エラー");
        Press(Top(), "CloseButton");
        Advance(0.5);
        EXPECT_EQ(Shared::PlayerID::Instance().playerID, "111");
        EXPECT_EQ(key.LineToken().value_or(""), "U-old");
        EXPECT_FALSE(key.CanLoginPortal());
        EXPECT_FALSE(key.CanLoginTwitter());
        EXPECT_EQ(Quillmere::Voranth2::VO::TutorialVO().current_tutorial_code(), 7);
        EXPECT_EQ(window->mode, WindowBase::Mode::Opened);
        EXPECT_EQ(logins, 0);
    }
}

}  // namespace
