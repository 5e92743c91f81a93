#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/LongPressableButton.h"
#include "field/ui/BattleSkipResultWindow.h"
#include "model/battle/BattleResultVO.h"
#include "model/units/UnitVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field {

class InputController;

// What the waiting screen asks of the model it shows; the unit screens' model stage
// implements it.
class IBattleSkipModelLoader {
public:
    virtual ~IBattleSkipModelLoader() = default;
    virtual void LoadModel(std::shared_ptr<VO::UnitVO> vo, std::function<void()> callback) = 0;
    virtual void PlayRandomAnimation(std::function<void()> callback) = 0;
    virtual void DestroyModel() = 0;
};

// The favourite unit dancing through random motions while the server fights the battles.
class BattleSkipWaitingModelController : public Platform::Cloneable<BattleSkipWaitingModelController> {
public:
    // The object whose component answers IBattleSkipModelLoader; none shows no model.
    std::shared_ptr<Platform::SceneObject> _modelLoader;
    std::shared_ptr<BattleSkipResultWindow> _battleSkipResultWindow;

    BattleSkipWaitingModelController() = default;
    BattleSkipWaitingModelController(const BattleSkipWaitingModelController& other);

    void Initialize();
    // The model goes, the results open and the waiting screen hides.
    void Close(const std::vector<std::shared_ptr<VO::BattleSkipResultVO>>& results, std::weak_ptr<InputController> locked);
    // The skip failed: the model goes and the screen hides, with nothing to show.
    void Abort();
    bool waiting() const { return _waiting; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<IBattleSkipModelLoader> loader() const;
    void PlayNext();

    bool _waiting = false;
    int _generation = 0;
};

// How many battles to skip, with the AP and the items before and after.
class BattleSkipWindow : public Platform::Cloneable<BattleSkipWindow> {
public:
    static constexpr int kSaltItemCode = 2;
    static constexpr int kMaxSkip = 50;

    std::shared_ptr<BattleSkipWaitingModelController> _modelWindow;
    std::shared_ptr<Platform::SceneObject> _background;
    std::shared_ptr<Platform::Text> _skipNumText, _currentStaminaText, _remainingStaminaText, _currentSaltText,
        _remainingSaltText;
    std::shared_ptr<Platform::Button> _startButton, _plusButton, _minusButton;
    std::shared_ptr<Core::LongPressableButton> _longPressableButton;
    int _minSkipNum = 1;
    int _maxSkipNum = 0;

    int skipNum = 0;
    int currentStamina = 0;
    int remainingStamina = 0;
    int currentSalt = 0;
    int remainingSalt = 0;

    BattleSkipWindow() = default;
    BattleSkipWindow(const BattleSkipWindow& other);

    // `locked`: the field input its opening took.
    void Initialize(std::weak_ptr<InputController> locked = {});
    void OnClickStartButton();
    void EventClick();
    void setSkipNum(int n);

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void RefreshRemaining(int count);
    void SetStartButton(bool enabled);
    bool CanSkip() const { return currentStamina >= 1 && currentSalt >= 1; }

    std::weak_ptr<InputController> _locked;
    Platform::HookHandle _startClick, _backgroundClick;
};

// The battle-skip window with its result, item-detail and waiting-model windows.
class BattleSkipWindowController : public Platform::Cloneable<BattleSkipWindowController> {
public:
    std::shared_ptr<BattleSkipWindow> _battleSkipWindow;
    std::shared_ptr<BattleSkipResultWindow> _battleSkipResultWindow;
    std::shared_ptr<Platform::SceneObject> _itemDetailWindow;
    std::shared_ptr<BattleSkipWaitingModelController> _modelWindow;

    // The live controller (on the persistent canvas), or null.
    static std::shared_ptr<BattleSkipWindowController> Instance();

    BattleSkipWindowController() = default;
    BattleSkipWindowController(const BattleSkipWindowController& other);

    // The controller with its four windows' default layout under `parent`, hidden.
    static std::shared_ptr<BattleSkipWindowController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void Initialize() { HideAllWindows(); }
    void HideAllWindows();
    // Locks the field input and shows the skip window.
    void Display();

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
