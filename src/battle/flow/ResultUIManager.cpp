#include "battle/flow/ResultUIManager.h"

#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Battle {

void ResultUIManager::Awake() {
    auto button = Platform::SceneObject::Create("ResultClose", object());
    auto b = button->AddComponent<Platform::Button>();
    button->SetActive(false);
    std::weak_ptr<ResultUIManager> weak = std::static_pointer_cast<ResultUIManager>(shared_from_this());
    b->onClick.AddListener([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        // Once: the step may leave the scene.
        auto onClose = std::exchange(self->_onClose, nullptr);
        if (auto o = self->_closeButton.lock()) o->object()->SetActive(false);
        if (onClose) onClose();
    });
    _closeButton = b;
}

void ResultUIManager::InitializeResultWin(const std::shared_ptr<VO::BattleVO>&, std::function<void()> onClose) {
    Show(Shown::Win, std::move(onClose));
}

void ResultUIManager::InitializeResultLose(const std::shared_ptr<VO::BattleVO>&, std::function<void()> onClose) {
    Show(Shown::Lose, std::move(onClose));
}

void ResultUIManager::Show(Shown which, std::function<void()> onClose) {
    shown = which;
    _onClose = std::move(onClose);
    if (auto b = _closeButton.lock()) b->object()->SetActive(true);
}

void ResultUIManager::Hide() {
    shown = Shown::None;
    if (auto b = _closeButton.lock()) b->object()->SetActive(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
