/*
 * Checks audio playback as a position that moves with the main loop, without listening to any
 * output. A source given a clip and played advances on each loop step by the unscaled frame time,
 * measured in the clip's own samples. The fixture fixes the frame length and resets the
 * process-wide output rate around each test, so positions can be predicted exactly. Mixer group
 * lookup and the output rate setting are tested separately, without the loop.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSettings.h"
#include "platform/loop/Loop.h"
#include "support/TestEnvironment.h"

namespace {

using Platform::AudioClip;
using Platform::AudioSettings;
using Platform::AudioSource;
using Platform::Loop;

class AudioSourceTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        AudioSettings::Reset();
        AudioSettings::setOutputSampleRate(1000);
        Loop::Instance().setFrameSeconds(0.1);
    }
    void TearDown() override {
        AudioSettings::Reset();
        LoopTest::TearDown();
    }
};

TEST_F(AudioSourceTest, PositionAdvancesByUnscaledTimeTimesTheClipsRate) {
    AudioSource source;
    // 10000 samples at 1000 per second make a 10 second clip, and a 0.1 second frame moves it by
    // 100 samples. Three steps give 300, and two more give 500 even with the time scale at 0.
    source.setClip(AudioClip::Create("a", 10000, 1000));
    source.Play();
    Loop::Instance().Step(3);
    EXPECT_EQ(source.timeSamples(), 300);
    // A time-scale pause does not hold the sound back.
    Loop::Instance().setTimeScale(0.0f);
    Loop::Instance().Step(2);
    EXPECT_EQ(source.timeSamples(), 500);
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
}

// The output rate must not leak into timing: mixing up the two rates would end the 44100 Hz clip
// early or late on a 48000 Hz output.
TEST_F(AudioSourceTest, AClipLastsItsOwnLengthWhateverTheOutputRate) {
    struct Case {
        int outputRate;
        int clipRate;
    };
    for (const Case& c : {Case{48000, 44100}, Case{44100, 48000}, Case{48000, 48000}, Case{22050, 44100}}) {
        SCOPED_TRACE(std::to_string(c.outputRate) + " / " + std::to_string(c.clipRate));
        Loop::Reset();
        Loop::Instance().setFrameSeconds(0.01);
        AudioSettings::setOutputSampleRate(c.outputRate);
        AudioSource source;
        source.setClip(AudioClip::Create("one second", c.clipRate, c.clipRate));
        source.Play();
        Loop::Instance().Step(50);
        EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
        // One sample of tolerance absorbs rounding in the summed frame times.
        EXPECT_NEAR(source.timeSamples(), c.clipRate / 2, 1);
        // This makes 99 steps, or 0.99 seconds, just short of the end. The two steps after it
        // reach 1.01 seconds, so the end is bracketed without relying on an exact hit at 1.0.
        Loop::Instance().Step(49);
        EXPECT_TRUE(source.isPlaying()) << "stopped before its end";
        Loop::Instance().Step(2);
        EXPECT_FALSE(source.isPlaying());
        // Seeking also works on a source that has stopped; a quarter second at 44100 is sample
        // 11025.
        source.setTime(0.25f);
        EXPECT_EQ(source.timeSamples(), c.clipRate / 4);
    }
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseContinues) {
    AudioSource source;
    source.setClip(AudioClip::Create("a", 10000, 1000));
    source.Play();
    Loop::Instance().Step(2);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // These five frames must add nothing: the position stays at 200 and the single step after
    // UnPause makes it 300.
    Loop::Instance().Step(5);
    EXPECT_EQ(source.timeSamples(), 200);
    source.UnPause();
    Loop::Instance().Step(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 300);
}

TEST_F(AudioSourceTest, EndOfClipStopsOrWraps) {
    struct Case {
        bool loop;
        bool playing;
        int position;
    };
    // Six steps cover 600 samples of a 500 sample clip. Without looping the source stops and
    // rewinds to 0; with looping the extra 100 samples carry over into the next round instead of
    // being dropped.
    for (const Case& c : {Case{false, false, 0}, Case{true, true, 100}}) {
        Loop::Reset();
        Loop::Instance().setFrameSeconds(0.1);
        AudioSource source;
        source.setClip(AudioClip::Create("a", 500, 1000));
        source.setLoop(c.loop);
        source.Play();
        Loop::Instance().Step(6);
        EXPECT_EQ(source.isPlaying(), c.playing) << c.loop;
        EXPECT_EQ(source.timeSamples(), c.position) << c.loop;
    }
}

TEST_F(AudioSourceTest, StopRewindsAndPlayWithoutClipDoesNothing) {
    AudioSource source;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.setClip(AudioClip::Create("a", 10000, 1000));
    // A position set before Play is kept as the starting point, whereas Stop always goes back to
    // 0.
    source.setTimeSamples(4000);
    source.Play();
    EXPECT_EQ(source.timeSamples(), 4000);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(AudioSourceTest, SettersClampToTheirRanges) {
    AudioSource source;
    source.setClip(AudioClip::Create("a", 100, 1000));
    source.setVolume(1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.setVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    source.setPriority(300);
    EXPECT_EQ(source.priority(), 256);
    source.setPriority(-2);
    EXPECT_EQ(source.priority(), 0);
    source.setTimeSamples(-5);
    EXPECT_EQ(source.timeSamples(), 0);
    // The upper limit is the clip's length, so 1000 becomes 100.
    source.setTimeSamples(1000);
    EXPECT_EQ(source.timeSamples(), 100);
    // Times whose sample count lies past the int range still land on the end.
    source.setTime(3.0e6f);
    EXPECT_EQ(source.timeSamples(), 100);
    // NaN compares false with both limits, so an ordinary clamp would let it through; it has to
    // end up at 0.
    source.setTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source.timeSamples(), 0);
}

// The bare name and the path under Master must lead to the same group object, not to an equal
// copy. Unknown and empty names match nothing, so an empty string does not act as a wildcard.
TEST(AudioMixerTest, GroupsAreFoundByNameOrPath) {
    auto mixer = Platform::AudioMixer::CreateDefault();
    for (const char* target : {"BGM", "SE", "Voice"}) {
        auto found = mixer->FindMatchingGroups(target);
        ASSERT_EQ(found.size(), 1u) << target;
        EXPECT_EQ(found[0]->name(), target);
        auto byPath = mixer->FindMatchingGroups(std::string("Master/") + target);
        ASSERT_EQ(byPath.size(), 1u);
        EXPECT_EQ(byPath[0], found[0]);
    }
    EXPECT_TRUE(mixer->FindMatchingGroups("Jingle").empty());
    EXPECT_TRUE(mixer->FindMatchingGroups("").empty());
}

TEST(AudioSettingsTest, OutputRateIgnoresNonPositiveValues) {
    AudioSettings::Reset();
    AudioSettings::setOutputSampleRate(44100);
    // Zero is ignored, not stored or turned into the default, so the earlier 44100 remains until
    // Reset.
    AudioSettings::setOutputSampleRate(0);
    EXPECT_EQ(AudioSettings::outputSampleRate(), 44100);
    AudioSettings::Reset();
    EXPECT_EQ(AudioSettings::outputSampleRate(), AudioSettings::kDefaultOutputSampleRate);
}

}  // namespace
