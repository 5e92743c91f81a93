/*
 * Plays effects, music and voices through the channel players of the fixture's manager and checks
 * each sound's state, its place in the channel's lists, the audio source it holds and the
 * resulting volume. Time moves when a test steps the loop, 0.02 seconds a step, so fades,
 * positions and volume changes can be worked out exactly. The tests cover competition for the
 * sixteen effect sources, pausing and fading, and music that grows quieter under a voice. Volumes
 * come from settings the tests change directly, and a step carries them to a playing source.
 */
#include "core/sound/Sound.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SoundFixture.h"
#include "core/sound/BGM.h"
#include "core/sound/SE.h"

namespace {

using namespace SoundTest;

class SoundInstanceTest : public SoundFixture {
protected:
    // The channel plays by name from data it has been given, so the data is added first. The
    // returned sound need not be playing: one that found no source comes back stopped.
    std::shared_ptr<Sound> PlaySE(const std::shared_ptr<SEData>& data) {
        auto se = manager->sePlayer();
        se->AddSoundData(data);
        return se->Play(data->audioName());
    }
};

TEST_F(SoundInstanceTest, SeventeenthEffectCutsTheOldestOfEqualOrHigherPriorityValueOrIsDropped) {
    struct Case {
        const char* what;
        int playingPriority;  // of every one of the sixteen
        bool cut;
    };
    // The new effect has the value 128 each time. Against sixteen effects at 128 or at 10 it takes
    // over the oldest one's source; against sixteen at 200 it is dropped. The larger value holds
    // its place, and a tie goes to the newcomer.
    for (const Case& c : {Case{"value equal", 128, true}, Case{"value below", 10, true},
                          Case{"value above", 200, false}}) {
        StopAllChannels();
        std::vector<std::shared_ptr<Sound>> playing;
        // The value is part of the name ("10fx3"), so a round never meets data that an earlier
        // round left in the channel under the same name.
        for (int i = 0; i < 16; ++i) playing.push_back(
                PlaySE(MakeSE(std::to_string(c.playingPriority) + "fx" + std::to_string(i), c.playingPriority)));
        // Read before the new effect starts, because a sound that has been cut no longer holds its
        // source.
        auto oldestSource = playing[0]->source();
        auto next = PlaySE(MakeSE(std::to_string(c.playingPriority) + "new", 128));
        // A dropped effect is still returned as an object in the stopped state, so callers get no
        // null here.
        ASSERT_NE(next, nullptr) << c.what;
        EXPECT_EQ(next->isPlaying(), c.cut) << c.what;
        EXPECT_EQ(playing[0]->isStop(), c.cut) << c.what;
        if (c.cut) {
            EXPECT_EQ(next->source(), oldestSource) << c.what;
            EXPECT_EQ(oldestSource->priority(), 128);
        }
        EXPECT_EQ(manager->sePlayer()->playingSoundList().size(), 16u) << c.what;
    }
}

TEST_F(SoundInstanceTest, PolyphonyOneCutsTheRunningCopyOrDropsTheNewOne) {
    for (bool firstNote : {false, true}) {
        StopAllChannels();
        auto data = MakeSE(firstNote ? "once" : "again", 128, 1, firstNote);
        auto first = PlaySE(data);
        // Lets the first copy move on from its beginning, so that a sample point of 0 below can
        // only mean a fresh start.
        Step(5);
        auto firstSource = first->source();
        auto second = manager->sePlayer()->Play(data->audioName());
        ASSERT_NE(second, nullptr);
        if (firstNote) {
            EXPECT_TRUE(first->isPlaying());
            EXPECT_TRUE(second->isStop());
        } else {
            EXPECT_TRUE(first->isStop());
            EXPECT_TRUE(second->isPlaying());
            // The new copy takes over the very source of the one it cut, which is why that source
            // was noted beforehand.
            EXPECT_EQ(second->source(), firstSource);
            EXPECT_EQ(second->samplePoint(), 0);
        }
        EXPECT_EQ(manager->sePlayer()->playingSoundList().size(), 1u);
    }
}

TEST_F(SoundInstanceTest, PolyphonyTwoLetsTwoCopiesPlay) {
    auto data = MakeSE("twice", 128, 2);
    auto a = PlaySE(data);
    auto b = manager->sePlayer()->Play("twice");
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_NE(a->source(), b->source());
    // A third copy goes over the limit of two, and the oldest copy makes way for it.
    auto c = manager->sePlayer()->Play("twice");
    EXPECT_TRUE(a->isStop());
    EXPECT_TRUE(c->isPlaying());
}

TEST_F(SoundInstanceTest, PauseAndUnPauseContinueAtThePausedSample) {
    // The output rate is set apart from the clip's so that a mix-up would show: ten steps are 0.2
    // seconds, which is 9600 samples at 48000 Hz but 8820 at 44100 Hz.
    Platform::AudioSettings::setOutputSampleRate(44100);
    auto bgm = manager->bgmPlayer();
    auto data = MakeData<BGMData>("song");
    bgm->AddSoundData(data);
    auto sound = bgm->Play("song");
    Step(10);
    const int position = sound->source()->timeSamples();
    // The clip's own samples (48 kHz), whatever the output rate.
    EXPECT_NEAR(position, 0.2 * data->audioClip()->frequency(), 1.0);
    // Pausing gives the source back, so from here on the position has to be kept by the sound
    // itself.
    sound->Pause();
    EXPECT_TRUE(sound->isPause());
    EXPECT_EQ(sound->source(), nullptr);
    EXPECT_EQ(sound->samplePoint(), position);
    // 0.6 seconds go by while paused, and none of it may count towards the position.
    Step(30);
    sound->UnPause();
    ASSERT_TRUE(sound->isPlaying());
    EXPECT_EQ(sound->samplePoint(), position);
    EXPECT_EQ(bgm->playingSoundList().size(), 1u);
    EXPECT_TRUE(bgm->pauseSoundList().empty());
}

TEST_F(SoundInstanceTest, FadeOutEndsStoppedOutOfTheListsAndReleased) {
    const auto address = SoundTemplateCatalog::Address("SE", "se_sy_page");
    // Played by name through the manager, so the sound is loaded as an asset and its reference
    // count can be followed to the release.
    manager->PlaySE("se_sy_page");
    Step(3);
    ASSERT_EQ(manager->sePlayer()->playingSoundList().size(), 1u);
    auto sound = manager->sePlayer()->playingSoundList().front();
    // Held separately so that its load state can still be read after the asset has been released.
    auto clip = sound->data()->audioClip();
    // Two seconds are 100 steps. After 50 the multiplier is near 0.5 and the asset is still
    // referenced; the 51 that follow pass the end by one step.
    sound->FadeOut(2.0f);
    Step(50);
    EXPECT_TRUE(sound->Outfading());
    EXPECT_NEAR(sound->fadingVolumeMultiplier(), 0.5f, 0.02f);
    EXPECT_EQ(Platform::AssetSystem::Instance().RefCount(address), 1);
    Step(51);
    EXPECT_TRUE(sound->isStop());
    EXPECT_TRUE(manager->sePlayer()->playingSoundList().empty());
    EXPECT_EQ(Platform::AssetSystem::Instance().RefCount(address), 0);
    EXPECT_FALSE(manager->AssetLoader().IsLoaded(address));
    EXPECT_EQ(clip->loadState(), Platform::AudioDataLoadState::Unloaded);
}

TEST_F(SoundInstanceTest, FadeInRisesToFullVolume) {
    auto data = MakeSE("rising");
    manager->sePlayer()->AddSoundData(data);
    auto sound = manager->sePlayer()->FadeIn("rising", 1.0f);
    EXPECT_TRUE(sound->Infading());
    EXPECT_FLOAT_EQ(sound->fadingVolumeMultiplier(), 0.0f);
    // 25 steps are half of the one-second fade, hence about 0.5. The 30 after them bring the time
    // to 1.1 seconds, past the end.
    Step(25);
    EXPECT_NEAR(sound->source()->volume(), 0.5f, 0.03f);
    Step(30);
    EXPECT_FALSE(sound->Infading());
    EXPECT_FLOAT_EQ(sound->source()->volume(), 1.0f);
}

TEST_F(SoundInstanceTest, VolumeFollowsTheSavedSettingsAndMute) {
    auto data = MakeSE("loud");
    data->setOriginalVolume(0.5f);
    auto sound = PlaySE(data);
    // The effect is already playing, so the new setting reaches its source with the next step: 0.5
    // of its own volume times 0.6 gives 0.3.
    volumes().se = 0.6f;
    Step();
    EXPECT_FLOAT_EQ(sound->source()->volume(), 0.3f);
    volumes().isMuteSE = true;
    Step();
    EXPECT_FLOAT_EQ(sound->source()->volume(), 0.0f);
}

// Music at 0.8, steps of 0.02 s; a voice starts speaking after the first step.
TEST_F(SoundInstanceTest, MusicDucksUnderAVoiceAndComesBack) {
    volumes().bgm = 0.8f;
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("song"));
    auto music = std::dynamic_pointer_cast<BGM>(bgm->Play("song"));
    Step();
    EXPECT_FLOAT_EQ(music->volumeBGM, 0.8f);

