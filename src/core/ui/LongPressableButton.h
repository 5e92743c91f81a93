#pragma once

#include <functional>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Core {

enum class BUTTON_STATUS { MINUS_BUTTON = 0, PLUS_BUTTON = 1 };

// A quantity stepper: holding plus or minus repeats the step every 1 / timeControl seconds,
// the step growing the longer the press lasts; the quantity stays within the limits and
// goes to the callback when the press ends.
class LongPressableButton : public Platform::Cloneable<LongPressableButton> {
public:
    Platform::Ref<Platform::Button> minusButton;
    Platform::Ref<Platform::Button> plusButton;
    Platform::Ref<Platform::Text> materialCount;
    float timeControl = 10.0f;
    bool isPlusPressdown = false;
    bool isMinusPressdown = false;
    float timeLeft = 1.0f;

    LongPressableButton() = default;
    LongPressableButton(const LongPressableButton& other);

    int CountNum() const { return _countNum; }
    void CountNum(int value) { _countNum = value; }
    BUTTON_STATUS ButtonStatus() const { return _buttonStatus; }
    void ButtonStatus(BUTTON_STATUS value) { _buttonStatus = value; }
    bool IsPressButton() const { return _isPressButton; }
    void IsPressButton(bool value) { _isPressButton = value; }

    void Initialize(int upperLimit, int lowerLimit, int currentNum, std::function<void(int)> callback);
    void SetAction(std::function<void()> action) { _isPressAction = std::move(action); }
    void ButtonEventDispose();
    void AdjustmentPlusButtonUI(bool changeStatus);
    void AdjustmentMinusButtonUI(bool changeStatus);

protected:
    void Update() override;
    void OnDisable() override;
    // The buttons may outlive the stepper: their press listeners go with it.
    void OnDestroy() override {
        plusButtonEvent.Reset();
        minusButtonEvent.Reset();
    }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void SetButton();
    void PlusStep();
    void MinusStep();
    void Stepped();
    void StopAtLimit(int limit, bool plusEnabled);
    void OnPointerUP(std::function<void(int)> callback, int n);
    // Press end through the callback; false when the callback destroyed this stepper.
    bool EndPress(int n);
    void ResetPress();
    void SetUIStatus();
    static void UpdateStatus(const std::function<void()>& callback) {
        if (callback) callback();
    }

    int _countNum = 0;
    bool _endingPress = false;
    BUTTON_STATUS _buttonStatus = BUTTON_STATUS::MINUS_BUTTON;
    bool _isPressButton = false;

public:
    bool minusButtonStatus = false;
    bool plusButtonStatus = false;

private:
    int _lowerLimit = 0;
    int _upperLimit = 0;
    std::function<void(int)> _callback;
    std::function<void()> _isPressAction;

public:
    bool isActivePlusButton = false;
    bool isActiveMinusButton = false;
    int plusNum = 0;
    int increment = 1;
    int minusNum = 0;
    int decrement = 1;
    int secoundCountStep = 10;
    int thirdCountStep = 50;

private:
    Platform::HookHandle plusButtonEvent;
    Platform::HookHandle minusButtonEvent;
};

}  // namespace Quillmere::Core
