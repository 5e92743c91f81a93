#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/RectTransform.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// A title, a message and one button that closes it; a backdrop tap counts as the button.
class ConfirmWindow : public Platform::Cloneable<ConfirmWindow, WindowBase> {
public:
    static constexpr int _minX = 592, _minY = 472, _difX = 260, _difY = 408;

    ConfirmWindow() = default;
    ConfirmWindow(const ConfirmWindow& other) : Platform::Cloneable<ConfirmWindow, WindowBase>(other) {}

    // Plays the notice sound and fills a copy of the template; still closed. Null without
    // a template.
    static std::shared_ptr<ConfirmWindow> Build(const std::string& titleStr, const std::string& mainStr,
                                                std::function<void()> onConfirmClick = nullptr);
    void Initialize(const std::string& titleStr, const std::string& mainStr,
                    std::function<void()> onConfirmClick = nullptr);

    MulticastAction onConfirmClick;
    std::shared_ptr<Platform::RectTransform> rootRT() const { return GetComponent<Platform::RectTransform>(); }

    WindowType windowType() const override { return WindowType::Confirm; }
    std::function<void()> onClickModal() override;
    void Dispose() override;

protected:
    void Awake() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
