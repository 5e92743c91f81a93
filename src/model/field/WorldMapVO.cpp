/*
 * Reads world maps and the areas opened on them into a registry. Both types map a reply onto a
 * copy and write it back only when all of it was read, so a failing area leaves the map it belongs
 * to unchanged. Their texts come from master rows: an area fetches its row while being read, a map
 * on first use.
 */
#include "model/field/WorldMapVO.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<AreaVO> AreaVO::CreateAndUpdate(const boost::json::value& json, std::shared_ptr<AreaVO> vo) {
    JsonRead::Object(json);  // a null row is a bad row
    auto next = std::make_shared<AreaVO>(vo ? *vo : AreaVO{});
    Mapped(json, next);
    // Has to follow the mapping, which may have changed area_code; looked up earlier, the row
    // would belong to the old code.
    next->master = MasterVO::GetAreaMasterVO(next->area_code);
    if (!vo) return next;
    *vo = *next;
    return vo;
}

std::string AreaVO::name() const { return master ? master->name : std::string(); }
std::string AreaVO::asset_name() const { return master ? master->asset_name : std::string(); }

std::shared_ptr<WorldMapVO> WorldMapVO::CreateAndUpdate(const boost::json::value& json,
                                                        std::shared_ptr<WorldMapVO> vo) {
    JsonRead::Object(json);
    auto next = std::make_shared<WorldMapVO>(vo ? *vo : WorldMapVO{});
    Mapped(json, next);
    // The areas are not a described member, so they are read by hand. An empty array clears the
    // list, while a missing key keeps it.
    if (const auto* areas = Present(json, "areas"))
        next->areas = RegistrySync::BuildAll<AreaVO>(
            *areas, [](const boost::json::value& e) { return AreaVO::CreateAndUpdate(e, nullptr); });
    if (!vo) return next;
    *vo = *next;
    return vo;
}

std::shared_ptr<WorldMapMasterVO> WorldMapVO::master() const {
    if (!_master) _master = MasterVO::GetWorldMapMasterVO(world_map_code);
    return _master;
}

std::string WorldMapVO::name() const { return master() ? master()->name : std::string(); }
std::string WorldMapVO::asset_name() const { return master() ? master()->asset_name : std::string(); }
std::string WorldMapVO::description() const { return master() ? master()->description : std::string(); }

// Depends on the registry's order. The pointer is shared with the registry, so areas that
// QuestAchieveVO appends through it land on the player's own map.
WorldMapVOs::RowPtr WorldMapVOs::Current() { return List().empty() ? nullptr : List().front(); }

void WorldMapVOs::Update(const boost::json::value& json) {
    // Each map starts from an empty value here, so one sent without "areas" is built with no
    // areas.
    Synchronise(
        json, [](const boost::json::value& e) { return WorldMapVO::CreateAndUpdate(e, nullptr); },
        [](const WorldMapVO& row) { return row.id; });
}

}  // namespace Quillmere::Voranth2::VO
