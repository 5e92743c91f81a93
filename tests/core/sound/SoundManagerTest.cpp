/*
 * Drives the sound manager through its public calls and checks the results in its channels and in
 * the asset system's counters. Most cases request a sound by name or address, step the loop a few
 * frames so that the load can finish, and then look at what plays. Reference counts and clip load
 * states show whether a template is held exactly as long as a sound uses it. Other cases pass data
 * made in the test, which skips the load and lets the sound start within the call.
 */
#include "core/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <set>

#include "SoundFixture.h"
#include "core/sound/SoundConstants.h"

namespace {

using namespace SoundTest;
using Platform::AssetSystem;

class SoundManagerTest : public SoundFixture {
protected:
    // These give full addresses for asking the asset system about reference counts. The manager's
    // own effect and music calls take the short name, its voice calls the full address.
    static std::string SE(const std::string& name) { return SoundTemplateCatalog::Address("SE", name); }
    static std::string BGM(const std::string& name) { return SoundTemplateCatalog::Address("BGM", name); }
};

TEST_F(SoundManagerTest, InstanceIsTheLiveManager) {
    EXPECT_EQ(SoundManager::Instance(), manager.get());
    // The fixture still holds a shared pointer to the manager, so the null instance below comes
    // from the destruction and not from the last reference going away.
    Platform::DestroyImmediate(managerObject);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    // Cleared so that TearDown does not destroy the same object a second time.
    managerObject.reset();
}

TEST_F(SoundManagerTest, ChannelsAreFoundAmongDescendantsInactiveOnesIncluded) {
    auto se = manager->sePlayer();
    ASSERT_NE(se, nullptr);
    EXPECT_EQ(se->name(), "SE");
    // The complete fixture object is replaced by one that has a voice channel and nothing else,
    // two levels down.
    Platform::DestroyImmediate(managerObject);
    managerObject = Platform::SceneObject::Create("Sound");
    auto nested = Platform::SceneObject::Create("Channels", managerObject);
    // Deactivating the parent makes the voice channel inactive in the hierarchy too, so a search
    // limited to active objects would miss it.
    nested->SetActive(false);
    auto voices = Platform::SceneObject::Create("Voice", nested)->AddComponent<VoicePlayer>();
    manager = managerObject->AddComponent<SoundManager>();
    EXPECT_EQ(manager->voicePlayer(), voices);
    // Asked twice, so that the answer is checked both on the first lookup and on a repeated one.
    EXPECT_EQ(manager->voicePlayer(), voices);
    // Without the other channels every operation on them does nothing.
    EXPECT_EQ(manager->bgmPlayer(), nullptr);
    manager->PlayBGM("bgm_home_01");
    manager->PlaySE(MakeSE("fx"));
    manager->PlaySE(MakeSE("fx2"), [] {});
    manager->Stop();
    Step(3);
}

TEST_F(SoundManagerTest, PlaySEByNameLoadsOnceAndPlaysAlreadyLoadedEffectsAtOnce) {
    // The request count runs on across the process, so the test compares differences and not
    // absolute numbers.
    const int before = AssetSystem::Instance().loadRequests();
    manager->PlaySE("se_sy_tap");
    // The second request arrives while the first is still loading. It must share that load but not
    // be lost: one load request is counted, yet two sounds play, which polyphony 2 allows.
    manager->PlaySE("se_sy_tap");
    EXPECT_TRUE(manager->sePlayer()->IsLoading("se_sy_tap"));
    Step(3);
    EXPECT_FALSE(manager->sePlayer()->IsLoading("se_sy_tap"));
    EXPECT_EQ(AssetSystem::Instance().loadRequests(), before + 1);
    EXPECT_EQ(manager->sePlayer()->playingSoundList().size(), 2u);
    // Loaded now: the next request plays within the call, cutting the oldest copy.
    auto oldest = manager->sePlayer()->playingSoundList().front();
    // A third copy exceeds polyphony 2, so the front of the list, the oldest sound, is stopped and
    // the count stays at two.
    manager->PlaySE("se_sy_tap");
    EXPECT_TRUE(oldest->isStop());
    EXPECT_EQ(manager->sePlayer()->playingSoundList().size(), 2u);
    EXPECT_EQ(AssetSystem::Instance().loadRequests(), before + 1);
}

TEST_F(SoundManagerTest, PlayBGMByNameStopsEveryOtherMusic) {
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("old"));
    bgm->AddSoundData(MakeData<BGMData>("older"));
    auto old = bgm->Play("old");
    auto older = bgm->Play("older");
    // One track is left playing and one paused, because starting a new track by name has to stop
    // both kinds.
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
    // New sounds are added at the end of the list, so back() is the title track.
    EXPECT_TRUE(bgm->playingSoundList().back()->Infading());
    // Eleven steps are 0.22 s, by which time the fade-in must be over.
    Step(11);
    EXPECT_FALSE(bgm->playingSoundList().back()->Infading());
}

