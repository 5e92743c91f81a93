#pragma once

#include <functional>
#include <memory>
#include <string>

#include "field/ui/MissionWindowPanels.h"
#include "model/field/MissionVO.h"
#include "platform/async/Promise.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::Field::Mission {

// A mission board's window: the board's mission with one action (accept, report or retire)
// and the panels those lead to. The field HUD makes one per opening and destroys it when it
// closes; the main-menu button is hidden meanwhile.
class MissionWindowManager : public Platform::Cloneable<MissionWindowManager> {
public:
    std::shared_ptr<Platform::SceneObject> _detailRoot, _requiredItemRoot, _acceptanceRoot, _retireRoot, _forceRetireRoot;
    std::shared_ptr<Platform::Button> closeButton;

    MissionWindowManager() = default;
    MissionWindowManager(const MissionWindowManager& other);

    // The window's default layout, inactive, under `parent`.
    static std::shared_ptr<MissionWindowManager> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

    // Shown once an expired, unachieved mission has been cancelled (or at once when there is
    // none); `closeCallback` runs when the window closes.
    void Initialize(std::shared_ptr<VO::MissionVO> mission, std::function<void()> closeCallback);
    void Close();
    void OnClickClose() { Close(); }
    void OpenRequiredItemPopup();
    void OpenAcceptancePopup();
    void OpenRetirePopup();
    void OpenForceRetirePopup(const std::string& title);
    void InactiveAllWindow();
    void SetupFirstView();
    // Cancels the accepted mission when its time is up and it cannot be achieved, then
    // shows the notice; resolved at once otherwise.
    Platform::Promise<void> CancelMissionIfShould();

    const std::shared_ptr<VO::MissionVO>& vo() const { return _vo; }
    std::shared_ptr<DetailUI> detailUI() const { return PanelOf<DetailUI>(_detailRoot); }
    std::shared_ptr<RequiredItemUI> requiredItemUI() const { return PanelOf<RequiredItemUI>(_requiredItemRoot); }
    std::shared_ptr<AcceptanceUI> acceptanceUI() const { return PanelOf<AcceptanceUI>(_acceptanceRoot); }
    std::shared_ptr<RetireUI> retireUI() const { return PanelOf<RetireUI>(_retireRoot); }
    std::shared_ptr<ForceRetireUI> forceRetireUI() const { return PanelOf<ForceRetireUI>(_forceRetireRoot); }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    template <class T>
    static std::shared_ptr<T> PanelOf(const std::shared_ptr<Platform::SceneObject>& root) {
        return Platform::IsAlive(root) ? root->GetComponent<T>() : nullptr;
    }
    static void SetShown(const std::shared_ptr<Platform::SceneObject>& root, bool shown);
    std::shared_ptr<MissionWindowManager> self();

    std::shared_ptr<VO::MissionVO> _vo;
    std::function<void()> _closeCallback;
    Platform::HookHandle _closeClick;
};

}  // namespace Quillmere::Voranth2::Scenes::Field::Mission
