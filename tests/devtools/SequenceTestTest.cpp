/*
 * Plays two limit-break sequences through SequenceTest and checks what they are bound to, where
 * the models stand and that only the latest one remains. The fixture writes two small templates
 * and a catalogue to a temporary folder, starts the asset system on them and gives the component
 * two video players and two models. A click asks for a sequence that arrives some frames later, so
 * tests step the loop until its director can be found. The asset system and the scenes are
 * process-wide and are reset afterwards.
 */
#include "devtools/SequenceTest.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/assets/AssetAddressPaths.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/director/PlayableDirector.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEnvironment.h"

namespace {

// Two limit-break sequences under their addresses: a director whose show has the five
// streams the test binds, playing on unscaled time.
class SequenceTestTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(dir.path() / "settings/default");
        fs::create_directories(dir.path() / "files");
        std::string catalogue = R"({"assets": [)";
        // The name is used for the file, the template and the playable asset, so a test can tell
        // from the asset's name which sequence is playing.
        for (const char* name : {"LB_spear", "LB_sword"}) {
            std::ofstream(dir.path() / "files" / (std::string(name) + ".json"))
                << R"({"name": ")" << name << R"(", "components": [{"type": "PlayableDirector", "playOnAwake": false,
                   "timeUpdateMode": "UnscaledGameTime", "playableAsset": {"name": ")" << name << R"(", "duration": 3,
                   "outputs": [{"streamName": "VideoPlayer", "kind": "Activation"},
                               {"streamName": "AttackerModel", "kind": "Activation"},
                               {"streamName": "AttackerAnimation", "kind": "Animation"},
                               {"streamName": "TargetModel", "kind": "Activation"},
                               {"streamName": "TargetAnimation", "kind": "Animation"}]}}]})";
            // Puts a comma only between entries: the text ends in [ before the first one and in }
            // before the second.
            if (catalogue.back() == '}') catalogue += ",";
            using Quillmere::Core::AssetAddressPaths;
            // The address has to be composed from the same path helpers the application uses, or
            // the click would find nothing in the catalogue.
            catalogue += R"({"address": ")" + AssetAddressPaths::AssetRootPath() + "/" +
                         AssetAddressPaths::BattleDirectionLimitBreakAssetPath() + "/" + name +
                         R"(", "file": ")" + name + R"(.json"})";
        }
        // The unnamed stream closes with this statement, so the catalogue is complete before
        // Initialize reads it.
        std::ofstream(dir.path() / "settings/default/catalog.json") << catalogue << "]}";
        Platform::AssetSystem::Reset();
        Platform::AssetSystemSettings s;
        s.settingsRoot = dir.path() / "settings";
        s.assetRoot = dir.path() / "files";
        s.cacheFolder = dir.path() / "cache";
        std::string error;
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());

        auto stage = Platform::SceneObject::Create("SequenceTest");
        test = stage->AddComponent<SequenceTest>();
        test->video1 = Platform::SceneObject::Create("Video1")->AddComponent<Platform::VideoPlayer>();
        test->video2 = Platform::SceneObject::Create("Video2")->AddComponent<Platform::VideoPlayer>();
        test->attackerModel = Platform::SceneObject::Create("Attacker");
        // The animation streams are bound to an Animator, so each model needs one as well as its
        // object.
        test->attackerModel->AddComponent<Platform::Animator>();
        test->targetModel = Platform::SceneObject::Create("Target");
        test->targetModel->AddComponent<Platform::Animator>();
        Step(1);
    }
    void TearDown() override {
        test.reset();
        Platform::SceneManager::Reset();
        Platform::AssetSystem::Reset();
        LoopTest::TearDown();
    }
    static void Step(int frames) { Platform::Loop::Instance().Step(frames); }
    // Null until a sequence has arrived, which is what the waiting loops rely on. The search
    // includes inactive objects.
    std::shared_ptr<Platform::PlayableDirector> Director() const {
        return test->sequence ? test->sequence->GetComponentInChildren<Platform::PlayableDirector>(true) : nullptr;
    }
    VoranthTest::TempDir dir;
    std::shared_ptr<SequenceTest> test;
};

TEST_F(SequenceTestTest, ASequenceBindsItsStreamsPlacesTheModelsAndPlaysWhileGameTimeStands) {
    // Game time already stands still after the set-up's single frame, so whatever plays from here
    // on has to use unscaled time.
    EXPECT_EQ(Platform::Loop::Instance().timeScale(), 0.0f);
    test->OnClick();
    // Waits for the load, but at most 20 frames; if nothing comes, the assertion below ends the
    // test instead of the loop hanging.
    for (int i = 0; i < 20 && !Director(); ++i) Step(1);
    auto director = Director();
    ASSERT_TRUE(director);
    EXPECT_EQ(director->playableAsset->name, "LB_spear");
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(director->GetObjectBinding("VideoPlayer"), test->video1->object());
    EXPECT_EQ(director->GetObjectBinding("AttackerModel"), test->attackerModel);
    // Activation streams take the object itself, while animation streams take the Animator on it.
    EXPECT_EQ(director->GetGenericBinding("AttackerAnimation"), test->attackerModel->GetComponent<Platform::Animator>());
    EXPECT_EQ(director->GetGenericBinding("TargetAnimation"), test->targetModel->GetComponent<Platform::Animator>());
    EXPECT_EQ(test->attackerModel->transform().position(), glm::vec3(0.0f, 0.0f, -5.0f));
    EXPECT_EQ(test->targetModel->transform().position(), glm::vec3(0.0f, 0.0f, 5.0f));
    // The target at z = 5 looks along -z towards the attacker at z = -5. The tolerance allows for
    // rounding in the rotation.
    EXPECT_NEAR(test->targetModel->transform().forward().z, -1.0f, 1e-4f);  // turned to face the attacker
    Step(30);
    EXPECT_GT(director->time(), 0.3);  // its own clock runs

    // The other button replaces the sequence; the models are placed afresh.
    auto first = test->sequence;
    // Moved away on purpose, so that finding the attacker back at its place proves it was set
    // again.
    test->attackerModel->transform().setPosition({9.0f, 0.0f, 9.0f});
    test->OnClick2();
    // The first sequence's director can still be found at this point, so the loop also waits until
    // the sequence itself has changed.
    for (int i = 0; i < 20 && (!Director() || test->sequence == first); ++i) Step(1);
    ASSERT_TRUE(Director());
    EXPECT_EQ(Director()->playableAsset->name, "LB_sword");
    EXPECT_EQ(Director()->GetObjectBinding("VideoPlayer"), test->video2->object());
    EXPECT_EQ(test->attackerModel->transform().position(), glm::vec3(0.0f, 0.0f, -5.0f));
    // Gives the removal of the old sequence frames to take effect.
    Step(2);
    EXPECT_TRUE(first->destroyed());
}

TEST_F(SequenceTestTest, TwoQuickClicksShowOnlyTheLastSequence) {
    test->OnClick();
    // No frame runs between the clicks, so the first load is still under way and its result must
    // be dropped when it arrives.
    test->OnClick2();
    Step(20);
    size_t directors = 0;
    // Searches the whole scene and not just the current sequence, so a first sequence that was
    // left behind would be counted.
    for (const auto& root : Platform::SceneManager::Instance().AllRoots())
        directors += root->GetComponentsInChildren<Platform::PlayableDirector>(true).size();
    EXPECT_EQ(directors, 1u);
    ASSERT_TRUE(Director());
    EXPECT_EQ(Director()->playableAsset->name, "LB_sword");
}

}  // namespace
