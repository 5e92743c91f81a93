#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// Master rows of the unit and enemy catalogs.
namespace Quillmere::Voranth2::VO {

struct UnitCatalogRewardMasterVO;
struct EnemyCatalogRewardMasterVO;

// One entry of the unit catalog.
struct UnitCatalogMasterVO {
    int code = 0;
    int unit_code = 0;
    int number = 0;

    static std::shared_ptr<UnitCatalogMasterVO> Create(const MasterValue& json);

    // The reward rows of this entry (by unit_code), in table order; a new list on every read.
    std::vector<std::shared_ptr<UnitCatalogRewardMasterVO>> reward_masters() const;
};

BOOST_DESCRIBE_STRUCT(UnitCatalogMasterVO, (), (code, unit_code, number))

// A reward for reaching an enhancement grade with a catalogued unit.
struct UnitCatalogRewardMasterVO {
    int code = 0;
    int unit_catalog_code = 0;
    int enhancement_grade = 0;
    int item_code = 0;
    int item_num = 0;

    static std::shared_ptr<UnitCatalogRewardMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(UnitCatalogRewardMasterVO, (), (code, unit_catalog_code, enhancement_grade, item_code, item_num))

// One entry of the enemy catalog.
struct EnemyCatalogMasterVO {
    int code = 0;
    int number = 0;
    std::string enount_area_names;

    static std::shared_ptr<EnemyCatalogMasterVO> Create(const MasterValue& json);

    // The reward rows of this entry, in table order; a new list on every read.
    std::vector<std::shared_ptr<EnemyCatalogRewardMasterVO>> reward_masters() const;
};

BOOST_DESCRIBE_STRUCT(EnemyCatalogMasterVO, (), (code, number, enount_area_names))

// A reward for defeating a catalogued enemy often enough.
struct EnemyCatalogRewardMasterVO {
    int code = 0;
    int enemy_catalog_code = 0;
    int defeat_count = 0;
    int item_code = 0;
    int item_num = 0;

    static std::shared_ptr<EnemyCatalogRewardMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(EnemyCatalogRewardMasterVO, (), (code, enemy_catalog_code, defeat_count, item_code, item_num))

}  // namespace Quillmere::Voranth2::VO
