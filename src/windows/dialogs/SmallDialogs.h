#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/field/FieldObjectVO.h"
#include "model/master/ItemMasterVO.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MulticastAction.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// A notice that plays its animation with one line of text and goes away.
class AnnotationBase : public Platform::Cloneable<AnnotationBase, WindowBase> {
public:
    static constexpr int _minX = 592, _minY = 472, _difX = 260, _difY = 408;
    static constexpr const char* ANIM_STATE = "AnnotationBase";

    AnnotationBase() = default;
    AnnotationBase(const AnnotationBase& other) : Platform::Cloneable<AnnotationBase, WindowBase>(other) {}

    // Plays the reward sound; a filled, active copy of the template (null without one).
    static std::shared_ptr<AnnotationBase> Build(const std::string& textStr);
    void Initialize(const std::string& mainStr);
    std::shared_ptr<Platform::RectTransform> rootRT() const { return GetComponent<Platform::RectTransform>(); }
};

// Shown while the field battles on its own; a tap asks whether to stop.
class AutoBattleModal : public Platform::Cloneable<AutoBattleModal> {
public:
    std::shared_ptr<Platform::Button> button;

    AutoBattleModal() = default;
    AutoBattleModal(const AutoBattleModal& other) : Platform::Cloneable<AutoBattleModal>(other), button(other.button) {}

    // The indicator under `parent`, hidden: a band with its label that takes the tap.
    static std::shared_ptr<AutoBattleModal> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void Show();
    void Hide();
    void OnClick();

protected:
    void Start() override;
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(button); }

private:
    Platform::HookHandle _click;
};

// The offer of a field object that starts a strong battle for an offering item.
class ChallengeShrineWindow : public Platform::Cloneable<ChallengeShrineWindow, WindowBase> {
public:
    static constexpr int _minX = 592, _minY = 472, _difX = 260, _difY = 408;

    MulticastAction onDicedeClick;
    MulticastAction onBackClick;

    ChallengeShrineWindow() = default;
    ChallengeShrineWindow(const ChallengeShrineWindow& other)
        : Platform::Cloneable<ChallengeShrineWindow, WindowBase>(other) {}

    // Plays the tap sound; a filled copy of the template (null without one), opened by the
    // caller with modal and animation.
    static std::shared_ptr<ChallengeShrineWindow> Build(const VO::FieldObjectVO& fieldObjectVO,
                                                        std::function<void()> onDicedeClick,
                                                        std::function<void()> onBackClick = nullptr,
                                                        bool animation = true, bool showBlackBackground = false);
    void Initialize(const VO::FieldObjectVO& fieldObjectVO, std::function<void()> onDicedeClick,
                    std::function<void()> onBackClick, bool animation, bool showBlackBackground);
    void SetIcon(std::shared_ptr<VO::ItemMasterVO> itemMasterVO);
    static std::string SetContentText(const VO::ItemMasterVO* itemMasterVO);
    void changeDicedeButtonUIState(bool dicedeButtonStatus);

    WindowType windowType() const override { return WindowType::ChallengeShrine; }
    std::function<void()> onClickModal() override;
    void Dispose() override;

protected:
    void Awake() override;

private:
    std::shared_ptr<Platform::SceneObject> Part(const char* name) const;
    void CloseByAnimation();
    bool _animation = true;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
