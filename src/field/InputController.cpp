#include "field/InputController.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
std::weak_ptr<InputController>& Current() {
    static std::weak_ptr<InputController> current;
    return current;
}
}  // namespace

std::shared_ptr<InputController> InputController::Instance() {
    auto held = Current().lock();
    return held && !held->destroyed() ? held : nullptr;
}

void InputController::Awake() { Current() = std::static_pointer_cast<InputController>(shared_from_this()); }

void InputController::OnDestroy() {
    if (Current().lock().get() == this) Current().reset();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
