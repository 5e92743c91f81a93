#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// A title, a message and two answers. The caller opens it; a backdrop tap answers no.
class YesNoWindow : public Platform::Cloneable<YesNoWindow, WindowBase> {
public:
    static constexpr int _minX = 592, _minY = 472, _difX = 260, _difY = 408;

    YesNoWindow() = default;
    YesNoWindow(const YesNoWindow& other) : Platform::Cloneable<YesNoWindow, WindowBase>(other) {}

    // Plays the notice sound and fills a copy of the template; still closed. Null without
    // a template.
    static std::shared_ptr<YesNoWindow> Build(const std::string& titleStr, const std::string& mainStr,
                                              std::function<void()> onYesClick,
                                              std::function<void()> onNoClick = nullptr,
                                              const std::string& yesButtonLabel = "はい",
                                              const std::string& noButtonLabel = "いいえ", bool animation = true,
                                              bool showBlackBackground = false);
    void Initialize(const std::string& titleStr, const std::string& mainStr, std::function<void()> onYesClick,
                    std::function<void()> onNoClick = nullptr, const std::string& yesButtonLabel = "はい",
                    const std::string& noButtonLabel = "いいえ", bool animation = true,
                    bool showBlackBackground = false);
    // The warning look: a reddish frame and a red title.
    void EnableWarningFrame();

    void setYesButtonLabel(const std::string& text);
    void setNoButtonLabel(const std::string& text);
    bool animation() const { return _animation; }

    MulticastAction onYesClick;
    MulticastAction onNoClick;

    WindowType windowType() const override { return WindowType::YesNo; }
    std::function<void()> onClickModal() override;
    void Dispose() override;

protected:
    void Awake() override;

private:
    void Answer(bool yes);

    bool _animation = true;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
