#include "field/FieldUIManager.h"

#include "field/ChaiseController.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
Platform::Ref<FieldUIManager>& Current() {
    static Platform::Ref<FieldUIManager> current;
    return current;
}
}  // namespace

std::shared_ptr<FieldUIManager> FieldUIManager::Instance() { return Current().get(); }

void FieldUIManager::Awake() { Current() = std::static_pointer_cast<FieldUIManager>(shared_from_this()); }

void FieldUIManager::SetUpChaiseButton() {
    if (!Platform::IsAlive(_chaiseCancelButton) || !_chaiseCancelButton->object()) return;
    _chaiseCancelButton->object()->SetActive(true);
    Platform::Ref<Platform::Button> button = _chaiseCancelButton;
    _cancelClick = _chaiseCancelButton->onClick.Subscribe([button] {
        if (auto b = button.get(); b && b->object()) b->object()->SetActive(false);
        ChaiseController::Instance().SetChaise(-1);
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Field
