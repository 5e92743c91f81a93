#include "core/sound/SoundData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "SoundFixture.h"
#include "core/sound/JingleData.h"
#include "core/sound/SEContainer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundConstants.h"
#include "core/sound/VoiceContainer.h"

namespace {

using namespace SoundTest;

TEST(SoundDataTest, KindsRouteToTheirGroupsAndStartWithTheirAuthoredValues) {
    struct Case {
        std::shared_ptr<SoundData> data;
        const char* group;
        bool loop;
    };
    const Case cases[] = {
        {std::make_shared<BGMData>(nullptr, "b"), "BGM", true},
        {std::make_shared<SEData>(nullptr, "s"), "SE", false},
        {std::make_shared<JingleData>(nullptr, "j"), "SE", false},
        {std::make_shared<VoiceData>(nullptr, "v"), "Voice", false},
        {std::make_shared<SoundData>(nullptr, "d"), "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.data->AudioMixerGroupTarget(), c.group) << c.data->name();
        EXPECT_EQ(c.data->loop(), c.loop) << c.data->name();
        EXPECT_FLOAT_EQ(c.data->originalVolume(), 1.0f);
        EXPECT_FALSE(c.data->hasAudioName());
        EXPECT_EQ(c.data->audioName(), "");
    }
    SEData se;
    EXPECT_EQ(se.priority(), 128);
    EXPECT_EQ(se.polyphony(), 1);
    EXPECT_FALSE(se.firstNotePriority());
    se.setPolyphony(0);
    EXPECT_EQ(se.polyphony(), 1);
}

TEST(SoundDataTest, LoopPointsReadMinusOneUnlessTheDataLoops) {
    SEData effect;
    effect.SetLoopPoints(100, 200);
    EXPECT_EQ(effect.loopStartSamplePoint(), -1);
    EXPECT_EQ(effect.loopEndSamplePoint(), -1);
    effect.setLoop(true);
    EXPECT_EQ(effect.loopStartSamplePoint(), 100);
    EXPECT_EQ(effect.loopEndSamplePoint(), 200);
    BGMData music;
    music.setLoop(false);
    music.SetLoopPoints(100, 200);
    EXPECT_TRUE(music.loop());
    EXPECT_EQ(music.loopStartSamplePoint(), 100);
}

class SoundContainerTest : public SoundFixture {};

TEST_F(SoundContainerTest, SEContainerPlaysTheFirstMatchAndRegistersOnlyOnce) {
    auto silent = Attach<SEData>("hit", nullptr);
    auto first = MakeSE("hit");
    auto second = Attach<SEData>("hit", first->audioClip());
    auto container = Platform::SceneObject::Create("effects")->AddComponent<SEContainer>(
        std::vector<std::shared_ptr<SEData>>{nullptr, silent, first, second});
    container->Play("hit");
    auto se = manager->sePlayer();
    ASSERT_EQ(se->playingSoundList().size(), 1u);
    auto played = se->playingSoundList().front();
    EXPECT_EQ(played->data(), first);
    container->Play("hit");
    ASSERT_EQ(se->playingSoundList().size(), 1u);
    EXPECT_NE(se->playingSoundList().front(), played);
    EXPECT_EQ(se->playingSoundList().front()->data(), first);
    container->Play("none");
    container->Play(std::shared_ptr<SEData>());
    EXPECT_EQ(se->playingSoundList().size(), 1u);
}

TEST_F(SoundContainerTest, VoiceContainerJoinsTheAssetNameAndSuffix) {
    auto container = Platform::SceneObject::Create("unit01")->AddComponent<VoiceContainer>();
    container->voiceDatum = {Attach<VoiceData>("unit01_summon", nullptr), MakeData<VoiceData>("unit01_summon"),
                             MakeData<VoiceData>("unit01_levelup")};
    container->Play("unit01", SoundConstants::VO_LEVELUP);
    auto voices = manager->voicePlayer();
    EXPECT_TRUE(voices->IsPlaying("unit01_levelup"));
    container->Play("unit01", SoundConstants::VO_SUMMON);
    EXPECT_TRUE(voices->IsPlaying("unit01_summon"));
    EXPECT_EQ(voices->playingSoundList().back()->data(), container->voiceDatum[1]);
}

TEST_F(SoundContainerTest, SystemContainerComesFromTheManager) {
    EXPECT_EQ(SoundConstants::SystemSEContainer(), nullptr);
    auto container = Platform::SceneObject::Create("system")->AddComponent<SEContainer>();
    manager->setSystemSEContainer(container);
    EXPECT_EQ(SoundConstants::SystemSEContainer(), container);
}

class SESoundAssetsTest : public SoundFixture {
protected:
    void TearDown() override {
        SESoundAssets::ResetInstance();
        SoundFixture::TearDown();
    }
};

TEST_F(SESoundAssetsTest, PlayMethodsPlayTheirFieldOnTheEffectChannel) {
    auto assets = Platform::SceneObject::Create("SESoundAssets")->AddComponent<SESoundAssets>();
    EXPECT_EQ(SESoundAssets::Instance(), assets.get());
    // An empty field plays nothing.
    assets->PlaySEDecide();
    EXPECT_TRUE(manager->sePlayer()->playingSoundList().empty());

    struct Case {
        const char* field;
        void (SESoundAssets::*play)();
    };
    const Case cases[] = {
        {"se_decide", &SESoundAssets::PlaySEDecide},
        {"se_summon_appear_result", &SESoundAssets::PlaySESummonResult},
        {"se_battle_ogiff_02", &SESoundAssets::PlaySEOgiFF02},
        {"se_equipoff", &SESoundAssets::PlaySEEquipOff},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(assets->Assign(c.field, MakeSE(std::string("clip_") + c.field)));
        ((*assets).*c.play)();
        EXPECT_TRUE(manager->sePlayer()->IsPlaying(std::string("clip_") + c.field)) << c.field;
    }
    EXPECT_FALSE(assets->Assign("se_unknown", MakeSE("x")));
    Platform::DestroyImmediate(assets->object());
    EXPECT_EQ(SESoundAssets::Instance(), nullptr);
}

TEST_F(SESoundAssetsTest, EveryFieldOfTheTableIsAssignedByNameAndPlayedByItsMethod) {
    auto assets = Platform::SceneObject::Create("SESoundAssets")->AddComponent<SESoundAssets>();
    const auto& fields = SESoundAssets::Fields();
    EXPECT_EQ(fields.size(), 43u);
    std::set<std::string_view> names;
    for (const auto& field : fields) {
        SCOPED_TRACE(std::string(field.name));
        EXPECT_TRUE(names.insert(field.name).second) << "named twice";
        EXPECT_EQ(field.name.substr(0, 3), "se_");
        const std::string clip = "clip_" + std::string(field.name);
        ASSERT_TRUE(assets->Assign(field.name, MakeSE(clip)));
        ((*assets).*field.play)();
        EXPECT_TRUE(manager->sePlayer()->IsPlaying(clip));
        StopAllChannels();
    }
    // The names the scenes are authored with, first and last.
    EXPECT_EQ(fields.front().name, "se_decide");
    EXPECT_EQ(fields.back().name, "se_equipoff");
}

TEST_F(SESoundAssetsTest, TwoDecidesInOneFrameFollowThePolyphony) {
    struct Case {
        int polyphony;
        bool firstNote;
        size_t playing;
        bool firstSurvives;
    };
    for (const Case& c : {Case{2, false, 2, true}, Case{1, false, 1, false}, Case{1, true, 1, true}}) {
        StopAllChannels();
        auto assets = Platform::SceneObject::Create("SESoundAssets")->AddComponent<SESoundAssets>();
        auto name = "decide" + std::to_string(c.polyphony) + (c.firstNote ? "f" : "");
        assets->Assign("se_decide", MakeSE(name, 128, c.polyphony, c.firstNote));
        assets->PlaySEDecide();
        auto first = manager->sePlayer()->playingSoundList().front();
        assets->PlaySEDecide();
        EXPECT_EQ(manager->sePlayer()->playingSoundList().size(), c.playing) << name;
        EXPECT_EQ(first->isPlaying(), c.firstSurvives) << name;
    }
}

}  // namespace
