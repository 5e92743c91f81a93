/*
 * Turns a held press into opening the unit menu. Awake wires pointer down and up to PressDown and
 * PressUp, which start and stop the press; Update runs the countdown and opens the menu when it
 * drops below zero.
 */
#include "field/ui/FieldIconUnitController.h"

#include "game/GameEnvironment.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

void FieldIconUnitController::Awake() {
    if (!unitButton) {
        auto self = object();
        if (!self) return;
        unitButton = self->GetComponent<Platform::EventTrigger>();
        if (!unitButton) unitButton = self->AddComponent<Platform::EventTrigger>();
    }
    std::weak_ptr<FieldIconUnitController> weak = std::static_pointer_cast<FieldIconUnitController>(shared_from_this());
    unitButton->AddListener(Platform::EventTriggerType::PointerDown, [weak](Platform::PointerEventData&) {
        if (auto icon = weak.lock()) icon->PressDown();
    });
    unitButton->AddListener(Platform::EventTriggerType::PointerUp, [weak](Platform::PointerEventData&) {
        if (auto icon = weak.lock()) icon->PressUp();
    });
}

void FieldIconUnitController::PressDown() {
    _isPressing = true;
    _waitTime = _longPressTime;
}

void FieldIconUnitController::PressUp() { _isPressing = false; }

void FieldIconUnitController::Update() {
    if (!_isPressing) return;
    _waitTime -= Platform::Time::deltaTime();
    if (_waitTime >= 0.0f) return;
    // Cleared so that one press opens the menu once, however long the finger stays. With 0.5 s and
    // frames of 0.2 s that is the third frame.
    _isPressing = false;
    _waitTime = _longPressTime;
    GameEnvironment::Home().OpenUnitMenuAtField(_Unitvo);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
