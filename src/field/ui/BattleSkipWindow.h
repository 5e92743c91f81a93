#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/LongPressableButton.h"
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

// The skipped battles' results: the acquired items totalled by item, one panel per battle
// and the units' experience; closing it gives the field input back.
class BattleSkipResultWindow : public Platform::Cloneable<BattleSkipResultWindow> {
public:
    std::shared_ptr<Platform::SceneObject> _itemRowParent;
    std::shared_ptr<Platform::SceneObject> _itemRowTemplate;    // texts "Name" and "Num"
    std::shared_ptr<Platform::SceneObject> _battlePanelParent;
    std::shared_ptr<Platform::SceneObject> _battlePanelTemplate;  // texts "BattleNum" and "Exp"
    std::shared_ptr<Platform::Text> _expText;
    std::shared_ptr<Platform::Button> _closeButton;

    BattleSkipResultWindow() = default;
    BattleSkipResultWindow(const BattleSkipResultWindow& other);

    // `locked`: the field input that the skip took, given back on close.
    void Initialize(const std::vector<std::shared_ptr<VO::BattleSkipResultVO>>& results,
                    std::weak_ptr<InputController> locked = {});
    void Close();

    // What it shows, in order: "name ×total" per item, and the battles' experience.
    const std::vector<std::string>& itemLines() const { return _itemLines; }
    const std::vector<std::string>& battleLines() const { return _battleLines; }

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::vector<std::shared_ptr<Platform::SceneObject>> _rows;
    std::vector<std::string> _itemLines, _battleLines;
    std::weak_ptr<InputController> _locked;
    bool _holdsLock = false;
    Platform::HookHandle _closeClick;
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
