#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/rx/Disposable.h"

namespace Quillmere::Voranth2::Common {

// A button that covers a window's area less a fixed margin; the battle report closes
// through it.
class WindowModal : public Platform::Cloneable<WindowModal> {
public:
    static constexpr glm::vec2 sizeOffset{120.0f, 120.0f};

    WindowModal() = default;
    WindowModal(const WindowModal& other)
        : Platform::Cloneable<WindowModal>(other),
          button(other.button),
          buttonMask(other.buttonMask),
          windowBase(other.windowBase),
          OnClick(other.OnClick) {}

    std::shared_ptr<Platform::Button> button;
    std::shared_ptr<Platform::RectTransform> buttonMask;
    std::shared_ptr<Platform::RectTransform> windowBase;
    std::function<void()> OnClick;

protected:
    void Start() override;
    void OnDestroy() override { _click.Reset(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::HookHandle _click;
};

}  // namespace Quillmere::Voranth2::Common
