#include "core/sound/SoundManager.h"

#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "core/sound/SoundConstants.h"

namespace {

using namespace SoundTest;

class SoundManagerTest : public SoundFixture {
protected:
    std::shared_ptr<SEData> CatalogSE(const std::string& name, int polyphony = 1) {
        auto data = MakeSE(name, 128, polyphony);
        loader->catalog["Assets/Sounds/SE/" + name] = data;
        return data;
    }
    std::shared_ptr<BGMData> CatalogBGM(const std::string& name) {
        auto data = MakeData<BGMData>(name);
        loader->catalog["Assets/Sounds/BGM/" + name] = data;
        return data;
    }
};

TEST_F(SoundManagerTest, InstanceIsTheLiveManager) {
    EXPECT_EQ(SoundManager::Instance(), manager.get());
    manager.reset();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(SoundManagerTest, PlaySEByNameLoadsOnceAndPlaysAlreadyLoadedEffectsAtOnce) {
    CatalogSE("se_sy_tap", 2);
    manager->PlaySE("se_sy_tap");
    manager->PlaySE("se_sy_tap");
    EXPECT_TRUE(manager->sePlayer()->IsLoading("se_sy_tap"));
    EXPECT_EQ(loader->requests.size(), 1u);
    Step(3);
    EXPECT_FALSE(manager->sePlayer()->IsLoading("se_sy_tap"));
    EXPECT_EQ(loader->requests.size(), 1u);
    EXPECT_EQ(manager->sePlayer()->playingSoundList().size(), 2u);
    // Loaded now: the next request plays within the call, cutting the oldest copy.
    auto oldest = manager->sePlayer()->playingSoundList().front();
    manager->PlaySE("se_sy_tap");
    EXPECT_TRUE(oldest->isStop());
    EXPECT_EQ(manager->sePlayer()->playingSoundList().size(), 2u);
    EXPECT_EQ(loader->requests.size(), 1u);
}

TEST_F(SoundManagerTest, PlayBGMByNameStopsEveryOtherMusic) {
    CatalogBGM("bgm_home_01");
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("old"));
    bgm->AddSoundData(MakeData<BGMData>("older"));
    auto old = bgm->Play("old");
    auto older = bgm->Play("older");
    older->Pause();
    manager->PlayBGM("bgm_home_01");
    Step(3);
    EXPECT_TRUE(old->isStop());
    EXPECT_TRUE(older->isStop());
    EXPECT_TRUE(bgm->IsPlaying("bgm_home_01"));
}

TEST_F(SoundManagerTest, PlayBGMWithDataFadesInBesideTheOthers) {
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("field"));
    auto field = bgm->Play("field");
    manager->PlayBGM(MakeData<BGMData>("title"));
    EXPECT_TRUE(field->isPlaying());
    EXPECT_TRUE(bgm->IsPlaying("title"));
    EXPECT_TRUE(bgm->playingSoundList().back()->Infading());
    Step(11);
    EXPECT_FALSE(bgm->playingSoundList().back()->Infading());
}

TEST_F(SoundManagerTest, LoadBGMCallsBackWithTheChannel) {
    CatalogBGM("bgm_town_01");
    std::shared_ptr<BGMPlayer> got;
    manager->LoadBGM("bgm_town_01", [&](const std::shared_ptr<BGMPlayer>& channel) { got = channel; });
    EXPECT_EQ(got, nullptr);
    Step(3);
    EXPECT_EQ(got, manager->bgmPlayer());
    EXPECT_TRUE(got->IsLoaded("bgm_town_01"));
    EXPECT_FALSE(got->IsPlaying("bgm_town_01"));
    manager->LoadBGM("", [&](const std::shared_ptr<BGMPlayer>&) { FAIL(); });
    manager->LoadBGM("bgm_town_01", nullptr);
}

TEST_F(SoundManagerTest, ALoadWithoutAUsableTemplateEndsWithoutCallingBack) {
    // No template under the name nor under "default": the load completes empty.
    int calls = 0;
    manager->LoadBGM("missing", [&](const std::shared_ptr<BGMPlayer>&) { ++calls; });
    Step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(manager->bgmPlayer()->IsLoading("missing"));
    EXPECT_EQ(loader->requests, (std::vector<std::string>{"Assets/Sounds/BGM/default"}));
    // A later request starts a new load.
    manager->LoadBGM("missing", nullptr);
    Step(2);
    EXPECT_EQ(loader->requests.size(), 2u);
}

TEST_F(SoundManagerTest, ANameFallingBackToTheDefaultTemplateRegistersTheDefaultClip) {
    CatalogBGM("default");
    manager->PlayBGM("bgm_unknown");
    Step(3);
    EXPECT_TRUE(manager->bgmPlayer()->IsLoaded("default"));
    EXPECT_TRUE(manager->bgmPlayer()->playingSoundList().empty());
}

TEST_F(SoundManagerTest, ATemplateGoesBackOnlyWhenItsLastSoundStops) {
    auto data = CatalogSE("se_sy_decide", 2);
    manager->PlaySE("se_sy_decide");
    Step(3);
    manager->PlaySE("se_sy_decide");
    auto se = manager->sePlayer();
    ASSERT_EQ(se->playingSoundList().size(), 2u);
    EXPECT_EQ(manager->AssetUsers(data), 2);
    auto first = se->playingSoundList()[0];
    auto second = se->playingSoundList()[1];
    first->Stop();
    EXPECT_TRUE(loader->released.empty());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(se->IsLoaded("se_sy_decide"));
    second->Pause();
    EXPECT_TRUE(loader->released.empty());
    second->Stop();
    EXPECT_EQ(loader->released, (std::vector<std::shared_ptr<SoundData>>{data}));
    EXPECT_FALSE(se->IsLoaded("se_sy_decide"));
    // Loaded again on the next request.
    manager->PlaySE("se_sy_decide");
    Step(3);
    EXPECT_TRUE(se->IsPlaying("se_sy_decide"));
}

