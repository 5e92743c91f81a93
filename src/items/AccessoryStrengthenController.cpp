#include "items/AccessoryStrengthenController.h"

#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
Platform::Ref<AccessoryStrengthenController>& Current() {
    static Platform::Ref<AccessoryStrengthenController> current;
    return current;
}
}  // namespace

std::shared_ptr<AccessoryStrengthenController> AccessoryStrengthenController::instance() { return Current().get(); }

void AccessoryStrengthenController::Awake() {
    Current() = std::static_pointer_cast<AccessoryStrengthenController>(shared_from_this());
}

}  // namespace Quillmere::Voranth2::Scenes
