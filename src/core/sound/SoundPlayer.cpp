/*
 * Runs one channel: it keeps data by clip name, builds sounds from it and maintains the playing
 * and paused lists that it shares with those sounds. Playing by name goes through IsLoaded, then
 * BuildSoundInstance, then Play or FadeIn on the new sound. Upkeep runs from FixedUpdate or
 * Update, depending on the time scale, and refreshes playing states, then volumes, then loop
 * positions. Walks that call into sounds use a copy of the list, so a sound may leave the list
 * meanwhile.
 */
#include "core/sound/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Loop.h"

namespace Quillmere::Core::Sound {

namespace {
bool TimeScaleIsZero() { return std::fabs(Platform::Loop::Instance().timeScale()) < 1e-6f; }
}  // namespace

SoundPlayer::~SoundPlayer() = default;

// Runs here and not in the constructor so that an overridden polyphony() sets the pool size. A
// pool that is already filled is left as it is.
void SoundPlayer::Awake() {
    if (!_lists->audioSources.empty()) return;
    for (int i = 0; i < polyphony(); ++i) {
        auto source = std::make_shared<Platform::AudioSource>();
        source->setPlayOnAwake(false);
        _lists->audioSources.push_back(std::move(source));
    }
}

void SoundPlayer::AddSoundData(const std::shared_ptr<SoundData>& data) {
    if (!data) return;
    // This check also clears an unusable entry of that name, which lets the emplace below put
    // fresh data in its place.
    if (IsLoaded(data->name())) return;
    if (!data->hasAudioName()) return;
    // The first data registered under a clip name stays.
    _nameToSoundData.emplace(data->audioName(), data);
}

bool SoundPlayer::IsLoading(const std::string& name) const {
    return std::find(_isLoadingList.begin(), _isLoadingList.end(), name) != _isLoadingList.end();
}

// A streaming clip counts as usable whatever its load state; other clips must be fully loaded. An
// entry that fails is erased, so asking can change the registry.
bool SoundPlayer::IsLoaded(const std::string& name) {
    auto it = _nameToSoundData.find(name);
    if (it != _nameToSoundData.end() && it->second) {
        const auto& clip = it->second->audioClip();
        if (clip && (clip->loadType() == Platform::AudioClipLoadType::Streaming ||
                     clip->loadState() == Platform::AudioDataLoadState::Loaded))
            return true;
    }
    if (it != _nameToSoundData.end()) _nameToSoundData.erase(it);
    return false;
}

bool SoundPlayer::IsPlaying(const std::string& name) {
    for (const auto& sound : SoundList(_lists->playing))
        if (sound->name() == name && sound->isPlaying()) return true;
    return false;
}

bool SoundPlayer::IsPause(const std::string& name) {
    for (const auto& sound : SoundList(_lists->paused))
        if (sound->name() == name && sound->isPause()) return true;
    return false;
}

std::shared_ptr<Sound> SoundPlayer::Play(const std::string& name) { return InternalPlay(name, 0.0f); }

std::shared_ptr<Sound> SoundPlayer::FadeIn(const std::string& name, float fadeDuration) {
    return InternalPlay(name, fadeDuration);
}

std::shared_ptr<Sound> SoundPlayer::FadeOut(const std::string& name, float fadeDuration) {
    auto sound = FirstNamed(_lists->playing, name);
    if (sound) sound->FadeOut(fadeDuration);
    return sound;
}

void SoundPlayer::FadeOutAll(float fadeDuration) {
    for (const auto& sound : SoundList(_lists->playing)) sound->FadeOut(fadeDuration);
}

std::shared_ptr<Sound> SoundPlayer::InternalPlay(const std::string& name, float fadeDuration) {
    if (name.empty() || !IsLoaded(name)) return nullptr;
    // IsLoaded has just confirmed the entry, so the subscript finds it and does not insert a null
    // one.
    auto sound = BuildSoundInstance(_nameToSoundData[name], _lists);
    if (!sound) return nullptr;
    if (fadeDuration <= 0.0f)
        sound->Play(0.0f);
    else
        sound->FadeIn(fadeDuration, 0.0f);
    return sound;
}

// Stops one sound per call, a playing one before a paused one. With two playing sounds of the same
// name, the second goes on.
void SoundPlayer::Stop(const std::string& name) {
    if (!IsLoaded(name)) return;
    auto sound = FirstNamed(_lists->playing, name);
    if (!sound) sound = FirstNamed(_lists->paused, name);
    if (sound) sound->Stop();
}

void SoundPlayer::Pause(const std::string& name) {
    if (!IsLoaded(name)) return;
    if (auto sound = FirstNamed(_lists->playing, name)) sound->Pause();
}

void SoundPlayer::UnPause(const std::string& name) {
    if (!IsLoaded(name)) return;
    if (auto sound = FirstNamed(_lists->paused, name)) sound->UnPause();
}

void SoundPlayer::UnPauseAll() {
    for (const auto& sound : SoundList(_lists->paused)) sound->UnPause();
}

void SoundPlayer::PauseAll() {
    for (const auto& sound : SoundList(_lists->playing)) sound->Pause();
}

void SoundPlayer::StopAll() {
    for (auto* list : {&_lists->playing, &_lists->paused}) {
        while (!list->empty()) {
            // The shared pointer keeps the sound alive while Stop takes it off the list. The front
            // is read again each round because the list shrinks under the loop.
            auto first = list->front();
            first->Stop();
            // A sound cut off from these lists must not keep the walk going.
            if (!list->empty() && list->front() == first) list->erase(list->begin());
        }
    }
}

void SoundPlayer::FixedUpdate() {
    if (!TimeScaleIsZero()) UpdateSound();
}

void SoundPlayer::Update() {
    // During a time-scale pause there are no fixed steps; keep sounds up to date per frame.
    if (TimeScaleIsZero()) UpdateSound();
}

// States come first: ApplyVolumes takes a new copy of the list, so a sound that left it in the
// first pass gets no volume.
void SoundPlayer::UpdateSound() {
    for (const auto& sound : SoundList(_lists->playing)) sound->UpdateIsPlaying();
    ApplyVolumes();
    LoopSoundIfPossible();
}

void SoundPlayer::ApplyVolumes() {
    for (const auto& sound : SoundList(_lists->playing)) sound->ApplyVolume();
}

void SoundPlayer::LoopSoundIfPossible() {
    for (const auto& source : _lists->audioSources) {
        if (!source->isPlaying() || !source->clip()) continue;
        // The source's clip name is the key, which works because data is registered under its
        // clip's name.
        auto it = _nameToSoundData.find(source->clip()->name());
        if (it == _nameToSoundData.end() || !it->second || !it->second->loop()) continue;
        const int position = source->timeSamples();
        const int overshoot = position - it->second->loopEndSamplePoint();
        // The overshoot is carried over so that the loop keeps its timing between checks. With
        // start 48000, end 96000 and position 96500, the overshoot is 500 and playback moves to
        // 48500. With both points at 0, position 700 is set to 700 again, so nothing moves.
        if (overshoot >= 1) source->setTimeSamples(it->second->loopStartSamplePoint() + overshoot);
    }
}

void SoundPlayer::AddLoading(const std::string& name) { _isLoadingList.push_back(name); }

// Removes one mark only; a name added twice counts as loading until both are removed.
void SoundPlayer::RemoveLoading(const std::string& name) {
    auto it = std::find(_isLoadingList.begin(), _isLoadingList.end(), name);
    if (it != _isLoadingList.end()) _isLoadingList.erase(it);
}

// Sounds are stopped first, while their sources still have clips; only then are the clips and
// registered data let go.
void SoundPlayer::Dispose() {
    StopAll();
    for (const auto& source : _lists->audioSources) source->setClip(nullptr);
    _nameToSoundData.clear();
    _lists->playing.clear();
    _lists->paused.clear();
    _isLoadingList.clear();
}

std::shared_ptr<Sound> SoundPlayer::FirstNamed(const SoundList& list, const std::string& name) const {
    for (const auto& sound : list)
        if (sound->name() == name) return sound;
    return nullptr;
}

// Unlike IsLoaded, this neither checks the clip nor erases an entry.
std::shared_ptr<SoundData> SoundPlayer::RegisteredData(const std::string& name) const {
    auto it = _nameToSoundData.find(name);
    return it == _nameToSoundData.end() ? nullptr : it->second;
}

}  // namespace Quillmere::Core::Sound
