#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sound.h"
#include "core/sound/SoundData.h"
#include "platform/loop/Loop.h"

namespace Quillmere::Core::Sound {

// One sound channel: a fixed pool of sources, the data it can play by name, and its
// playing and paused sounds, kept up to date at every step.
class SoundPlayer {
public:
    explicit SoundPlayer(std::string objectName);
    virtual ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Builds a player and runs its creation hook (which makes the pool).
    template <typename T>
    static std::shared_ptr<T> Create(std::string objectName) {
        auto player = std::make_shared<T>(std::move(objectName));
        player->Awake();
        return player;
    }

    const std::string& name() const { return _objectName; }

    // The pool size.
    virtual int polyphony() const { return 2; }
    // Creates the pool and starts the upkeep.
    virtual void Awake();
    virtual void AddSoundData(const std::shared_ptr<SoundData>& data);
    virtual bool IsLoading(const std::string& name) const;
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
    virtual void FixedUpdate();
    virtual void ApplyVolumes();

    void AddLoading(const std::string& name);
    void RemoveLoading(const std::string& name);
    void Pause(const std::string& name);
    void UnPause(const std::string& name);
    void Update();
    void UpdateSound();
    void LoopSoundIfPossible();
    void Dispose();

    const AudioSourceList& audioSourceList() const { return _lists->audioSources; }
    const SoundList& playingSoundList() const { return _lists->playing; }
    const SoundList& pauseSoundList() const { return _lists->paused; }

protected:
    std::shared_ptr<Sound> FirstNamed(const SoundList& list, const std::string& name) const;

    std::shared_ptr<SoundChannelLists> _lists = std::make_shared<SoundChannelLists>();
    std::map<std::string, std::shared_ptr<SoundData>> _nameToSoundData;
    std::vector<std::string> _isLoadingList;

private:
    std::string _objectName;
    Platform::HookHandle _fixedHook;
    Platform::HookHandle _frameHook;
};

}  // namespace Quillmere::Core::Sound
