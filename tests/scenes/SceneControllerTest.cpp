/*
 * Tests a scene controller on its own, without the loader: the enter and quit fades, its
 * callbacks, the requested quit, its music and its reaction to a pause. Controllers come from
 * Make(), and their steps are read from the shared Trace(), which tests clear just before the part
 * they measure. Two transitions are covered, the default one that fades the controller's own
 * canvas group and one that goes through the black-out layer; they differ in the order of the
 * local quit step and the completion callback. Music requests load over several frames, so they
 * are stepped before the player is read.
 */
#include <gtest/gtest.h>

#include "core/sound/BGMPlayer.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundManager.h"
#include "scenes/BlackOutInLayer.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/SceneTransition.h"

using namespace ShellTest;
using namespace Quillmere::Voranth2;
using Quillmere::Core::Sound::SoundManager;

namespace {

class SceneControllerTest : public SceneFixture {
protected:
    // A main display on a fresh object, outside any scene switch.
    std::shared_ptr<TestController> Make(const std::string& scene, const std::string& music = {}) {
        auto o = Platform::SceneObject::Create("x");
        o->SetActive(false);  // set up before its creation step runs
        o->AddComponent<Platform::CanvasGroup>();
        auto c = o->AddComponent<TestController>();
        c->scene = scene;
        c->music = music;
        // Only a controller made for "Title" gets this flag; the case without music below compares
        // such a controller with one that lacks it.
        c->ownMusic = scene == "Title";
        o->SetActive(true);
        return c;
    }
    static std::shared_ptr<Quillmere::Core::Sound::BGMPlayer> Music() { return SoundManager::Instance()->bgmPlayer(); }
    static std::string Playing() { return Music()->playingBGMName(); }
};

TEST_F(SceneControllerTest, MainDisplayFadesInOverTheEnterAndOutOverTheQuit) {
    auto c = Make("Prologue");
    EXPECT_EQ(c->object()->name(), "Prologue");  // found by the loader under the scene's name
    int quitComplete = 0;
    c->onQuitComplete.Add([&] { ++quitComplete; });
    Trace().clear();
    c->Enter();
    // After one frame alpha is below 0.2, after 0.1 s more it is between 0.2 and 1, and after
    // another 0.12 s it is 1. The quit below is bracketed with the same 0.1 s and 0.12 s.
    Step();
    EXPECT_LT(c->rootCanvasGroup()->alpha, 0.2f);
    Advance(0.1);
    EXPECT_GT(c->rootCanvasGroup()->alpha, 0.2f);
    EXPECT_LT(c->rootCanvasGroup()->alpha, 1.0f);
    Advance(0.12);
    EXPECT_FLOAT_EQ(c->rootCanvasGroup()->alpha, 1.0f);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"enter:Prologue", "enterLocal:Prologue"}));

    c->Quit();
    Advance(0.1);
    EXPECT_EQ(quitComplete, 0);
    EXPECT_GT(c->rootCanvasGroup()->alpha, 0.2f);
    Advance(0.12);
    EXPECT_FLOAT_EQ(c->rootCanvasGroup()->alpha, 0.0f);
    EXPECT_EQ(quitComplete, 1);
    // After a quit the callback runs before the local step.
    EXPECT_EQ(Trace().back(), "quitLocal:Prologue");
    // An unarmed flow calls nothing: another enter without callbacks completes quietly.
    c->transition()->Enter(false);
    // Longer than the fade measured above, so a late step or callback would have shown up in the
    // trace or the count.
    Advance(0.3);
    EXPECT_EQ(Trace().back(), "quitLocal:Prologue");
    EXPECT_EQ(quitComplete, 1);
}

TEST_F(SceneControllerTest, CallbacksAndTheirClearing) {
    auto c = Make("Prologue");
    std::vector<std::string> calls;
    c->onBeforeEnter.Add([&] { calls.push_back("beforeEnter"); });
    c->onBeforeQuit.Add([&] { calls.push_back("beforeQuit"); });
    c->onEnterComplete.Add([&] { calls.push_back("enterComplete"); });
    auto removed = c->onEnterComplete.Add([&] { calls.push_back("removed"); });
    // Add() returns the handle that Remove() takes. The other callback on the same event must stay
    // registered.
    c->onEnterComplete.Remove(removed);
    c->onQuitComplete.Add([&] { calls.push_back("quitComplete"); });
    // Drops the onQuitComplete callback only. The ones on onBeforeEnter, onEnterComplete and
    // onBeforeQuit survive, so the expected list ends with "beforeQuit".
    c->ClearCallbacks();
    c->Enter();
    Advance(0.3);
    c->Quit();
    Advance(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"beforeEnter", "enterComplete", "beforeQuit"}));
}

TEST_F(SceneControllerTest, BeforeEnterBlacksInOnlyWhenTheScreenIsBlack) {
    auto layer = Canvas()->blackOutInLayer();
    auto group = layer->object()->GetComponent<Platform::CanvasGroup>();
    auto c = Make("Prologue");
    c->CallOnBeforeEnter();
    // The layer was never blacked out here, so the call must not switch it on.
    Step();
    EXPECT_FALSE(layer->object()->activeSelf());

    layer->BlackOut();
    Advance(0.35);
    ASSERT_TRUE(layer->IsBlackOut());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // The flag falls at once, while the picture needs time: alpha is still between 0 and 1 after
    // 0.15 s and reaches 0 by 0.35 s, when the object is switched off too.
    c->CallOnBeforeEnter();
    EXPECT_FALSE(layer->IsBlackOut());
    Advance(0.15);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(layer->object()->activeSelf());
}

