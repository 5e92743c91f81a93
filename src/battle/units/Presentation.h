#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/ActionInfo.h"
#include "battle/flow/BattleAssets.h"
#include "battle/flow/Unit.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

class BattleUnit;

// The floating numbers of one unit. This form keeps what it was asked to pop, in order
// ("damage 300", "heal 20", "mp 5", "poison 12"), each with its delay.
class PopNumEmitter {
public:
    std::vector<std::string> numbers;
    void Pop(std::string text) { numbers.push_back(std::move(text)); }
    void Clear() { numbers.clear(); }
};

// Shakes the model it sits on when hit. This form counts the shakes.
class Shaker : public Platform::Cloneable<Shaker> {
public:
    int shakes = 0;
    void StartShake() { ++shakes; }
};

// The marker under an own unit that dims while a skill is aimed elsewhere.
class OwnPartyEffect : public Platform::Cloneable<OwnPartyEffect> {
public:
    bool masked = false;
    bool hidden = false;
    void StartMask() { masked = true; }
    void StopMask() { masked = false; }
    void Hide() { hidden = true; }
};

// Holds the show copies of the player units' models for the limit-break show. This form
// only keeps them, inactive.
class LimitBreakController : public Platform::Component {
public:
    static std::shared_ptr<LimitBreakController> Instance();
    static void SetInstance(const std::shared_ptr<LimitBreakController>& controller);
};

// One icon of a unit's buff row.
struct BattleBuffIcon {
    std::string texture;
    std::string label;
    EffectType effectType = EffectType::None;
    bool buff = false;
};

// The row of buff icons over one unit: an icon per held buff that has one.
class BattleBuffFrame {
public:
    std::vector<BattleBuffIcon> icons;
    bool iconParentActive = true;
    void BuffNotify(const std::shared_ptr<Buff>& buff);
    void ClearIcons() { icons.clear(); }
    void Update() {}
};

// Stages one action of its unit. This form applies every effect to its target at once,
// then hands the unit back (Ready, or its death).
class ActionDirection {
public:
    explicit ActionDirection(BattleUnit& owner) : _owner(owner) {}
    void Setup(const std::shared_ptr<ActionInfo>& info) { _info = info; }
    bool HasInfo() const { return _info != nullptr; }
    std::string AbilityName() const;
    void StartAction();
    // The model's clip events; this form stages nothing on them.
    void OnHit() {}
    void OnDamage() {}

private:
    BattleUnit& _owner;
    std::shared_ptr<ActionInfo> _info;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
