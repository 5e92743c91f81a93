/*
 * Loads each developer test scene through the scene manager, over the packaged content, and taps
 * its buttons to see that they reach the wired component. Setup redirects the application's shared
 * asset settings and registers the template types and scenes, and teardown puts the settings back.
 * One table pairs each scene with the checks to run in it, and a single loop loads the scenes in
 * turn. Models load over several frames, so taps first wait for their button.
 */
#include "devtools/TestScenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "actors/ActorFace.h"
#include "devtools/DevelopmentScenes.h"
#include "devtools/SequenceTest.h"
#include "devtools/SmallTestComponents.h"
#include "platform/assets/AssetSystem.h"
#include "platform/director/PlayableDirector.h"
#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "root/AppMain.h"
#include "support/TestEnvironment.h"

namespace {

using Quillmere::Voranth2::AppMain;

// The test scenes as the development executable loads them, over the packaged assets.
class TestScenesTest : public VoranthTest::LoopTest {
protected:
    // The settings are a reference to shared state, so they are copied before being overwritten.
    // The cache goes to a temporary folder, which keeps loaded data out of the source tree.
    void SetUp() override {
        LoopTest::SetUp();
        Platform::AssetSystem::Reset();
        auto& settings = AppMain::assetSystemSettings();
        saved = settings;
        settings.settingsRoot = std::filesystem::path(VORANTH2_SOURCE_DIR) / "content/settings";
        settings.assetRoot = std::filesystem::path(VORANTH2_SOURCE_DIR) / "content/assets";
        settings.cacheFolder = dir.path() / "cache";
        AppMain::RegisterTemplateTypes();  // the unit models' components, as the executable's start registers
        Quillmere::Voranth2::Development::DevelopmentScenes::Register();
    }
    // Scenes are cleared before the asset system, so objects that use loaded assets are gone
    // before it is reset.
    void TearDown() override {
        Platform::SceneManager::Reset();
        Platform::AssetSystem::Reset();
        AppMain::assetSystemSettings() = saved;
        LoopTest::TearDown();
    }
    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }
    static std::shared_ptr<Platform::SceneObject> Find(const std::string& name) {
        return Platform::SceneManager::Instance().Find(name);
    }
    // Steps until the object is there (its model loads first), then taps it.
    static bool TapWhenThere(const std::string& name) {
        // Waits at most 200 frames, so an object that fails to appear gives false instead of
        // hanging the test. Counting frames rather than seconds also works in scenes that set the
        // time scale to 0.
        for (int i = 0; i < 200 && !Find(name); ++i) Step();
        auto o = Find(name);
        return o && Platform::Tap(o) == Platform::PointerResult::Delivered;
    }
    template <class T>
    static std::shared_ptr<T> Component() {
        return Platform::SceneManager::Instance().FindObjectOfType<T>();
    }
    VoranthTest::TempDir dir;
    Platform::AssetSystemSettings saved;
};

TEST_F(TestScenesTest, EveryNamedSceneIsRegistered) {
    for (const auto& name : Quillmere::Voranth2::Development::TestSceneNames())
        EXPECT_TRUE(Platform::SceneManager::Instance().IsRegistered(name)) << name;
}

