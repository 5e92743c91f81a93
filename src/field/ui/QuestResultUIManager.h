#pragma once

#include <functional>
#include <memory>

#include "model/field/QuestAchieveVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The quest result screen. For now it only shows itself over the field and closes on a
// tap, then runs the close action; the reward pages come later.
class QuestResultUIManager : public Platform::Cloneable<QuestResultUIManager> {
public:
    QuestResultUIManager() = default;
    QuestResultUIManager(const QuestResultUIManager& o)
        : Platform::Cloneable<QuestResultUIManager>(o), closeButton(o.closeButton) {}

    // The full-screen catcher of the closing tap; made under the screen when not set.
    std::shared_ptr<Platform::Button> closeButton;

    // Shows the result and keeps the action for the close.
    void Initialize(std::shared_ptr<VO::QuestAchieveVO> vo, std::function<void()> onClosed);
    // Hides the screen and runs the close action once.
    void Close();
    const std::shared_ptr<VO::QuestAchieveVO>& questAchieveVO() const { return _vo; }

protected:
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(closeButton); }

private:
    std::shared_ptr<VO::QuestAchieveVO> _vo;
    std::function<void()> _onClosed;
    Platform::HookHandle _click;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
