/*
 * Opens the player info and profile windows from templates that the fixture assembles by hand,
 * then checks their texts, which buttons show, and what a tap does to the chat, the chase and the
 * window itself. A window is built, given its player, opened through the window manager, and takes
 * clicks once its opening has finished. Guilds, field players and the chase live in static state,
 * so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include "core/assets/AssetAddressPaths.h"
#include "field/ChaiseController.h"
#include "field/FieldUIManager.h"
#include "field/InputController.h"
#include "model/field/FieldPlayerVO.h"
#include "model/master/MasterTestData.h"
#include "model/social/GuildVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ShellFixture.h"
#include "social/ChatController.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/PlayerInfoWindow.h"
#include "windows/dialogs/ProfileWindow.h"

namespace {

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Scenes::Shared::Window;
using Platform::SceneObject;
namespace json = boost::json;

// A chat that records the players it was asked to open a room with.
class RecordingChat : public Platform::Cloneable<RecordingChat, Scenes::ChatController> {
public:
    // Returns a finished task, so a caller has nothing to wait for. A null player is recorded as
    // 0, which makes a missing player show up in the comparison.
    Platform::Task<void> StartChatWith(std::shared_ptr<VO::PlayerVO> player) override {
        asked.push_back(player ? player->id : 0);
        return Platform::Task<void>::FromResult();
    }
    std::vector<int> asked;
};

// The image gives the pointer something to hit. All buttons share the row at y -250, so x alone
// keeps them apart.
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             float x) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->sizeDelta = {40, 40};
    rect->anchoredPosition = {x, -250};
    o->AddComponent<Platform::Image>();
    return o->AddComponent<Platform::Button>();
}

class ProfileWindowsTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellTest::ShellFixture::SetUp();
        VO::GuildVOs::Clear();
        VO::FieldPlayerVOs::Clear();
        Scenes::Field::ChaiseController::ResetStatics();
        // OwnGuild lists player 10 as a member, so this id ties the local player to that guild.
        AppMain::MyPlayerVO()->id = 10;
        // The holder is a sibling of the window layer and is inactive, so the templates below it
        // are neither visible nor counted among the open windows.
        holder = SceneObject::Create("Templates", WindowManager::instance()->object()->parent());
        holder->SetActive(false);
        chat = SceneObject::Create("Chat")->AddComponent<RecordingChat>();

        auto root = Window("PlayerInfoWindow");
        info = root->AddComponent<PlayerInfoWindow>();
        info->_faceIcon = SceneObject::Create("Face", root)->AddComponent<Platform::RawImage>();
        // Pictures and labels ignore the pointer, so that they cannot take a tap meant for a
        // button.
        info->_faceIcon->raycastTarget = false;
        info->_playerName = Label("Name", root);
        info->_playerRank = Label("Rank", root);
        info->_playerID = Label("Id", root);
        info->_guildName = Label("Guild", root);
        // Eight buttons 40 wide, placed 50 apart from -200 to 150, leave gaps of 10, so a tap on
        // one centre cannot land on its neighbour.
        float x = -200;
        for (auto* b : {&info->_guildInviteButton, &info->_unitInformationButton, &info->_forceExitButton,
                        &info->_appointLeaderButton, &info->_releaseLeaderButton, &info->_releaseMemberButton,
                        &info->_chatButton, &info->_chaseButton}) {
            *b = MakeButton("Button", root, x);
            x += 50;
        }
        // Build takes no arguments, so the template reaches it through the window manager and must
        // be registered before a test builds a window.
        WindowManager::instance()->playerInfoTemplate = info;

        auto profileRoot = Window("ProfileWindow");
        profile = profileRoot->AddComponent<ProfileWindow>();
        auto face = SceneObject::Create("Face", profileRoot);
        profile->_faceIcon = face->AddComponent<Scenes::Shared::ProfileFaceIcon>();
        profile->_faceIcon->_iconRawImage = face->AddComponent<Platform::RawImage>();
        profile->_faceIcon->_iconRawImage->raycastTarget = false;
        profile->_playerNameText = Label("Name", profileRoot);
        profile->_rankText = Label("Rank", profileRoot);
        profile->_playerId = Label("Id", profileRoot);
        profile->_goChatButton = MakeButton("Chat", profileRoot, 0);
        WindowManager::instance()->profileWindowTemplate = profile;
        // Gives the new components a frame before the test body uses them.
        Step();
    }
    void TearDown() override {
        VO::GuildVOs::Clear();
        VO::FieldPlayerVOs::Clear();
        Scenes::Field::ChaiseController::ResetStatics();
        ShellTest::ShellFixture::TearDown();
    }
    // Makes the bare root that both templates share. At 600 high it reaches down to -300 from its
    // centre, which leaves room for the button row at -250.
    std::shared_ptr<SceneObject> Window(const std::string& name) {
        auto root = SceneObject::Create(name, holder);
        root->AddComponent<Platform::RectTransform>()->sizeDelta = {600, 600};
        root->AddComponent<Platform::CanvasGroup>();
        return root;
    }
    static std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent) {
        auto text = SceneObject::Create(name, parent)->AddComponent<Platform::Text>();
        text->raycastTarget = false;
        return text;
    }
    // The id goes into both the name and the display id, so 42 gives 旅人42 and AB42 and a text
    // taken from the wrong player or field stands out.
    static std::shared_ptr<VO::PlayerVO> Player(int id) {
        auto p = std::make_shared<VO::PlayerVO>();
        p->id = id;
        p->name = "旅人" + std::to_string(id);
        p->rank = 27;
        p->display_id = "AB" + std::to_string(id);
        return p;
    }
    // Player 11 holds role 1 in either case. The argument decides just the local player's role: 10
    // gives player 10 role 1, any other value gives 99.
    static void OwnGuild(int leaderId) {
        VO::GuildVOs::Update(json::parse(R"([{"id": 5, "name": "暁", "guild_members": [
            {"id": 1, "role": )" + std::to_string(leaderId == 10 ? 1 : 99) + R"(, "player_id": 10},
            {"id": 2, "role": 1, "player_id": 11}]}])"));
    }
    // Reads the button's own flag, so an inactive parent does not make it count as hidden.
    static bool Shown(const std::shared_ptr<Platform::Button>& b) { return b->object()->activeSelf(); }

    // As the field HUD and the chat open it.
    std::shared_ptr<PlayerInfoWindow> OpenInfo(std::shared_ptr<VO::PlayerVO> player,
                                               std::shared_ptr<VO::GuildVO> guild = nullptr) {
        auto window = PlayerInfoWindow::Build();
        EXPECT_TRUE(window);
        window->playerVO(std::move(player));

        // Without a guild the setter is not called at all, which is how the dashes of an unset
        // guild can be tested.
        if (guild) window->guildVO(std::move(guild));
        WindowManager::OpenWithModal(window, true);
        // Lets the opening finish. After a single step the window is not yet in mode Opened and
        // ignores its buttons.
        Advance(0.2);
        return window;
    }

    std::shared_ptr<SceneObject> holder;
    std::shared_ptr<RecordingChat> chat;
    // These two are the templates; tests read and tap the window that Build returns.
    std::shared_ptr<PlayerInfoWindow> info;
    std::shared_ptr<ProfileWindow> profile;
};

TEST_F(ProfileWindowsTest, ShowsThePlayerAndAnAbsentGuildAsDashes) {
    auto window = OpenInfo(Player(42));
    EXPECT_EQ(window->_playerName->text, "旅人42");
    EXPECT_EQ(window->_playerRank->text, "27");
    EXPECT_EQ(window->_playerID->text, "AB42");
    EXPECT_EQ(window->_guildName->text, "---");
    // With no guild of one's own, all the guild and unit buttons stay hidden.
    for (auto* b : {&window->_guildInviteButton, &window->_unitInformationButton, &window->_forceExitButton,
                    &window->_appointLeaderButton, &window->_releaseLeaderButton, &window->_releaseMemberButton})
        EXPECT_FALSE(Shown(*b));
    EXPECT_TRUE(Shown(window->_chaseButton)) << "shown once a player is set";
    EXPECT_TRUE(Shown(window->_chatButton));
    // Without master data the default face is asked for; the load has ended.
    EXPECT_TRUE(window->_faceIcon->object()->activeSelf());

    auto guild = std::make_shared<VO::GuildVO>();
    guild->name = "蒼月";
    // A guild set after opening shows at once, without a step.
    window->guildVO(guild);
    EXPECT_EQ(window->_guildName->text, "蒼月");
}

TEST_F(ProfileWindowsTest, OnlyTheLeaderOfTheOwnFirstGuildSeesTheInviteButton) {
    struct Case {
        const char* what;
        int leader;  // -1: no guild
        bool shown;
    } cases[] = {{"no guild", -1, false}, {"a member, not the leader", 11, false}, {"the leader", 10, true}};
    for (const auto& c : cases) {
        VO::GuildVOs::Clear();
        if (c.leader >= 0) OwnGuild(c.leader);
        auto window = OpenInfo(Player(42));
        // The player shown is 42 in all three cases, so the difference can come only from the
        // local player's own guild and role.
        EXPECT_EQ(Shown(window->_guildInviteButton), c.shown) << c.what;
        // Closing takes time too; the wait lets this window go before the next case opens its own.
        WindowManager::CloseAllWindow();
        Advance(0.2);
    }
}

TEST_F(ProfileWindowsTest, ChatStartsInTheBackgroundAndTheWindowCloses) {
    auto window = OpenInfo(Player(42));
    // Delivered proves that the tap reached the button and was not caught by something in front of
    // it.
    EXPECT_EQ(Platform::Tap(window->_chatButton->object()), Platform::PointerResult::Delivered);
    // The chat is asked during the tap itself, before any time passes; the window goes afterwards.
    EXPECT_EQ(chat->asked, std::vector<int>{42});
    Advance(0.2);
    EXPECT_TRUE(window->destroyed());
    EXPECT_EQ(Plays("se_decide"), 0) << "no button of this window plays a sound";
}

TEST_F(ProfileWindowsTest, ChasingSetsTheTargetMovesBesideThePlayerAndOffersTheCancel) {
    VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
    // Only player 42 stands on the field, so 43 and 77 below take the path of a player with no
    // position.
    VO::FieldPlayerVOs::CreateAndUpdate(json::parse(R"([{"id": 42, "pos_x": 3.0, "pos_y": 0.5, "pos_z": -2.0}])"));
    auto hudObject = SceneObject::Create("FieldHUD");
    auto hud = hudObject->AddComponent<Scenes::Field::FieldUIManager>();
    auto cancel = SceneObject::Create("ChaseCancel", hudObject);
    // Starts hidden, so finding it active later must be the work of the chase.
    cancel->SetActive(false);
    hud->_chaiseCancelButton = cancel->AddComponent<Platform::Button>();
    auto input = SceneObject::Create("Input")->AddComponent<Scenes::Field::InputController>();
    Step();

    // The destination is the player's position plus 1 on x and z, so (3, 0.5, -2) becomes (4, 0.5,
    // -1). A player not on the field counts as standing at the origin, which gives (1, 0, 1).
    EXPECT_EQ(PlayerInfoWindow::ChaseDestination(42), glm::vec3(4.0f, 0.5f, -1.0f));
    EXPECT_EQ(PlayerInfoWindow::ChaseDestination(77), glm::vec3(1.0f, 0.0f, 1.0f)) << "not on this field";

    auto window = OpenInfo(Player(42));
    // Replaces the player while the window is open, so the chase button has to use the current
    // player and not the one set at opening.
    window->playerVO(Player(43));  // the last player shown is the one chased
    Platform::Tap(window->_chaseButton->object());
    auto& chase = Scenes::Field::ChaiseController::Instance();
    EXPECT_TRUE(chase.chaiseFlg);
    EXPECT_EQ(chase.targetPlayerId, 43);
    EXPECT_TRUE(cancel->activeSelf());
    EXPECT_TRUE(Scenes::Field::InputController::IsAutoMove());
    EXPECT_EQ(Scenes::Field::InputController::destinationPosition(), glm::vec3(1.0f, 0.0f, 1.0f)) << "43 is not on this field";
    Advance(0.2);
    EXPECT_TRUE(window->destroyed());
    // Cancelling hides the button again and puts the target back to -1, the value for nobody.
    hud->_chaiseCancelButton->onClick.Invoke();
    EXPECT_FALSE(cancel->activeSelf());
    EXPECT_EQ(chase.targetPlayerId, -1);
}

TEST_F(ProfileWindowsTest, ButtonsActOnlyWhileTheWindowIsOpen) {
    auto window = PlayerInfoWindow::Build();
    window->playerVO(Player(42));
    WindowManager::OpenWithModal(window, true);
    Step();
    // Without this precondition the test would prove nothing: had the window already opened, the
    // click would rightly count.
    ASSERT_NE(window->mode, WindowBase::Mode::Opened);
    // Invokes the handler directly, past any blocking of the pointer, so the refusal has to come
    // from the window's own check of its mode.
    window->_chatButton->onClick.Invoke();
    EXPECT_TRUE(chat->asked.empty());
}

TEST_F(ProfileWindowsTest, ProfileWindowFillsAndChats) {
    auto window = ProfileWindow::Build();
    ASSERT_TRUE(window);
    window->playerVO(Player(8));
    WindowManager::OpenWithModal(window, true);
    // The tap below counts only once the opening is over.
    Advance(0.2);
    EXPECT_EQ(window->_playerNameText->text, "旅人8");
    EXPECT_EQ(window->_rankText->text, "27");
    EXPECT_EQ(window->_playerId->text, "AB8");
    Platform::Tap(window->_goChatButton->object());
    EXPECT_EQ(chat->asked, std::vector<int>{8});
    Advance(0.2);
    EXPECT_TRUE(window->destroyed());
}

}  // namespace