    auto voiceData = MakeData<VoiceData>("line", 48000);
    manager->PlayVoice(voiceData, 0.0f);
    // The reference sequence, in single precision as the upkeep computes it.
    std::vector<float> expected;
    float level = 0.8f;
    const float target = 0.8f * 0.5f;
    // The level drops by 0.8 * 0.02 * 5 = 0.08 a step: 0.72, 0.64, 0.56, 0.48, then about 0.4.
    // Once it is no longer above the target it is set to exactly that value; eight rounds leave
    // room for rounding to delay this by a step.
    for (int i = 0; i < 8; ++i) {
        level = level > target ? level - 0.8f * 0.02f * 5.0f : target;
        expected.push_back(level);
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        Step();
        EXPECT_FLOAT_EQ(music->volumeBGM, expected[i]) << "step " << i;
    }
    // Fixed numbers check the computed sequence itself, which would otherwise be compared with
    // nothing but the code it imitates.
    EXPECT_NEAR(expected[0], 0.72f, 1e-6f);
    EXPECT_NEAR(expected[3], 0.48f, 1e-6f);
    EXPECT_FLOAT_EQ(expected.back(), 0.4f);
    EXPECT_FLOAT_EQ(music->source()->volume(), 0.4f);

    manager->StopVoice();
    float rising = music->volumeBGM;
    int steps = 0;
    // The level rises by 0.1 * 0.02 * 5 = 0.01 a step, so the way from 0.4 to 0.8 takes about 40
    // steps; the limit of 100 just keeps a failure from looping forever. In the step that ends the
    // ducking the level is set, not raised, so that step adds nothing to the expected value.
    while (music->isVoicePlay && steps < 100) {
        Step();
        ++steps;
        if (music->isVoicePlay) {
            rising = rising + 0.1f * 0.02f * 5.0f;
            EXPECT_FLOAT_EQ(music->volumeBGM, rising);
        }
    }
    EXPECT_FLOAT_EQ(music->volumeBGM, 0.8f);
    EXPECT_GT(rising, 0.8f);  // set back only on the step after passing the set volume
}

