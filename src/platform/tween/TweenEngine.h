#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"

namespace Platform {

// Runs every playing tween once per frame in Phase::LateUpdate. A tween made during a
// frame first moves in that frame's LateUpdate (with the whole frame time); one made by
// a callback of the engine itself moves from the next frame on. When the frame loop is
// reset the engine forgets every tween it held, as Reset does.
class TweenEngine {
public:
    static constexpr int kHookOrder = 0;

    static TweenEngine& Instance();
    // Forgets every tween without calling anything; the next Instance() starts afresh.
    static void Reset();

    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void Add(std::shared_ptr<Tween> tween);

    // Every live tween (nested ones included) with `tag`.
    std::vector<std::shared_ptr<Tween>> WithTag(const std::string& tag);
    bool IsTweening(const std::string& tag);
    // Kills the live tweens with `tag`; returns how many.
    int Kill(const std::string& tag, bool complete = false);
    int KillAll(bool complete = false);
    // Live tweens the engine drives itself (not counting steps of chains and flows).
    int ActiveCount();

    // The generator of shake offsets; fixed seed, so runs repeat.
    const std::shared_ptr<std::mt19937>& Random() const { return _random; }

private:
    void Update();
    void Sync();
    void Visit(const std::function<void(const std::shared_ptr<Tween>&)>& visit);

    std::vector<std::shared_ptr<Tween>> _tweens;
    std::vector<std::shared_ptr<Tween>> _pending;  // made since the last update
    std::shared_ptr<std::mt19937> _random;
    HookHandle _hook;
    std::weak_ptr<int> _loopToken;  // expires with the loop the hook was added to
    bool _hooked = false;
};

}  // namespace Platform