TEST_F(SoundManagerTest, CuttingACopyOfTheSameEffectKeepsItsTemplate) {
    auto data = CatalogSE("se_sy_page", 1);
    manager->PlaySE("se_sy_page");
    Step(3);
    manager->PlaySE("se_sy_page");
    EXPECT_TRUE(loader->released.empty());
    EXPECT_TRUE(manager->sePlayer()->IsPlaying("se_sy_page"));
    EXPECT_EQ(data->audioClip()->loadState(), Platform::AudioDataLoadState::Loaded);
    EXPECT_EQ(manager->AssetUsers(data), 1);
}

TEST_F(SoundManagerTest, ReleasingDataTheLoaderDoesNotHoldChangesNothing) {
    auto held = MakeSE("screen_owned");
    manager->PlaySE(held);
    manager->StopSE();
    EXPECT_TRUE(loader->released.empty());
    manager->ReleaseAsset(nullptr);
}

TEST_F(SoundManagerTest, PlaySEWithCallbackWaitsUntilNoCopyPlays) {
    struct Case {
        const char* what;
        bool firstNote;
        int extraCopies;
        int expectedStep;  // fixed steps until the callback
    };
    for (const Case& c : {Case{"dropped", true, 1, 1}, Case{"alone", false, 0, 10}}) {
        StopAllChannels();
        auto data = std::make_shared<SEData>(std::string("end_") + c.what, Clip(std::string("end_") + c.what, 9600));
        data->setFirstNotePriority(c.firstNote);
        data->setPolyphony(1);
        if (c.extraCopies) {
            manager->PlaySE(data);
            Step(9);
        }
        int step = 0;
        int calledAt = -1;
        manager->PlaySE(data, [&] { calledAt = step; });
        for (step = 1; step <= 30 && calledAt < 0; ++step) Step();
        if (c.firstNote)
            EXPECT_EQ(calledAt, c.expectedStep) << c.what;
        else
            EXPECT_GE(calledAt, c.expectedStep) << c.what;  // 0.2 s of sound, then the first check
        EXPECT_FALSE(manager->sePlayer()->IsPlaying(data->name())) << c.what;
    }
}

TEST_F(SoundManagerTest, StopLeavesVoicesAlone) {
    manager->PlayBGM(MakeData<BGMData>("music"));
    manager->PlaySE(MakeSE("fx"));
    manager->PlayVoice(MakeData<VoiceData>("line"), 0.0f);
    manager->Stop();
    EXPECT_TRUE(manager->bgmPlayer()->playingSoundList().empty());
    EXPECT_TRUE(manager->sePlayer()->playingSoundList().empty());
    EXPECT_TRUE(manager->voicePlayer()->IsPlaying("line"));
    manager->StopVoice();
    EXPECT_FALSE(manager->voicePlayer()->IsPlaying("line"));
}

TEST_F(SoundManagerTest, TheVoiceWhoseTemplateArrivesLastPlays) {
    loader->catalog["Assets/Sounds/Voice/a_summon"] = MakeData<VoiceData>("a_summon");
    loader->catalog["Assets/Sounds/Voice/b_summon"] = MakeData<VoiceData>("b_summon");
    manager->PlayVoice(MakeData<VoiceData>("speaking"), 0.0f);
    loader->holdBack = true;
    manager->PlayVoice("Assets/Sounds/Voice/b_summon", 0.5f);
    manager->PlayVoice("Assets/Sounds/Voice/a_summon", 0.0f);
    // Arrivals in reverse order of the requests.
    ASSERT_EQ(loader->held.size(), 2u);
    auto b = std::move(loader->held[0]);
    auto a = std::move(loader->held[1]);
    loader->held.clear();
    a();
    b();
    auto voices = manager->voicePlayer();
    EXPECT_FALSE(voices->IsPlaying("speaking"));
    EXPECT_FALSE(voices->IsPlaying("a_summon"));
    EXPECT_TRUE(voices->IsPlaying("b_summon"));
    EXPECT_TRUE(voices->playingSoundList().front()->Infading());
    // An address that loads nothing only stops the voices.
    manager->PlayVoice("Assets/Sounds/Voice/none", 0.0f);
    loader->Deliver();
    EXPECT_TRUE(voices->playingSoundList().empty());
}

TEST_F(SoundManagerTest, MixerGroupsAreFoundByTarget) {
    EXPECT_EQ(manager->GetAudioMixerGroup("Voice")->name(), "Voice");
    EXPECT_EQ(manager->GetAudioMixerGroup("Jingle"), nullptr);
    EXPECT_EQ(MakeData<BGMData>("m")->audioMixerGroup()->name(), "BGM");
    EXPECT_EQ(MakeData<VoiceData>("v")->audioMixerGroup()->name(), "Voice");
    EXPECT_EQ(std::make_shared<SoundData>("plain")->audioMixerGroup(), nullptr);
}

TEST(SoundConstantsTest, GetRandomPicksAnElement) {
    EXPECT_EQ(SoundConstants::GetRandom({"only"}), "only");
    EXPECT_EQ(SoundConstants::GetRandom({}), "");
    std::vector<std::string> values = {"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(SoundConstants::GetRandom(values));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_STREQ(SoundConstants::VO_FIELDRAN_03, "fieldran_03");
    EXPECT_STREQ(SoundConstants::VO_COMPLETE, "complete");
}

}  // namespace