TEST_F(SceneControllerTest, ARequestedQuitRunsAtTheNextFrame) {
    auto c = Make("Prologue");
    // Only a request: the next frame acts on it and clears it. If the flag stayed set, the three
    // extra frames below would log further quits.
    c->quit = true;
    Trace().clear();
    Step();
    ASSERT_FALSE(Trace().empty());
    EXPECT_EQ(Trace().front(), "quit:Prologue");
    EXPECT_FALSE(c->quit);
    Step(3);
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "quit:Prologue"), 1);
}

TEST_F(SceneControllerTest, OnlyTheLatestMusicRequestPlays) {
    auto first = Make("Home", "bgm_home_01");
    auto second = Make("Field", "bgm_town_01");
    // Both requests are made before any frame runs, so the second arrives while the first has not
    // yet started to play. The first track must not start later, and no loading entry may remain.
    first->PlayBGM(first->bgmName());
    second->PlayBGM(second->bgmName());
    Step(10);
    EXPECT_EQ(Playing(), "bgm_town_01");
    EXPECT_FALSE(Music()->IsPlaying("bgm_home_01"));
    EXPECT_TRUE(SceneController::_loadingBGM().empty());

    // The track already playing and "bgm_continued" keep the music and load nothing.
    auto& assets = Platform::AssetSystem::Instance();
    // The counter already includes the loads made above, so the test compares against this reading
    // and not against zero.
    const int loads = assets.loadRequests();
    second->PlayBGM("bgm_town_01");
    second->PlayBGM(SceneController::bgmContinued);
    second->PlayBGM("");
    Step(5);
    EXPECT_EQ(assets.loadRequests(), loads);
    EXPECT_EQ(Playing(), "bgm_town_01");
}

TEST_F(SceneControllerTest, NoMusicFadesOutExceptOnTheTitle) {
    auto home = Make("Home", "bgm_home_01");
    home->PlayBGM(home->bgmName());
    Step(10);
    ASSERT_EQ(Playing(), "bgm_home_01");
    auto title = Make("Title", SceneController::bgmNone);
    title->PlayBGM(title->bgmName());
    // Twenty frames give a fade-out time to start, yet the home track must still be the one
    // playing.
    Step(20);
    EXPECT_EQ(Playing(), "bgm_home_01");

    auto download = Make("AssetDownload", SceneController::bgmNone);
    download->PlayBGM(download->bgmName());
    // The player drops the track's name as soon as the fade begins, but the sound stays in the
    // playing list at 0.1 s and is gone by 0.3 s. A missing name therefore does not mean silence.
    Step();
    EXPECT_EQ(Playing(), "");  // fading out
    Advance(0.1);
    EXPECT_FALSE(Music()->playingSoundList().empty());
    Advance(0.2);
    EXPECT_TRUE(Music()->playingSoundList().empty());
}

TEST_F(SceneControllerTest, PauseStopsTimeAndSoundAndResumeRestoresNormalSpeed) {
    auto home = Make("Home", "bgm_home_01");
    home->PlayBGM(home->bgmName());
    Step(10);
    ASSERT_EQ(Playing(), "bgm_home_01");
    // A speed other than 1 tells the two possible outcomes apart: resuming sets the scale to 1 and
    // does not bring back the 2 that was set before the pause.
    Platform::Time::setTimeScale(2.0f);
    auto& loop = Platform::Loop::Instance();
    loop.SetApplicationPaused(true);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Music()->IsPause("bgm_home_01"));
    loop.SetApplicationPaused(false);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Music()->IsPlaying("bgm_home_01"));
    bool resumed = false;
    // No frame is stepped before the check, so it covers what the call does directly.
    home->OnPause(false, [&] { resumed = true; });
    EXPECT_FALSE(resumed);
}

TEST_F(SceneControllerTest, BlackOutInTransitionFadesThroughTheBlackLayer) {
    auto c = Make("Prologue");
    // The transition keeps working on the controller it was built with, and the controller takes
    // ownership of it.
    c->setTransition(std::make_unique<Scenes::BlackOutInTransition>(*c));
    auto layer = Canvas()->blackOutInLayer();
    int quitComplete = 0;
    c->onQuitComplete.Add([&] { ++quitComplete; });
    Trace().clear();
    c->Quit();
    // Not complete at 0.2 s, complete by 0.35 s. The layer then stays black and the controller
    // inactive until something enters again.
    Advance(0.2);
    EXPECT_EQ(quitComplete, 0);
    Advance(0.15);
    EXPECT_EQ(quitComplete, 1);
    EXPECT_TRUE(layer->IsBlackOut());
    EXPECT_FALSE(c->object()->activeSelf());
    // Its quit runs the local step before the callback.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"quit:Prologue", "quitLocal:Prologue"}));

    // Goes straight to the transition, so the controller's own enter is not logged. With true the
    // local enter step runs at the end, unlike the Enter(false) case above. The object is active
    // again at once, behind the black that is still fading.
    c->transition()->Enter(true);
    EXPECT_TRUE(c->object()->activeSelf());
    Advance(0.35);
    EXPECT_FALSE(layer->IsBlackOut());
    EXPECT_EQ(Trace().back(), "enterLocal:Prologue");
}

}  // namespace
