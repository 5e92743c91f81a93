#include "core/sound/Sound.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSettings.h"
#include "platform/tween/Tweens.h"

namespace Quillmere::Core::Sound {

namespace {
// A lease on the data's template (none without a manager).
SoundManager::Lease LeaseOf(const std::shared_ptr<SoundData>& data) {
    auto* manager = SoundManager::Instance();
    return manager ? manager->LeaseAsset(data) : nullptr;
}

Sound::StartListener& Listener() {
    static Sound::StartListener listener;
    return listener;
}
}  // namespace

void Sound::SetStartListener(StartListener listener) { Listener() = std::move(listener); }

Sound::Sound(std::shared_ptr<SoundData> data, const std::shared_ptr<SoundChannelLists>& lists)
    : _data(std::move(data)), _lists(lists) {}

Sound::~Sound() { StopFadingIfPossible(); }

Sound::State Sound::state() {
    UpdateIsPlaying();
    return _state;
}

float Sound::volume() { return (_data ? _data->originalVolume() : 0.0f) * fadingVolumeMultiplier(); }

void Sound::Play(float fromSec) {
    auto self = shared_from_this();
    // Held while a source is found, so cutting another copy of the same data cannot give
    // the template back mid-way.
    auto hold = LeaseOf(_data);
    StopFadingIfPossible();
    setFadingVolumeMultiplier(1.0f);
    FindSourceAndPlay(fromSec);
}

void Sound::PlayOnAudioSource(const std::shared_ptr<Platform::AudioSource>& source, float fromSec) {
    if (!source || !_data) return;
    auto self = shared_from_this();
    auto keep = source;
    const bool resuming = _state == State::Pause;
    _pausedSamplePoint = -1;
    if (auto l = lists()) {
        // Every source has one owner: whoever still holds this one lets go first.
        for (auto& other : SoundList(l->playing))
            if (other.get() != this && other->source() == keep) other->Stop();
    }
    keep->Stop();
    _source = keep;
    keep->setVolume(0.0f);
    keep->setOutputAudioMixerGroup(_data->audioMixerGroup());
    keep->setClip(_data->audioClip());
    keep->setTime(std::max(0.0f, fromSec));
    keep->Play();
    if (auto l = lists()) {
        RemoveFrom(l->paused);
        AppendTo(l->playing);
    }
    _state = State::Playing;
    if (!_lease) _lease = LeaseOf(_data);
    if (!resuming && *kind())
        if (auto listener = Listener()) listener(kind(), _data->name());
}

void Sound::Pause() {
    if (state() != State::Playing) return;
    auto self = shared_from_this();
    if (_fadeInTween) _fadeInTween->Pause();
    if (_fadeOutTween) _fadeOutTween->Pause();
    if (_source) {
        _source->Pause();
        _pausedSamplePoint = _source->timeSamples();
    }
    if (auto l = lists()) {
        RemoveFrom(l->playing);
        AppendTo(l->paused);
    }
    // A paused source counts as idle and may go to another sound.
    _source = nullptr;
    _state = State::Pause;
}

void Sound::UnPause() {
    if (state() != State::Pause) return;
    auto self = shared_from_this();
    // Held while a source is found, so cutting another copy of the same data cannot give
    // the template back mid-way.
    auto hold = LeaseOf(_data);
    for (const auto& tween : {_fadeInTween, _fadeOutTween}) {
        if (!tween) continue;
        if (tween->IsBackwards())
            tween->PlayForward();
        else
            tween->Play();
    }
    // Positions count the clip's own samples, so its own rate turns them into seconds.
    const auto clip = _data ? _data->audioClip() : nullptr;
    const int rate = clip && clip->frequency() > 0 ? clip->frequency() : Platform::AudioSettings::outputSampleRate();
    const float fromSec = static_cast<float>(static_cast<double>(_pausedSamplePoint) / rate);
    FindSourceAndPlay(fromSec);
    if (!_source) {
        // No source to be had: it joins the playing list so the next upkeep stops it
        // instead of leaving it among the paused for ever.
        if (auto l = lists()) {
            RemoveFrom(l->paused);
            AppendTo(l->playing);
        }
    }
    _state = State::Playing;
}

void Sound::Stop() {
    auto self = weak_from_this().lock();
    StopFadingIfPossible();
    _fadingVolumeMultiplier = 0.0f;
    if (_source) {
        _source->Stop();
        _source->setVolume(0.0f);
        _source->setTimeSamples(0);
        _source->setOutputAudioMixerGroup(nullptr);
        _source->setPriority(Platform::AudioSource::kLowestPriority);
        _source->setClip(nullptr);
        _source = nullptr;
    }
    if (auto l = lists()) {
        RemoveFrom(l->playing);
        RemoveFrom(l->paused);
    }
    _state = State::Stop;
    // Last: dropping the lease may give the template back.
    auto lease = std::move(_lease);
    _lease = nullptr;
    lease.reset();
}

void Sound::FadeIn(float duration, float fromSec) {
    auto self = shared_from_this();
    {
        // Held while a source is found, so cutting another copy of the same data cannot give
    // the template back mid-way.
    auto hold = LeaseOf(_data);
        FindSourceAndPlay(fromSec);
    }
    StopFadingIfPossible();
    _fadingVolumeMultiplier = 0.0f;
    _fadeInTween = MakeFade(_fadeInTweenConfig, duration);
    _fadeInTween->OnStart([this] {
        if (_fadeOutTween) _fadeOutTween->Kill();
        _fadeOutTween.reset();
    });
    _fadeInTween->OnComplete([this] { _fadeInTween.reset(); });
}

std::shared_ptr<Platform::Tween> Sound::MakeFade(const Platform::TweenConfig<float>& config, float duration) {
    std::weak_ptr<Sound> weak = weak_from_this();
    auto tween = Platform::Tweens::To([this] { return _fadingVolumeMultiplier; },
                                      [this](float v) { setFadingVolumeMultiplier(v); }, config, duration);
    tween->SetGuard([weak] { return !weak.expired(); });
    return tween;
}

void Sound::FadeOut(float duration) {
    if (state() != State::Playing) return;
    auto self = shared_from_this();
    // From where the volume stands now, without a jump back to full.
    const float from = std::clamp(_fadingVolumeMultiplier, 0.0f, 1.0f);
    StopFadingIfPossible();
    _fadingVolumeMultiplier = from;
    _fadeOutTween = MakeFade(_fadeOutTweenConfig, duration);
    _fadeOutTween->OnStart([this] {
        if (_fadeInTween) _fadeInTween->Kill();
        _fadeInTween.reset();
    });
    _fadeOutTween->OnComplete([this] {
        _fadeOutTween.reset();
        Stop();
    });
}

void Sound::StopFadingIfPossible() {
    // Moved out first: a kill may run callbacks that look at these.
    auto fadeIn = std::move(_fadeInTween);
    auto fadeOut = std::move(_fadeOutTween);
    _fadeInTween.reset();
    _fadeOutTween.reset();
    if (fadeIn) fadeIn->Kill();
    if (fadeOut) fadeOut->Kill();
}

void Sound::UpdateIsPlaying() {
    if (_state == State::Playing && (!_source || !_source->isPlaying())) Stop();
}

void Sound::ApplyVolume() {
    if (state() == State::Playing && _source) _source->setVolume(volume());
}

AudioSourceList Sound::audioSourceList() const {
    auto l = lists();
    return l ? l->audioSources : AudioSourceList{};
}

SoundList Sound::playingSoundList() const {
    auto l = lists();
    return l ? l->playing : SoundList{};
}

SoundList Sound::pauseSoundList() const {
    auto l = lists();
    return l ? l->paused : SoundList{};
}

int Sound::samplePoint() const {
    if (_state == State::Playing && _source) return _source->timeSamples();
    if (_state == State::Pause) return _pausedSamplePoint;
    return -1;
}

float Sound::fadingVolumeMultiplier() {
    if (!Infading() && !Outfading()) _fadingVolumeMultiplier = 1.0f;
    return _fadingVolumeMultiplier;
}

void Sound::setFadingVolumeMultiplier(float value) { _fadingVolumeMultiplier = std::clamp(value, 0.0f, 1.0f); }

void Sound::PlayWithPolyphony(float fromSec, int priority, int polyphony, bool firstNotePriority) {
    auto self = shared_from_this();
    auto l = lists();
    if (!l) return;
    if (isPlaying() && _source) {
        PlayOnAudioSource(_source, fromSec);
        return;
    }
    SoundList same;
    for (const auto& s : l->playing)
        if (s.get() != this && s->name() == name()) same.push_back(s);
    if (static_cast<int>(same.size()) >= polyphony) {
        if (firstNotePriority) return;
        auto oldest = same.front();
        auto taken = oldest->source();
        oldest->Stop();
        if (taken) {
            PlayOnAudioSource(taken, fromSec);
            return;
        }
    }
    for (const auto& source : l->audioSources) {
        if (!source->isPlaying()) {
            PlayOnAudioSource(source, fromSec);
            return;
        }
    }
    for (const auto& s : SoundList(l->playing)) {
        if (s.get() == this || !s->source() || s->dataPriority() > priority) continue;
        auto taken = s->source();
        s->Stop();
        PlayOnAudioSource(taken, fromSec);
        return;
    }
}

void Sound::RemoveFrom(SoundList& list) {
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; });
    if (it != list.end()) list.erase(it);
}

void Sound::AppendTo(SoundList& list) {
    if (std::none_of(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; }))
        list.push_back(shared_from_this());
}

}  // namespace Quillmere::Core::Sound
