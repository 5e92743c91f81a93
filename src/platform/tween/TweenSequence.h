#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Platform {

// The timeline shared by chains and flows: steps (tweens, callbacks) placed at times.
// Steps are added before the sequence starts and before it is itself placed in another
// one; a step must be a fresh tween that is not in a sequence yet (anything else is
// refused and the call returns false). A step's length (its delay plus duration) is
// taken when it is added, so build a nested sequence before adding it.
// Steps at the same time run in the order added; callbacks fire when forward play
// reaches their time (a jump with Goto passes them by). Ease and relative settings do not
// apply to a sequence itself.
class TweenSequence : public Tween {
public:
    // Every step, in order of time.
    std::vector<std::shared_ptr<Tween>> Children() const;

protected:
    TweenSequence() : Tween(0.0) {}

    bool CanAdd(const std::shared_ptr<Tween>& tween) const;
    bool AddStep(double at, std::shared_ptr<Tween> tween);
    bool AddCallback(double at, Callback callback);
    void Extend(double end);

    void Startup() override;
    void Apply(double old, double now, bool callbacks) override;
    void Killed() override;
    void ForEachChild(const std::function<void(const std::shared_ptr<Tween>&)>& visit) const override;

private:
    struct Step {
        double at = 0.0;
        double length = 0.0;
        std::shared_ptr<Tween> tween;
        Callback callback;
        bool fired = false;
    };
    std::vector<Step> _steps;
};

// Steps one after another: each appended step starts where the chain ended so far.
class TweenChain : public TweenSequence {
public:
    bool Append(std::shared_ptr<Tween> tween);
    bool AppendInterval(float seconds);
    bool AppendCallback(Callback callback);
};

// Steps side by side, each at its own start time.
class TweenFlow : public TweenSequence {
public:
    bool Insert(float atSeconds, std::shared_ptr<Tween> tween);
    bool Insert(std::shared_ptr<Tween> tween) { return Insert(0.0f, std::move(tween)); }
    bool InsertCallback(float atSeconds, Callback callback);
};

}  // namespace Platform
