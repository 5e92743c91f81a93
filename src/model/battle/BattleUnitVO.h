#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace Quillmere::Voranth2::VO {

// One fighter of the current battle. real_hp is the server's HP, overwritten by every
// synchronisation; battle_real_hp is the HP the battle screen shows, changed only by
// updates not older than the last one applied.
class BattleUnitVO {
public:
    int id = 0;
    int code = 0;
    int battle_index = 0;
    int party_index = 0;
    int party_id = 0;
    bool active = false;
    int real_hp = 0;
    int real_mp = 0;
    int max_hp = 0;
    int max_mp = 0;
    int battle_real_hp = 0;
    bool hasStun = false;
    bool hasStink = false;
    bool hasBerserker = false;
    bool hasPoison = false;
    bool hasSilence = false;
    bool hasBind = false;

    virtual ~BattleUnitVO() = default;

    virtual std::string name() const = 0;
    virtual void name(const std::string& value) = 0;
    virtual bool IsAliveOnTheServer() const { return real_hp > 0; }
    virtual int positionInTheParty() const { return 0; }

    bool IsActive() const { return active; }
    bool IsAlive() const { return battle_real_hp > 0; }
    bool IsDead() const { return battle_real_hp <= 0; }
    bool IsDeadOnTheServer() const { return !IsAliveOnTheServer(); }

    // Applied when `unixTime` is not older than the last applied update's.
    void UpdateBattleRealHp(int value, int64_t unixTime);

protected:
    BattleUnitVO() = default;
    BattleUnitVO(const BattleUnitVO&) = default;
    BattleUnitVO& operator=(const BattleUnitVO&) = default;

    int64_t updateTime = 0;
};

BOOST_DESCRIBE_STRUCT(BattleUnitVO, (),
                      (id, code, battle_index, party_index, party_id, active, real_hp, real_mp, max_hp, max_mp,
                       battle_real_hp, hasStun, hasStink, hasBerserker, hasPoison, hasSilence, hasBind))

}  // namespace Quillmere::Voranth2::VO
