/*
 * Reports the main menu's map and the tutorial field from their live scene objects. WatchWorldMap
 * gathers the title, the lists and the quest panel under one condition, that the map is open, and
 * then searches the scene for sub-quest lists, which do not depend on the map. WatchTutorialField
 * does the same for the step, the avatar's position and the two bars. Optionals left empty tell
 * the trace that a thing is not shown, so they are passed on at each call. The one state kept
 * between calls is whether the map has been open before.
 */
#include "WorldMapShown.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Trace.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/TutorialFieldSceneController.h"
#include "field/WorldMoveController.h"
#include "field/players/FieldPlayer.h"
#include "home/HeaderManager.h"
#include "model/story/TutorialVO.h"
#include "field/ui/MiniMap.h"
#include "field/ui/QuestInfomationController.h"
#include "field/ui/QuestListController.h"
#include "home/MainMenuScreenController.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"
#include "windows/icons/QuestIconController.h"

namespace Voranth2App {

void WatchWorldMap(Trace& t) {
    using Map = Quillmere::Voranth2::Scenes::Field::WorldMoveController;
    using Marker = Quillmere::Voranth2::Scenes::Field::MainStoryObjectContoller;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto map = hub ? hub->areaMap() : nullptr;
    // activeInHierarchy also looks at the parents, so a map that is switched on inside a hidden
    // menu counts as closed.
    const bool on = map && map->object() && map->object()->activeInHierarchy();
    std::optional<std::string> screen, chosen;
    std::optional<std::vector<std::string>> buttons, markers, icons;
    if (on) {
        // The state and the object must agree before the area view counts as shown; it adds the
        // time of day to the title and lists the quest icons.
        const bool area = map->MapState == 1 && map->AreaMap && map->AreaMap->activeSelf();
        screen = (map->TitleText ? map->TitleText->text : std::string()) +
                 (area ? (map->_noonNightFlag == Map::NOON_OR_NIGHT::NIGHT ? " (night)" : " (day)") : "");
        // The list is created before its rows, so a world map without an active button shows as an
        // empty list and not as absent.
        if (map->WorldMap && map->WorldMap->activeSelf()) {
            buttons.emplace();
            for (const auto& [code, o] : map->worldButtons())
                if (o->activeSelf()) buttons->push_back("area " + std::to_string(code));
        }
        // Here an empty set means that there is nothing to show, so no list is made at all.
        if (!map->markers().empty()) {
            markers.emplace();
            for (const auto& o : map->markers()) {
                auto m = o->GetComponent<Marker>();
                // The order decides: a marker with both displays on is CLEAR. One with neither, or
                // an object without the marker component, is NOTCLEAR.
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
                // An icon without a title is listed under its object's name, so it still has a
                // row.
                std::string row = icon && icon->_title ? icon->_title->text : o->name();
                if (icon && icon->_selectFrame && icon->_selectFrame->activeSelf()) row += " [selected]";
                icons->push_back(row);
            }
        }
        // A quest counts as chosen only with a code above 0 and the information panel switched on.
        // Code 12 with the area text "Old Mine" gives "12 Old Mine".
        if (map->_questCode > 0 && map->_questProperty && map->_questProperty->_areaText &&
            map->QuestInfomation && map->QuestInfomation->activeSelf())
            chosen = std::to_string(map->_questCode) + " " + map->_questProperty->_areaText->text;
    }
    // The quest information panel: its page (the map page with the preview's minimap, or the
    // gathering page's rows with their icons' items) and the item popup its icons open.
    std::optional<std::string> page, detail;
    std::optional<std::vector<std::string>> gathering;
    if (auto panel = on ? map->_questProperty : nullptr; panel && map->QuestInfomation && map->QuestInfomation->activeInHierarchy()) {
        // Accepts null as not shown, so the checks below can pass on members that are not set.
        auto shown = [](const std::shared_ptr<Platform::SceneObject>& o) { return o && o->activeInHierarchy(); };
        // The map page is asked first, and with neither page shown both page and gathering stay
        // empty. The minimap reads "none" until it is visible and has its map object.
        if (shown(panel->_mapProperty)) {
            auto mini = panel->miniMap;
            page = "map, minimap " + (mini && shown(mini->object()) && mini->mapObject ? mini->mapObject->name() : std::string("none"));
        } else if (shown(panel->_miningListProperty)) {
            page = "gathering";
            gathering.emplace();
            // Each kind brings its own root, its own notice and the name to print. All four get a
            // row whenever this page shows, even without items, so the rows keep their order.
            for (const auto& [root, nothing, name] :
                 {std::tuple{panel->_miningRoot, panel->_miningNothingText, "mining"},
                  std::tuple{panel->_harvestgRoot, panel->_harvestNothingText, "harvesting"},
                  std::tuple{panel->_fellingRoot, panel->_fellingNothingText, "felling"},
                  std::tuple{panel->_fishingRoot, panel->_fishingNothingText, "fishing"}}) {
                std::string row = std::string(name) + ":";
                // なし is Japanese for "none"; it is printed when the notice is visible, as in
                // "fishing: なし".
                if (shown(nothing)) row += " なし";
                if (root)
                    for (const auto& child : root->children()) {
                        auto icon = child ? child->GetComponent<Quillmere::Voranth2::Scenes::Shared::ItemIconManager>() : nullptr;
                        // Children of the root that are hidden or carry no item icon are passed
                        // over.
                        if (!icon || !shown(child)) continue;
                        // An icon without its item's data prints "?", and the texture's name
                        // follows in brackets: "mining: Iron Ore [ore_1]".
                        row += " " + (icon->masterVO() ? icon->masterVO()->name : std::string("?"));
                        if (icon->iconImage && icon->iconImage->texture) row += " [" + icon->iconImage->texture->name + "]";
                    }
                gathering->push_back(row);
            }
        }
        if (auto popup = panel->_itemDetailWindow; popup && shown(popup->object()) && popup->itemName)
            detail = popup->itemName->text;
    }
    t.Show("map", "quest information", page);
    t.ShowList("quest gathering", gathering);
    t.Show("map", "item detail", detail);
    // Lives on between calls to tell "not opened yet" from "closed". Before the first opening the
    // screen is nullopt and prints nothing; then the title shows; once the map shuts, the value is
    // "closed", printed a single time because Show skips repeats.
    static bool wasOpen = false;
    if (on) wasOpen = true;
    t.Show("map", "screen", on ? screen : wasOpen ? std::optional<std::string>("closed") : std::nullopt);
    t.ShowList("world map buttons", buttons);
    t.ShowList("story markers", markers);
    t.ShowList("area quests", icons);
    t.Show("map", "quest", chosen);

    // A field object's sub-quest list while it is shown: its rows' quests.
    std::optional<std::vector<std::string>> subQuests;
    using SubList = Quillmere::Voranth2::Scenes::Field::SubquestListController;
    // The search covers the scene and not the map's panel, so such a list is reported with the map
    // closed too.
    for (const auto& list : Platform::SceneManager::Instance().FindObjectsOfType<SubList>(false)) {
        auto rows = list->questListController;
        if (!rows || !list->object() || !list->object()->activeInHierarchy()) continue;
        subQuests.emplace();
        for (const auto& quest : rows->subQuests())
            if (quest) subQuests->push_back(std::to_string(quest->quest_code) + " " + quest->title());
    }
    t.ShowList("sub-quests", subQuests);
}

void WatchTutorialField(Trace& t) {
    // The current field may be of another kind. The cast then gives null, all three values stay
    // empty and nothing is shown for the tutorial.
    auto field = std::dynamic_pointer_cast<Quillmere::Voranth2::Scenes::TutorialFieldSceneController>(
        Quillmere::Voranth2::Scenes::Field::FieldSceneController::Instance());
    std::optional<std::string> step, avatar, bars;
    if (field && !field->destroyed()) {
        step = std::to_string(Quillmere::Voranth2::VO::TutorialVO().current_tutorial_code());
        // The position comes from the field's vo and not from the player object, yet both must
        // exist before it is reported.
        if (auto me = field->MyFieldPlayer(); me && field->vo) {
            char at[96];
            // One decimal keeps the smallest movements out of the trace: 1.21 and 1.23 both print
            // as 1.2, so no new line appears. snprintf cuts the text at the buffer's size and does
            // not write past it.
            std::snprintf(at, sizeof at, "(%.1f, %.1f, %.1f)", field->vo->pos_x, field->vo->pos_y, field->vo->pos_z);
            avatar = at;
        }
        auto header = Quillmere::Voranth2::Menu::HeaderManager::Instance();
        auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
        // A bar that does not exist counts as hidden, so the line always names both.
        const bool headerShown = header && header->object() && header->object()->activeInHierarchy();
        const bool menuShown = hub && hub->object() && hub->object()->activeInHierarchy();
        bars = std::string("header ") + (headerShown ? "shown" : "hidden") + ", main menu " + (menuShown ? "shown" : "hidden");
    }
    t.Show("tutorial", "step", step);
    t.Show("tutorial", "avatar at", avatar);
    t.Show("tutorial", "bars", bars);
}

}  // namespace Voranth2App
