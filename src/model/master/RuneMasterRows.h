#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"
#include "model/master/ItemBackedMasterRow.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/StatusVO.h"

// Master rows of runes.
namespace Quillmere::Voranth2::VO {

// One row of "rune_masters"; its name, asset and sale come from its item row.
struct RuneMasterVO : ItemBackedMasterRow<RuneMasterVO> {
    enum class RUNE_POSITION : int { hp = 1, p_offense = 2, m_offense = 3, p_defense = 4, m_defense = 5 };
    static constexpr int kItemKind = ItemMasterVO::ITEM_KIND::RUNE;
    static constexpr const char* kItemWhat = "rune";

    int code = 0;
    RUNE_POSITION rune_position{};
    int level_group = 0;
    int break_item_code = 0;
    int break_item_num = 0;

    static std::shared_ptr<RuneMasterVO> Create(const MasterValue& json);

};

BOOST_DESCRIBE_STRUCT(RuneMasterVO, (), (code, rune_position, level_group, break_item_code, break_item_num))

// What a rune level requires.
struct RuneLevelMasterVO {
    int code = 0;
    int level = 0;
    int level_group = 0;
    int required_item_code = 0;
    int required_item_num = 0;

    static std::shared_ptr<RuneLevelMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(RuneLevelMasterVO, (), (code, level, level_group, required_item_code, required_item_num))

// A passive attribute a rune can carry; the row's stat keys fill `statusVO`.
struct RunePassiveAttrMasterVO {
    enum class RARITY : int { c = 1, r = 2, sr = 3, ur = 4 };

    int code = 0;
    int rune_code = 0;
    std::string name;
    int weight = 0;
    RARITY rarity{};
    std::shared_ptr<StatusVO> statusVO = std::make_shared<StatusVO>();

    static std::shared_ptr<RunePassiveAttrMasterVO> Create(const MasterValue& json);
    // The row's stat keys fill this part, in the same pass as the row's own keys.
    static constexpr auto MappedPart() { return &RunePassiveAttrMasterVO::statusVO; }
};

BOOST_DESCRIBE_STRUCT(RunePassiveAttrMasterVO, (), (code, rune_code, name, weight, rarity, statusVO))

}  // namespace Quillmere::Voranth2::VO