TEST_F(SoundInstanceTest, DuckingHoldsStillWhileTheTimeScaleIsZero) {
    volumes().bgm = 0.8f;
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("song"));
    auto music = std::dynamic_pointer_cast<BGM>(bgm->Play("song"));
    Step();
    manager->PlayVoice(MakeData<VoiceData>("line"), 0.0f);
    // Stops partway down, at a level still above the target of 0.4, so that further movement would
    // be noticed.
    Step(2);
    const float level = music->volumeBGM;
    // The loop goes on stepping but no scaled time passes, so the amount taken off per step is
    // zero.
    Platform::Loop::Instance().setTimeScale(0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(music->volumeBGM, level);
    // At or below the target, the level is set to it even without time passing.
    music->volumeBGM = 0.1f;
    Step();
    EXPECT_FLOAT_EQ(music->volumeBGM, 0.4f);
}

TEST_F(SoundInstanceTest, MutedMusicIsSilentWhileTheLevelKeepsMoving) {
    volumes().bgm = 0.8f;
    volumes().isMuteBGM = true;
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("song"));
    auto music = std::dynamic_pointer_cast<BGM>(bgm->Play("song"));
    Step();
    manager->PlayVoice(MakeData<VoiceData>("line"), 0.0f);
    Step(2);
    // Mute acts on the source's volume alone. The level underneath has gone down by two steps of
    // 0.08, from 0.8 to 0.64, so it would be right when the mute is lifted.
    EXPECT_FLOAT_EQ(music->source()->volume(), 0.0f);
    EXPECT_NEAR(music->volumeBGM, 0.64f, 1e-6f);
}

TEST_F(SoundInstanceTest, AVoiceFadingOutDoesNotDuckEvenWithASecondOneSpeaking) {
    volumes().bgm = 0.8f;
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("song"));
    auto music = std::dynamic_pointer_cast<BGM>(bgm->Play("song"));
    auto voices = manager->voicePlayer();
    voices->AddSoundData(MakeData<VoiceData>("first"));
    voices->AddSoundData(MakeData<VoiceData>("second"));
    auto first = voices->Play("first");
    voices->Play("second");
    first->FadeOut(1.0f);
    // While the first voice fades, the channel names no playing voice, although the second is
    // sounding. The music therefore keeps its full level.
    EXPECT_EQ(voices->playingVoiceName(), "");
    Step(3);
    EXPECT_FLOAT_EQ(music->volumeBGM, 0.8f);
    EXPECT_FALSE(music->isVoicePlay);
}

