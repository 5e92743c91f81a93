#include "WorldMapShown.h"

#include <optional>
#include <string>
#include <vector>

#include "Trace.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/WorldMoveController.h"
#include "field/ui/QuestInfomationController.h"
#include "field/ui/QuestListController.h"
#include "home/MainMenuScreenController.h"
#include "platform/ui/Text.h"
#include "windows/icons/QuestIconController.h"

namespace Voranth2App {

void WatchWorldMap(Trace& t) {
    using Map = Quillmere::Voranth2::Scenes::Field::WorldMoveController;
    using Marker = Quillmere::Voranth2::Scenes::Field::MainStoryObjectContoller;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto map = hub ? hub->areaMap() : nullptr;
    const bool on = map && map->object() && map->object()->activeInHierarchy();
    std::optional<std::string> screen, chosen;
    std::optional<std::vector<std::string>> buttons, markers, icons;
    if (on) {
        const bool area = map->MapState == 1 && map->AreaMap && map->AreaMap->activeSelf();
        screen = (map->TitleText ? map->TitleText->text : std::string()) +
                 (area ? (map->_noonNightFlag == Map::NOON_OR_NIGHT::NIGHT ? " (night)" : " (day)") : "");
        if (map->WorldMap && map->WorldMap->activeSelf()) {
            buttons.emplace();
            for (const auto& [code, o] : map->worldButtons())
                if (o->activeSelf()) buttons->push_back("area " + std::to_string(code));
        }
        if (!map->markers().empty()) {
            markers.emplace();
            for (const auto& o : map->markers()) {
                auto m = o->GetComponent<Marker>();
                const char* state = m && m->_clearDisp && m->_clearDisp->activeSelf()  ? "CLEAR"
                                    : m && m->_nextDisp && m->_nextDisp->activeSelf() ? "CURRENT"
                                                                                       : "NOTCLEAR";
                markers->push_back(state);
            }
        }
        if (area) {
            icons.emplace();
            for (const auto& o : map->areaIcons()) {
                auto icon = o->GetComponent<Quillmere::Voranth2::Scenes::Shared::QuestIconController>();
                std::string row = icon && icon->_title ? icon->_title->text : o->name();
                if (icon && icon->_selectFrame && icon->_selectFrame->activeSelf()) row += " [selected]";
                icons->push_back(row);
            }
        }
        if (map->_questCode > 0 && map->_questProperty && map->_questProperty->_areaText &&
            map->QuestInfomation && map->QuestInfomation->activeSelf())
            chosen = std::to_string(map->_questCode) + " " + map->_questProperty->_areaText->text;
    }
    static bool wasOpen = false;
    if (on) wasOpen = true;
    t.Show("map", "screen", on ? screen : wasOpen ? std::optional<std::string>("closed") : std::nullopt);
    t.ShowList("world map buttons", buttons);
    t.ShowList("story markers", markers);
    t.ShowList("area quests", icons);
    t.Show("map", "quest", chosen);
}

}  // namespace Voranth2App
