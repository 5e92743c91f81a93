/*
 * Takes a snapshot of the layer's state hash when the wait is built or set up, then polls the live
 * state against it until the two differ or the state reaches its end.
 */
#include "core/util/WaitForAnimation.h"

WaitForAnimation::WaitForAnimation(std::shared_ptr<Platform::Animator> animator, int layerNo)
    : m_animator(std::move(animator)), m_layerNo(layerNo) {
    if (m_animator) m_lastStateHash = m_animator->GetCurrentAnimatorStateInfo(m_layerNo).fullPathHash;
}

void WaitForAnimation::Init(std::shared_ptr<Platform::Animator> animator, int layerNo, int hash) {
    m_animator = std::move(animator);
    m_layerNo = layerNo;
    m_lastStateHash = hash;
}

bool WaitForAnimation::keepWaiting() const {
    // An animator that is gone has nothing left to play.
    if (!m_animator || m_animator->destroyed()) return false;
    const auto state = m_animator->GetCurrentAnimatorStateInfo(m_layerNo);
    return state.fullPathHash == m_lastStateHash && state.normalizedTime < 1.0f;
}

Platform::RoutineWait WaitForAnimation::operator co_await() const {
    // The predicate owns a copy, so it stays valid after a temporary in the `co_await` expression
    // is gone.
    WaitForAnimation copy = *this;
    return Platform::WaitWhile([copy] { return copy.keepWaiting(); });
}
