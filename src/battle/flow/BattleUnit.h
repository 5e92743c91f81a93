#pragma once

#include <memory>
#include <string>

#include "battle/flow/ActionInfo.h"
#include "battle/flow/TickInfos.h"
#include "battle/flow/Unit.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// What the battle flow and the message handlers ask of one battle unit.
class BattleUnit {
public:
    virtual ~BattleUnit() = default;
    // Takes over the snapshot; with `changeActiveFlag` also its active flag and shown HP.
    virtual void SyncUnit(const std::shared_ptr<Unit>& snapshot, bool changeActiveFlag) = 0;
    virtual void BuffCheck() = 0;
    // Starts staging the action; false when the unit refuses it.
    virtual bool Action(const std::shared_ptr<ActionInfo>& info) = 0;
    virtual void BuffNotify(const std::shared_ptr<Buff>& buff) = 0;
    virtual void StancePrepare(const std::shared_ptr<StancePrepareInfo>& info) = 0;
    virtual void SetTargetButtonDisable(bool disable) = 0;
    virtual void SetTargetButtonSelect(bool select) = 0;
    virtual bool IsBoss() const = 0;
    virtual bool IsDead() const = 0;
    // The model's asset name (a boss's introduction is found by it); empty when none.
    virtual std::string asset_name() const { return {}; }
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
