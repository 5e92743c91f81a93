#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

struct AreaMasterVO;
struct WorldMapMasterVO;

// An area the player has opened on a world map.
struct AreaVO {
    int id = 0;
    int player_id = 0;
    int world_map_id = 0;
    int area_code = 0;
    // Looked up again on every CreateAndUpdate; null when no row has the code.
    std::shared_ptr<AreaMasterVO> master;

    // InvalidCastException for a row that is not an object.
    static std::shared_ptr<AreaVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<AreaVO> vo);

    // The master's texts; empty without a master row.
    std::string name() const;
    std::string asset_name() const;
};

BOOST_DESCRIBE_STRUCT(AreaVO, (), (id, player_id, world_map_id, area_code))

// A world map the player has, with the areas opened on it.
struct WorldMapVO {
    int id = 0;
    int player_id = 0;
    int world_map_code = 0;
    std::vector<std::shared_ptr<AreaVO>> areas;

    // "areas", when present, replaces the area list; without it the areas stay. The whole
    // object is read before `vo` changes.
    static std::shared_ptr<WorldMapVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<WorldMapVO> vo);

    // Kept once found (a missing row is looked up again).
    std::shared_ptr<WorldMapMasterVO> master() const;
    // The master's texts; empty without a master row.
    std::string name() const;
    std::string asset_name() const;
    std::string description() const;

private:
    mutable std::shared_ptr<WorldMapMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(WorldMapVO, (), (id, player_id, world_map_code))

// The player's world maps, keyed by id.
class WorldMapVOs : public Registry<WorldMapVOs, WorldMapVO> {
public:
    // The first world map; null while there is none.
    static RowPtr Current();
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
