/*
 * Turns held presses on two buttons into repeated changes of one quantity kept between two limits.
 * Initialize stores the limits and the callback and, unless the limits pin the quantity,
 * subscribes to the presses; a press only raises an active flag, and Update takes the steps while
 * that flag is up. A release, a reached limit or a disable goes through EndPress, which reports
 * the quantity, and then ResetPress, which restores the step sizes. The callback may destroy the
 * component, so code after EndPress runs only when it returns true, and the component must be
 * owned by a shared_ptr for shared_from_this.
 */
#include "core/ui/LongPressableButton.h"

#include <string>

#include "core/sound/SESoundAssets.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventTrigger.h"

namespace Quillmere::Core {

namespace {
constexpr glm::vec4 kEnabledColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDisabledColor{0.5019608f, 0.5019608f, 0.5019608f, 1.0f};

// Listens to presses of a button's object: down and up, until the returned handle goes.
Platform::HookHandle ListenToPresses(const std::shared_ptr<Platform::Button>& button, std::function<void()> down,
                                     std::function<void()> up) {
    // Without a button or its object the handle stays empty, so a stepper with only one button
    // still works.
    if (!button) return {};
    auto object = button->object();
    if (!object) return {};
    auto trigger = object->GetComponent<Platform::EventTrigger>();
    if (!trigger) trigger = object->AddComponent<Platform::EventTrigger>();
    auto downId = trigger->AddListener(Platform::EventTriggerType::PointerDown,
                                       [down](Platform::PointerEventData&) { down(); });
    auto upId = trigger->AddListener(Platform::EventTriggerType::PointerUp, [up](Platform::PointerEventData&) { up(); });
    Platform::Ref<Platform::EventTrigger> weak = trigger;
    return Platform::HookHandle([weak, downId, upId] {
        if (auto t = weak.get()) {
            t->RemoveListener(Platform::EventTriggerType::PointerDown, downId);
            t->RemoveListener(Platform::EventTriggerType::PointerUp, upId);
        }
    });
}

// White and pressable, or grey and not.
void Adjust(const std::shared_ptr<Platform::Button>& button, bool changeStatus) {
    if (!button) return;
    button->normalColor = changeStatus ? kEnabledColor : kDisabledColor;
    button->interactable = changeStatus;
}
}  // namespace

// Copies only the references and the tuning values. The quantity, limits, callbacks and press
// subscriptions start at their defaults, as the listeners capture the source's this; a copy needs
// its own Initialize.
LongPressableButton::LongPressableButton(const LongPressableButton& other)
    : Platform::Cloneable<LongPressableButton>(other),
      minusButton(other.minusButton),
      plusButton(other.plusButton),
      materialCount(other.materialCount),
      timeControl(other.timeControl),
      secoundCountStep(other.secoundCountStep),
      thirdCountStep(other.thirdCountStep) {}

void LongPressableButton::OnCloned(const Platform::CloneMap& map) {
    map.Remap(minusButton);
    map.Remap(plusButton);
    map.Remap(materialCount);
}

void LongPressableButton::Initialize(int upperLimit, int lowerLimit, int currentNum,
                                     std::function<void(int)> callback) {
    _countNum = currentNum;
    _callback = std::move(callback);
    _upperLimit = upperLimit;
    _lowerLimit = lowerLimit;
    _isPressButton = false;
    isActivePlusButton = false;
    isActiveMinusButton = false;
    // With limits 1 to 5, a quantity of 5 enables only minus and a quantity of 1 only plus. When
    // both limits equal the quantity, the branch below turns both off and drops the listeners.
    plusButtonStatus = currentNum < upperLimit || currentNum <= lowerLimit;
    minusButtonStatus = currentNum > lowerLimit;
    if (currentNum == upperLimit && currentNum == lowerLimit) {
        plusButtonStatus = false;
        minusButtonStatus = false;
        plusButtonEvent.Reset();
        minusButtonEvent.Reset();
    } else {
        SetButton();
    }
    SetUIStatus();
}

void LongPressableButton::SetButton() {
    // Subscribing again replaces the earlier subscriptions, so one press ends once.
    plusButtonEvent = ListenToPresses(
        plusButton.get(),
        [this] {
            plusNum = 0;
            // Both statuses go up so that a step away from a limit enables the other button again:
            // at 5 of 1 to 5, a minus step gives 4 and Stepped shows plus as pressable.
            plusButtonStatus = minusButtonStatus = true;
            _buttonStatus = BUTTON_STATUS::PLUS_BUTTON;
            isActivePlusButton = true;
        },
        [this] {
            _buttonStatus = BUTTON_STATUS::PLUS_BUTTON;
            isActivePlusButton = false;
            if (EndPress(_countNum)) ResetPress();
        });
    minusButtonEvent = ListenToPresses(
        minusButton.get(),
        [this] {
            _buttonStatus = BUTTON_STATUS::MINUS_BUTTON;
            plusButtonStatus = minusButtonStatus = true;
            isActiveMinusButton = true;
        },
        [this] {
            _buttonStatus = BUTTON_STATUS::MINUS_BUTTON;
            isActiveMinusButton = false;
            if (EndPress(_countNum)) ResetPress();
        });
}

// Stops the stepper without reporting the quantity to _callback, though ResetPress still runs the
// action given to SetAction. Initialize subscribes again.
void LongPressableButton::ButtonEventDispose() {
    if (plusButtonEvent) {
        plusButtonEvent.Reset();
        minusButtonEvent.Reset();
    }
    plusButtonStatus = minusButtonStatus = false;
    AdjustmentPlusButtonUI(false);
    AdjustmentMinusButtonUI(false);
    ResetPress();
}

void LongPressableButton::AdjustmentPlusButtonUI(bool changeStatus) { Adjust(plusButton.get(), changeStatus); }

void LongPressableButton::AdjustmentMinusButtonUI(bool changeStatus) { Adjust(minusButton.get(), changeStatus); }

void LongPressableButton::Update() {
    // timeLeft counts from 1 to 0, so a timeControl of 10 gives a step about every 0.1 seconds.
    // The countdown also runs while nothing is held, and a press does not restart it.
    timeLeft -= Platform::Time::deltaTime() * timeControl;
    if (timeLeft > 0.0f) return;
    // Holds the component in memory while a step's callback may destroy it, so that destroyed()
    // can still be read afterwards.
    auto keep = shared_from_this();
    if (isActivePlusButton) PlusStep();
    if (destroyed()) return;  // a limit's callback may close the stepper's window
    if (isActiveMinusButton) MinusStep();
    if (destroyed()) return;
    // Time past zero is dropped, not carried over, so a long frame takes one step per held button
    // at most.
    timeLeft = 1.0f;
}

void LongPressableButton::PlusStep() {
    _isPressButton = true;
    // plusNum grows by the previous step's size before the new size is chosen. With the default
    // sizes, 29 steps of 1 add 29; the 30th finds plusNum at 30 and adds 10, and the 37th finds
    // 100 and adds 50.
    plusNum += increment;
    int step = increment;
    if (plusNum >= 100)
        step = thirdCountStep;
    else if (plusNum >= 30)
        step = secoundCountStep;
    increment = step;
    _countNum += step;
    if (_countNum < _upperLimit)
        Stepped();
    else
        StopAtLimit(_upperLimit, false);
}

void LongPressableButton::MinusStep() {
    _isPressButton = true;
    // Distance below minusNum, which ResetPress sets to the quantity at that time. From 200 with
    // the default sizes, the step becomes 10 once the quantity is 170 and 50 once it is 100.
    const int taken = minusNum - _countNum;
    if (taken >= 100)
        decrement = thirdCountStep;
    else if (taken >= 30)
        decrement = secoundCountStep;
    _countNum -= decrement;
    if (_countNum > _lowerLimit)
        Stepped();
    else
        StopAtLimit(_lowerLimit, true);
}

void LongPressableButton::Stepped() {
    SetUIStatus();
    if (auto se = Sound::SESoundAssets::Instance()) se->PlaySETap();
}

// The quantity reached `limit`: only the button leading away from it stays enabled.
void LongPressableButton::StopAtLimit(int limit, bool plusEnabled) {
    plusButtonStatus = plusEnabled;
    minusButtonStatus = !plusEnabled;
    // The overshoot is cut before the report: 95 plus a step of 10 under a limit of 99 gives 105,
    // and the callback receives 99. Stepped is not called on this path, so the last step plays no
    // tap sound.
    _countNum = limit;
    if (!EndPress(limit)) return;
    SetUIStatus();
    ResetPress();
}

void LongPressableButton::OnPointerUP(std::function<void(int)> callback, int n) {
    // Cleared before the call, so a callback that asks IsPressButton already sees the press as
    // over.
    _isPressButton = false;
    if (callback) callback(n);
}

bool LongPressableButton::EndPress(int n) {
    // The callback may destroy this stepper (closing its window): it runs on a copy, a
    // disable it causes reports nothing again, and nothing here is touched once it is gone.
    if (_endingPress) return true;
    auto keep = shared_from_this();
    _endingPress = true;
    OnPointerUP(_callback, n);
    _endingPress = false;
    return !destroyed();
}

void LongPressableButton::ResetPress() {
    isActivePlusButton = false;
    isActiveMinusButton = false;
    plusNum = 0;
    increment = 1;
    // The baseline for the next minus press, so it has to be taken after the quantity is final.
    minusNum = _countNum;
    decrement = 1;
    _isPressButton = false;
    // Runs last so that the action sees the press state already cleared.
    UpdateStatus(_isPressAction);
}

void LongPressableButton::SetUIStatus() {
    AdjustmentPlusButtonUI(plusButtonStatus);
    AdjustmentMinusButtonUI(minusButtonStatus);
    if (auto text = materialCount.get())
        text->text = _countNum <= 9 ? "0" + std::to_string(_countNum) : std::to_string(_countNum);
}

void LongPressableButton::OnDisable() {
    if (_endingPress) return;  // the press end under way reports and resets
    // Reports the current quantity even when no button was held; a stepper without a callback only
    // resets.
    if (EndPress(_countNum)) ResetPress();
}

}  // namespace Quillmere::Core
