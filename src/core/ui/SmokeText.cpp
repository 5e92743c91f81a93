#include "core/ui/SmokeText.h"

#include "core/sound/SESoundAssets.h"
#include "core/ui/MotionEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace Quillmere::Core {

std::shared_ptr<Platform::SceneObject> SmokeText::Show(const std::string& text, std::function<void()> onFinish,
                                                       bool enableSE) {
    if (!templateSmokeText) return nullptr;
    auto caption = Platform::Instantiate(templateSmokeText, canvas.get(), false);
    if (!caption) return nullptr;
    if (auto label = caption->GetComponentInChildren<Platform::Text>(true)) label->text = text;
    // A template kept hidden gives a hidden copy: the caption shows, so its receiver and its
    // animator run.
    if (!caption->activeSelf()) caption->SetActive(true);
    std::shared_ptr<MotionEventReceiver> receiver;
    for (auto& c : caption->components())
        if ((receiver = std::dynamic_pointer_cast<MotionEventReceiver>(c))) break;
    if (receiver) {
        Platform::Ref<Platform::SceneObject> doomed = caption;
        receiver->SetCallback([doomed, onFinish](const std::string& message) {
            if (message.rfind(MotionEventReceiver::kMotionFinishPrefix, 0) != 0) return;
            if (onFinish) onFinish();
            if (auto o = doomed.get()) Platform::Destroy(o);
        });
    }
    if (auto animator = caption->GetComponent<Platform::Animator>()) animator->Play(kAnimationState);
    // The decide sound plays whatever enableSE says.
    if (auto se = Sound::SESoundAssets::Instance()) se->PlaySEDecide();
    return caption;
}

}  // namespace Quillmere::Core