TEST_F(SoundInstanceTest, AnEffectWhoseSourceEndedStopsAtTheNextStateQuery) {
    // 4800 samples at 48000 Hz last 0.1 seconds: one step leaves the effect playing, and the half
    // second after it outlasts it.
    auto data = Attach<SEData>("short", Clip("short", 4800));
    auto sound = PlaySE(data);
    Step(1);
    EXPECT_TRUE(sound->isPlaying());
    Platform::Loop::Instance().Advance(0.5);
    // Asked before the list and the source are looked at, since the query itself may be what turns
    // the ended effect into a stopped one.
    EXPECT_TRUE(sound->isStop());
    EXPECT_TRUE(manager->sePlayer()->playingSoundList().empty());
    EXPECT_EQ(sound->source(), nullptr);
}

TEST_F(SoundInstanceTest, AnEndedEffectNotYetNoticedLetsGoOfTheSourceANewOneTakes) {
    auto channelObject = manager->sePlayer()->object();
    // 480 samples are 0.01 seconds, so the effect has run out well within the two steps below.
    auto ended = PlaySE(std::make_shared<SEData>(Clip("ended", 480), "ended"));
    auto source = ended->source();
    // No upkeep while the channel is inactive: the ended effect still counts as playing.
    channelObject->SetActive(false);
    Step(2);
    auto next = PlaySE(MakeSE("next"));
    ASSERT_EQ(next->source(), source);
    EXPECT_TRUE(ended->isStop());
    channelObject->SetActive(true);
    Step();
    // A late Stop on the ended effect must not reach the source, which belongs to the new effect
    // by now.
    ended->Stop();
    EXPECT_TRUE(next->isPlaying());
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundInstanceTest, AnEffectResumedWithoutAFreeSourceEndsStoppedInsteadOfStayingPaused) {
    auto paused = PlaySE(MakeSE("waiting", 0));
    // A paused effect takes up no source, so all sixteen that follow can play and none is left for
    // the resume.
    paused->Pause();
    // Sixteen effects of a larger priority value: none of them may be cut for the resume.
    for (int i = 0; i < 16; ++i) PlaySE(MakeSE("busy" + std::to_string(i), 10));
    ASSERT_EQ(manager->sePlayer()->pauseSoundList().size(), 1u);
    // With the value 0 against 10 the effect cannot cut its way in. It must leave the paused list
    // all the same, or it would wait there with nothing to wake it.
    paused->UnPause();
    EXPECT_TRUE(manager->sePlayer()->pauseSoundList().empty());
    Step();
    EXPECT_TRUE(paused->isStop());
    EXPECT_EQ(manager->sePlayer()->playingSoundList().size(), 16u);
}

}  // namespace

// The factor multiplies what the setting gives, 0.8 * 0.5 = 0.4, without writing to the setting.
TEST_F(SoundInstanceTest, TheMusicPlayersFactorScalesThePlayingMusicAtOnceAndLeavesTheSettingAlone) {
    volumes().bgm = 0.8f;
    auto bgm = manager->bgmPlayer();
    bgm->AddSoundData(MakeData<BGMData>("song"));
    auto music = std::dynamic_pointer_cast<BGM>(bgm->Play("song"));
    Step();
    EXPECT_FLOAT_EQ(music->source()->volume(), 0.8f);
    bgm->setVolumeFactor(0.5f);
    EXPECT_FLOAT_EQ(music->source()->volume(), 0.4f) << "at once, not on the next step";
    // Further steps work out the volume anew; they must arrive at the same value and neither lose
    // the factor nor apply it a second time.
    Step(3);
    EXPECT_FLOAT_EQ(music->source()->volume(), 0.4f);
    EXPECT_FLOAT_EQ(volumes().bgm, 0.8f);
    // A track started while the factor holds plays at it too.
    bgm->AddSoundData(MakeData<BGMData>("other"));
    auto other = std::dynamic_pointer_cast<BGM>(bgm->Play("other"));
    Step();
    EXPECT_FLOAT_EQ(other->source()->volume(), 0.4f);
    // Back at 1, the volume is the plain setting again, and once more without a step in between.
    bgm->setVolumeFactor(1.0f);
    EXPECT_FLOAT_EQ(other->source()->volume(), 0.8f);
}
