/*
 * Checks the debug menu's ways into battles and quests: the battle code field and its mode
 * dropdown, the direct call to DebugBattle, the quest chooser and the text targets that DebugMenu
 * parses. The battle launches share the static mode of TutorialBattleServer, which selects an
 * ordinary battle, one that is recorded, or a replay from a recording. Results are read from the
 * requests the test server received, the scene that is open and the recorded text. The mode and
 * the debugBattle flag outlive a test, so they are put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/flow/BattleSceneController.h"
#include "devtools/DebugBattle.h"
#include "devtools/DebugMenu.h"
#include "devtools/DevelopmentScenes.h"
#include "devtools/Launchers.h"
#include "model/field/QuestVO.h"
#include "net/proxies/BattleProxy.h"
#include "net/sockets/TutorialBattleServer.h"
#include "root/StartupFlowFixture.h"

using Quillmere::Voranth2::Development::DebugBattle;
using Quillmere::Voranth2::Development::DebugMenu;
using Quillmere::Voranth2::Proxy::TutorialBattleServer;

using Quillmere::Voranth2::AppMain;
using VoranthTest::PumpFor;
using VoranthTest::PumpUntil;

namespace {

// Resets TutorialBattleServer on both sides of each test, because its mode and recording are
// static and would carry over. SetUp does not open the menu: tests that call DebugBattle directly
// need only the home.
class LaunchersTest : public ShellTest::StartupFlowFixture {
protected:
    void SetUp() override {
        StartupFlowFixture::SetUp();
        Quillmere::Voranth2::Development::DevelopmentScenes::Register();
        TutorialBattleServer::Reset();
    }
    void TearDown() override {
        TutorialBattleServer::Reset();
        StartupFlowFixture::TearDown();
    }
    // The debug menu over the home of a signed-in player.
    void OpenMenu() {
        SavedAccountToHome();
        Platform::SceneManager::Instance().LoadScene("DebugMenu", Platform::LoadSceneMode::Additive);
        PumpFor(std::chrono::milliseconds(50));
    }
    template <class T>
    static std::shared_ptr<T> Menu() {
        return Platform::SceneManager::Instance().FindObjectOfType<T>();
    }
    // Throws when the body is not JSON or not an object, which gtest reports as a failure of the
    // test.
    static boost::json::object BodyOf(const VoranthTest::ReceivedRequest& r) {
        return boost::json::parse(r.body).as_object();
    }
};

TEST(GoBattleModes, TheDropdownsOptionsGiveOffReplayAndRecordAndOthersKeepTheMode) {
    using Mode = TutorialBattleServer::Mode;
    auto object = Platform::SceneObject::Create("GoBattle");
    auto battle = object->AddComponent<GoBattle>();
    // The order of rows matters. Index 0 sets Off, and the Off expected for 3 and -1 after it is
    // the mode left standing, not one they choose.
    const std::pair<int, Mode> cases[] = {{1, Mode::Load}, {2, Mode::Save}, {0, Mode::Off}, {3, Mode::Off},
                                          {-1, Mode::Off}};
    for (const auto& [index, mode] : cases) {
        battle->OnValueChanged(index);
        EXPECT_EQ(TutorialBattleServer::mode(), mode) << index;
    }
    // With Load set first, index 7 shows that an unknown option keeps the mode; had it fallen back
    // to Off, the rows above could not have told the difference.
    battle->OnValueChanged(1);
    battle->OnValueChanged(7);
    EXPECT_EQ(TutorialBattleServer::mode(), Mode::Load);
    // This test has no fixture to reset the static mode, so it does so itself.
    TutorialBattleServer::Reset();
    Platform::Destroy(object);
}

TEST(DebugMenuTargets, ReadsEachFormAndRefusesTheRest) {
    // The parts between colons are the kind, its text and, for a battle, a mode word. The mode
    // numbers match the dropdown's indices: replay gives 1, record 2 and no word 0.
    auto battle = DebugMenu::Parse("battle:101:replay");
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->kind, "battle");
    EXPECT_EQ(battle->text, "101");
    EXPECT_EQ(battle->mode, 1);
    EXPECT_EQ(DebugMenu::Parse("battle:7:record")->mode, 2);
    EXPECT_EQ(DebugMenu::Parse("battle:7")->mode, 0);
    EXPECT_EQ(DebugMenu::Parse("quest:1001")->text, "1001");
    EXPECT_TRUE(DebugMenu::Parse("town"));
    EXPECT_TRUE(DebugMenu::Parse("quests"));
    EXPECT_TRUE(DebugMenu::Parse("menu"));
    // Refused here are an empty target, a battle with no code or an empty one, an unknown mode
    // word, a value after a kind that takes none, an unknown kind and a third part on a story.
    for (const char* bad : {"", "battle", "battle:", "battle:1:fast", "town:1", "menu:1", "raid", "nowhere:3", "story:1:2"})
        EXPECT_FALSE(DebugMenu::Parse(bad)) << bad;
}

TEST_F(LaunchersTest, ABattleCodeSendsTheDebugEncounterAndLoadsTheBattleWhileBadCodesStartNothing) {
    OpenMenu();
    auto battle = Menu<GoBattle>();
    ASSERT_TRUE(battle);
    // Compared with a count taken now rather than with zero, so that only requests made by the
    // clicks below matter.
    const auto before = Count("/api/battles/debug_encount.json");
    // "12a" is the telling case: reading only the leading digits would give 12, so the whole text
    // has to be a positive number.
    for (const char* bad : {"0", "-3", "x", "12a", ""}) {
        battle->inputField->setText(bad);
        battle->OnClick();
    }
    // Gives a request started by mistake time to reach the server before the count is compared.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Count("/api/battles/debug_encount.json"), before);

    battle->inputField->setText("101");
    battle->OnClick();
    ASSERT_TRUE(WaitScene("Battle"));
    EXPECT_TRUE(Quillmere::Voranth2::Scenes::Battle::BattleSceneController::debugBattle());
    for (const auto& r : server->Requests())
        if (r.path == "/api/battles/debug_encount.json") {
            // The code travels as the JSON number 101; the string "101" would not compare equal.
            EXPECT_EQ(BodyOf(r).at("enemy_group_code"), 101);
        }
    // debugBattle() returns a reference to static state, so the flag set by this battle is cleared
    // for the tests that follow.
    Quillmere::Voranth2::Scenes::Battle::BattleSceneController::debugBattle() = false;
}

TEST_F(LaunchersTest, InTheRecordingModeTheEncounterIsKeptAndTheFinishReplyWritesTheBattle) {
    SavedAccountToHome();
    // The mode has to be set before LoadDebug, since the recording begins with the encounter that
    // call requests.
    TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Save);
    DebugBattle::LoadDebug(101);
    ASSERT_TRUE(WaitScene("Battle"));
    EXPECT_TRUE(TutorialBattleServer::IsRecording());
    const auto& texts = TutorialBattleServer::texts();
    // Stops the test here if the list is too short for the indices read below.
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0], std::string(16, ' ') + "enemy_group_code = 101,");
    // Quotes are doubled because the recording is written as C# source with verbatim strings:
    // "battle" in the reply becomes ""battle"" in the text.
    EXPECT_NE(texts[2].find("\"\"battle\"\""), std::string::npos) << texts[2];
    EXPECT_EQ(texts[3], std::string(16, ' ') + "ws_msgs = new string[]");
    // The stand-in's finish reply ends the recording and writes it.
    bool finished = false;
    // The callback writes to a local by reference, so the test has to wait for it before leaving.
    Quillmere::Voranth2::Proxy::BattleProxy().Finish([&] { finished = true; });
    ASSERT_TRUE(PumpUntil([&] { return finished; }, std::chrono::seconds(10)));
    EXPECT_FALSE(TutorialBattleServer::IsRecording());
    const std::filesystem::path file = TutorialBattleServer::LastRecording();
    EXPECT_EQ(file.filename(), "battle_101.txt");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The file opens with the same line that was texts[0], now ended by a newline.
    EXPECT_EQ(text.str().rfind(std::string(16, ' ') + "enemy_group_code = 101,\n", 0), 0u) << text.str();
    // The finish reply goes on its own line, four spaces deeper than its name. Its first
    // characters, {"battle_result", are written as @"{""battle_result"".
    EXPECT_NE(text.str().find(std::string(16, ' ') + "result_msg =\n" + std::string(20, ' ') + "@\"{\"\"battle_result\"\""),
              std::string::npos)
        << text.str();
    Quillmere::Voranth2::Scenes::Battle::BattleSceneController::debugBattle() = false;
}

TEST_F(LaunchersTest, AReplayWithoutARecordingRejectsWithNoBattleDataAndLoadsNothing) {
    SavedAccountToHome();
    TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Load);
    // The failure comes back through the returned promise and not as an exception from the call,
    // so frames are pumped before its state is read.
    auto loaded = DebugBattle::LoadDebug(987654);
    PumpFor(std::chrono::milliseconds(300));
    ASSERT_TRUE(loaded.IsRejected());
    try {
        // The error is held as an exception pointer, and rethrowing it is the way to read its
        // message.
        std::rethrow_exception(loaded.Error());
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "NoBattleData");
    }
    // A replay must not fall back to the server when its recording is absent, so no battle request
    // of any kind may appear.
    for (const auto& path : Paths()) EXPECT_EQ(path.find("/api/battles/"), std::string::npos) << path;
    EXPECT_EQ(Scene(), "Home");
    Quillmere::Voranth2::Scenes::Battle::BattleSceneController::debugBattle() = false;
}

TEST_F(LaunchersTest, TheQuestChooserListsUnfinishedQuestsAndPlaysAnUnseenOpeningStoryFirst) {
    OpenMenu();
    // A finished quest is not offered.
    auto second = Quillmere::Voranth2::VO::QuestVOs::FindByID(2);
    ASSERT_TRUE(second);
    // Changes the live quest after the open menu has filled its chooser; the second menu loaded
    // below is there to read the new state.
    second->finished = true;
    auto quests = Menu<DropDownQuest>();
    ASSERT_TRUE(quests);
    // Filled again from the quests as they are now.
    Platform::SceneManager::Instance().LoadScene("DebugMenu", Platform::LoadSceneMode::Additive);
    PumpFor(std::chrono::milliseconds(50));
    std::shared_ptr<DropDownQuest> fresh;
    // The first menu is still loaded, so two choosers exist, and the new one is whichever is not
    // the chooser found earlier.
    for (const auto& q : Platform::SceneManager::Instance().FindObjectsOfType<DropDownQuest>())
        if (q != quests) fresh = q;
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->_list, (std::vector<std::string>{"クエストを選択", "はじまりの森第一話(id:1 code:1)",
                                                      "霧の谷の依頼(id:4 code:4)", "霧の谷の大討伐(id:8 code:8)"}));
    // Codes run parallel to the labels, with 0 for the heading, so a dropdown value indexes both
    // lists: value 2 is the quest with code 4, as the finished quest 2 leaves no gap.
    EXPECT_EQ(fresh->_questCodes, (std::vector<int>{0, 1, 4, 8}));
    EXPECT_EQ(fresh->dropdown->value(), 0);

    // Quest 1's opening story (1001) is unseen: it is fetched before any field.
    fresh->dropdown->setValue(1);
    ASSERT_TRUE(PumpUntil([&] { return Count("/api/stories/1001.json") == 1; }));
    EXPECT_NE(Scene(), "Field");
}

}  // namespace
