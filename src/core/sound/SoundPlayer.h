#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sound.h"
#include "core/sound/SoundData.h"
#include "platform/scene/Component.h"

namespace Quillmere::Core::Sound {

// One sound channel: a fixed pool of sources, the data it can play by name, and its
// playing and paused sounds, kept up to date at every step.
class SoundPlayer : public Platform::Component {
public:
    SoundPlayer() = default;
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The pool size.
    virtual int polyphony() const { return 2; }
    virtual void AddSoundData(const std::shared_ptr<SoundData>& data);
    virtual bool IsLoading(const std::string& name) const;
    // The data registered under `name`, or null.
    std::shared_ptr<SoundData> RegisteredData(const std::string& name) const;
    // Registered with a usable clip; an unusable entry is dropped.
    virtual bool IsLoaded(const std::string& name);
    virtual bool IsPlaying(const std::string& name);
    virtual bool IsPause(const std::string& name);
    virtual std::shared_ptr<Sound> BuildSoundInstance(const std::shared_ptr<SoundData>& data,
                                                      const std::shared_ptr<SoundChannelLists>& lists) = 0;
    virtual std::shared_ptr<Sound> Play(const std::string& name);
    virtual std::shared_ptr<Sound> FadeIn(const std::string& name, float fadeDuration);
    virtual std::shared_ptr<Sound> FadeOut(const std::string& name, float fadeDuration);
    virtual void FadeOutAll(float fadeDuration);
    virtual std::shared_ptr<Sound> InternalPlay(const std::string& name, float fadeDuration);
    virtual void Stop(const std::string& name);
    virtual void UnPauseAll();
    virtual void PauseAll();
    virtual void StopAll();
    virtual void ApplyVolumes();

    void AddLoading(const std::string& name);
    void RemoveLoading(const std::string& name);
    void Pause(const std::string& name);
    void UnPause(const std::string& name);
    void UpdateSound();
    void LoopSoundIfPossible();
    void Dispose();

    const AudioSourceList& audioSourceList() const { return _lists->audioSources; }
    const SoundList& playingSoundList() const { return _lists->playing; }
    const SoundList& pauseSoundList() const { return _lists->paused; }

protected:
    // Creates the pool.
    void Awake() override;
    // Upkeep once per fixed step, or once per frame while the time scale is 0.
    void FixedUpdate() override;
    void Update() override;

    std::shared_ptr<Sound> FirstNamed(const SoundList& list, const std::string& name) const;

    std::shared_ptr<SoundChannelLists> _lists = std::make_shared<SoundChannelLists>();
    std::map<std::string, std::shared_ptr<SoundData>> _nameToSoundData;
    std::vector<std::string> _isLoadingList;

};

}  // namespace Quillmere::Core::Sound