TEST_F(TestScenesTest, EachSceneWiresItsComponentSoItsButtonsDoWhatItTries) {
    // The lambdas capture nothing and reach the scene through the fixture's static helpers. A
    // fatal assertion inside one returns from that lambda only, so the loop below still goes on to
    // the remaining scenes.
    struct Case {
        const char* scene;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"SequenceTest",
         [] {
             ASSERT_EQ(Platform::Loop::Instance().timeScale(), 0.0f);
             const std::pair<const char*, std::string> buttons[] = {{"SequenceButton1", "LB_spear"},
                                                                    {"SequenceButton2", "LB_sword"}};
             for (const auto& [button, expected] : buttons) {
                 ASSERT_TRUE(TapWhenThere(button)) << button;
                 auto test = Component<SequenceTest>();
                 // Tests the name as well as the pointer: on the second round the first button's
                 // sequence may still be there, and only the name tells that the new one has
                 // arrived.
                 auto shows = [&] { return test->sequence && test->sequence->name().find(expected) != std::string::npos; };
                 for (int i = 0; i < 50 && !shows(); ++i) Step();
                 ASSERT_TRUE(shows()) << button;
                 auto director = test->sequence->GetComponentInChildren<Platform::PlayableDirector>(true);
                 ASSERT_TRUE(director);
                 EXPECT_TRUE(director->isPlaying());
                 EXPECT_EQ(director->GetObjectBinding("AttackerModel"), test->attackerModel);
                 EXPECT_EQ(director->GetObjectBinding("TargetModel"), test->targetModel);
                 EXPECT_EQ(test->attackerModel->transform().position(), glm::vec3(0.0f, 0.0f, -5.0f));
                 // The attacker stands at z = -5, so a target turned towards it looks along
                 // negative z.
                 const glm::vec3 facing = test->targetModel->transform().forward();
                 EXPECT_NEAR(facing.z, -1.0f, 1e-4f);  // turned to face the attacker
             }
         }},
        {"Boot",
         [] {
             EXPECT_EQ(Platform::Loop::Instance().timeScale(), 0.0f);
             auto sequence = Find("Sequence");
             ASSERT_TRUE(sequence);
             EXPECT_TRUE(sequence->activeSelf());
         }},
        {"FacialTest",
         [] {
             ASSERT_TRUE(TapWhenThere("Face2Button"));
             auto face = Component<FacialTest>()->target.get();
             ASSERT_TRUE(face);
             // The second face locks the offset at fixed values; the first face's button releases
             // the lock again.
             EXPECT_TRUE(face->offsetLocked());
             EXPECT_FLOAT_EQ(face->offsetU, 0.25f);
             EXPECT_FLOAT_EQ(face->offsetV, -0.75f);
             ASSERT_TRUE(TapWhenThere("Face1Button"));
             EXPECT_FALSE(face->offsetLocked());
         }},
        {"FadeTest",
         [] {
             ASSERT_TRUE(TapWhenThere("FadeButton"));
             auto test = Component<FadeTest>();
             EXPECT_FALSE(test->group->blocksRaycasts);
             // Covers both halves of the fade, so the colour has changed, input is accepted again
             // and the cutout is back at 0.
             Platform::Loop::Instance().Advance(2.2);
             EXPECT_EQ(test->image->color, test->color2);  // isMainColor starts false
             EXPECT_TRUE(test->group->blocksRaycasts);
             EXPECT_FLOAT_EQ(test->fade->cutoutRange(), 0.0f);
         }},
        {"VisibleTest",
         [] {
             ASSERT_TRUE(TapWhenThere("VisibleButton"));
             auto actor = Component<VisibleTest>()->actor.get();
             ASSERT_TRUE(actor);
             // Longer than the half second between the click and the stop. Time then stands still,
             // and the next tap must work all the same.
             Platform::Loop::Instance().Advance(0.7);
             EXPECT_EQ(Platform::Loop::Instance().timeScale(), 0.0f);
             auto renderers = actor->object()->GetComponentsInChildren<Platform::Renderer>(true);
             // Without this check an actor with no renderers would pass both loops with nothing
             // tested.
             ASSERT_FALSE(renderers.empty());
             for (auto& r : renderers) EXPECT_FALSE(r->enabled());
             ASSERT_TRUE(TapWhenThere("PauseOffButton"));
             EXPECT_EQ(Platform::Loop::Instance().timeScale(), 1.0f);
             for (auto& r : renderers) EXPECT_TRUE(r->enabled());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Some scenes leave the time scale at 0, as the first two cases expect; without this the
        // next scene would start with time stopped.
        Platform::Loop::Instance().setTimeScale(1.0f);
        Platform::SceneManager::Instance().LoadScene(c.scene);
        Step(2);
        c.play();
    }
    // The last case ends at 1 by itself, but only if it runs to its end; this also covers one that
    // stops early.
    Platform::Loop::Instance().setTimeScale(1.0f);
}

}  // namespace
