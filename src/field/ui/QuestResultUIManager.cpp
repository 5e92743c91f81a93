#include "field/ui/QuestResultUIManager.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Field {

void QuestResultUIManager::Initialize(std::shared_ptr<VO::QuestAchieveVO> vo, std::function<void()> onClosed) {
    _vo = std::move(vo);
    _onClosed = std::move(onClosed);
    auto self = object();
    if (!self) return;
    if (!Platform::IsAlive(closeButton)) {
        auto catcher = Platform::SceneObject::Create("CloseArea", self);
        auto rect = catcher->AddComponent<Platform::RectTransform>();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        catcher->AddComponent<Platform::Image>();
        closeButton = catcher->AddComponent<Platform::Button>();
    }
    Platform::Ref<QuestResultUIManager> weak = std::static_pointer_cast<QuestResultUIManager>(shared_from_this());
    _click = closeButton->onClick.Subscribe([weak] {
        if (auto screen = weak.get()) screen->Close();
    });
    self->SetActive(true);
}

void QuestResultUIManager::Close() {
    if (auto self = object()) self->SetActive(false);
    _click.Reset();
    // Taken out first: the action may open the next result or leave the field.
    auto onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    if (onClosed) onClosed();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
