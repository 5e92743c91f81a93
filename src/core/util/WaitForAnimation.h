#pragma once

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/loop/Routine.h"

// A wait for frame-spanning routines: goes on once the animator's state on the layer has
// played through once, or another state has begun. `co_await WaitForAnimation(a, 0);`
class WaitForAnimation {
public:
    WaitForAnimation() = default;
    WaitForAnimation(std::shared_ptr<Platform::Animator> animator, int layerNo);
    void Init(std::shared_ptr<Platform::Animator> animator, int layerNo, int hash);

    // Asked once per frame.
    bool keepWaiting() const;

    Platform::RoutineWait operator co_await() const;

    std::shared_ptr<Platform::Animator> m_animator;
    int m_lastStateHash = 0;
    int m_layerNo = 0;
};