TEST_F(SoundManagerTest, LoadBGMCallsBackWithTheChannel) {
    std::shared_ptr<BGMPlayer> got;
    manager->LoadBGM("bgm_town_01", [&](const std::shared_ptr<BGMPlayer>& channel) { got = channel; });
    // Still null here, because a first load needs at least one step to finish.
    EXPECT_EQ(got, nullptr);
    Step(3);
    EXPECT_EQ(got, manager->bgmPlayer());
    EXPECT_TRUE(got->IsLoaded("bgm_town_01"));
    // Loading registers the music without starting it.
    EXPECT_FALSE(got->IsPlaying("bgm_town_01"));
    // Already loaded: the callback runs before the call returns.
    got = nullptr;
    manager->LoadBGM("bgm_town_01", [&](const std::shared_ptr<BGMPlayer>& channel) { got = channel; });
    EXPECT_EQ(got, manager->bgmPlayer());
    // An empty name runs no callback within the call, and a null callback is accepted even for
    // music that is already loaded.
    manager->LoadBGM("", [&](const std::shared_ptr<BGMPlayer>&) { FAIL(); });
    manager->LoadBGM("bgm_town_01", nullptr);
}

TEST_F(SoundManagerTest, ALoadWithoutAUsableTemplateEndsWithoutCallingBack) {
    struct Case {
        const char* name;  // the effect folder has no "default" template
    };
    for (const Case& c : {Case{"se_missing"}, Case{"se_no_data"}}) {
        int calls = 0;
        manager->LoadSE(c.name);
        // A music load runs beside the failing effect load, to show that the failure does not hold
        // it up. In the first pass the callback comes from a real load; in the second the music is
        // already registered, so it runs at once.
        manager->LoadBGM("bgm_home_01", [&](const std::shared_ptr<BGMPlayer>&) { ++calls; });
        Step(5);
        EXPECT_FALSE(manager->sePlayer()->IsLoading(c.name)) << c.name;
        EXPECT_FALSE(manager->sePlayer()->IsLoaded(c.name)) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
    }
    // The routine has ended: no load is polling any more, and a later request goes ahead.
    int calls = 0;
    manager->LoadBGM("bgm_unplayed", [&](const std::shared_ptr<BGMPlayer>&) { ++calls; });
    Step(3);
    EXPECT_EQ(calls, 1);  // falls back to the default template
    // Asking again for the missing effect must not be blocked by the earlier failure, and still
    // ends with nothing playing.
    manager->PlaySE("se_missing");
    Step(3);
    EXPECT_TRUE(manager->sePlayer()->playingSoundList().empty());
}

