#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>

#include "model/player/Registry.h"

// The player's unit and enemy catalogs: entries, received rewards and their registries.
namespace Quillmere::Voranth2::VO {

struct UnitCatalogRewardMasterVO;
struct EnemyCatalogRewardMasterVO;

// The player's entry for one unit (unit_catalog_code is a unit code).
struct UnitCatalogVO {
    int id = 0;
    int unit_catalog_code = 0;
    int enhancement_grade = 0;

    // `json` mapped onto `vo`, or onto a new entry when it is null. On a failing key `vo`
    // keeps its values.
    static std::shared_ptr<UnitCatalogVO> CreateAndUpdate(const boost::json::value& json,
                                                          std::shared_ptr<UnitCatalogVO> vo = nullptr);
    // A new entry for the unit catalog row of the element's "unit_catalog_code", with its
    // "enhancement_grade" (both required), appended to UnitCatalogVOs; not appended when
    // no row has that unit code.
    static std::shared_ptr<UnitCatalogVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(UnitCatalogVO, (), (id, unit_catalog_code, enhancement_grade))

// The player's entry for one enemy catalog row.
struct EnemyCatalogVO {
    int id = 0;
    int enemy_catalog_code = 0;
    int defeat_count = 0;

    static std::shared_ptr<EnemyCatalogVO> CreateAndUpdate(const boost::json::value& json,
                                                           std::shared_ptr<EnemyCatalogVO> vo = nullptr);
};

BOOST_DESCRIBE_STRUCT(EnemyCatalogVO, (), (id, enemy_catalog_code, defeat_count))

// A unit catalog reward already received.
struct UnitCatalogRewardVO {
    int id = 0;
    int unit_catalog_reward_code = 0;

    static std::shared_ptr<UnitCatalogRewardVO> CreateAndUpdate(const boost::json::value& json,
                                                                std::shared_ptr<UnitCatalogRewardVO> vo = nullptr);
    // One received reward with the first code of the array, appended (no duplicate test).
    // Null JSON gives an entry with code 0 that is not appended; an empty array raises
    // Core::Util::ArgumentException.
    static std::shared_ptr<UnitCatalogRewardVO> Create(const boost::json::value& json);
    // One appended entry per code, in order; the whole array is read first.
    static void CreateAll(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(UnitCatalogRewardVO, (), (id, unit_catalog_reward_code))

// An enemy catalog reward already received.
struct EnemyCatalogRewardVO {
    int id = 0;
    int enemy_catalog_reward_code = 0;

    static std::shared_ptr<EnemyCatalogRewardVO> CreateAndUpdate(const boost::json::value& json,
                                                                 std::shared_ptr<EnemyCatalogRewardVO> vo = nullptr);
    static std::shared_ptr<EnemyCatalogRewardVO> Create(const boost::json::value& json);
    static void CreateAll(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(EnemyCatalogRewardVO, (), (id, enemy_catalog_reward_code))

class UnitCatalogVOs : public Registry<UnitCatalogVOs, UnitCatalogVO> {
public:
    static RowPtr FindByUnitCatalogCode(int unitCatalogCode);
    // Replaces the entry of each key with the new one or appends it; never removes.
    static void Update(const boost::json::value& json);
    // UnitCatalogVO::Create for each element whose "new_flg" is true; the whole array is
    // read before anything is appended.
    static void CreateAndAdd(const boost::json::value& json);

    // A reward row can be claimed when the player has its entry, has not received it and
    // the entry has reached its enhancement grade.
    static bool IsClaimable(const UnitCatalogRewardMasterVO& reward);
    // Whether some entry, in registry order, has a claimable reward row.
    static bool HasClaimable();
};

class EnemyCatalogVOs : public Registry<EnemyCatalogVOs, EnemyCatalogVO> {
public:
    static RowPtr FindByEnemyCatalogCode(int enemyCatalogCode);
    static void Update(const boost::json::value& json);

    // As for units, with the defeat count.
    static bool IsClaimable(const EnemyCatalogRewardMasterVO& reward);
    static bool HasClaimable();
};

class UnitCatalogRewardVOs : public Registry<UnitCatalogRewardVOs, UnitCatalogRewardVO> {
public:
    static RowPtr FindByAchievementCode(int unitCatalogRewardCode);
    // Keyed synchronisation: rewards the reply lacks are removed.
    static void Update(const boost::json::value& json);
};

class EnemyCatalogRewardVOs : public Registry<EnemyCatalogRewardVOs, EnemyCatalogRewardVO> {
public:
    static RowPtr FindByRewardCode(int enemyCatalogRewardCode);
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
