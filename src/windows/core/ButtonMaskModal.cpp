#include "windows/core/ButtonMaskModal.h"

#include "platform/scene/CloneMap.h"
#include "scenes/MulticastAction.h"

namespace Quillmere::Voranth2::Common {

void WindowModal::OnCloned(const Platform::CloneMap& map) {
    map.Remap(button);
    map.Remap(buttonMask);
    map.Remap(windowBase);
}

void WindowModal::Start() {
    std::weak_ptr<WindowModal> weak = std::static_pointer_cast<WindowModal>(shared_from_this());
    if (button)
        _click = button->onClick.Subscribe([weak] {
            auto self = weak.lock();
            if (self && !self->destroyed() && self->OnClick) CallReported(self->OnClick);
        });
    if (!buttonMask || !windowBase) return;
    auto maskObject = buttonMask->object();
    auto windowObject = windowBase->object();
    if (!maskObject || !windowObject) return;
    maskObject->transform().setPosition(windowObject->transform().position());
    buttonMask->sizeDelta = windowBase->rect().size() - sizeOffset;
}

}  // namespace Quillmere::Voranth2::Common
