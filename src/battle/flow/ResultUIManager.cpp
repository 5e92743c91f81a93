/*
 * Puts a full-screen tap target over the battle and runs the caller's closing step when it is
 * tapped. Awake builds the button hidden; both Initialize calls go through Show, which records the
 * outcome, stores the step and reveals the button. The battle record they receive is not read
 * here.
 */
#include "battle/flow/ResultUIManager.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Battle {

void ResultUIManager::Awake() {
    // Its own canvas, drawn over the battle HUD and the shared canvas.
    auto canvas = object()->GetComponent<Platform::Canvas>();
    if (!canvas) canvas = object()->AddComponent<Platform::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto button = Platform::SceneObject::Create("ResultClose", object());
    auto rect = button->AddComponent<Platform::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    button->AddComponent<Platform::Image>();
    auto b = button->AddComponent<Platform::Button>();
    button->SetActive(false);
    // Held weakly: a strong pointer in the listener would let the button keep its own manager
    // alive.
    std::weak_ptr<ResultUIManager> weak = std::static_pointer_cast<ResultUIManager>(shared_from_this());
    b->onClick.AddListener([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        // Once: the step may leave the scene.
        auto onClose = std::exchange(self->_onClose, nullptr);
        // Hidden before the step runs, so a step that calls Show again leaves the button visible.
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

// Resets shown, which a tap leaves as it was, and does not run the closing step.
void ResultUIManager::Hide() {
    shown = Shown::None;
    if (auto b = _closeButton.lock()) b->object()->SetActive(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