TEST_F(SoundManagerTest, LoadsEndWithTheManagersActivity) {
    int calls = 0;
    manager->LoadBGM("bgm_town_01", [&](const std::shared_ptr<BGMPlayer>&) { ++calls; });
    // Deactivating the object ends the waiting routine, so its callback is dropped, while the
    // asset fetch goes on to its end.
    managerObject->SetActive(false);
    Step(3);
    EXPECT_EQ(calls, 0);
    // The fetch itself completed and no longer blocks a later request.
    EXPECT_FALSE(manager->bgmPlayer()->IsLoading("bgm_town_01"));
    managerObject->SetActive(true);
    manager->LoadBGM("bgm_town_01", [&](const std::shared_ptr<BGMPlayer>&) { ++calls; });
    Step(3);
    // A count of one also shows that the first request's callback was not merely delayed until
    // reactivation; that would have made two.
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, ANameFallingBackToTheDefaultTemplateRegistersTheDefaultClip) {
    // The default template's data is registered under its clip's name, "default". The requested
    // name therefore stays unknown to the channel, and nothing starts.
    manager->PlayBGM("bgm_unknown");
    Step(3);
    EXPECT_TRUE(manager->bgmPlayer()->IsLoaded("default"));
    EXPECT_TRUE(manager->bgmPlayer()->playingSoundList().empty());
}

TEST_F(SoundManagerTest, ATemplateGoesBackOnlyWhenItsLastSoundStops) {
    manager->PlaySE("se_sy_decide");
    Step(3);
    manager->PlaySE("se_sy_decide");
    auto se = manager->sePlayer();
    ASSERT_EQ(se->playingSoundList().size(), 2u);
    auto first = se->playingSoundList()[0];
    auto second = se->playingSoundList()[1];
    auto data = first->data();
    // Two sounds share the data, but the asset system holds just one reference for it. The manager
    // counts the users and gives the reference back when that count reaches zero.
    EXPECT_EQ(manager->AssetUsers(data), 2);
    first->Stop();
    EXPECT_EQ(AssetSystem::Instance().RefCount(SE("se_sy_decide")), 1);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(se->IsLoaded("se_sy_decide"));
    // A paused sound still counts as a user, since it may be resumed and needs its clip.
    second->Pause();
    EXPECT_EQ(AssetSystem::Instance().RefCount(SE("se_sy_decide")), 1);
    second->Stop();
    EXPECT_EQ(AssetSystem::Instance().RefCount(SE("se_sy_decide")), 0);
    // The registration goes together with the template, so the next request has to load it again.
    EXPECT_FALSE(se->IsLoaded("se_sy_decide"));
    // Loaded again on the next request.
    const int before = AssetSystem::Instance().loadRequests();
    manager->PlaySE("se_sy_decide");
    Step(3);
    EXPECT_EQ(AssetSystem::Instance().loadRequests(), before + 1);
    EXPECT_TRUE(se->IsPlaying("se_sy_decide"));
}

TEST_F(SoundManagerTest, CuttingACopyOfTheSameEffectKeepsItsTemplate) {
    manager->PlaySE("se_sy_page");
    Step(3);
    // With polyphony 1 the new copy stops the old one, the template's sole user until then. If the
    // count reached zero in between, the clip would be unloaded under the copy that is just
    // starting.
    manager->PlaySE("se_sy_page");
    auto se = manager->sePlayer();
    ASSERT_EQ(se->playingSoundList().size(), 1u);
    auto data = se->playingSoundList().front()->data();
    EXPECT_EQ(AssetSystem::Instance().RefCount(SE("se_sy_page")), 1);
    EXPECT_EQ(data->audioClip()->loadState(), Platform::AudioDataLoadState::Loaded);
    EXPECT_EQ(manager->AssetUsers(data), 1);
}

TEST_F(SoundManagerTest, ReleasingDataTheLoaderDoesNotHoldChangesNothing) {
    // Made by the test and not loaded by the manager, so there is no template to give back. When
    // its last sound stops, the clip must stay loaded for its owner.
    auto held = MakeSE("screen_owned");
    manager->PlaySE(held);
    manager->StopSE();
    EXPECT_EQ(held->audioClip()->loadState(), Platform::AudioDataLoadState::Loaded);
    // Both null and data that the manager did not load are accepted and ignored.
    manager->ReleaseAsset(nullptr);
    manager->ReleaseAsset(held);
}

