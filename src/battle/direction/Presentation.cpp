#include "battle/direction/Presentation.h"

#include <algorithm>

#include "battle/direction/ActionDirection.h"
#include "battle/units/BattleUnitCore.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

namespace {
Platform::Ref<LimitBreakController>& LimitBreakSlot() {
    static Platform::Ref<LimitBreakController> slot;
    return slot;
}
}  // namespace

std::shared_ptr<LimitBreakController> LimitBreakController::Instance() { return LimitBreakSlot().get(); }
void LimitBreakController::SetInstance(const std::shared_ptr<LimitBreakController>& controller) {
    LimitBreakSlot() = controller;
}

void LimitBreakController::StartDirection(const std::shared_ptr<LimitBreakController>& controller,
                                          ActionDirection& direction, std::function<void()> callback) {
    if (controller) ++controller->shows;
    direction.LandThen(std::move(callback));
}

Platform::Promise<void> Shaker::StartShake() {
    // Ended first, so the new shake starts from where the model rests.
    StopShake();
    _origin = transform().localPosition();
    _remaining = ShakeTime;
    ++shakes;
    Platform::Promise<void> promise;
    _running = promise;
    return promise;
}

void Shaker::StopShake() {
    if (_running) transform().setLocalPosition(_origin);
    _remaining = 0.0f;
    if (auto running = std::exchange(_running, std::nullopt)) running->Resolve();
}

void Shaker::Update() {
    if (_remaining <= 0.0f) return;
    const float dt = Platform::Time::deltaTime();
    const float step = std::min(dt, _remaining);
    shakenSec += step;
    _remaining -= step;
    if (_remaining <= 0.0f) {
        StopShake();
        return;
    }
    // A fixed pattern within the range, so every run shakes alike.
    const float sx = (_frame % 2 == 0 ? 1.0f : -1.0f) * ShakeRange * 0.5f;
    const float sz = (_frame % 3 == 0 ? 1.0f : -1.0f) * ShakeRange * 0.5f;
    ++_frame;
    transform().setLocalPosition(_origin + glm::vec3(sx, 0.0f, sz));
}

void BattleBuffFrame::BuffNotify(const std::shared_ptr<Buff>& buff) {
    if (!buff) return;
    std::erase_if(icons, [&](const BattleBuffIcon& i) { return i.effectType == buff->effect_type && i.buff == buff->buff; });
    if (!buff->start) return;
    auto shown = BattleAssets::Instance().CreateBattleBuffIcon(*buff);
    if (!shown) return;
    icons.push_back({shown->texture, shown->label, buff->effect_type, buff->buff});
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
