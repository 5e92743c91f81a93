#include "windows/core/AnimationRoutines.h"

#include "core/util/WaitForAnimation.h"
#include "platform/anim/Animator.h"
#include "scenes/MulticastAction.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {
std::shared_ptr<Platform::Animator> Activate(const std::shared_ptr<Platform::SceneObject>& obj) {
    if (!obj || obj->destroyed()) return nullptr;
    obj->SetActive(true);
    return obj->GetComponent<Platform::Animator>();
}
}  // namespace

Platform::Routine EndAnimationController::EndAnimatorAction(std::shared_ptr<Platform::SceneObject> obj,
                                                            std::string animState,
                                                            std::function<void()> endActioncallback) {
    if (auto animator = Activate(obj)) {
        animator->Play(animState);
        co_await WaitForAnimation(animator, 0);
    }
    CallReported(endActioncallback);
}

Platform::Routine EndAnimationController::EndAnimatorActionForMultipleStates(
    std::shared_ptr<Platform::SceneObject> obj, std::string animState, std::function<void()> endActioncallback) {
    float length = 0.0f;
    if (auto animator = Activate(obj)) {
        animator->Play(animState);
        for (const auto& clip : animator->animationClips())
            if (clip.name == animState) length = clip.length;
    }
    co_await Platform::WaitForSeconds(length);
    CallReported(endActioncallback);
}

Platform::Routine PlayAnimatorController::PlayAnimatorState(std::shared_ptr<Platform::SceneObject> obj, int stateNum,
                                                            std::function<void()> endActioncallback) {
    auto animator = Activate(obj);
    if (animator) {
        for (int i = 0; i < stateNum; ++i) {
            animator->Play("");
            co_await WaitForAnimation(animator, 0);
        }
        animator->Play("Exit");
        co_await WaitForAnimation(animator, 0);
    }
    if (obj && !obj->destroyed()) Platform::Destroy(obj);
    CallReported(endActioncallback);
}

Platform::Routine WaitSecondsController::WaitSecondsAction(float waitTime, std::function<void()> endActioncallback) {
    co_await Platform::WaitForSeconds(waitTime);
    CallReported(endActioncallback);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