TEST_F(SoundManagerTest, PlaySEWithCallbackWaitsUntilNoCopyPlays) {
    struct Case {
        const char* what;
        bool channelBusy;  // sixteen effects of a larger priority value hold every source
        bool copyPlaying;
        int earliest;  // fixed steps after the call
        int latest;
    };
    // 9600 samples are 0.2 s, ten steps.
    for (const Case& c : {Case{"dropped", true, false, 1, 1}, Case{"alone", false, false, 10, 11},
                          Case{"cuts the copy", false, true, 10, 11}, Case{"beside the copy", false, true, 10, 11}}) {
        StopAllChannels();
        // Each case needs its own name, because a channel keeps the first data registered under a
        // name.
        auto name = std::string("end ") + c.what;
        auto data = Attach<SEData>(name, Clip(name, 9600));
        if (std::string(c.what) == "beside the copy") data->setPolyphony(2);
        if (c.channelBusy)
            for (int i = 0; i < 16; ++i) manager->PlaySE(MakeSE(name + std::to_string(i), 200));
        if (c.copyPlaying) {
            manager->PlaySE(data);
            // The earlier copy now has five steps left. Where both play side by side it ends at
            // step 5, so the lower bound of 10 shows that the callback waits for the later one.
            Step(5);
        }
        // The callback reads this variable by reference. It is still 0 during the call itself, so
        // a callback that ran inside PlaySE would fail the lower bound of 1, as would one that
        // never ran and left -1.
        int step = 0;
        int calledAt = -1;
        int calls = 0;
        manager->PlaySE(data, [&] {
            calledAt = step;
            ++calls;
        });
        // Stepping on to 30, well past the end, would also reveal a second callback.
        for (step = 1; step <= 30; ++step) Step();
        EXPECT_GE(calledAt, c.earliest) << c.what;
        EXPECT_LE(calledAt, c.latest) << c.what;
        EXPECT_EQ(calls, 1) << c.what;
    }
}

TEST_F(SoundManagerTest, StopLeavesVoicesAlone) {
    manager->PlayBGM(MakeData<BGMData>("music"));
    manager->PlaySE(MakeSE("fx"));
    // The second argument is the fade-in time in seconds; zero starts the voice at once.
    manager->PlayVoice(MakeData<VoiceData>("line"), 0.0f);
    manager->Stop();
    EXPECT_TRUE(manager->bgmPlayer()->playingSoundList().empty());
    EXPECT_TRUE(manager->sePlayer()->playingSoundList().empty());
    EXPECT_TRUE(manager->voicePlayer()->IsPlaying("line"));
    manager->StopVoice();
    EXPECT_FALSE(manager->voicePlayer()->IsPlaying("line"));
}

TEST_F(SoundManagerTest, EachVoiceArrivalStopsTheVoicesSoTheLastArrivalPlays) {
    auto voices = manager->voicePlayer();
    manager->PlayVoice(MakeData<VoiceData>("speaking"), 0.0f);
    manager->PlayVoice(SoundTemplateCatalog::Address("Voice", "b_summon"), 0.5f);
    manager->PlayVoice(SoundTemplateCatalog::Address("Voice", "a_summon"), 0.0f);
    // The old voice is still heard right after both requests, because the stop happens when a
    // voice arrives and not when it is requested.
    EXPECT_TRUE(voices->IsPlaying("speaking"));
    // Both loads arrive within these steps in the order requested: b stops "speaking" and starts,
    // then a stops b.
    Step(2);
    EXPECT_FALSE(voices->IsPlaying("speaking"));
    EXPECT_FALSE(voices->IsPlaying("b_summon"));
    EXPECT_TRUE(voices->IsPlaying("a_summon"));
    // b's template went back when b was stopped.
    EXPECT_EQ(AssetSystem::Instance().RefCount(SoundTemplateCatalog::Address("Voice", "b_summon")), 0);

    manager->PlayVoice(SoundTemplateCatalog::Address("Voice", "b_summon"), 0.5f);
    Step(2);
    EXPECT_TRUE(voices->IsPlaying("b_summon"));
    // A fade of 0.5 s takes 25 steps, so after two steps it is still running.
    EXPECT_TRUE(voices->playingSoundList().front()->Infading());
    // An address that loads nothing only stops the voices.
    manager->PlayVoice(SoundTemplateCatalog::Address("Voice", "none"), 0.0f);
    Step(2);
    EXPECT_TRUE(voices->playingSoundList().empty());
}

