#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// Master rows of world maps and their areas.
namespace Quillmere::Voranth2::VO {

// One world map.
struct WorldMapMasterVO {
    int code = 0;
    std::string name;
    std::string asset_name;
    std::string description;

    static std::shared_ptr<WorldMapMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(WorldMapMasterVO, (), (code, name, asset_name, description))

// One area of a world map.
struct AreaMasterVO {
    int code = 0;
    int world_map_code = 0;
    std::string name;
    std::string asset_name;
    int pos_x = 0;
    int pos_y = 0;
    std::string description;

    static std::shared_ptr<AreaMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(AreaMasterVO, (), (code, world_map_code, name, asset_name, pos_x, pos_y, description))

}  // namespace Quillmere::Voranth2::VO
