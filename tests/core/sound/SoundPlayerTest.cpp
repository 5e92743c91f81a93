/*
 * Tests the channels directly, below the manager: source pools, registration, pausing, loop
 * points, fades and disposal. Most cases register data with a channel, play it by name, and then
 * check both the returned sound and the audio source beneath it. The fixture supplies the
 * channels, and one step of its loop is 0.02 s.
 */
#include "core/sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "core/sound/JingleData.h"

namespace {

using namespace SoundTest;

class SoundPlayerTest : public SoundFixture {};

TEST_F(SoundPlayerTest, PoolsHaveTheirFixedSizes) {
    // A pool's size caps how many sounds the channel can play at once. Later tests build on these
    // numbers, such as the fifth music track that has to take over a source.
    EXPECT_EQ(manager->bgmPlayer()->audioSourceList().size(), 4u);
    EXPECT_EQ(manager->sePlayer()->audioSourceList().size(), 16u);
    EXPECT_EQ(manager->voicePlayer()->audioSourceList().size(), 16u);
    EXPECT_EQ(manager->jinglePlayer()->audioSourceList().size(), 1u);
    for (const auto& source : manager->sePlayer()->audioSourceList()) EXPECT_FALSE(source->playOnAwake());
}

TEST_F(SoundPlayerTest, RegistrationKeepsTheFirstDataAndDropsStaleEntries) {
    auto se = manager->sePlayer();
    auto first = MakeSE("hit", 10);
    // The object has another name but shares the clip, and the channel registers by clip name, so
    // this data competes for the entry "hit".
    auto second = Attach<SEData>("hit copy", first->audioClip());
    se->AddSoundData(first);
    se->AddSoundData(second);
    auto sound = se->Play("hit");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->data(), first);

    // The template was given back and its clip unloaded: the entry goes at the next check.
    se->StopAll();
    first->audioClip()->UnloadAudioData();
    // This call finds the clip unloaded and removes the entry. Loading the clip again below
    // therefore does not bring the entry back; the data has to be registered anew.
    EXPECT_EQ(se->Play("hit"), nullptr);
    EXPECT_FALSE(se->IsLoaded("hit"));
    first->audioClip()->LoadAudioData();
    EXPECT_FALSE(se->IsLoaded("hit"));
    se->AddSoundData(second);
    ASSERT_TRUE(se->IsLoaded("hit"));
    // The first data no longer holds the name, so the second is accepted this time.
    EXPECT_EQ(se->Play("hit")->data(), second);
}

TEST_F(SoundPlayerTest, UsableClipsAreLoadedOrStreaming) {
    struct Case {
        Platform::AudioClipLoadType type;
        Platform::AudioDataLoadState state;
        bool loaded;
    };
    using T = Platform::AudioClipLoadType;
    using S = Platform::AudioDataLoadState;
    // A streaming clip counts as usable even while unloaded, as it is read during playback; the
    // other load types must have reached Loaded.
    const Case cases[] = {
        {T::DecompressOnLoad, S::Loaded, true},    {T::CompressedInMemory, S::Loading, false},
        {T::DecompressOnLoad, S::Unloaded, false}, {T::Streaming, S::Unloaded, true},
        {T::DecompressOnLoad, S::Failed, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        std::string name = "clip" + std::to_string(i++);
        auto data = Attach<SEData>(name, Platform::AudioClip::Create(name, 1000, 48000, c.type, c.state));
        manager->sePlayer()->AddSoundData(data);
        EXPECT_EQ(manager->sePlayer()->IsLoaded(name), c.loaded) << name;
    }
    // Data without a clip may be handed to the channel, but does not count as loaded.
    auto noClip = Attach<SEData>("silent", nullptr);
    manager->sePlayer()->AddSoundData(noClip);
    EXPECT_FALSE(manager->sePlayer()->IsLoaded("silent"));
    EXPECT_EQ(manager->sePlayer()->Play(""), nullptr);
}

TEST_F(SoundPlayerTest, UnPauseAllResumesOnlyTheLastPausedMusicButEveryEffect) {
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("A"));
    bgm->AddSoundData(MakeData<BGMData>("B"));
    auto a = bgm->Play("A");
    auto b = bgm->Play("B");
    // The order of these two pauses decides the result: B is paused last, so it alone resumes,
    // since music is meant to continue with one track.
    a->Pause();
    b->Pause();
    bgm->UnPauseAll();
    EXPECT_TRUE(a->isPause());
    EXPECT_TRUE(b->isPlaying());

    auto se = manager->sePlayer();
    std::vector<std::shared_ptr<Sound>> effects;
    for (const char* name : {"x", "y", "z"}) {
        se->AddSoundData(MakeSE(name));
        effects.push_back(se->Play(name));
    }
    se->PauseAll();
    for (const auto& e : effects) EXPECT_TRUE(e->isPause());
    EXPECT_EQ(se->pauseSoundList().size(), 3u);
    se->UnPauseAll();
    for (const auto& e : effects) EXPECT_TRUE(e->isPlaying());
    // Resumed in the order they were paused.
    EXPECT_EQ(se->playingSoundList(), effects);
}

