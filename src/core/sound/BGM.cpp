/*
 * Computes the music's level at each step and picks the source it plays on. The level lives in
 * volumeBGM: it falls quickly to half the set volume while a voice speaks, then climbs back
 * slowly, with isVoicePlay marking the time until it has recovered. Because volume() moves that
 * state, an extra call speeds up the fade.
 */
#include "core/sound/BGM.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/save/Settings.h"
#include "core/sound/VoicePlayer.h"
#include "platform/loop/Loop.h"

namespace Quillmere::Core::Sound {

namespace {
// The step the upkeep runs on: the fixed step, or the frame's scaled time (0) while the
// time scale is 0.
float StepTime() {
    // A time scale within 1e-6 of zero counts as stopped, which holds the level still instead of
    // letting it move by a fixed step.
    auto& loop = Platform::Loop::Instance();
    if (std::fabs(loop.timeScale()) < 1e-6f) return loop.deltaTime();
    return loop.fixedDeltaTime();
}

bool VoiceSpeaks() {
    auto* manager = SoundManager::Instance();
    if (!manager) return false;
    auto voices = manager->voicePlayer();
    if (!voices) return false;
    std::string name = voices->playingVoiceName();
    return !name.empty() && voices->IsPlaying(name);
}
}  // namespace

// The base is built first and gets a copy of the pointer; only then is data moved into the member.
BGM::BGM(std::shared_ptr<BGMData> data, const std::shared_ptr<SoundChannelLists>& lists)
    : Sound(data, lists), _bgmData(std::move(data)) {}

float BGM::volume() {
    const auto volumes = LocalSaveData::Settings::Instance().volumes;
    const float s = volumes.bgm;
    const float dt = StepTime();
    if (VoiceSpeaks()) {
        // With a set volume of 0.7 and a step of 0.02 the level drops 0.7 * 0.02 * 5 = 0.07 per
        // call, reaching 0.35 in about five. Once at or below the target it is set to it exactly,
        // so music that starts under a voice begins at half.
        const float target = s * 0.5f;
        if (volumeBGM > target)
            volumeBGM = volumeBGM - s * dt * static_cast<float>(multiplyNum);
        else
            volumeBGM = target;
        isVoicePlay = true;
    } else if (isVoicePlay) {
        // The climb is 0.1 * 0.02 * 5 = 0.01 per call, about 35 calls from 0.35 to 0.7, and does
        // not scale with the set volume. Passing the set volume ends the recovery; lowering the
        // setting midway ends it at once.
        if (volumeBGM > s) {
            volumeBGM = s;
            isVoicePlay = false;
        } else {
            volumeBGM = volumeBGM + counNum * dt * static_cast<float>(multiplyNum);
        }
    } else {
        volumeBGM = s;
    }
    // Checked after the level has moved, so ducking keeps its course while muted.
    if (volumes.isMuteBGM) return 0.0f;
    auto l = lists();
    return Sound::volume() * volumeBGM * (l ? l->volumeFactor : 1.0f);
}

void BGM::FindSourceAndPlay(float fromSec) {
    auto l = lists();
    if (!l) return;
    // Music already playing restarts on its own source instead of taking a second one.
    if (isPlaying() && source()) {
        PlayOnAudioSource(source(), fromSec);
        return;
    }
    for (const auto& candidate : l->audioSources) {
        if (!candidate->isPlaying()) {
            PlayOnAudioSource(candidate, fromSec);
            return;
        }
    }
    // All sources play: the first is taken, and its holder is stopped on hand-over.
    if (!l->audioSources.empty()) PlayOnAudioSource(l->audioSources.front(), fromSec);
}

void BGM::PlayOnAudioSource(const std::shared_ptr<Platform::AudioSource>& source, float fromSec) {
    // 0 is the most important priority; it is set before the base starts playback.
    if (source) source->setPriority(0);
    Sound::PlayOnAudioSource(source, fromSec);
}

}  // namespace Quillmere::Core::Sound
