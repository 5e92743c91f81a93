#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/battle/PlayerBattleUnitVO.h"
#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

// One party fighting in the current battle, with its formation and display position.
struct BattlePartyVO {
    static constexpr int POSITION_UNSET = -1;
    using Formation = std::array<std::shared_ptr<PlayerBattleUnitVO>, 4>;

    int player_id = 0;
    int limit_point = 0;
    int party_index = 0;
    int party_id = 0;
    int target_index = 0;
    std::string name;
    std::vector<std::shared_ptr<PlayerBattleUnitVO>> unitVOs;
    // 0 front, 1 and 2 middle, 3 back.
    Formation formationUnits{};
    int partyPosition = 0;
    int player_rank = 0;
    std::string favorite_asset_name;

    static std::shared_ptr<BattlePartyVO> Create();
    // Maps `json` onto `vo` (a new party when null), then adds the registry unit of `unit`.
    static std::shared_ptr<BattlePartyVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<BattlePartyVO> vo,
                                                          const boost::json::value& unit);
    static std::shared_ptr<BattlePartyVO> CreateMyParty();

    // A unit already held changes nothing. A middle unit beyond the slots stays in unitVOs
    // without a slot (formationIndex -1), logged.
    void AddUnitVO(const std::shared_ptr<PlayerBattleUnitVO>& unitVO);
    std::shared_ptr<PlayerBattleUnitVO> FindUnitById(int id) const;
    void SetPartyPosition(int position);

    bool InBattle() const { return party_index > 0; }
    bool IsActive() const;
    bool IsAlive() const;
    bool IsDestruction() const;
    // The gauge as the tutorial battle server scales it.
    int NowLimitPoint() const;
};

BOOST_DESCRIBE_STRUCT(BattlePartyVO, (),
                      (player_id, limit_point, party_index, party_id, target_index, name, partyPosition, player_rank,
                       favorite_asset_name))

// The parties of the current battle and the free display positions.
class BattlePartyVOs : public Registry<BattlePartyVOs, BattlePartyVO> {
public:
    static std::deque<int>& partyPositionQueue();
    static void ResetPartyPositionQueue();
    // Empties the list and resets the queue.
    static void Clear();
    static void Remove(const std::shared_ptr<BattlePartyVO>& party);

    // The own units of the battle start, one party per party number.
    static void CreateMyParty(const boost::json::value& units);
    static RowPtr FindByPartyIndex(int party_index);
    static RowPtr FindByPlayerId(int player_id);
    static RowPtr FindByPartyId(int party_id);
    static RowPtr FindByPartyPosition(int partyPosition);
    static RowPtr FindByBattleIndex(int battle_index);
    static RowPtr FindMyParty();
    // The party's own formation; four empty slots when no party has the index.
    static BattlePartyVO::Formation GetPlayerBattleUnits(int party_index);
    static void DisableActionInquiry();
    // An array: each party object in order. One object: it, then the units re-sorted by
    // party number. A party object is read whole before anything changes.
    static void CreateAndUpdate(const boost::json::value& json);
    static void CreateAndUpdateInternal(const boost::json::value& json);
    // Hands the three display positions to the parties still in play; a party beyond the
    // three keeps -1 until a position is released.
    static void UpdatePartyPosition();
};

}  // namespace Quillmere::Voranth2::VO
