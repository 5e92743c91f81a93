#pragma once

#include <functional>
#include <memory>

#include "platform/loop/Loop.h"

namespace Quillmere::Core::Sound {

// A linear fade of one value, advanced by scaled time once per frame.
class FadeTween {
public:
    FadeTween(float from, float to, float duration, std::function<void(float)> onUpdate,
              std::function<void()> onComplete);
    FadeTween(const FadeTween&) = delete;
    FadeTween& operator=(const FadeTween&) = delete;

    bool isPlaying() const { return _hook && !_paused; }
    bool isBackwards() const { return _backwards; }
    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    // Runs the fade the other way from where it stands.
    void Flip() { _backwards = !_backwards; }
    // Stops it without calling the completion.
    void Kill();

private:
    void Tick();

    float _from;
    float _to;
    float _duration;
    float _elapsed = 0.0f;
    bool _paused = false;
    bool _backwards = false;
    std::function<void(float)> _onUpdate;
    std::function<void()> _onComplete;
    Platform::HookHandle _hook;
};

}  // namespace Quillmere::Core::Sound
