#include "battle/direction/Presentation.h"

#include <algorithm>

#include "battle/direction/ActionDirection.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/units/SideUnits.h"
#include "platform/log/Log.h"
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

const char* LimitBreakController::StateName(State state) {
    switch (state) {
        case State::None: return "None";
        case State::Init: return "Init";
        case State::CutIn: return "CutIn";
        case State::Sequence: return "Sequence";
        case State::Finish: return "Finish";
    }
    return "?";
}

void LimitBreakController::StartDirection(const std::shared_ptr<LimitBreakController>& controller,
                                          ActionDirection& direction, std::function<void()> callback) {
    if (!controller || !controller->object() || !controller->object()->activeInHierarchy()) {
        direction.LandThen(std::move(callback));
        return;
    }
    controller->_entries.push_back({&direction, direction.owner().aliveFlag(), std::move(callback)});
    if (controller->_state == State::None) controller->ChangeState(State::Init);
}

void LimitBreakController::ChangeState(State next) {
    _state = next;
    _stateTime = 0.0f;
    _stateFrame = Platform::Time::frameCount();
    if (auto o = object()) o->setName(std::string("LimitBreakController(") + StateName(next) + ")");
    switch (next) {
        case State::Init:
            _current.reset();
            if (!_entries.empty()) {
                _current = std::move(_entries.front());
                _entries.erase(_entries.begin());
            }
            ToggleState(true, false);
            break;
        case State::CutIn:
            if (_current && *_current->alive)
                if (auto* player = dynamic_cast<PlayerBattleUnit*>(&_current->direction->owner()))
                    player->PlayLimitBreakVoice();
            break;
        case State::Sequence: {
            // The show by the ability's motion; a role without a show set goes straight on.
            skillShow = 1;
            if (_current && *_current->alive)
                if (auto row = _current->direction->activeAbilityMasterVO) {
                    const int motion = static_cast<int>(row->motion_type);
                    skillShow = motion == 13 ? 3 : motion == 12 ? 2 : 1;
                }
            Platform::Log::Warning("[LimitBreakController] no show set for the unit's role; the show is skipped");
            ChangeState(State::Finish);
            return;
        }
        case State::Finish: {
            ToggleState(false, true);
            auto entry = std::exchange(_current, std::nullopt);
            if (entry) StartCoroutine(FinishRoutine(std::move(*entry)));
            else ChangeState(_entries.empty() ? State::None : State::Init);
            break;
        }
        case State::None:
            break;
    }
}

Platform::Routine LimitBreakController::FinishRoutine(Entry entry) {
    if (*entry.alive) {
        auto hits = entry.direction->EffectImmediateRoutine();
        co_await hits;
    }
    if (*entry.alive && entry.callback) entry.callback();
    if (_state == State::Finish) ChangeState(_entries.empty() ? State::None : State::Init);
}

void LimitBreakController::ToggleState(bool pause, bool active) {
    // The field camera draws the show's layer alone while it plays.
    auto& camera = CameraManager::Instance();
    if (pause) {
        cullingMaskOld = camera.fieldCameraCullingMask;
        camera.fieldCameraCullingMask = LimitBreakDirectionMask;
    } else {
        camera.fieldCameraCullingMask = cullingMaskOld;
    }
    if (auto hud = BattleUIManager::Instance()) hud->SetVisible(active);
    paused = pause;
    if (auto scene = BattleAlias::currentBattle()) scene->SetPause(pause);
    if (pause || !_current || !*_current->alive) return;
    auto& unit = _current->direction->owner();
    if (auto* player = dynamic_cast<PlayerBattleUnit*>(&unit); player && player->playerVO() && player->playerVO()->IsSelf()) {
        const int index = player->playerVO()->battle_index;
        finishUnitPauses.push_back(index);
        if (auto scene = BattleAlias::currentBattle()) scene->SendFinishUnitPauseCommand(index);
    }
}

void LimitBreakController::Update() {
    _stateTime += Platform::Time::unscaledDeltaTime();
    switch (_state) {
        case State::Init:
            // On the next frame.
            if (Platform::Time::frameCount() > _stateFrame) ChangeState(State::CutIn);
            break;
        case State::CutIn:
            if (_stateTime >= CutInSec) ChangeState(State::Sequence);
            break;
        default:
            break;
    }
}

void LimitBreakController::OnDestroy() {
    _entries.clear();
    _current.reset();
    if (LimitBreakSlot().get().get() == this) LimitBreakSlot() = Platform::Ref<LimitBreakController>();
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