TEST_F(SoundPlayerTest, LoopPointsCarryTheOvershootPastTheEnd) {
    struct Case {
        int loopStart;
        int loopEnd;
        int position;
        int expected;
    };
    // Past the end, the overshoot is kept: 5003 - 5000 = 3, so playback goes to 1000 + 3 = 1003.
    // Exactly at the end nothing moves yet. With both points at 0 there is no loop, so 7000 stays
    // although it lies beyond the end point.
    for (const Case& c : {Case{1000, 5000, 5003, 1003}, Case{1000, 5000, 5000, 5000}, Case{1000, 5000, 4000, 4000},
                          Case{0, 0, 7000, 7000}}) {
        StopAllChannels();
        auto bgm = manager->bgmPlayer();
        auto name = "loop" + std::to_string(c.position) + "_" + std::to_string(c.loopEnd);
        auto data = MakeData<BGMData>(name);
        data->SetLoopPoints(c.loopStart, c.loopEnd);
        bgm->AddSoundData(data);
        auto sound = bgm->Play(name);
        // The position is set by hand and the loop check called directly, so that no frame in
        // between moves the position.
        sound->source()->setTimeSamples(c.position);
        bgm->LoopSoundIfPossible();
        EXPECT_EQ(sound->source()->timeSamples(), c.expected) << name;
    }
}

TEST_F(SoundPlayerTest, EffectsWithoutLoopAreNeverMoved) {
    auto se = manager->sePlayer();
    auto data = MakeSE("once");
    data->SetLoopPoints(1000, 5000);
    // While looping is off the getters report -1, but the points are kept: once setLoop(true) is
    // called below, 5003 goes back to 1003 without setting them again.
    EXPECT_EQ(data->loopStartSamplePoint(), -1);
    EXPECT_EQ(data->loopEndSamplePoint(), -1);
    se->AddSoundData(data);
    auto sound = se->Play("once");
    sound->source()->setTimeSamples(5003);
    se->LoopSoundIfPossible();
    EXPECT_EQ(sound->source()->timeSamples(), 5003);
    data->setLoop(true);
    se->LoopSoundIfPossible();
    EXPECT_EQ(sound->source()->timeSamples(), 1003);
}

TEST_F(SoundPlayerTest, PlayingVoiceNameIsEmptyWhileTheFirstVoiceFadesOut) {
    auto voices = manager->voicePlayer();
    EXPECT_EQ(voices->playingVoiceName(), "");
    voices->AddSoundData(MakeData<VoiceData>("one"));
    voices->AddSoundData(MakeData<VoiceData>("two"));
    auto one = voices->Play("one");
    voices->Play("two");
    EXPECT_EQ(voices->playingVoiceName(), "one");
    voices->FadeOut("one", 1.0f);
    // The fading voice is still first in the list, so the name is empty and does not pass to "two"
    // until "one" has stopped.
    EXPECT_EQ(voices->playingVoiceName(), "");
    // The fade of 1 s takes 50 steps; one more leaves room for the stop.
    Step(51);
    EXPECT_TRUE(one->isStop());
    EXPECT_EQ(voices->playingVoiceName(), "two");
}

TEST_F(SoundPlayerTest, DisposeEmptiesTheChannelUntilDataIsRegisteredAgain) {
    auto bgm = manager->bgmPlayer();
    auto data = MakeData<BGMData>("song");
    bgm->AddSoundData(data);
    auto sound = bgm->Play("song");
    bgm->AddLoading("other");
    // Disposal stops the sounds and forgets both the registered data and the names marked as
    // loading. The sources stay in the pool with their clips cleared, which lets the channel be
    // used again.
    bgm->Dispose();
    EXPECT_TRUE(sound->isStop());
    EXPECT_FALSE(bgm->IsLoading("other"));
    for (const auto& source : bgm->audioSourceList()) EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(bgm->Play("song"), nullptr);
    bgm->AddSoundData(data);
    EXPECT_NE(bgm->Play("song"), nullptr);
}

