#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/battle/BattleUnitVO.h"
#include "model/master/EnemyMasterRows.h"
#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

// An enemy of the current battle. The master's figures answer defaults when its code
// named no enemy row.
class EnemyBattleUnitVO : public BattleUnitVO {
public:
    std::shared_ptr<EnemyUnitMasterVO> master;
    bool hasBarrier = false;
    int real_barrier_hp = 0;
    int max_barrier_hp = 0;
    int pos = 1;

    EnemyBattleUnitVO() = default;

    // A unit without a master row when the code names none (logged).
    static std::shared_ptr<EnemyBattleUnitVO> Create(int code);

    // This battle's name for the enemy, kept once found; empty while none is known.
    std::string name() const override;
    void name(const std::string&) override {}
    bool IsAliveOnTheServer() const override { return real_hp > 0 && active; }
    int positionInTheParty() const override { return pos; }

    std::string asset_name() const { return master ? master->asset_name : std::string(); }
    std::string weapon_asset_name() const { return master ? master->weapon_asset_name : std::string(); }
    bool boss_flg() const { return master && master->boss_flg; }
    double scale() const { return master ? master->scale : 0.0; }
    // Drawn with the model of a collectible unit.
    bool IsDarkLumivane() const { return asset_name().rfind("en_pc", 0) == 0; }
    std::shared_ptr<Attack> GetAttack(int code) const;

private:
    mutable std::string uniqueName;
};

BOOST_DESCRIBE_STRUCT(EnemyBattleUnitVO, (BattleUnitVO), (hasBarrier, real_barrier_hp, max_barrier_hp, pos))

// The enemies of the current battle.
class EnemyBattleUnitVOs : public Registry<EnemyBattleUnitVOs, EnemyBattleUnitVO> {
public:
    // Appends one enemy per code with battle_index 1, 2, 3 ... in order.
    static void Create(const std::vector<int>& enemyUnitCodes);
    // Null while there is no enemy.
    static RowPtr Last();
    static RowList<EnemyBattleUnitVO> GetListIsAliveOnTheServer();
};

// This battle's display name of one enemy.
struct EnemyNameVO {
    int code = 0;
    std::string name;
    int id = 0;
    int battle_index = 0;

    static std::shared_ptr<EnemyNameVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(EnemyNameVO, (), (code, name, id, battle_index))

class EnemyNameVOs : public Registry<EnemyNameVOs, EnemyNameVO> {
public:
    // Appends one record per element; the whole array is read first.
    static void Create(const boost::json::value& json);
    // The name of the first record with that index; none when there is no such record.
    static std::optional<std::string> FindByBattleIndex(int battle_index);
};

}  // namespace Quillmere::Voranth2::VO
