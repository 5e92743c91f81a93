#include "windows/core/ReadyContentController.h"

#include "core/ui/ObservableClickTrigger.h"
#include "platform/scene/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2 {

void ReadyContentController::onEnable() {
    if (auto o = object()) o->SetActive(true);
}

void ReadyContentController::onDisable() {
    if (auto o = object()) o->SetActive(false);
}

std::shared_ptr<Platform::SceneObject> ReadyContentController::BuildTemplate(
    const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Platform::SceneObject::Create("ReadyContent", parent);
    root->SetActive(false);
    auto background = Platform::SceneObject::Create("BackGround", root);
    background->AddComponent<Platform::RectTransform>()->sizeDelta = {1280.0f, 720.0f};
    background->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    root->AddComponent<ReadyContentController>()->_backGround = background;
    return root;
}

void ReadyContentController::OnCloned(const Platform::CloneMap& map) { map.Remap(_backGround); }

void ReadyContentController::Start() {
    if (!_backGround) return;
    auto trigger = _backGround->AddComponent<Core::ObservableClickTrigger>();
    if (!trigger) return;
    std::weak_ptr<ReadyContentController> weak = std::static_pointer_cast<ReadyContentController>(shared_from_this());
    _click = trigger->OnClickAsObservable().Subscribe([weak](const Platform::Unit&) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->EventClick();
    });
}

}  // namespace Quillmere::Voranth2