TEST_F(SoundManagerTest, AskingAgainForAPlayingTrackOrVoiceKeepsItSounding) {
    const std::string track = "bgm_home_01";
    manager->PlayBGM(track);
    Step(3);
    auto bgm = manager->bgmPlayer();
    ASSERT_TRUE(bgm->IsPlaying(track));
    // The repeated request stops other music, but must not stop this track, since that would give
    // its template back and unload the clip it is playing.
    manager->PlayBGM(track);
    Step(3);
    EXPECT_TRUE(bgm->IsPlaying(track)) << "the music went silent";
    EXPECT_TRUE(bgm->IsLoaded(track));
    // The second request must not leave an extra reference behind, or the count could not return
    // to zero at the end of the test.
    EXPECT_EQ(AssetSystem::Instance().RefCount(BGM(track)), 1);
    auto playing = bgm->playingSoundList().front();
    // The clip is checked as well as the list, since a sound could still be listed as playing
    // after its clip was unloaded.
    EXPECT_EQ(playing->source()->clip()->loadState(), Platform::AudioDataLoadState::Loaded);

    const auto voice = SoundTemplateCatalog::Address("Voice", "a_summon");
    auto voices = manager->voicePlayer();
    manager->PlayVoice(voice, 0.0f);
    Step(2);
    ASSERT_TRUE(voices->IsPlaying("a_summon"));
    // Every arriving voice stops the voices, so the same one asked for again is the hard case: one
    // copy must go on with its clip loaded and a single reference held.
    manager->PlayVoice(voice, 0.0f);
    Step(2);
    EXPECT_TRUE(voices->IsPlaying("a_summon")) << "the voice went silent";
    EXPECT_EQ(voices->playingSoundList().size(), 1u);
    EXPECT_EQ(voices->playingSoundList().front()->source()->clip()->loadState(), Platform::AudioDataLoadState::Loaded);
    EXPECT_EQ(AssetSystem::Instance().RefCount(voice), 1);
    // Once the last one stops, the template goes back.
    manager->StopVoice();
    manager->StopBGM();
    EXPECT_EQ(AssetSystem::Instance().RefCount(voice), 0);
    EXPECT_EQ(AssetSystem::Instance().RefCount(BGM(track)), 0);
}

TEST_F(SoundManagerTest, MixerGroupsAreFoundByTarget) {
    EXPECT_EQ(manager->GetAudioMixerGroup("Voice")->name(), "Voice");
    // The default mixer has no group of this name; jingles are sent to the "SE" group.
    EXPECT_EQ(manager->GetAudioMixerGroup("Jingle"), nullptr);
    EXPECT_EQ(MakeData<BGMData>("m")->audioMixerGroup()->name(), "BGM");
    EXPECT_EQ(MakeData<VoiceData>("v")->audioMixerGroup()->name(), "Voice");
    EXPECT_EQ(Attach<SoundData>("plain", nullptr)->audioMixerGroup(), nullptr);
}

TEST(SoundConstantsTest, GetRandomPicksAnElement) {
    EXPECT_EQ(SoundConstants::GetRandom({"only"}), "only");
    // An empty list gives an empty string, so callers may pass one without checking.
    EXPECT_EQ(SoundConstants::GetRandom({}), "");
    std::vector<std::string> values = {"a", "b", "c"};
    std::set<std::string> seen;
    // If the picks are even, the chance that 200 draws miss one of three values is about 3 *
    // (2/3)^200, far below one in 10^30, so the random test does not fail by chance in practice.
    for (int i = 0; i < 200; ++i) seen.insert(SoundConstants::GetRandom(values));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_STREQ(SoundConstants::VO_FIELDRAN_03, "fieldran_03");
    EXPECT_STREQ(SoundConstants::VO_COMPLETE, "complete");
}

}  // namespace