TEST_F(SoundPlayerTest, ANewMusicTrackNeverSharesASourceWithAPlayingOne) {
    auto bgm = manager->bgmPlayer();
    std::vector<std::shared_ptr<Sound>> tracks;
    // Five tracks meet four sources: the last one stops track 0 and takes its source, the first in
    // the pool.
    for (int i = 0; i < 5; ++i) {
        auto name = "track" + std::to_string(i);
        bgm->AddSoundData(MakeData<BGMData>(name));
        tracks.push_back(bgm->Play(name));
    }
    EXPECT_TRUE(tracks[0]->isStop());
    EXPECT_EQ(tracks[4]->source(), bgm->audioSourceList().front());
    EXPECT_EQ(bgm->playingSoundList().size(), 4u);
    // Stopping the newest stops only its own source.
    tracks[4]->Stop();
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(tracks[i]->isPlaying());
        // The sound's own state is not enough here: if track 4 shared a source with another track,
        // stopping it would silence that source while the other sound still reported that it was
        // playing.
        EXPECT_TRUE(tracks[i]->source()->isPlaying());
    }
}

TEST_F(SoundPlayerTest, PlayingAPausedMusicAgainRestartsItFromTheBeginning) {
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("song"));
    auto sound = bgm->Play("song");
    // Twenty steps are 0.4 s, so the position has left 0 and the check below can tell a restart
    // from a resume.
    Step(20);
    sound->Pause();
    auto again = bgm->Play("song");
    // The paused sound itself is reused, so references to it remain valid and no second copy
    // appears.
    EXPECT_EQ(again, sound);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(sound->samplePoint(), 0);
    EXPECT_TRUE(bgm->pauseSoundList().empty());
}

TEST_F(SoundPlayerTest, StopPauseAndUnPauseByName) {
    auto se = manager->sePlayer();
    se->AddSoundData(MakeSE("tap", 128, 2));
    auto a = se->Play("tap");
    auto b = se->Play("tap");
    // Pausing by name affects one copy, the first one playing. Stop by name then takes the copy
    // that is still playing and leaves the paused one, which UnPause can resume.
    se->Pause("tap");
    EXPECT_TRUE(a->isPause());
    EXPECT_TRUE(b->isPlaying());
    se->Stop("tap");
    EXPECT_TRUE(b->isStop());
    se->UnPause("tap");
    EXPECT_TRUE(a->isPlaying());
    // Unknown names are harmless: Stop does nothing and FadeOut returns null.
    se->Stop("unknown");
    EXPECT_EQ(se->FadeOut("unknown", 1.0f), nullptr);
}

TEST_F(SoundPlayerTest, JinglesPlayOneAtATimeAtTheEffectVolume) {
    auto jingles = manager->jinglePlayer();
    jingles->AddSoundData(MakeData<JingleData>("fanfare"));
    jingles->AddSoundData(MakeData<JingleData>("chime"));
    volumes().se = 0.5f;
    auto first = jingles->Play("fanfare");
    // The channel has a single source, so the second jingle has to stop the first.
    auto second = jingles->Play("chime");
    EXPECT_TRUE(first->isStop());
    ASSERT_TRUE(second->isPlaying());
    // The step lets the channel's upkeep run before the source's volume is compared with the
    // effect setting.
    Step();
    EXPECT_FLOAT_EQ(second->source()->volume(), 0.5f);
    ASSERT_NE(second->source()->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(second->source()->outputAudioMixerGroup()->name(), "SE");
}

TEST_F(SoundPlayerTest, UpkeepRunsPerFrameWhileTheTimeScaleIsZero) {
    auto se = manager->sePlayer();
    se->AddSoundData(MakeSE("fx"));
    auto sound = se->Play("fx");
    // A time scale of zero halts scaled time, yet a changed volume setting must still reach a
    // playing sound within one frame.
    Platform::Loop::Instance().setTimeScale(0.0f);
    volumes().se = 0.25f;
    Step();
    EXPECT_FLOAT_EQ(sound->source()->volume(), 0.25f);
}

}  // namespace
