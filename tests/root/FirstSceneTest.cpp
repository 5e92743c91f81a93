// The first scene after a sign-in that finds the player inside a battle, against the
// stand-in server.
#include <gtest/gtest.h>

#include "home/CanvasManager.h"
#include "platform/ui/Button.h"
#include "root/StartupFlowFixture.h"
#include "scenes/FailingReplies.h"

namespace {

using Quillmere::Voranth2::AppMain;
using VoranthTest::PumpUntil;

class FirstSceneTest : public ShellTest::StartupFlowFixture {
protected:
    void SetUp() override {
        StartupFlowFixture::SetUp();
        Game({{"scenario", {{"playerCreated", true}}}, {"currentState", 2}});
        Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID = "123456789";
        AppMain::TutorialVO().UpdateTutorial(-1);
    }
};

TEST_F(FirstSceneTest, AResumedBattleThatCannotBeReadReturnsToTheTitle) {
    // A reply in a good envelope whose battle is missing or unusable.
    const boost::json::value bodies[] = {
        boost::json::object{},
        boost::json::object{{"battle", nullptr}},
        boost::json::object{{"battle", boost::json::object{{"battle", "not a battle"}}}},
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(boost::json::serialize(body));
        server->Reset();
        Game({{"scenario", {{"playerCreated", true}}}, {"currentState", 2}});
        Envelope({{"path", "/api/battles/reload.json"}, {"body", body}});
        Platform::SceneManager::Instance().LoadScene("Initialize");
        ASSERT_TRUE(WaitScene("Title"));
        TapWhenReady("StartButton");
        ASSERT_TRUE(PumpUntil([&] { return Count("/api/battles/reload.json") == 1; }, std::chrono::seconds(20)));
        // The title comes back with its start button, so the player can sign in again.
        std::shared_ptr<Platform::SceneObject> start;
        ASSERT_TRUE(PumpUntil([&] { return Scene() == "Title" && (start = Reachable("StartButton")); },
                              std::chrono::seconds(20)));
        EXPECT_NE(Scene(), "Battle");
        EXPECT_EQ(Count("/api/homes/enter.json"), 0);
    }
}

class BattleReloadFailureTest : public FirstSceneTest,
                                public testing::WithParamInterface<FailingReplies::Failure> {};

// The battle to resume refused or unreadable: after the window the title is back with its
// start button, and the next tap signs in and resumes the battle.
TEST_P(BattleReloadFailureTest, TheTitleComesBackAndItsStartResumesTheBattle) {
    FailingReplies::Script(*server, "/api/battles/reload.json", GetParam());
    Platform::SceneManager::Instance().LoadScene("Initialize");
    ASSERT_TRUE(WaitScene("Title"));
    TapWhenReady("StartButton");
    ASSERT_TRUE(PumpUntil([&] { return Count("/api/battles/reload.json") == 1; }, std::chrono::seconds(20)));
    // An unreadable battle goes to the title at once, taking the sender's window with it.
    if (!GetParam().unusable) FailingReplies::AnswerWindow();
    auto loading = Quillmere::Voranth2::Scenes::CanvasManager::Instance()->loadingScene();
    std::shared_ptr<Platform::SceneObject> start;
    ASSERT_TRUE(PumpUntil(
        [&] {
            start = Reachable("StartButton");
            return Scene() == "Title" && start && start->GetComponent<Platform::Button>()->interactable &&
                   !loading->object()->activeInHierarchy();
        },
        std::chrono::seconds(20)));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    Platform::Tap(start);
    ASSERT_TRUE(WaitScene("Battle"));
    EXPECT_EQ(Count("/api/battles/reload.json"), 2);
    EXPECT_EQ(Count("/api/homes/enter.json"), 0);
}

INSTANTIATE_TEST_SUITE_P(Failures, BattleReloadFailureTest, testing::ValuesIn(FailingReplies::All()),
                         FailingReplies::Name);

}  // namespace
