#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The own avatar's emote window: one button per emote, as many shown as the favourite
// unit's grade allows.
class FieldEmotionWindow : public Platform::Cloneable<FieldEmotionWindow> {
public:
    static constexpr int EmoteCount = 6;

    FieldEmotionWindow() = default;
    FieldEmotionWindow(const FieldEmotionWindow& o)
        : Platform::Cloneable<FieldEmotionWindow>(o), _emoteButtons(o._emoteButtons) {}

    // Six buttons under a new window object; for a HUD without a window template.
    static std::shared_ptr<FieldEmotionWindow> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    std::vector<std::shared_ptr<Platform::Button>> _emoteButtons;

    // Keeps the choice action and shows the buttons the favourite unit's grade allows.
    void SetWindow(std::function<void(int)> callback);
    // Hides the window, then tells the chosen 0-based emote.
    void OnClickButton(int index);
    void ViewWindw();
    void HideWindw();

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        for (auto& b : _emoteButtons) map.Remap(b);
    }

private:
    void Bind();

    std::function<void(int)> _callback;
    std::vector<Platform::HookHandle> _clicks;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
