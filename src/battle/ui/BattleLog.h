#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// A panel of the lines the server logs during a battle: the HUD's 4- and 8-line panels and
// the result screen's. Lines accumulate for the whole battle; the template's placeholder
// lines go before the first real one.
class BattleLog : public Platform::Component {
public:
    static constexpr const char* OpenAnimation = "Log_open";
    static constexpr const char* CloseAnimation = "Log_close";

    std::shared_ptr<Platform::Button> button, sizeButton, closeButton;
    std::shared_ptr<Platform::ScrollRect> scrollRect;
    std::shared_ptr<Platform::SceneObject> content;
    std::shared_ptr<Platform::SceneObject> textTemplate;
    bool IsLogOpen = false;
    bool reseted = false;
    // The animator's last state.
    std::string animation;
    // Runs on a tap of the size button.
    std::function<void()> onSizeButton;

    // A panel of `placeholders` sample lines; the toggle, size and close buttons as asked.
    static std::shared_ptr<BattleLog> Build(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                            bool withToggle, bool withSize, bool withClose, int placeholders = 2);

    void AddLog(const std::string& line);
    void SetVisible(bool visible);
    void Reset();
    void ResetScrollPosition();
    void PlayAnimation();
    void OnClickLogButton();
    void OnClickCloseButton();
    // The lines shown, oldest first.
    std::vector<std::string> lines() const;
    // The buttons' taps, for the life of the panel.
    void Bind();

protected:
    void Start() override;

private:
    void ScrollNextFrame();
    std::vector<Platform::HookHandle> _clicks;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
