/*
 * Reports to a Trace what the running screens show. ShownTexts::Watch registers one watcher, and
 * that lambda calls the Watch functions one after another in a fixed order. They look up their
 * screen, fill std::optional values that stay empty while it is hidden, and hand them to Show or
 * ShowList under a group and a key, hidden or not. One-time events go through Line instead, and
 * what has been told already is remembered in the shared State or in function-local statics. The
 * helpers at the top turn null and hidden objects into empty values, so most lookups need no
 * checks of their own.
 */
#include "ShownTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SoundsShown.h"
#include "Trace.h"
#include "UnitMenuShown.h"
#include "SceneryShown.h"
#include "WorldMapShown.h"
#include "actors/SceneEffects.h"
#include "battle/direction/CutIn.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/flow/CameraManager.h"
#include "battle/flow/BattleUnitManager.h"
#include "battle/ui/ResultUIManager.h"
#include "battle/units/BattleUnitCore.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/ui/SkillPropertyRoot.h"
#include "battle/ui/BattleBuffFrame.h"
#include "core/util/SceneObjectExtensions.h"
#include "windows/dialogs/SmallDialogs.h"
#include "windows/dialogs/ApRecoveryWindow.h"
#include "windows/dialogs/PlayerInfoWindow.h"
#include "field/scene/Gimmick.h"
#include "field/scene/Gimmicks.h"
#include "field/players/FieldPlayer.h"
#include "field/players/FieldPlayers.h"
#include "model/player/HomeBannerVOs.h"
#include "model/player/MyPlayerVO.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/device/Application.h"
#include "platform/log/Redaction.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "root/AppMain.h"
#include "home/HeaderManager.h"
#include "field/ui/CharacterSelectController.h"
#include "field/ui/DailyMissionList.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/MissionWindowManager.h"
#include "field/FieldUIManager.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/BattleSkipWindow.h"
#include "field/ui/EnemySymbol.h"
#include "field/ui/EnemySymbolManager.h"
#include "field/scene/FieldAlias.h"
#include "field/ui/QuestResultUIManager.h"
#include "windows/dialogs/RankUpManager.h"
#include "field/ui/ChannelListWindow.h"
#include "field/ui/FieldChatBalloon.h"
#include "field/ui/FieldHudWindows.h"
#include "field/ui/MiniMap.h"
#include "field/ui/QuestListController.h"
#include "FieldHudShown.h"
#include "field/ui/RaidRecruitWindow.h"
#include "field/ui/ShopController.h"
#include "model/social/MatchingVO.h"
#include "field/ui/MyProfileController.h"
#include "field/ui/PlayerInfoController.h"
#include "home/HomeBannerManager.h"
#include "home/MainMenuScreenController.h"
#include "home/RaidListWindow.h"
#include "home/SettingController.h"
#include "home/TipController.h"
#include "home/EnvironmentalSetting.h"
#include "home/WebViewManager.h"
#include "home/CanvasManager.h"
#include "model/player/LoginBonusResultVOs.h"
#include "platform/anim/Animator.h"
#include "actors/UnitFx.h"
#include "rewards/loginbonus/LoginBonusRewardCell.h"
#include "rewards/loginbonus/LoginBonusRewardListManager.h"
#include "rewards/loginbonus/LoginBonusSceneController.h"
#include "home/FirstDownloadSceneController.h"
#include "startup/TitleSceneController.h"
#include "units/AccessoryController.h"
#include "units/AccessoryListController.h"
#include "units/AccessoryPropertyController.h"
#include "windows/dialogs/GetItemDialogs.h"
#include "units/CatalogRewardListManager.h"
#include "units/CatalogSceneController.h"
#include "units/EnemyCatalogController.h"
#include "units/EnemyCatalogDetailController.h"
#include "units/UnitCatalogController.h"
#include "units/UnitCatalogDetailController.h"
#include "units/EquipmentController.h"
#include "units/RuneListController.h"
#include "units/RuneSetController.h"
#include "units/FavoriteContlloer.h"
#include "units/SelectListController.h"
#include "units/SkillSetController.h"
#include "units/SortMainController.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"
#include "units/AwakeAbilityController.h"
#include "units/AwakeAbilityDetail.h"
#include "units/AwakeAbilityIcon.h"
#include "units/ChangeHairColorController.h"
#include "units/DragObject.h"
#include "units/EnhanceController.h"
#include "units/EnhanceItemList.h"
#include "units/GradeUpControlloer.h"
#include "units/GradeUpResultController.h"
#include "units/LevelUpController.h"
#include "windows/icons/AccessoryEquipmentUpDownParamator.h"
#include "windows/icons/HairColorIconController.h"
#include "windows/icons/ItemIconManager.h"
#include "units/HairColorNoticeWindow.h"
#include "units/PartyInfomationController.h"
#include "units/PossessionController.h"
#include "units/PartyOrganizationController.h"
#include "units/UnitMenuModelLoader.h"
#include "units/UnitMenuSceneController.h"
#include "items/AccessoryStrengthenController.h"
#include "items/inventory/ItemBoxListManager.h"
#include "items/inventory/ItemListController.h"
#include "items/inventory/ItemListPropertyController.h"
#include "items/inventory/SellWindowController.h"
#include "field/scene/FieldSceneController.h"
#include "rewards/gacha/GachaAnimation.h"
#include "rewards/gacha/GachaButtons.h"
#include "rewards/gacha/GachaDescriptions.h"
#include "rewards/gacha/GachaResultManager.h"
#include "rewards/gacha/GachaSceneController.h"
#include "rewards/gacha/GachaUIManager.h"
#include "core/save/Settings.h"
#include "story/CharacterIntroduce.h"
#include "story/SerifPanel.h"
#include "story/StoryCharacterManager.h"
#include "story/StoryEffectManager.h"
#include "story/StoryEmotionManager.h"
#include "story/StoryModels.h"
#include "story/StoryBackgroundManager.h"
#include "story/StoryManager.h"
#include "story/StoryPlayer.h"
#include "core/sound/BGMPlayer.h"
#include "core/ui/ShadingButton.h"
#include "core/sound/SoundManager.h"
#include "windows/core/WindowBase.h"
#include "field/ui/ProductionController.h"
#include "rewards/achievement/AchievementSceneController.h"
#include "rewards/presentbox/PresentBoxSceneController.h"
#include "items/NecessaryItemIconController.h"
#include "items/production/ProductCompletionWindow.h"
#include "items/production/ProductionConfirmationWindow.h"
#include "items/production/ProductionOreRecipeWindow.h"
#include "items/production/ProductionSelectMaterial.h"
#include "items/production/RecipeMasteringWindow.h"
#include "social/ChatController.h"
#include "windows/icons/ProductionItemDetail.h"
#include "windows/icons/UpDownParamator.h"
#include "windows/icons/RuneIconController.h"
#include "social/chat/ChatWindow.h"
#include "social/guild/GuildMainController.h"
#include "social/guild/GuildMemberListController.h"
#include "social/guild/GuildSceneController.h"

namespace Voranth2App {

namespace {
using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;

// A missing object reads as an empty string, the same as a Text that holds nothing, so a caller
// that must tell the two apart has to look the component up itself. Describe relies on this: a
// window without a TitleText still gets its line. An overload further down takes a Text pointer
// instead of a root and a name.
std::string TextOf(const std::shared_ptr<Platform::SceneObject>& root, const std::string& name) {
    auto text = SceneObjectExtensions::FindDeep<Platform::Text>(root, name, true);
    return text ? text->text : std::string();
}

// The search goes on from the place of the last replacement, which holds no newline any more. For
// "A\nB\nC" the first hit is at 1 and gives "A / B\nC", the next is at 5 and gives "A / B / C".
// The text comes in by value, so the caller's string keeps its line breaks.
std::string OneLine(std::string text) {
    for (size_t i = 0; (i = text.find('\n', i)) != std::string::npos;) text.replace(i, 1, " / ");
    return text;
}

// Builds one line from the title, the main text and the buttons, for example "Notice | Go on?
// [NoButton: No] [CloseButton]". A button is named by its object, since that is the name a script
// command needs, and its label follows after a colon only when an object named Text under it holds
// some text. Newlines are folded in the main text alone.
std::string Describe(const WindowBase& window) {
    auto root = window.object();
    std::string line = TextOf(root, "TitleText") + " | " + OneLine(TextOf(root, "MainText"));
    for (const auto& button : root->GetComponentsInChildren<Platform::Button>(false)) {
        auto label = SceneObjectExtensions::FindDeep<Platform::Text>(button->object(), "Text", true);
        line += " [" + button->object()->name() + (label && !label->text.empty() ? ": " + label->text : "") + "]";
    }
    return line;
}

// Accepts null, so callers can pass a field straight in. It asks activeInHierarchy, where a hidden
// parent counts as well; code below that asks activeSelf instead looks at the object's own switch
// alone.
bool Shown(const std::shared_ptr<Platform::SceneObject>& object) { return object && object->activeInHierarchy(); }

std::optional<std::string> TextShown(const std::shared_ptr<Platform::Text>& text) {
    if (!text || !Shown(text->object())) return std::nullopt;
    return text->text;
}

// The pictures an item icon was given, its round base and then its frame, each marked when hidden.
std::string ItemIconPictures(const std::shared_ptr<Platform::SceneObject>& o) {
    // Gives "no icon" for a null object as well as for one without the manager component, so the
    // caller can put the result into its row without a check.
    auto icon = o ? o->GetComponent<Quillmere::Voranth2::Scenes::Shared::ItemIconManager>() : nullptr;
    if (!icon) return "no icon";
    auto picture = [](const std::shared_ptr<Platform::RawImage>& image) {
        if (!image) return std::string("none");
        // Three states read differently: "none" when there is no image component, "unset" when the
        // image has no texture, and otherwise the texture's name. The hidden mark looks at the
        // image's own switch, so a picture inside a hidden parent is not marked. A result can read
        // "base_a / frame_b (hidden)".
        std::string name = image->texture ? image->texture->name : std::string("unset");
        if (!image->object() || !image->object()->activeSelf()) name += " (hidden)";
        return name;
    };
    return picture(icon->baseImage) + " / " + picture(icon->frameImage);
}

// An item popup as shown, or nothing while it is hidden: an equipment's name, the roles it
// asks for (the shown role icons), the required level and each shown parameter row; a plain
// item's name.
std::optional<std::string> DescribeItemDetail(const std::shared_ptr<Quillmere::Voranth2::Scenes::Production::ProductionItemDetail>& popup) {
    using Popup = Quillmere::Voranth2::Scenes::Production::ProductionItemDetail;
    if (!popup || !Shown(popup->object())) return std::nullopt;
    // The detail block being hidden is what marks a plain item, so the name is returned alone and
    // none of the equipment fields below are read.
    if (!Shown(popup->itemDetailObject)) return TextShown(popup->itemName).value_or("?");
    std::string line = TextShown(popup->probabilityRecipeName).value_or("?") + " | " +
                       TextShown(popup->noneRequiredRoles).value_or("");
    // Roles come from the icons on show, not from the item's data, so the line tells what the
    // popup displays. With no icon shown the roles part stays empty, and the noneRequiredRoles
    // text in front of it can speak for that case.
    std::string roles;
    for (const auto& icon : {popup->swordIcon, popup->fistIcon, popup->twinSwordIcon, popup->spearIcon, popup->axIcon,
                             popup->bowIcon, popup->fanIcon, popup->ringIcon})
        if (Shown(icon)) {
            std::string name = icon->name();
            // An object named "SwordIcon" reads as "Sword". The length test leaves a bare "Icon"
            // as it is rather than cutting it down to nothing.
            if (name.size() > 4 && name.ends_with("Icon")) name.resize(name.size() - 4);
            roles += (roles.empty() ? "" : ", ") + name;
        }
    line += roles + " | level " + TextShown(popup->conditionLevel).value_or("?");
    for (size_t i = 0; i < popup->statusRows.size(); ++i) {
        // The rows and StatusRowNames share one index, so the two must keep the same order and the
        // names must cover every row. Hidden rows are skipped without shifting the index: with row
        // 0 hidden, row 1 still takes name 1.
        const auto& row = popup->statusRows[i];
        if (!Shown(row)) continue;
        auto num = SceneObjectExtensions::FindDeep<Platform::Text>(row, "Num", true);
        std::string name = Popup::StatusRowNames()[i];
        // The prefix is cut to shorten the line, so a row named "StatusHp" with the number 40 adds
        // " | Hp 40". A row without a Num text adds "?" in its place.
        if (name.starts_with("Status")) name.erase(0, 6);
        line += " | " + name + " " + (num ? num->text : std::string("?"));
    }
    return line;
}

// The header bar's values while it is on screen.
void WatchHeader(Trace& t) {
    auto header = Quillmere::Voranth2::Menu::HeaderManager::Instance();
    // One flag gates the whole function. The Show calls run even when it is false, with
    // std::nullopt, because skipping them would leave the trace with no word that the values went
    // away.
    const bool on = header && Shown(header->object());
    t.Show("header", "AP", on ? TextShown(header->apText) : std::nullopt);
    t.Show("header", "money", on ? TextShown(header->moneyText) : std::nullopt);
    t.Show("header", "power", on ? TextShown(header->powerText) : std::nullopt);
    std::optional<std::string> raid;
    // The state the icon's animator plays, not the one asked for.
    if (on && header->raidIcon && Shown(header->raidIcon))
        if (auto icon = header->raidIcon->GetComponent<Platform::Animator>()) {
            // Layer 0 of the animator is read. An icon that is shown while its animator has no
            // state yet gives "(no state)", which keeps it apart from a hidden icon, for which the
            // value stays std::nullopt.
            const auto state = icon->GetCurrentAnimatorStateInfo(0).name;
            raid = state.empty() ? std::string("(no state)") : state;
        }
    t.Show("header", "raid icon", raid);

    // Null when the header or its player panel is hidden, and the fields below hang on it. The
    // player line, the face, the profile and the unit choice therefore go empty together.
    auto info = on && header->playerInfo && Shown(header->playerInfo)
                    ? header->playerInfo->GetComponent<Quillmere::Voranth2::Scenes::Field::PlayerInfoController>()
                    : nullptr;
    std::optional<std::string> player;
    if (info)
        player = "rank " + TextShown(info->PlayerRank).value_or("") + " " + TextShown(info->PlayerName).value_or("") +
                 " " + TextShown(info->PlayerExpText).value_or("");
    t.Show("header", "player", player);
    std::optional<std::string> face;
    if (info && info->PlayerIcon && info->PlayerIcon->texture) face = info->PlayerIcon->texture->name;
    t.Show("header", "face", face);
    t.Show("header", "own profile",
           info && info->MyProfileTop && Shown(info->MyProfileTop) ? std::optional<std::string>("open") : std::nullopt);
    auto profile = info ? info->_MyProfileController : nullptr;
    // Works with a null unit and with a unit whose master record is missing. The id is always
    // printed for a unit that exists, so two units with the same name stay distinct: "Name (id
    // 12)", "? (id 13)" or "no unit".
    auto describe = [](const std::shared_ptr<Quillmere::Voranth2::VO::UnitVO>& unit) {
        auto master = unit ? unit->unit_master() : nullptr;
        return unit ? (master ? master->name : std::string("?")) + " (id " + std::to_string(unit->id) + ")"
                    : std::string("no unit");
    };
    std::optional<std::string> choice;
    std::optional<std::vector<std::string>> choiceList;
    // The choice needs the profile, its shown unit panel and the select controller. The list
    // beside it needs the sorter too; without one the list stays std::nullopt, while a sorter
    // holding no units gives an engaged empty list.
    if (profile && profile->UnitChoiceTop && Shown(profile->UnitChoiceTop) && profile->_CharacterSelectController) {
        const auto& select = profile->_CharacterSelectController;
        choice = describe(select->selectedUnit());
        if (select->_SortMainController) {
            choiceList.emplace();
            for (const auto& unit : select->_SortMainController->SortUnitList()) choiceList->push_back(describe(unit));
        }
    }
    t.Show("header", "favourite choice", choice);
    t.ShowList("favourite choice units", choiceList);
}

// The main menu's buttons whose badge shows, and the banner strip's pages.
void WatchHome(Trace& t) {
    auto menu = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    const bool on = menu && Shown(menu->object());
    std::optional<std::string> badges;
    if (on && menu->buttonManager) {
        // The table holds pointers to the button fields, so no shared pointer is copied on each
        // call, and the names in it are the words the trace prints. A button that is null is
        // passed over by the *button test before BadgeShown is asked. To report a further button,
        // add it here.
        const auto& b = *menu->buttonManager;
        const std::pair<const char*, const std::shared_ptr<Platform::Button>*> buttons[] = {
            {"units", &b.unitMenuButton},   {"gacha", &b.gachaButton},      {"party", &b.partyButton},
            {"items", &b.itemListButton},   {"catalog", &b.catalogButton},  {"achievements", &b.achievementButton},
            {"guild", &b.guildButton},      {"presents", &b.presentboxButton}, {"settings", &b.settingButton}};
        std::string names;
        for (const auto& [name, button] : buttons)
            if (*button && b.BadgeShown(*button)) names += (names.empty() ? "" : ", ") + std::string(name);
        // "none" says the menu is up and no badge shows. While the menu is hidden badges stays
        // std::nullopt, so the two cases do not read alike.
        badges = names.empty() ? "none" : names;
    }
    t.Show("home", "badges", badges);
    // The settings flag is worked out once and used twice: for the screen line and as the gate of
    // the tips below, which therefore go empty as soon as the settings close.
    const bool settings = on && menu->settingController && Shown(menu->settingController->object());
    t.Show("screen", "settings", settings ? std::optional<std::string>("open") : std::nullopt);
    // The settings' tips: the page shown of how many, and its picture once it has loaded.
    std::optional<std::string> tips;
    // The page numbers are the texts on the screen, not counters, and a missing one reads as "?".
    // A page whose picture has not come yet gives "tip 2/9, picture (none)" and gets the texture's
    // name in a later pass.
    if (auto c = settings ? menu->settingController->tipController : nullptr; c && Shown(c->object())) {
        const auto count = [](const std::shared_ptr<Platform::Text>& text) { return text ? text->text : std::string("?"); };
        tips = "tip " + count(c->currentTipNumText) + "/" + count(c->totalTipNumText) + ", picture " +
               (c->tipImage && c->tipImage->texture ? c->tipImage->texture->name : std::string("(none)"));
    }
    t.Show("screen", "tips", tips);

    std::optional<std::vector<std::string>> banners;
    if (on && menu->homeBannerManager && Shown(menu->homeBannerManager->object())) {
        // Engaged before the loop, so a strip that is shown but has no pages gives an empty list
        // rather than std::nullopt. Pages whose banner is null are left out.
        banners.emplace();
        for (const auto& page :
             menu->homeBannerManager->object()->GetComponentsInChildren<Quillmere::Voranth2::Scenes::HomeBannerListItem>(false))
            if (auto banner = page->banner()) {
                // Whether its picture has come.
                auto image = page->GetComponent<Platform::RawImage>();
                const bool picture = image && image->texture;
                banners->push_back("banner " + std::to_string(banner->id) + " " + banner->image_path +
                                   (picture ? " (picture)" : ""));
            }
    }
    t.ShowList("home banners", banners);
}

// The unit menu while it is open: its state and title, the selected unit with its model and
// favourite mark, the sort key and the strip of units in order.
void WatchUnitMenu(Trace& t) {
    using Quillmere::Voranth2::Scenes::UnitMenu::UnitMenuSceneController;
    // The state, unit, model, mark, key and strip are gathered in one block and sent at the end
    // whether the menu is open or not. Closing the menu thus clears the six of them in the same
    // pass.
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto menu = hub ? hub->unitMenu() : nullptr;
    const bool on = menu && Shown(menu->object());
    std::optional<std::string> state, unit, model, favourite, key;
    std::optional<std::vector<std::string>> strip;
    if (on) {
        // The table is indexed by the number of menuState, so its order must follow the enum and
        // the bound of 18 must match its length. A new state needs its name at the right place
        // here and a higher bound; a number outside the range prints "?".
        static const char* const names[] = {
            "default_menu",     "status_menu",  "status_lvup",     "skill_menu",     "skill_select",
            "equipment_menu",   "equipment_acc_menu", "equipment_select", "equipment_accessory_select",
            "gradeUp_select",   "rune_menu",    "rune_select",     "ability_menu",   "grade_up",
            "level_up",         "enhancement_up", "possession_menu", "hair_color_menu"};
        const int s = static_cast<int>(UnitMenuSceneController::menuState());
        state = std::string(s >= 0 && s < 18 ? names[s] : "?") + " | " + (menu->TitleText ? menu->TitleText->text : "");
        auto label = [](const Quillmere::Voranth2::VO::UnitVO& u) {
            std::string name;
            // The name lookup can throw. Catching it here keeps one unit without a name from
            // cutting off the rest of the watcher's pass, and the id and level, which are plain
            // fields, still identify the unit.
            try {
                name = u.name();
            } catch (const std::exception&) {
                name = "?";
            }
            return name + " (id " + std::to_string(u.id) + ", level " + std::to_string(u.level) + ")";
        };
        if (const auto& u = menu->selectedUnit()) unit = label(*u);
        if (auto stage = menu->_UnitMenuModeLoader) {
            // "none" means the stage is there but has no model at the moment, for example while
            // the selected unit has none loaded. No stage at all leaves the value std::nullopt.
            auto m = stage->model();
            model = m ? m->name() : std::string("none");
        }
        if (auto fav = menu->_FavoriteController; fav && fav->_image)
            favourite = fav->_image->texture ? fav->_image->texture->name : std::string("none");
        if (auto bar = menu->_SortMainController) {
            key = bar->_sortSelectText ? bar->_sortSelectText->text : std::string();
            strip.emplace();
            // The order is the one SortUnitList gives, so a change of the sort key shows up as a
            // new order of this list. Null entries are dropped, which means an index in the
            // printed strip is not always an index in the bar's own list.
            for (const auto& u : bar->SortUnitList())
                if (u) strip->push_back(label(*u));
        }
    }
    t.Show("unit menu", "state", state);
    t.Show("unit menu", "unit", unit);
    t.Show("unit menu", "model", model);
    t.Show("unit menu", "favourite", favourite);
    t.Show("unit menu", "sort key", key);
    t.ShowList("unit strip", strip);
}

// The quest clear's panel with its first reward, and the rank-up popup of any caller.
void WatchQuestResult(Trace& t) {
    namespace F = Quillmere::Voranth2::Scenes::Field;
    using Quillmere::Voranth2::Scenes::Units::RankUpManager;
    std::optional<std::string> panel;
    // A shown panel whose item name is hidden reads as "no reward". The item name's own object is
    // tested for that, so a text left over from an earlier reward is not reported while it is out
    // of sight.
    if (auto hud = F::FieldUIManager::Instance())
        if (auto r = hud->questResultUIManager; r && r->questResultRoot && r->questResultRoot->activeInHierarchy())
            panel = r->itemName && r->itemName->object()->activeInHierarchy() ? "reward " + r->itemName->text
                                                                               : std::string("no reward");
    t.Show("quest result", "panel", panel);
    std::optional<std::string> popup;
    // If several of these popups are active, the last one found is reported, since each overwrites
    // the value. A line reads like "rank 4 -> 5, AP 30 -> 32, cost 50 -> 52 [tap]", and the tap
    // mark is added in state Idol alone.
    for (const auto& p : Platform::SceneManager::Instance().FindObjectsOfType<RankUpManager>(false)) {
        if (!p->object()->activeInHierarchy()) continue;
        auto text = [](const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string("?"); };
        popup = "rank " + text(p->beforeRank) + " -> " + text(p->afterRank) + ", AP " + text(p->beforeAp) + " -> " +
                text(p->afterAp) + ", cost " + text(p->beforeCost) + " -> " + text(p->afterCost) +
                (p->state() == RankUpManager::State::Idol ? " [tap]" : "");
    }
    t.Show("rank up", "popup", popup);
}

// The single reward pop-up, which plays its states instead of opening as a window.
void WatchItemDialog(Trace& t) {
    // Found by type over the scene instead of through a screen, so the popup is seen whoever
    // opened it. With more than one active the last found wins, and a popup without a name text is
    // passed over.
    std::optional<std::string> got;
    for (const auto& popup : Platform::SceneManager::Instance()
                                 .FindObjectsOfType<Quillmere::Voranth2::Scenes::Shared::Window::GetItemDialogWindow>(false))
        if (popup->object()->activeInHierarchy() && popup->_getItemName)
            got = popup->_getItemName->text + " " + (popup->_getItemNumber ? popup->_getItemNumber->text : "");
    t.Show("window", "item got", got);
}

// The catalog while it is open: the tab shown, the counts, the boxes and tab badges, the
// selected entry, its reward rows, and the detail pages and viewer while they are open.
void WatchCatalog(Trace& t) {
    namespace Catalog = Quillmere::Voranth2::Scenes::Catalog;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto screen = hub ? hub->catalog() : nullptr;
    const bool on = screen && screen->object() && screen->object()->activeInHierarchy();
    // These values are filled in three stages: the tab first, then the pane that belongs to it,
    // then the reward rows. The later stages depend on the earlier ones, so a hidden catalog
    // leaves the whole set empty.
    std::optional<std::string> tab, counts, selected, boxes, badges, unitPage, viewer, enemyPage, filter;
    std::optional<std::vector<std::string>> rewards, grid;
    if (on && screen->_selectingTab) {
        const auto& tabs = *screen->_selectingTab;
        // The open tab is told by its button: the one that cannot be pressed is the one already
        // shown. If both were disabled the value would be "enemy", because that test runs second;
        // if neither is, tab stays std::nullopt and no pane is read.
        if (tabs._unitButton && !tabs._unitButton->interactable) tab = "unit";
        if (tabs._enemyButton && !tabs._enemyButton->interactable) tab = "enemy";
        auto box = [](const std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::TreasureBoxController>& b) {
            if (!b || !b->object()->activeSelf()) return std::string("none");
            // The box's number is shown only when the box itself is switched on. "none" therefore
            // means no box, while "?" means a box whose number text could not be found.
            auto n = Catalog::CatalogTabController::Number(b);
            return n ? n->text : std::string("?");
        };
        boxes = "units " + box(tabs._allReceiveRewardUnitObj) + ", enemies " + box(tabs._allReceiveRewardEnemyObj);
        std::string b;
        for (const auto& [name, button] : {std::pair{"units", tabs._unitButton}, std::pair{"enemies", tabs._enemyButton}})
            if (auto badge = Catalog::CatalogTabController::Badge(button); badge && badge->activeSelf())
                b += (b.empty() ? "" : ", ") + std::string(name);
        badges = b.empty() ? "none" : b;
    }
    auto unitPane = on ? screen->_unitCatalogController : nullptr;
    auto enemyPane = on ? screen->_enemyCatalogController : nullptr;
    // Set by whichever pane is open below, so that one piece of code can read the reward rows of
    // both the unit and the enemy pane. It stays null when neither is open.
    std::shared_ptr<Catalog::CatalogRewardListManager> list;
    // Comparing the optional with a literal is false while it is empty, so no separate has_value
    // test is needed. The pane's own switch is checked as well, since the tab button and the pane
    // are separate objects.
    if (tab == "unit" && unitPane && unitPane->object()->activeSelf()) {
        // The two texts are joined with nothing between them, so whatever parts the numbers on the
        // screen has to be in the texts themselves: "12" and "/80" give "12/80".
        counts = (unitPane->_unitCatalogCount ? unitPane->_unitCatalogCount->text : "") +
                 (unitPane->_unitCatalogAllCount ? unitPane->_unitCatalogAllCount->text : "");
        if (unitPane->_unit_name && unitPane->_unitCatalogMasterVO) {
            auto model = unitPane->UnitMenuModelLoader ? unitPane->UnitMenuModelLoader->model() : nullptr;
            selected = unitPane->_unit_name->text + " (model " + (model ? model->name() : std::string("none")) + ", detail " +
                       (unitPane->DetailButton && unitPane->DetailButton->object()->activeSelf() ? "shown" : "hidden") + ")";
        }
        list = unitPane->CatalogRewardListManager;
        grid.emplace();
        for (const auto& icon : unitPane->object()->GetComponentsInChildren<Catalog::UnitCatalogIcon>(false))
            if (icon->_name)
                grid->push_back(icon->_name->text + (icon->framed() ? " [selected]" : "") +
                                (icon->_noticeIcon && icon->_noticeIcon->activeSelf() ? " (!)" : ""));
        if (auto page = unitPane->UnitCatalogDetailController; page && page->object()->activeSelf() && page->_unitMasterVO) {
            unitPage = page->_unitMasterVO->name + (page->VoiceButton && page->VoiceButton->object()->activeSelf() ? " (voice)" : "") +
                       (page->playedVoice().empty() ? "" : ", last voice " + page->playedVoice());
            // Adding one half before the cut rounds to the nearest whole number for turns from 0
            // up: 89.6 becomes 90.1 and prints 90, while 89.4 becomes 89.9 and prints 89. Small
            // changes while the model is turned thus do not alter the text each time.
            if (auto v = page->MagnifyingSceneController; v && v->object()->activeSelf())
                viewer = "turned " + std::to_string(static_cast<int>(v->turn() + 0.5f));
        }
    }
    if (tab == "enemy" && enemyPane && enemyPane->object()->activeSelf()) {
        counts = (enemyPane->_enemyCatalogCount ? enemyPane->_enemyCatalogCount->text : "") +
                 (enemyPane->_enemyCatalogAllCount ? enemyPane->_enemyCatalogAllCount->text : "");
        if (enemyPane->_enemy_name && enemyPane->_enemyCatalogMasterVO)
            selected = enemyPane->_enemy_name->text + " (defeats " +
                       (enemyPane->_defeatAllCount ? enemyPane->_defeatAllCount->text : "") + ", detail " +
                       (enemyPane->DetailButton && enemyPane->DetailButton->object()->activeSelf() ? "shown" : "hidden") + ")";
        // The value of the drop-down is the index of the chosen option, and an empty option list
        // is ruled out first because there would be nothing to index.
        if (auto drop = enemyPane->PopAreaDropDown; drop && !drop->options().empty())
            filter = drop->options()[static_cast<size_t>(drop->value())].text;
        list = enemyPane->CatalogRewardListManager;
        grid.emplace();
        // A count is printed when its text component is enabled, not merely present, so an entry
        // whose counts are switched off shows just its name and marks.
        for (const auto& icon : enemyPane->object()->GetComponentsInChildren<Catalog::EnemyCatalogIcon>(false))
            if (icon->_name)
                grid->push_back(icon->_name->text + " " + (icon->_defeatCount && icon->_defeatCount->enabled() ? icon->_defeatCount->text : "") +
                                (icon->_totalCount && icon->_totalCount->enabled() ? icon->_totalCount->text : "") +
                                (icon->framed() ? " [selected]" : "") +
                                (icon->_noticeIcon && icon->_noticeIcon->activeSelf() ? " (!)" : ""));
        if (auto page = enemyPane->EnemyCatalogDetailController; page && page->object()->activeSelf() && page->EnemyName) {
            std::string areas = page->PopArea ? page->PopArea->text : "";
            // The search starts over from the front each time, which ends because the inserted
            // text has no newline in it. The areas stay on one line this way.
            for (size_t at; (at = areas.find('\n')) != std::string::npos;) areas.replace(at, 1, " / ");
            enemyPage = page->EnemyName->text + " | " + areas;
        }
    }
    if (list && list->object()->activeInHierarchy()) {
        rewards.emplace();
        for (const auto& cell : list->cells()) {
            if (!cell || cell->destroyed()) continue;
            // Received is tested first, so a reward that was taken reads "received" even when its
            // flag for being reachable is still set. Of the others, the ones that can be taken
            // read "receivable" and the rest "locked".
            const char* state = cell->received_flg ? "received" : (cell->can_achive_flg ? "receivable" : "locked");
            rewards->push_back((cell->Messages ? cell->Messages->text : "") + " " +
                               (cell->ItemCount ? cell->ItemCount->text : "") + " " + state);
        }
    }
    t.Show("catalog", "tab", tab);
    t.Show("catalog", "count", counts);
    t.Show("catalog", "boxes", boxes);
    t.Show("catalog", "tab badges", badges);
    t.Show("catalog", "area", filter);
    t.Show("catalog", "selected", selected);
    t.ShowList("catalog grid", grid);
    t.ShowList("catalog rewards", rewards);
    t.Show("catalog", "unit page", unitPage);
    t.Show("catalog", "viewer", viewer);
    t.Show("catalog", "enemy page", enemyPage);
}

// A component shown this frame: it, its object, and the object active in the hierarchy
// (a screen's object can be gone while the hub still holds the screen).
template <class T>
bool ShownNow(const std::shared_ptr<T>& c) {
    // The object is fetched once and tested before use, since a component can outlive it. Unlike
    // Shown, this takes the component itself, so callers need no null check in front of the object
    // call.
    if (!c) return false;
    auto o = c->object();
    return o && o->activeInHierarchy();
}

// The unit menu's awakening panel while it is shown: the tab, the unit's points and the rows
// listed with their price (red: not learnable yet), and the detail window.
void WatchAwakeAbility(Trace& t) {
    using Quillmere::Voranth2::Scenes::UnitMenu::AwakeAbilityLook;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto menu = hub ? hub->unitMenu() : nullptr;
    auto panel = menu ? menu->_awakeAbilityController : nullptr;
    // Both the menu and the panel must be shown. The panel is looked up through the menu, and its
    // being set says nothing about whether the player sees it.
    const bool on = ShownNow(menu) && ShownNow(panel);
    std::optional<std::string> tab, detail;
    std::optional<std::vector<std::string>> rows;
    if (on) {
        // List status 0 is the tab of abilities still to learn, and any other value reads as
        // learned. The points are the text on the screen, so a missing text gives "learned,
        // points" with nothing between.
        tab = std::string(panel->listStatus() == 0 ? "not learned" : "learned") + ", " +
              (panel->_awakePoint ? panel->_awakePoint->text : std::string()) + " points";
        rows.emplace();
        for (const auto& row : panel->list()) {
            // The price and the red mark belong to the first tab. In the learned tab a row is the
            // name alone, so the same ability reads "Name 30pt (red)" before and "Name" after it
            // has been learned.
            std::string line = AwakeAbilityLook::Name(*row);
            if (panel->listStatus() == 0)
                line += " " + std::to_string(row->required_awake_point) + "pt" + (panel->Usable(*row) ? "" : " (red)");
            rows->push_back(line);
        }
        // Gives three forms: the name with "[learn]" when the button can be pressed, with "[learn:
        // disabled]" when it is shown but cannot, and the name alone when the button is hidden.
        if (auto d = panel->AbilityDetail; d && d->object()->activeInHierarchy() && d->_name)
            detail = d->_name->text + (d->_exeBtn && d->_exeBtn->object()->activeInHierarchy()
                                           ? (d->_exeBtn->interactable ? " [learn]" : " [learn: disabled]")
                                           : "");
    }
    t.Show("awakening", "tab", tab);
    t.ShowList("awakening rows", rows);
    t.Show("awakening", "detail", detail);
}

namespace {
// Gives null unless the menu is shown, so a caller that gets a pointer has to check just its own
// panel. The callers write menu ? menu->panel : nullptr, which carries the null on to that check.
std::shared_ptr<Quillmere::Voranth2::Scenes::UnitMenu::UnitMenuSceneController> OpenUnitMenu() {
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto menu = hub ? hub->unitMenu() : nullptr;
    return menu && Shown(menu->object()) ? menu : nullptr;
}

// The parameter is const auto& because the limit break, skill and passive lists are passed through
// the same function. It needs a pointer-like value with name() and id. The id is read outside the
// throwing lookup, so an ability without a name still prints as "? (id 7)".
std::string AbilityLabel(const auto& ability) {
    if (!ability) return "empty";
    try {
        return ability->name() + " (id " + std::to_string(ability->id) + ")";
    } catch (const std::exception&) {
        return "? (id " + std::to_string(ability->id) + ")";
    }
}
}  // namespace

// The unit menu's skill page: the limit break (and the lent one), each normal slot and
// each passive entry as shown.
void WatchSkillSlots(Trace& t) {
    auto menu = OpenUnitMenu();
    auto panel = menu ? menu->_SkillSetContoroller : nullptr;
    std::optional<std::vector<std::string>> rows;
    if (panel && Shown(panel->object()) && panel->unit()) {
        rows.emplace();
        // The limit break list holds the unit's own one at index l - 1 and a lent one at index l,
        // which is why it must have more than l entries. With l = 2 the entries read are 1 and 2.
        // A missing own one prints as "empty", while a missing lent one prints no row.
        const int l = panel->limitSlots(), a = panel->normalSlots();
        if (l >= 1 && static_cast<int>(panel->_limitBreakList.size()) > l) {
            rows->push_back("limit break: " + AbilityLabel(panel->_limitBreakList[static_cast<size_t>(l - 1)]));
            if (const auto& lent = panel->_limitBreakList[static_cast<size_t>(l)])
                rows->push_back("lent limit break: " + AbilityLabel(lent));
        }
        // Bounded by the number of slots and by the length of the list, so slots without an entry
        // in the list are not read. Numbers are printed from 1: index 0 is "skill 1".
        for (int i = 0; i < a && i < static_cast<int>(panel->_skillList.size()); ++i)
            rows->push_back("skill " + std::to_string(i + 1) + ": " + AbilityLabel(panel->_skillList[static_cast<size_t>(i)]));
        for (size_t k = 0; k < panel->_passiveList.size(); ++k)
            rows->push_back("passive " + std::to_string(k + 1) + ": " + AbilityLabel(panel->_passiveList[k]));
    }
    t.ShowList("skill slots", rows);
}

// The picker of a weapon, armour, skill or passive slot: its candidates, the chosen one's
// name and whether it can be executed.
void WatchSelectList(Trace& t) {
    auto menu = OpenUnitMenu();
    auto picker = menu ? menu->_SelectListController : nullptr;
    const bool on = picker && Shown(picker->object());
    std::optional<std::vector<std::string>> rows;
    std::optional<std::string> chosen, execute;
    if (on) {
        static const char* const kinds[] = {"equipment", "skill", "passive"};
        // The kind picks the word for the head row, as in "skill slot 2", and a number outside the
        // table gives "? slot 2". The head row sits in the same list as the candidates, so a
        // picker opened for another slot gives another list even if its candidates are the same.
        const int kind = picker->selectKind();
        rows.emplace();
        rows->push_back(std::string(kind >= 0 && kind < 3 ? kinds[kind] : "?") + " slot " +
                        std::to_string(picker->frameNum()));
        for (const auto& name : picker->CandidateNames()) rows->push_back(name);
        if (auto name = SceneObjectExtensions::FindDeep<Platform::Text>(picker->_property, "UniqueName", true))
            chosen = name->text;
        // Three answers: "none" while the button is hidden, then "enabled" or "disabled" by
        // whether it can be pressed. Without a button field the value stays std::nullopt.
        if (picker->_exeButton)
            execute = !Shown(picker->_exeButton->object()) ? "none"
                      : picker->_exeButton->interactable   ? "enabled"
                                                           : "disabled";
    }
    t.ShowList("picker", rows);
    t.Show("picker", "chosen", chosen);
    t.Show("picker", "execute", execute);
}

// The weapon and armour page: the piece in each slot.
void WatchEquipmentSlots(Trace& t) {
    auto menu = OpenUnitMenu();
    auto panel = menu ? menu->_EquipmentController : nullptr;
    std::optional<std::string> weapon, armour;
    // Weapon and armour are set together, so either both lines have a value or neither has. A slot
    // without a piece gets its own word and is thus told apart from a closed page.
    if (panel && Shown(panel->object())) {
        auto label = [](const std::shared_ptr<Quillmere::Voranth2::VO::EquipmentVO>& piece) -> std::string {
            if (!piece) return "無し";
            try {
                return piece->name() + " (id " + std::to_string(piece->id) + ")";
            } catch (const std::exception&) {
                return "? (id " + std::to_string(piece->id) + ")";
            }
        };
        weapon = label(panel->_weaponUnitVO);
        armour = label(panel->_armorUnitVO);
    }
    t.Show("equipment", "weapon", weapon);
    t.Show("equipment", "armour", armour);
}

// The inventory while it is open: its state and title, the count, the sort key and
// direction, the grid's entries, the pane's entry, and the sell window and strengthening
// panel while they show.
void WatchInventory(Trace& t) {
    namespace Inv = Quillmere::Voranth2::Scenes::Inventory;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto screen = hub ? hub->itemList() : nullptr;
    const bool on = screen && Shown(screen->object());
    // Everything the inventory can show is declared here and sent at the end, so that a value not
    // reached below goes out as std::nullopt. The checks nest: the grid, pane and strengthening
    // values need the list manager, while the sell window needs just the screen.
    std::optional<std::string> state, count, sort, pane, runeIcon, sell, strengthen, changes;
    std::optional<std::vector<std::string>> grid;
    if (on) {
        static const char* const names[] = {"WEAPON", "ARMOR",    "ACCESSORY",  "RUNE",  "ENHANCEMENT",
                                            "MATERIAL", "RAID_T", "HAIR_COLOR", "OTHER", "ACCESSORY_STRENGTHEN"};
        // The names follow the numbers of LIST_STATUS, and the bound of 10 is the length of the
        // table. Both have to change when a status is added; a number beyond them prints "?"
        // instead of reading past the end.
        const int s = static_cast<int>(screen->listStatus());
        state = std::string(s >= 0 && s < 10 ? names[s] : "?") + " | " + (screen->_ItemText ? screen->_ItemText->text : "");
        if (screen->_itemNum && Shown(screen->_itemNum))
            if (auto text = screen->_itemNum->GetComponent<Platform::Text>()) count = text->text;
        if (screen->_sortRootObject && Shown(screen->_sortRootObject))
            sort = (screen->_sortButtonText ? screen->_sortButtonText->text : std::string()) +
                   (screen->setToggle() ? " descending" : " ascending");
        // Runs a row's text building and gives "?" when a lookup in it throws, so one bad entry
        // costs its own row and not the grid. The return type is deduced, so the callable has to
        // return a std::string like the fallback does.
        auto safe = [](auto&& f) {
            try {
                return f();
            } catch (const std::exception&) {
                return std::string("?");
            }
        };
        if (auto manager = screen->itemBoxListManager(); manager && manager->_itemListScroller) {
            grid.emplace();
            const auto& scroller = *manager->_itemListScroller;
            // The scroller keeps separate lists for runes, equipment and other items, and the
            // status tells which of them is on the screen. A status not named in a case falls to
            // the item list, so a new kind of equipment needs a case here to be read from the
            // right one.
            switch (screen->listStatus()) {
                case Inv::LIST_STATUS::RUNE:
                    for (const auto& r : scroller.runeList())
                        grid->push_back(safe([&] { return r->name() + " (id " + std::to_string(r->id) + ")"; }));
                    break;
                case Inv::LIST_STATUS::WEAPON:
                case Inv::LIST_STATUS::ARMOR:
                case Inv::LIST_STATUS::ACCESSORY:
                case Inv::LIST_STATUS::ACCESSORY_STRENGTHEN:
                    for (const auto& e : scroller.equipmentList())
                        grid->push_back(safe([&] {
                            return e->name() + " (id " + std::to_string(e->id) + ", level " + std::to_string(e->level) + ")";
                        }));
                    break;
                default:
                    for (const auto& i : scroller.itemList())
                        grid->push_back(safe([&] { return i->name() + " x" + std::to_string(i->num); }));
                    break;
            }
            // The kinds of pane are tested one after another and each shown one overwrites the
            // value. If two were shown at once, the later test would win: weapon, accessory, rune,
            // then the others.
            if (auto host = manager->_property ? manager->_property->GetComponent<Inv::ItemListPropertyController>() : nullptr) {
                auto text = [](const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string(); };
                if (auto w = host->weaponProperty(); w && Shown(w->object())) pane = text(w->_name);
                // The level and experience are added only while the accessory pane has a
                // strengthening target; otherwise the name stands alone.
                if (auto a = host->accessoryProperty(); a && Shown(a->object()))
                    pane = text(a->_name) + (a->StrengthenTargetVO() ? " " + text(a->_equipmentLevel) + " exp " + text(a->_equipmentExp) : "");
                if (auto r = host->runeProperty(); r && Shown(r->object())) {
                    pane = text(r->_name);
                    // The pane's icon: its level addition, rarity badge and whether a unit wears it.
                    if (auto icon = r->_icon ? r->_icon->GetComponent<Quillmere::Voranth2::Scenes::Shared::RuneIconController>()
                                             : nullptr;
                        icon && Shown(icon->object())) {
                        std::string parts;
                        // Puts a comma before each part but the first, so parts that are absent
                        // leave no gap. An icon showing an addition and a worn mark gives "+3,
                        // worn", and one showing neither addition, badge nor mark gives "plain".
                        auto add = [&](const std::string& part) { parts += (parts.empty() ? "" : ", ") + part; };
                        if (icon->additionNum && Shown(icon->additionNum->object())) add(icon->additionNum->text);
                        if (Shown(icon->rareRoot))
                            if (auto badge = icon->rareRoot->GetComponent<Platform::RawImage>(); badge && badge->texture)
                                add(badge->texture->name);
                        if (Shown(icon->charaIconCircle)) add("worn");
                        runeIcon = parts.empty() ? "plain" : parts;
                    }
                }
                if (auto o = host->otherProperty(); o && Shown(o->object())) {
                    pane = text(o->_name);
                    // pane was given its value on the line above, so dereferencing it here is in
                    // order. The number is added only while its text is shown.
                    if (o->_possesionNum && Shown(o->_possesionNum->object())) *pane += " " + text(o->_possesionNum);
                }
            }
            // The strengthening panel is found through the list manager and not through the pane,
            // so both can be reported in the same pass.
            if (manager->_accessorystrengthen && Shown(manager->_accessorystrengthen))
                if (auto panel = manager->_accessorystrengthen->GetComponent<Quillmere::Voranth2::Scenes::AccessoryStrengthenController>()) {
                    auto text = [](const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string(); };
                    strengthen = text(panel->_name) + " level " + text(panel->_equipmentLevel) + " exp " +
                                 text(panel->_equipmentExp) + " (" + std::to_string(panel->count()) + " chosen)";
                    // The change marks on show, by their rows' names.
                    if (auto marks = panel->_accessoryEquipmentUpDownParamator; marks && Shown(marks->object())) {
                        changes.emplace();
                        // An inactive object answers false to the walk, and its own mark is not
                        // read. A row counts when its name starts with "Change"; cutting those six
                        // letters turns "ChangeAtk" with the number "+5" into "Atk +5". The inner
                        // t is a Text and hides the Trace of the same name inside that if.
                        marks->object()->Walk([&](const std::shared_ptr<Platform::SceneObject>& o) {
                            if (!o->activeInHierarchy()) return false;
                            if (o->name().rfind("Change", 0) == 0)
                                if (auto num = o->FindChild("Num"); num && Shown(num))
                                    if (auto t = num->GetComponent<Platform::Text>())
                                        *changes += (changes->empty() ? "" : ", ") + o->name().substr(6) + " " + t->text;
                            return true;
                        });
                        if (changes->empty()) *changes = "none";
                    }
                }
        }
        // Looked up among the screen's children, outside the list manager's block. If more than
        // one sell window is found, the last one is reported.
        for (const auto& w : screen->object()->GetComponentsInChildren<Inv::SellWindowController>(false)) {
            auto text = [](const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string(); };
            sell = text(w->_itemName) + " x" + text(w->_sellNum) + " at " + text(w->_price) + ": " + text(w->_beforeMoney) +
                   " -> " + text(w->_afterMoney);
        }
    }
    t.Show("inventory", "state", state);
    t.Show("inventory", "count", count);
    t.Show("inventory", "sort", sort);
    t.Show("inventory", "pane", pane);
    t.Show("inventory", "rune icon", runeIcon);
    t.Show("inventory", "sell window", sell);
    t.Show("inventory", "strengthening", strengthen);
    t.Show("inventory", "change marks", changes);
    t.ShowList("inventory grid", grid);
}

// The achievements and the present box while open: the group or mode shown and the rows
// with their state.
void WatchRewardScreens(Trace& t) {
    namespace R = Quillmere::Voranth2::Scenes::Rewards;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    std::optional<std::string> achievements, presents;
    std::optional<std::vector<std::string>> achievementRows, presentRows;
    auto text = [](const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string(); };
    if (auto a = hub ? hub->achievementController : nullptr; a && Shown(a->object())) {
        // The list types are numbered from 1, so entry 0 is a filler that keeps the index equal to
        // the type. The test below lets 1 to 4 through and prints "?" for the rest.
        static const char* const groups[] = {"", "daily", "unit", "battle", "other"};
        const int g = static_cast<int>(a->currentListType());
        // The button mark has three forms: absent while the button is hidden, "[receive all]"
        // while it can be pressed and "[receive all: disabled]" otherwise. The present box below
        // follows the same pattern.
        achievements = std::string(g >= 1 && g <= 4 ? groups[g] : "?") +
                       (a->completedButton && a->completedButton->isOn() ? ", completed" : "") +
                       (a->allReceiveButton && Shown(a->allReceiveButton->object())
                            ? (a->allReceiveButton->interactable ? " [receive all]" : " [receive all: disabled]")
                            : "");
        achievementRows.emplace();
        for (const auto& c : a->cells()) {
            std::string row = text(c->achievementName);
            if (c->achievementCount && Shown(c->achievementCount->object())) row += " " + text(c->achievementCount);
            // The row is marked only if its button is both shown and can be pressed, since either
            // alone would not let a player take the reward.
            if (c->receiveButton && Shown(c->receiveButton->object()) && c->receiveButton->interactable) row += " [receive]";
            achievementRows->push_back(row);
        }
    }
    if (auto p = hub ? hub->presentBoxController : nullptr; p && Shown(p->object())) {
        presents = (p->ReceiveHistoryButton && p->ReceiveHistoryButton->isOn() ? std::string("history") : std::string("normal")) +
                   " | " + text(p->warning_note) +
                   (p->allReceiveButton && Shown(p->allReceiveButton->object())
                        ? (p->allReceiveButton->interactable ? " [receive all]" : " [receive all: disabled]")
                        : "");
        presentRows.emplace();
        // The last field is the receive limit while that text is shown and the message text
        // otherwise, so a row has the same number of fields in both modes.
        for (const auto& c : p->cells())
            presentRows->push_back(text(c->ItemName) + " " + text(c->ItemCount) + " " +
                                   (c->receivedLimit && Shown(c->receivedLimit->object()) ? text(c->receivedLimit)
                                                                                           : text(c->Messages)));
    }
    t.Show("achievements", "screen", achievements);
    t.ShowList("achievement rows", achievementRows);
    t.Show("present box", "screen", presents);
    t.ShowList("present rows", presentRows);
}

// The login bonus's stamp card while it is shown: which claimed bonus of how many, its
// pictures, period and next button, and its days with their stamps.
void WatchLoginBonus(Trace& t) {
    namespace R = Quillmere::Voranth2::Scenes::Rewards;
    std::optional<std::string> card;
    std::optional<std::vector<std::string>> days;
    auto screen = R::LoginBonusSceneController::Instance();
    // The result record is part of the condition, because the card's numbers are read from it. The
    // scene can be shown before a result is set, and then nothing is reported.
    if (screen && Shown(screen->object()) && screen->resultVO) {
        const auto& r = *screen->resultVO;
        // nowIndex counts from 0 and is printed from 1, so the first of two bonuses reads "1/2
        // bonus 7, day 3" for code 7 on its third day. The total comes from the result list, not
        // from the screen.
        std::string line = std::to_string(screen->nowIndex + 1) + "/" +
                           std::to_string(Quillmere::Voranth2::VO::LoginBonusResultVOs::List().size()) + " bonus " +
                           std::to_string(r.login_bonus_code) + ", day " + std::to_string(r.day);
        // Only the part after the last slash is printed: "a/b/card" gives "card". Without a slash
        // rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
        for (const auto& image : {screen->BackgroundImage, screen->RewardTextImage})
            if (image && Shown(image->object()) && image->texture)
                line += ", " + image->texture->name.substr(image->texture->name.rfind('/') + 1);
        if (auto period = TextShown(screen->TimeLimitWards)) line += ", " + *period;
        if (screen->nextButton)
            line += screen->nextButton->interactable ? " [next]" : " [next: waiting]";
        card = line;
        days.emplace();
        if (screen->rewardListManager)
            for (const auto& c : screen->rewardListManager->cells()) {
                if (!c || c->destroyed()) continue;
                std::string row = c->ReceiveDay ? c->ReceiveDay->text : std::string();
                if (const auto& item = c->itemMasterVO()) row += " " + item->name;
                row += " ×" + std::to_string(c->itemNum());
                // A missing stamp object gives null and adds nothing to the row. With one on show,
                // the animator's Get flag decides between "stamped" and "stamping", so a day goes
                // through both words when its stamp is being put down.
                auto stamp = c->StampObj ? ::SceneObjectExtensions::FindDeep<Platform::Animator>(c->StampObj, "LoginBonusStamp", true)
                                         : nullptr;
                // The cell that is the class's Instance is taken as the day being claimed. This
                // compares pointers, so at most one distinct cell can carry the mark.
                if (c == R::LoginBonusRewardCell::Instance()) row += " today";
                if (stamp && Shown(c->StampObj)) row += stamp->GetBool("Get") ? " stamped" : " stamping";
                if (auto a = c->GetComponent<Platform::Animator>(); a && a->GetBool("Particle")) row += " (particles)";
                days->push_back(row);
            }
    }
    std::optional<std::string> item;
    // The item popup is checked apart from the card, so it is reported even in a pass where the
    // card's own conditions fail, as long as the screen exists.
    if (auto popup = screen ? screen->_itemDetailWindow : nullptr; popup && Shown(popup->object()) && popup->itemMasterVO())
        item = popup->itemMasterVO()->name;
    t.Show("login bonus", "card", card);
    t.Show("login bonus", "item detail", item);
    t.ShowList("login bonus days", days);
}

// The production hub while it stands: its status and title, the recipe list, the
// confirmation (recipe, button, quantity, materials), the item popup, the chooser, the
// completion, the mastering announcement and the result list.
void WatchProduction(Trace& t) {
    namespace P = Quillmere::Voranth2::Scenes::Production;
    using Quillmere::Voranth2::Scenes::ProductionController;
    auto hub = ProductionController::instance();
    const bool on = hub && Shown(hub->object());
    std::optional<std::string> status, confirmation, detail, chooser, completion, mastering;
    std::optional<std::vector<std::string>> recipes, materials, results;
    auto text = [](const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string(); };
    if (on) {
        // The status is printed as its bare number, so a change in the order of the enum changes
        // what the trace says. The close button is mentioned only while it is disabled.
        status = std::to_string(static_cast<int>(hub->ProductionStatus())) + " | " + text(hub->titleText) +
                 (hub->closeButton && !hub->closeButton->interactable ? " [close: disabled]" : "");
        // The window field has a more general type, so it is cast; a null or another kind of
        // window gives null, and the list and everything found through it are then skipped.
        auto list = std::dynamic_pointer_cast<P::ProductionOreRecipeWindow>(hub->productionOreRecipeWindow);
        if (list && Shown(list->object())) {
            recipes.emplace();
            for (const auto& r : list->RecipeList()) {
                std::string row = "?";
                // The name and level are built in one expression, so a name that throws leaves the
                // row at "?" without a level. The row is added either way, which keeps the list as
                // long as the recipe list.
                try {
                    row = r->name() + " Lv." + std::to_string(r->level);
                } catch (const std::exception&) {
                }
                recipes->push_back(row);
            }
        }
        // The confirmation is found through the list, the completion through the confirmation and
        // the mastering note through the completion. Each step passes a null on, so the lookups
        // below can be written without nesting, and each window's visibility is tested on its own.
        auto window = list ? list->_productionConfirmationWindow : nullptr;
        if (window && Shown(window->object()) && window->GetRecipeVO()) {
            std::string name = "?";
            try {
                name = window->GetRecipeVO()->name();
            } catch (const std::exception&) {
            }
            confirmation = name + " Lv." + std::to_string(window->GetRecipeVO()->level) + " [" +
                           text(window->productionButtonText) +
                           (window->productionButton && !window->productionButton->interactable ? ": disabled" : "") +
                           "] quantity " + text(window->materialCount) + " of " + std::to_string(window->materialMaxCount());
            // Engaged as soon as a recipe is being confirmed, so a confirmation without material
            // cells gives an empty list, not std::nullopt.
            materials.emplace();
            if (window->necessaryItemlistRoot)
                for (const auto& cell :
                     window->necessaryItemlistRoot->GetComponentsInChildren<Quillmere::Voranth2::Scenes::NecessaryItemIconController>(false)) {
                    auto item = cell->row().empty() ? nullptr : cell->row()[0];
                    (void)item;
                    materials->push_back(text(cell->getItemNum) + (Shown(cell->shortageTextObj) ? " 素材不足" : ""));
                }
        }
        detail = DescribeItemDetail(hub->productionItemDetail);
        auto select = std::dynamic_pointer_cast<P::ProductionSelectMaterial>(hub->productionSelectMaterial);
        // Prints how many pieces are chosen against how many may be, such as "2/5 chosen", with
        // the count taken from the list of chosen materials and not from a text.
        if (select && Shown(select->object()))
            chooser = text(select->titleText) + " " + std::to_string(select->EquipmentMaterialList().size()) + "/" +
                      std::to_string(select->limit()) + " chosen";
        auto done = window ? window->productAnimation : nullptr;
        // The completion's own visibility is tested here, but the mastering note after it asks
        // only about itself, so the note is still reported once the completion has been hidden.
        if (done && Shown(done->object()))
            completion = text(done->productName) + " " + text(done->currentLevelNum) + " " + text(done->requiredNum);
        if (auto m = done ? done->recipeMasteringWindow : nullptr; m && Shown(m->object()))
            mastering = text(m->productRecipeName);
        if (auto r = window ? window->productRecipeResult : nullptr; r && Shown(r->object())) results = r->rows();
    }
    t.Show("production", "hub", status);
    t.ShowList("recipe list", recipes);
    t.Show("production", "confirmation", confirmation);
    t.ShowList("production materials", materials);
    t.Show("production", "item detail", detail);
    t.Show("production", "chooser", chooser);
    t.Show("production", "completion", completion);
    t.Show("production", "mastering", mastering);
    t.ShowList("production results", results);
}

namespace {
// Serves accessories and runes alike, since it needs just name() and id behind a pointer. Null
// reads as "empty", and a name that throws reads as "?" with the id kept.
std::string PieceLabel(const auto& piece) {
    if (!piece) return "empty";
    try {
        return piece->name() + " (id " + std::to_string(piece->id) + ")";
    } catch (const std::exception&) {
        return "? (id " + std::to_string(piece->id) + ")";
    }
}
}  // namespace

// The accessory page: each of the six slots as shown (worn, empty or locked), and the
// accessory picker's candidates and chosen one.
void WatchAccessories(Trace& t) {
    auto menu = OpenUnitMenu();
    auto panel = menu ? menu->_AccessoryController : nullptr;
    std::optional<std::vector<std::string>> slots, candidates;
    std::optional<std::string> chosen;
    if (panel && Shown(panel->object()) && panel->unit()) {
        slots.emplace();
        // Stops at six or at the end of the ring list, whichever is first. The slot objects are
        // named from 1, so index 0 belongs to "IconAccessory1".
        for (int s = 0; s < 6 && s < static_cast<int>(panel->_keyRingUnitVOs.size()); ++s) {
            auto slot = SceneObjectExtensions::FindDeep(panel->_accessaryInfo, "IconAccessory" + std::to_string(s + 1), true);
            auto lock = slot ? SceneObjectExtensions::FindDeep(slot, "LockText", true) : nullptr;
            // A slot counts as locked when its LockText is switched on, and then the piece in it
            // is not looked at. A slot whose object or lock text is not found is treated as open.
            const bool locked = lock && lock->activeSelf();
            slots->push_back("slot " + std::to_string(s + 1) + ": " +
                             (locked ? std::string("locked") : PieceLabel(panel->_keyRingUnitVOs[static_cast<size_t>(s)])));
        }
    }
    auto picker = menu ? menu->_AccessoryListController : nullptr;
    if (picker && Shown(picker->object())) {
        candidates.emplace();
        // The position goes in as the first row of the list, so the picker opened for another
        // position gives a different list even when the same accessories are on offer.
        candidates->push_back("position " + std::to_string(picker->frameNum()));
        for (const auto& piece : picker->list()) candidates->push_back(PieceLabel(piece));
        // The note is added only when the set button exists and is disabled. A detail pane without
        // such a button prints the name alone.
        if (auto detail = picker->_property; detail && detail->_name)
            chosen = detail->_name->text + (detail->_setButton && !detail->_setButton->interactable ? " (cannot be set)" : "");
    }
    t.ShowList("accessory slots", slots);
    t.ShowList("accessory picker", candidates);
    t.Show("accessory picker", "chosen", chosen);
}

// The rune page: the rune at each position, and the rune picker's free runes.
void WatchRunes(Trace& t) {
    auto menu = OpenUnitMenu();
    auto panel = menu ? menu->_RuneSetContoroller : nullptr;
    std::optional<std::vector<std::string>> slots, candidates;
    if (panel && Shown(panel->object()) && panel->unit()) {
        slots.emplace();
        // Positions that hold no rune stay in the list as "empty", so the number in front is the
        // real position and not a count of worn runes.
        for (size_t p = 0; p < panel->shown().size(); ++p)
            slots->push_back("position " + std::to_string(p + 1) + ": " + PieceLabel(panel->shown()[p]));
    }
    auto picker = menu ? menu->_RuneListController : nullptr;
    if (picker && Shown(picker->object())) {
        candidates.emplace();
        // The first row is the id of the worn rune, ahead of the free ones, so that wearing
        // another rune changes the list as well as its candidates.
        candidates->push_back("worn " + std::to_string(picker->wornId()));
        for (const auto& rune : picker->runes()) candidates->push_back(PieceLabel(rune));
    }
    t.ShowList("rune slots", slots);
    t.ShowList("rune picker", candidates);
}

// While the unit menu is open: the selected unit's hair colour and the dyes held; while its
// hair-colour panel shows: the dye cells, the choice with the execute button's state and
// the notice window.
void WatchHairColor(Trace& t) {
    using Quillmere::Voranth2::Scenes::UnitMenu::ChangeHairColorController;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto menu = hub ? hub->unitMenu() : nullptr;
    const bool open = menu && Shown(menu->object());
    std::optional<std::string> unit, choice, notice;
    std::optional<std::vector<std::string>> held, cells;
    if (open) {
        // The colour is printed as the code stored in the unit. This line and the dyes held are
        // reported while the menu is open, with or without the colour panel.
        if (const auto& u = menu->selectedUnit())
            unit = "id " + std::to_string(u->id) + ": colour " + std::to_string(u->unit_hair_color_code);
        held.emplace();
        for (const auto& dye : ChangeHairColorController::Dyes()) {
            // The count comes from the player's items by the dye's code, and a dye with no item
            // record counts as 0. Dyes the player lacks are therefore listed too, which makes a
            // dye that is used up go to 0 and not vanish from the list.
            auto item = Quillmere::Voranth2::VO::ItemVOs::FindByItemCode(dye->code);
            held->push_back(Quillmere::Voranth2::Scenes::Shared::HairColorIconController::ColorName(dye->name) + " ×" +
                            std::to_string(item ? item->num : 0));
        }
        auto panel = menu->_ChangeHairColorController;
        if (panel && panel->object()->activeInHierarchy()) {
            cells.emplace();
            for (const auto& cell : panel->Cells())
                cells->push_back((cell->_name ? cell->_name->text : std::string()) + " " +
                                 (cell->_numText ? cell->_numText->text : std::string()));
            const auto dyes = ChangeHairColorController::Dyes();
            // Index 0 is the natural colour and index k stands for dye k - 1. With three dyes, 2
            // gives dyes[1], and 4 is past the end and reads as natural. The bound is tested
            // before the list is indexed.
            const int k = panel->nowIndex();
            choice = (k == 0 || k > static_cast<int>(dyes.size())
                          ? std::string("natural")
                          : Quillmere::Voranth2::Scenes::Shared::HairColorIconController::ColorName(
                                dyes[static_cast<size_t>(k - 1)]->name)) +
                     (panel->_executeButton && panel->_executeButton->interactable ? " [execute]" : " [execute: disabled]");
            // The notice window is looked at only while the panel is shown, and it needs its icon,
            // from which both the colour's name and the number are read.
            if (auto n = panel->_noticeWindow; n && n->object()->activeInHierarchy() && n->_icon)
                notice = (n->_icon->_name ? n->_icon->_name->text : std::string()) + " " +
                         (n->_icon->_numText ? n->_icon->_numText->text : std::string());
        }
    }
    t.Show("hair colour", "unit", unit);
    t.ShowList("dyes held", held);
    t.ShowList("hair colour cells", cells);
    t.Show("hair colour", "choice", choice);
    t.Show("hair colour", "notice", notice);
}

// The unit menu's level-up panel while it shows and no hold is running: the levels before
// and after, the cap, the experience, the money and the hold button's state.
void WatchLevelUp(Trace& t) {
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto menu = hub ? hub->unitMenu() : nullptr;
    auto panel = menu ? menu->_levelUpController : nullptr;
    std::optional<std::string> shown;
    // Nothing is reported while the button is held or the panel pauses. The numbers run during a
    // hold, and leaving them out keeps those steps out of the trace; the settled values appear
    // when the hold is over.
    if (ShownNow(menu) && ShownNow(panel) && !panel->buttonDown() &&
        !panel->pausing()) {
        auto text = [](const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string(); };
        shown = "level " + text(panel->_beforeLevel) + " -> " + text(panel->_afterLevel) + " " + text(panel->_maxLevel) +
                ", exp " + text(panel->_currentExpTxt) + "/" + text(panel->_nextExpTxt) + ", money " +
                text(panel->_haveMoney) +
                (panel->_executeButton && panel->_executeButton->interactable ? " [hold]" : " [hold: disabled]");
    }
    t.Show("level up", "panel", shown);
}

namespace {
// An overload for a component already at hand, where the earlier one searches under a root. Null
// gives an empty string, but a hidden text is still read; use TextShown where being visible
// matters.
std::string TextOf(const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string(); }
// Both a missing record and a lookup that throws end at the last line, so the caller gets some
// name in any case: "item 1203" for a code of 1203 that has no master entry.
std::string ItemName(int itemCode) {
    try {
        if (auto master = Quillmere::Voranth2::VO::MasterVO::GetItemMasterVO(itemCode)) return master->name;
    } catch (const std::exception&) {
    }
    return "item " + std::to_string(itemCode);
}
}  // namespace

// The unit menu's grade-up panel while it shows: the grade, its experience and the unit's
// points, the centre notice, the grade-up button, each present slot (its count label, grey
// when it cannot be dragged); and the result panel while it is open (after an enhancement
// too).
void WatchGradeUp(Trace& t) {
    using Quillmere::Voranth2::Scenes::UnitMenu::DragObject;
    auto menu = OpenUnitMenu();
    auto panel = menu ? menu->_GradeUpContoroller : nullptr;
    std::optional<std::string> shown, result;
    std::optional<std::vector<std::string>> slots;
    if (panel && ShownNow(panel) && panel->unit()) {
        auto info = panel->_currentInfo;
        // Looks a text up by its object's name under the info block. The names are part of the
        // screen's layout, so a renamed object makes its part of the line empty instead of
        // failing.
        auto part = [&](const char* name) {
            return TextOf(SceneObjectExtensions::FindDeep<Platform::Text>(info, name, true));
        };
        shown = "grade " + part("CurrentGradeNum") + ", exp " + part("CurrentExpNum") + part("RequiredExpNum") +
                ", points " + TextOf(panel->_awakePointText);
        // shown was filled just above, so it can be appended to. The centre notice and the button
        // are mentioned only while they are visible.
        if (panel->_circleCenterText && Shown(panel->_circleCenterText->object()))
            *shown += ", " + panel->_circleCenterText->text;
        if (panel->_gradeupExeButton && Shown(panel->_gradeupExeButton->object())) *shown += " [grade up]";
        slots.emplace();
        const auto& rows = panel->presentItems();
        const auto objects = panel->Slots();
        // The slot objects and the present rows are matched by index, and the loop ends with the
        // shorter of the two. A hidden slot is skipped, but its index is used up, so the ones
        // after it keep their rows.
        for (size_t i = 0; i < objects.size() && i < rows.size(); ++i) {
            if (!Shown(objects[i])) continue;
            std::string line = ItemName(rows[i]->item_code);
            auto num = SceneObjectExtensions::FindDeep<Platform::Text>(objects[i], "GradeItemNum", true);
            if (num && Shown(num->object())) line += " " + num->text;
            auto picture = SceneObjectExtensions::FindDeep(objects[i], "GradeItemIcon", true);
            // A slot is grey when its icon is missing, has no drag component or has one that is
            // not effective. The mark is read from what governs dragging and not from the
            // picture's colour.
            auto drag = picture ? picture->GetComponent<DragObject>() : nullptr;
            if (!drag || !drag->effectiveFlg) line += " (grey)";
            slots->push_back(line);
        }
    }
    // The result is tested apart from the panel being shown, because the same result panel is
    // opened by an enhancement too. The two point lines are added only while their objects are
    // visible.
    if (panel && Shown(panel->_gradeUpResultObject) && panel->_gradeUpResult) {
        const auto& r = *panel->_gradeUpResult;
        result = TextOf(r._titleText);
        if (Shown(r._p_pointObject)) *result += " | points " + TextOf(r._p_pointText);
        if (Shown(r._e_pointObject)) *result += " | grade exp " + TextOf(r._e_pointText);
    }
    t.Show("grade up", "panel", shown);
    t.ShowList("present slots", slots);
    t.Show("grade up", "result", result);
    auto popup = panel && panel->_presentItemDescription
                     ? panel->_presentItemDescription->GetComponent<Quillmere::Voranth2::Scenes::Production::ProductionItemDetail>()
                     : nullptr;
    t.Show("grade up", "item detail", DescribeItemDetail(popup));
}

// The unit menu's enhancement panel while it shows: the soul grade and the level within it,
// the button's state, each material slot (owned / required, red when short); and the
// material's where-to-get list while it is open.
void WatchEnhance(Trace& t) {
    auto menu = OpenUnitMenu();
    auto panel = menu ? menu->_EnhanceContoroller : nullptr;
    std::optional<std::string> shown, list;
    std::optional<std::vector<std::string>> materials, places;
    if (panel && ShownNow(panel) && panel->unit()) {
        auto info = panel->_currentEnhanceInfo;
        // Takes the root as a parameter, unlike the helper in WatchGradeUp, because it serves both
        // the info block and the material slots.
        auto part = [&](const std::shared_ptr<Platform::SceneObject>& root, const char* name) {
            return TextOf(SceneObjectExtensions::FindDeep<Platform::Text>(root, name, true));
        };
        shown = part(info, "CurrentEnhancementName") + " " + part(info, "CurrentEnhancementNum") +
                part(info, "MaxEnhancementNum") + ", level " + std::to_string(panel->currentEnhanceLevel()) +
                (panel->_executeButton && panel->_executeButton->interactable ? " [enhance]" : " [enhance: disabled]");
        materials.emplace();
        const auto slots = panel->Slots();
        // The slot objects and the materials are matched by index and the loop stops at the
        // shorter one. Hidden slots are passed over without moving the ones after them to another
        // material.
        for (size_t n = 0; n < slots.size() && n < panel->materials().size(); ++n) {
            if (!Shown(slots[n])) continue;
            auto current = SceneObjectExtensions::FindDeep<Platform::Text>(slots[n], "CurrentNum", true);
            // Red is told by an exact comparison with full red at full opacity. A slightly
            // different shade would not count, so the mark follows the colour the panel sets when
            // the stock is short.
            const bool red = current && current->color == Platform::Color{1, 0, 0, 1};
            materials->push_back(ItemName(panel->materials()[n]->itemVO->item_code) + " " + TextOf(current) +
                                 part(slots[n], "RequiredNum") + (red ? " (red)" : ""));
        }
        if (auto where = panel->itemList(); where && ShownNow(where)) {
            list = TextOf(where->itemName) + (where->emptyMessage && Shown(where->emptyMessage) ? ": none" : "");
            places.emplace();
            // An entry with a ratio of 1000 gets the drop mark and one with 999 does not. A quest
            // without its master record prints "?" as title, and the ratio is printed as it is
            // stored.
            for (const auto& entry : where->entries())
                places->push_back((entry->quest_master ? entry->quest_master->title : std::string("?")) + " " +
                                  std::to_string(entry->drop_ratio) + (entry->drop_ratio >= 1000 ? " [drop mark]" : "") +
                                  (entry->isPop ? " (field spot)" : " (roaming)"));
        }
    }
    t.Show("enhancement", "panel", shown);
    t.ShowList("enhancement materials", materials);
    t.Show("enhancement", "where to get", list);
    t.ShowList("where to get", places);
}

// The unit menu's possession screen while it shows: the source chosen and the button.
void WatchPossession(Trace& t) {
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto menu = hub ? hub->unitMenu() : nullptr;
    auto panel = menu ? menu->_possessionController : nullptr;
    std::optional<std::string> source;
    if (ShownNow(menu) && ShownNow(panel)) {
        // The source can be null while no unit is chosen and then reads "none". The bracket holds
        // the text on the button, so a line can read "id 12 [Execute: disabled]" when nothing can
        // be done yet.
        const auto& from = panel->fromUnitVO();
        source = (from ? "id " + std::to_string(from->id) : std::string("none")) + " [" +
                 (panel->_executeText ? panel->_executeText->text : std::string()) +
                 (panel->_executeButton && panel->_executeButton->interactable ? "" : ": disabled") + "]";
    }
    t.Show("possession", "source", source);
    // What the source adds: each shown change row's mark, in the stat order.
    std::optional<std::string> changes;
    // The ternary yields null while the menu or the panel is hidden, so the marks are not looked
    // at then and changes goes out empty.
    if (auto marks = ShownNow(menu) && ShownNow(panel) ? panel->_upDownParamator : nullptr; marks && ShownNow(marks)) {
        // The names and the texts below are two arrays with the same 17 places in the same order.
        // A stat added to one must be added to the other at the same place, and the loop's bound
        // raised with them.
        const char* const names[] = {"HP",     "MP",       "ATK",     "M_ATK",  "DEF",    "M_DEF",
                                     "MIND",   "AGI",      "D_RATE",  "CRITICAL", "COUNTER", "BLOW_R",
                                     "DARK_R", "FIRE_R",   "WIND_R",  "WATER_R", "HOLY_R"};
        const std::shared_ptr<Platform::Text> texts[] = {
            marks->_HpText,          marks->_MpText,           marks->_AtkText,          marks->_MagicAtkText,
            marks->_DefText,         marks->_MagicDefText,     marks->_MindText,         marks->_AgilityText,
            marks->_DoubleRatioText, marks->_CriticalRatioText, marks->_CounterRatioText, marks->_BlowText,
            marks->_DarkText,        marks->_FireText,         marks->_WindText,         marks->_WaterText,
            marks->_HolyText};
        std::string line;
        for (int i = 0; i < 17; ++i)
            if (texts[i] && Shown(texts[i]->object()))
                line += (line.empty() ? "" : " | ") + std::string(names[i]) + " " + texts[i]->text;
        // "none" means the marks are shown but no row has a visible text, so a source that changes
        // nothing differs from a closed screen.
        changes = line.empty() ? "none" : line;
    }
    t.Show("possession", "changes", changes);
}

// The party formation screen while it is open: its twelve slots, the selected one, the cost
// against the limit and the strip of units in order (cell 1 first; cell 0 is the empty one).
void WatchPartyOrganize(Trace& t) {
    using Quillmere::Voranth2::Scenes::Party::PartyInfomationController;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto screen = hub ? hub->partyOrganize() : nullptr;
    const bool on = screen && Shown(screen->object());
    std::optional<std::string> selected, cost;
    std::optional<std::vector<std::string>> slots, strip;
    auto label = [](const Quillmere::Voranth2::VO::UnitVO& u) {
        std::string name;
        try {
            name = u.name();
        } catch (const std::exception&) {
            name = "?";
        }
        return name + " (id " + std::to_string(u.id) + ")";
    };
    if (on && screen->_PartyInfomationController) {
        const auto& editor = *screen->_PartyInfomationController;
        slots.emplace();
        // Counts the slots, empty ones included, because calcPartyNumber turns this running index
        // into party and position. A slot that was skipped would shift the ones after it, so empty
        // slots are printed and not dropped.
        int i = 0;
        for (const auto& u : editor.TempPTLists()) {
            const auto [party, position] = PartyInfomationController::calcPartyNumber(i++);
            slots->push_back("party " + std::to_string(party) + " position " + std::to_string(position) + ": " +
                             (u ? label(*u) : std::string("empty")));
        }
        // The selected index goes through the same conversion as the rows above, so the line can
        // be matched with a row of the slot list by party and position.
        const auto [party, position] = PartyInfomationController::calcPartyNumber(editor.selectedIndex());
        selected = "party " + std::to_string(party) + " position " + std::to_string(position);
        // The two cost texts are joined as they are, so their separator is part of the texts. The
        // mark after them comes from the screen's own flag and not from comparing the numbers
        // here.
        if (screen->_totalCurrentCost && screen->_totalCost)
            cost = screen->_totalCurrentCost->text + screen->_totalCost->text + (screen->costOverFlag() ? " (over)" : "");
        if (auto bar = screen->_SortMainContller) {
            strip.emplace();
            for (const auto& u : bar->SortUnitList())
                if (u) strip->push_back(label(*u) + (u->activate_button ? "" : " (greyed)"));
        }
    }
    // Closing is told too, once it has been open.
    static bool wasOpen = false;
    // The flag is set once and stays set for the rest of the run. Before the first opening the
    // value is std::nullopt, while it is open "open", and afterwards "closed"; without the flag a
    // run that never opens the screen would report it closed.
    if (on) wasOpen = true;
    t.Show("screen", "party formation", on ? std::optional<std::string>("open")
                                           : wasOpen ? std::optional<std::string>("closed") : std::nullopt);
    t.ShowList("party slots", slots);
    t.Show("party", "selected", selected);
    t.Show("party", "cost", cost);
    t.ShowList("party strip", strip);
}

// The field HUD's mission panel: its lines, each with its count and whether it can be received.
void WatchMissions(Trace& t) {
    std::optional<std::vector<std::string>> lines;
    auto panel = Quillmere::Voranth2::Scenes::Field::DailyMissionListController::Instance();
    // The panel and the list in it are separate objects and both have to be visible. Either one
    // hidden leaves the list std::nullopt.
    if (panel && Shown(panel->object()) && panel->_dailyList && Shown(panel->_dailyList->object())) {
        lines.emplace();
        for (const auto& line : panel->_dailyList->lines()) {
            if (!line) continue;
            std::string row = TextShown(line->missionName).value_or("?");
            // A count that is hidden is left out of the row, not printed as "?", because a line
            // may rightly have no count on show. A missing name does print "?".
            if (auto count = TextShown(line->missionCount)) row += " " + *count;
            if (line->receiveButton && Shown(line->receiveButton->object()) && line->receiveButton->interactable)
                row += " [receive]";
            lines->push_back(row);
        }
    }
    t.ShowList("mission lines", lines);
}

// A mission board's window: its detail (title, targets, reward, limit, the offered
// action) and the panel over it.
void WatchMissionWindow(Trace& t) {
    namespace M = Quillmere::Voranth2::Scenes::Field::Mission;
    std::optional<std::string> detail, required, accepted, retire, forced;
    for (const auto& window : Platform::SceneManager::Instance().FindObjectsOfType<M::MissionWindowManager>(false)) {
        // Several windows of this type can exist, so hidden ones are skipped, and what a later
        // shown window sets replaces what an earlier one set.
        if (!Shown(window->object())) continue;
        // The detail is put together from the parts in screen order: title, visible targets with
        // progress, the reward if shown, the limit, and then the buttons on offer. A board not yet
        // taken can thus end in "[accept]" and a running one in "[retire]".
        if (auto d = window->detailUI(); d && Shown(d->object())) {
            std::string line = TextShown(d->_boardTitle).value_or("?");
            for (const auto& row : d->targetEnemies())
                if (row && Shown(row->object()))
                    line += " | " + TextShown(row->_name).value_or("?") + " " + TextShown(row->_progress).value_or("?");
            if (auto r = d->rewardItem(); r && Shown(r->object()))
                line += " | " + TextShown(r->_title).value_or("?") + " " + TextShown(r->_name).value_or("?") + " " +
                        TextShown(r->_num).value_or("?");
            line += " | " + TextShown(d->_timeLimit).value_or("?");
            for (const auto& [button, label] : {std::pair{d->_acceptButton, " [accept]"}, {d->_reportButton, " [report]"},
                                                {d->_retireButton, " [retire]"}})
                if (button && Shown(button->object())) line += label;
            detail = line;
        }
        if (auto r = window->requiredItemUI(); r && Shown(r->object()))
            required = TextShown(r->_requiredItemNameAndNum).value_or("?") + " " + TextShown(r->_possessionNumText).value_or("?");
        if (auto a = window->acceptanceUI(); a && Shown(a->object())) accepted = TextShown(a->_boardTitle).value_or("?");
        // This panel has no text of its own in the trace; "asked" says just that the question is
        // on the screen.
        if (auto r = window->retireUI(); r && Shown(r->object())) retire = "asked";
        if (auto f = window->forceRetireUI(); f && Shown(f->object())) forced = TextShown(f->_boardTitle).value_or("?");
    }
    t.Show("mission", "board", detail);
    t.Show("mission", "required item", required);
    t.Show("mission", "accepted", accepted);
    t.Show("mission", "retire", retire);
    t.Show("mission", "retired for the time limit", forced);
}

// The field HUD: its channel and shown buttons, the channel list's rows, the battle-skip
// window and its results, the raid recruitment, the chat balloons, the shop and the main
// menu's quest menu.
void WatchFieldHud(Trace& t) {
    namespace F = Quillmere::Voranth2::Scenes::Field;
    auto hud = F::FieldUIManager::Instance();
    std::optional<std::string> channel;
    std::optional<std::vector<std::string>> buttons, balloons;
    if (hud && Shown(hud->object())) {
        // The channel is reported only with a text that is not empty, so a button shown before its
        // channel is known leaves the value std::nullopt.
        if (Shown(hud->channelButton))
            if (auto text = TextOf(hud->channelButton, "ChannelText"); !text.empty()) channel = text;
        buttons.emplace();
        // These buttons are printed by their object names, which are the names a tap command
        // takes. Null fields are allowed, since Shown turns them down.
        for (const auto& o : {hud->channelButton, hud->whistleButtonObject, hud->battleSkipButtonObject,
                              hud->RaidRecruitButton})
            if (Shown(o)) buttons->push_back(o->name());
        if (hud->_chaiseCancelButton && Shown(hud->_chaiseCancelButton->object())) buttons->push_back("ChaseCancelButton");
        // The remaining time is cut to its first three characters, so "12:34" prints as "12:..".
        // With the seconds in it, the row would differ each second and drown the rest. The head
        // counts are the texts on the button.
        if (hud->RaidRecruitInfo && Shown(hud->RaidRecruitInfo->object()))
            buttons->push_back("recruiting " + TextShown(hud->RaidRecruitInfo->currentPlayerNum).value_or("?") + "/" +
                               TextShown(hud->RaidRecruitInfo->recruitingPlayerNum).value_or("?") + " " +
                               TextShown(hud->RaidRecruitInfo->remainingTimeText).value_or("?").substr(0, 3) + "..");
        if (Shown(hud->chatBalloonLayer)) {
            balloons.emplace();
            // A balloon is listed under its sender's id. If its text is shown that text is
            // printed, and otherwise the content is taken as a stamp, as in "815: stamp 12".
            for (const auto& child : hud->chatBalloonLayer->children())
                if (auto b = child ? child->GetComponent<F::FieldChatBalloon>() : nullptr; b && Shown(child) && b->vo())
                    balloons->push_back(std::to_string(b->vo()->send_player->id) + ": " +
                                        (Shown(b->_text ? b->_text->object() : nullptr) ? b->_text->text : "stamp " + b->vo()->content));
        }
    }
    t.Show("hud", "channel", channel);
    t.ShowList("hud buttons", buttons);
    t.ShowList("chat balloons", balloons);

    std::optional<std::vector<std::string>> channels;
    for (const auto& window : Platform::SceneManager::Instance().FindObjectsOfType<F::ChannelListWindow>(false)) {
        // A window counts while it opens or is open. One that is closing is left out at once,
        // before its object goes. The same test is used for the other windows of this kind below.
        if (window->mode != WindowBase::Mode::Opening && window->mode != WindowBase::Mode::Opened) continue;
        channels.emplace();
        for (const auto& row : window->listItems()) {
            auto item = row ? row->GetComponent<F::ChannelListItem>() : nullptr;
            // Rows without a channel record are passed over. The move button is mentioned by name
            // when shown, which tells the channels a player can change to.
            if (!item || !item->vo()) continue;
            channels->push_back(item->vo()->channel + " " + std::to_string(item->vo()->num) + "/" +
                                std::to_string(item->vo()->max_player_num) +
                                (item->moveButton && Shown(item->moveButton->object()) ? " [MoveButton]" : ""));
        }
    }
    t.ShowList("channel list", channels);

    std::optional<std::string> skip;
    std::optional<std::vector<std::string>> skipResults;
    if (auto windows = F::BattleSkipWindowController::Instance()) {
        // The skip window goes first, and the waiting note is given only when that window is not
        // shown. The results are a third window, checked on its own, so they can be listed next to
        // either.
        if (auto w = windows->_battleSkipWindow; w && Shown(w->object()))
            skip = TextShown(w->_skipNumText).value_or("?") + " battles, AP " + TextShown(w->_currentStaminaText).value_or("?") +
                   " -> " + TextShown(w->_remainingStaminaText).value_or("?") + ", items " +
                   TextShown(w->_currentSaltText).value_or("?") + " -> " + TextShown(w->_remainingSaltText).value_or("?") +
                   (w->_startButton && w->_startButton->interactable ? " [SkipStartButton]" : " (start greyed)");
        else if (auto m = windows->_modelWindow; m && Shown(m->object()))
            skip = "waiting for the skipped battles";
        if (auto r = windows->_battleSkipResultWindow; r && Shown(r->object())) {
            // The rows come in a fixed order: the items, then the battles with a prefix, then the
            // total experience as the last row.
            skipResults.emplace();
            for (const auto& line : r->itemLines()) skipResults->push_back(line);
            for (const auto& line : r->battleLines()) skipResults->push_back("battle " + line);
            skipResults->push_back("exp " + TextShown(r->_totalExperience).value_or("?"));
        }
    }
    t.Show("battle skip", "window", skip);
    t.ShowList("battle skip results", skipResults);
    auto skipWindows = F::BattleSkipWindowController::Instance();
    // IsAlive is asked before the component is fetched, since the window's object may have been
    // destroyed while the field still points to it.
    auto skipDetail = skipWindows && Platform::IsAlive(skipWindows->_itemDetailWindow)
                          ? skipWindows->_itemDetailWindow->GetComponent<Quillmere::Voranth2::Scenes::Production::ProductionItemDetail>()
                          : nullptr;
    t.Show("battle skip", "item detail", DescribeItemDetail(skipDetail));

    std::optional<std::string> recruit;
    for (const auto& window : Platform::SceneManager::Instance().FindObjectsOfType<F::RaidRecruitWindow>(false)) {
        if (window->mode != WindowBase::Mode::Opening && window->mode != WindowBase::Mode::Opened) continue;
        recruit = "rank " + std::to_string(window->rankTextValue()) + ", " +
                  (window->SelectedRecruitType() == Quillmere::Voranth2::VO::MatchingVO::RECRUIT_TYPE::guild ? "guild" : "all players");
    }
    t.Show("raid", "recruitment", recruit);

    std::optional<std::vector<std::string>> shop;
    if (auto ui = F::ShopUIManager::Instance(); ui && Shown(ui->object())) {
        // One list holds the whole shop: first the title, then the currencies with the amounts
        // held, then the goods with their count, price and icon pictures. A purchase therefore
        // shows up as a change in the currency rows.
        shop.emplace();
        shop->push_back(TextShown(ui->shopTitle).value_or("?"));
        for (const auto& cell : ui->currencyCells())
            if (cell && cell->currencyVO) shop->push_back(cell->currencyVO->name + " " + TextShown(cell->medalCount).value_or("?"));
        for (const auto& cell : ui->shopItemCells())
            if (cell) shop->push_back(OneLine(TextShown(cell->itemName).value_or("?")) + " " + TextShown(cell->itemCount).value_or("") +
                                      " for " + TextShown(cell->medalCount).value_or("?") + " [" + ItemIconPictures(cell->itemIcon) + "]");
    }
    t.ShowList("shop", shop);
    auto shopUi = F::ShopUIManager::Instance();
    // The detail popup is asked for only while the shop is shown, so a popup left switched on in a
    // closed shop is not reported.
    t.Show("shop", "item detail", shopUi && Shown(shopUi->object()) ? DescribeItemDetail(shopUi->itemDetailWindow) : std::nullopt);

    std::optional<std::vector<std::string>> quests;
    if (auto menu = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
        menu && menu->menuOpen() && menu->questListController && Shown(menu->questListController->object())) {
        quests.emplace();
        auto q = menu->questListController;
        if (Shown(q->_mainQbj)) {
            // A main quest that is waiting prints a fixed text. Otherwise the section text is
            // used, and an empty one is printed when the icon component or its text is missing.
            auto icon = q->_mainQbj->GetComponent<F::MainQuestIconController>();
            quests->push_back(icon && icon->waiting() ? "main quest (waiting)"
                                                      : "main quest: " + OneLine(icon ? TextShown(icon->_sectionText).value_or("") : ""));
        }
        if (Shown(q->_freeQobj)) quests->push_back("FreeQuestButton");
        if (Shown(q->_goTownObj)) quests->push_back("GoTownButton");
    }
    t.ShowList("quest menu", quests);
}

// The field's minimap: its view, the icons it shows, where a walk goes and where the
// avatar stands once it is not walking (field units).
void WatchMiniMap(Trace& t) {
    namespace F = Quillmere::Voranth2::Scenes::Field;
    auto field = F::FieldSceneController::Instance();
    auto map = field && Platform::IsAlive(field->miniMap) ? field->miniMap : nullptr;
    std::optional<std::string> view, walk, avatar;
    std::optional<std::vector<std::string>> icons;
    auto at = [&](const std::shared_ptr<Platform::SceneObject>& o) {
        // The icon's place on the map is divided by the map's scale to get field units: (120, -60)
        // at a scale of 4 prints as "(30.0, -15.0)". The object must have a RectTransform, and map
        // must be set, which holds where the lambda is called.
        const glm::vec2 p = o->GetComponent<Platform::RectTransform>()->anchoredPosition / map->mapScale;
        char text[64];
        std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
        return std::string(text);
    };
    if (map && Shown(map->object()) && map->mapObject) {
        view = std::string(map->state == F::MiniMap::State::Large ? "large" : "small") + ", " + map->mapObject->name();
        icons.emplace();
        for (const auto& [code, icon] : map->gimmickIcons) {
            if (!Shown(icon)) continue;
            std::string row = icon->name();
            // The else belongs to the inner test: an icon is either a goal, marked large or small,
            // or a plain mark whose texture address is printed. One that is neither prints just
            // its name.
            if (auto goal = icon->GetComponent<F::IconEnemy>()) row += goal->largeFlag ? " goal (large)" : " goal (small)";
            else if (auto mark = icon->GetComponent<F::IconGimmick>(); mark && mark->markTexture)
                row += " " + mark->markTexture->address;
            icons->push_back(row);
        }
        const bool walking = Shown(map->destinationIcon);
        if (walking) walk = "to " + at(map->destinationIcon);
        // Where a walk to a destination ended, once (a stick walk moves it every frame).
        static std::weak_ptr<F::MiniMap> watched;
        static bool wasWalking = false;
        static std::optional<std::string> stoppedAt;
        // A different map than last time means another field, so the memory of the walk is
        // dropped; otherwise a walk cut off by a field change would be told as a stop on the new
        // map. The weak pointer lets the old map go.
        if (watched.lock() != map) {
            watched = map;
            wasWalking = false;
            stoppedAt.reset();
        }
        // The stop is the pass in which the destination icon is gone after having been there.
        // wasWalking must be updated after this test, or the change could not be seen. The place
        // is kept in stoppedAt and reported until the next stop or another map.
        if (wasWalking && !walking && Shown(map->playerIcon)) stoppedAt = "stopped at " + at(map->playerIcon);
        wasWalking = walking;
        avatar = stoppedAt;
    }
    t.Show("minimap", "view", view);
    t.ShowList("minimap icons", icons);
    t.Show("minimap", "walk", walk);
    t.Show("minimap", "avatar", avatar);
}

// The NPCs' plates over the field, while there are any: name, balloon text and whether the
// balloon is open.
void WatchNpcPlates(Trace& t) {
    namespace F = Quillmere::Voranth2::Scenes::Field;
    std::optional<std::vector<std::string>> rows;
    if (F::FieldSceneController::Instance()) {
        for (const auto& plate : Platform::SceneManager::Instance().FindObjectsOfType<F::NpcInfo>(false)) {
            if (!plate || !Shown(plate->object())) continue;
            auto root = plate->nameRoot.get();
            std::string row = root && Shown(root) ? TextOf(root, "Name") : std::string();
            // The message is added even while the balloon is closed, since its text can stay
            // behind; the animator's state below tells whether the balloon is really open.
            if (auto message = plate->message.get(); message && !message->text.empty()) row += ": " + message->text;
            if (auto animator = plate->animator.get();
                animator && animator->GetCurrentAnimatorStateInfo(0).IsName(F::NpcInfo::BalloonIn))
                row += " (balloon open)";
            // Engaged at the first visible plate, so a field without plates gives std::nullopt and
            // not an empty list.
            if (!rows) rows.emplace();
            rows->push_back(row);
        }
    }
    t.ShowList("npc plates", rows);
}

// Who signed in, once per sign-in (a later rank or name is the header's), and who walks the
// field with them.
void WatchPlayers(Trace& t, std::string& signedIn) {
    if (const auto& player = Quillmere::Voranth2::AppMain::MyPlayerVO(); player && player->id > 0) {
        // The key joins the chain generation with the player's id, as in "2:815". Signing in again
        // after a return to the title raises the generation and prints a new line even for the
        // same player, while a changed rank or name leaves the key alone.
        const std::string key = std::to_string(Quillmere::Voranth2::AppMain::chainGeneration()) + ":" +
                                std::to_string(player->id);
        if (key != signedIn)
            t.Line("player", "signed in: " + player->name + " (display id " + player->display_id + ", rank " +
                                 std::to_string(player->rank) + ")");
        signedIn = key;
    }
    std::optional<std::vector<std::string>> avatars;
    // Engaged once a field runs, so an empty field gives an empty list. Outside the field the
    // lists of players and of objects are std::nullopt.
    if (Quillmere::Voranth2::Scenes::Field::FieldSceneController::Instance()) {
        avatars.emplace();
        for (const auto& avatar : Quillmere::Voranth2::FieldPlayers::List())
            if (avatar) avatars->push_back(avatar->GetName() + (avatar->IsMyPlayer() ? " (me)" : ""));
    }
    t.ShowList("field players", avatars);
    // The field's objects by their models and states, in the order they stood up.
    std::optional<std::vector<std::string>> objects;
    if (Quillmere::Voranth2::Scenes::Field::FieldSceneController::Instance()) {
        objects.emplace();
        for (const auto& g : Quillmere::Voranth2::Scenes::Field::Gimmicks::List())
            objects->push_back(g->object()->name() + (g->object()->activeInHierarchy() ? "" : " hidden"));
    }
    t.ShowList("field objects", objects);
    // A short annotation over the screen.
    std::optional<std::string> annotation;
    // The last visible annotation found is the one reported, and its newlines are folded so that
    // it stays on one line.
    for (const auto& a : Platform::SceneManager::Instance().FindObjectsOfType<Quillmere::Voranth2::Scenes::Shared::Window::AnnotationBase>(false))
        if (a && Shown(a->object())) annotation = OneLine(TextOf(a->object(), "MainText"));
    t.Show("annotation", "text", annotation);
}

// The running field's enemy symbols by name and state, the own avatar's state and the
// footprints it has laid, whether auto battle is on and whether the canvas's indicator says so.
void WatchEnemySymbols(Trace& t) {
    namespace F = Quillmere::Voranth2::Scenes::Field;
    std::optional<std::vector<std::string>> rows;
    std::optional<std::string> avatar, autoBattle, indicator, footprints;
    // Both the manager and the field are needed. Everything below depends on them, so leaving the
    // field clears the symbols, the avatar and the auto battle lines together.
    if (auto* symbols = F::FieldAlias::enemySymbolManager(); symbols && F::FieldSceneController::Instance()) {
        rows.emplace();
        // Destroyed symbols can still be in the list and are passed over. The object's name is
        // printed as it stands.
        for (const auto& symbol : symbols->List)
            if (symbol && !symbol->destroyed() && symbol->object()) rows->push_back(symbol->object()->name());
        autoBattle = F::AutoBattleController::AutoMode() ? "on" : "off";
        if (auto canvas = Quillmere::Voranth2::Scenes::CanvasManager::Instance())
            if (auto modal = canvas->autoBattleModal()) indicator = Shown(modal->object()) ? "shown" : "hidden";
        // Integer division followed by the multiplication drops the last digit: 37 prints laid
        // read as "30 laid", and 40 as "40 laid". Without a model or its emitter the footprints
        // stay std::nullopt, while the avatar's state is still told.
        if (auto me = Quillmere::Voranth2::FieldPlayers::GetMyFieldPlayer()) {
            avatar = Quillmere::Voranth2::FieldPlayer::StateName(me->CurrentState());
            // In tens, so that a walk prints a line every ten prints, not every print.
            if (auto prints = me->model ? me->model->GetComponent<Quillmere::Voranth2::Common::FootPrintEmitter>() : nullptr)
                footprints = std::to_string(prints->laid() / 10 * 10) + " laid";
        }
    }
    t.ShowList("enemy symbols", rows);
    t.Show("field", "own avatar", avatar);
    t.Show("field", "footprints", footprints);
    t.Show("field", "auto battle", autoBattle);
    t.Show("field", "auto battle indicator", indicator);
}

// The raid list window's rows while it is open.
void WatchRaidList(Trace& t) {
    std::optional<std::vector<std::string>> rows;
    for (const auto& window :
         Platform::SceneManager::Instance().FindObjectsOfType<Quillmere::Voranth2::Menu::RaidListWindow>(false)) {
        // Windows that are neither opening nor open are passed over, and the loop ends with the
        // first one that is. The rows are therefore those of a single window.
        if (window->mode != WindowBase::Mode::Opening && window->mode != WindowBase::Mode::Opened) continue;
        rows.emplace();
        for (const auto& item : window->listItems()) {
            // List items that are hidden are skipped, as are those without a row component. The
            // name and number are read from the texts, and a missing one leaves its part of the
            // row empty.
            if (!Shown(item)) continue;
            auto row = item->GetComponent<Quillmere::Voranth2::Menu::RaidListItem>();
            if (!row) continue;
            std::string text = (row->areaName ? row->areaName->text : std::string()) + " ×" +
                               (row->num ? row->num->text : std::string());
            if (row->iconGuild && row->iconGuild->activeSelf()) text += " (guild)";
            rows->push_back(text);
        }
        break;
    }
    t.ShowList("raids", rows);
}

// The header's AP refill while it shows: AP and currency before and after, the caution,
// whether it can be bought.
void WatchApRefill(Trace& t) {
    auto header = Quillmere::Voranth2::Menu::HeaderManager::Instance();
    // The header keeps the window's object, so it is tested for being shown first and the
    // component is fetched after that. Any miss on the way ends in a null w and an empty line.
    auto shown = header && Shown(header->ApRecoveryWindow) ? header->ApRecoveryWindow : nullptr;
    auto w = shown ? shown->GetComponent<Quillmere::Voranth2::Scenes::Shared::Window::ApRecoveryWindow>() : nullptr;
    std::optional<std::string> line;
    if (w) {
        auto text = [](const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string("?"); };
        // The caution is added only while it is visible, so a text left over from an earlier
        // refill is not told. The stone texts print under "power", the same word the header uses.
        line = "AP " + text(w->_currentAP) + " -> " + text(w->_afterAP) + ", power " + text(w->_currentStone) + " -> " +
               text(w->_afterStone) + (TextShown(w->_cautionText) ? " (" + w->_cautionText->text + ")" : "") +
               (w->_executeButton && w->_executeButton->interactable ? " [execute]" : " [execute: disabled]");
    }
    t.Show("refill", "window", line);
}

// The sound window while it shows: each kind's level and whether it is muted.
void WatchSoundWindow(Trace& t) {
    auto menu = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto settings = menu ? menu->settingController : nullptr;
    std::optional<std::string> line;
    if (settings && settings->envSetting && Shown(settings->envSetting->object())) {
        // The levels come from the saved settings, not from the window's sliders, so the line
        // shows what a change has stored. It can read "bgm 0.80, se 0.50 muted, voice 1.00"; a
        // muted kind keeps its level beside the mark.
        const auto& v = Quillmere::Core::LocalSaveData::Settings::Instance().volumes;
        auto kind = [](const char* name, float level, bool muted) {
            char text[48];
            std::snprintf(text, sizeof text, "%s %.2f%s", name, level, muted ? " muted" : "");
            return std::string(text);
        };
        line = kind("bgm", v.bgm, v.isMuteBGM) + ", " + kind("se", v.se, v.isMuteSE) + ", " +
               kind("voice", v.voice, v.isMuteVoice);
    }
    t.Show("sound", "window", line);
}

// Another player's profile while it is open: name, rank, display id and guild.
void WatchPlayerInfo(Trace& t) {
    using Quillmere::Voranth2::Scenes::Shared::Window::PlayerInfoWindow;
    std::optional<std::string> line;
    for (const auto& w : Platform::SceneManager::Instance().FindObjectsOfType<PlayerInfoWindow>(false)) {
        // Skips profiles that are closing or closed. With more than one open the last found is
        // reported.
        if (w->mode != WindowBase::Mode::Opening && w->mode != WindowBase::Mode::Opened) continue;
        auto text = [](const std::shared_ptr<Platform::Text>& x) { return x ? x->text : std::string(); };
        line = text(w->_playerName) + ", rank " + text(w->_playerRank) + ", id " + text(w->_playerID) + ", guild " +
               text(w->_guildName);
    }
    t.Show("profile", "player", line);
}

// The chat: the rooms subscribed, the badge, and while open the room shown with its
// messages, the world-room picker and the stamp pages.
void WatchChat(Trace& t) {
    using Quillmere::Voranth2::Scenes::ChatController;
    auto chat = ChatController::Instance();
    std::optional<std::vector<std::string>> rooms;
    if (chat) {
        rooms.emplace();
        // The subscriptions are filtered by the start of their names, because other channels go
        // over the same connection. They are listed as soon as the chat exists, whether its window
        // is open or not.
        for (const auto& channel : Quillmere::Voranth2::AppMain::FayeProxy().registeredChannels())
            if (channel.rfind("/chat/", 0) == 0) rooms->push_back(channel);
    }
    t.ShowList("chat rooms subscribed", rooms);
    t.Show("chat", "badge", chat && chat->noticeShown() && Shown(chat->object()) ? std::optional<std::string>("on") : std::nullopt);
    // Which of the chat's two buttons a player can reach.
    std::optional<std::string> buttons;
    if (chat && Shown(chat->object())) {
        std::string names;
        // Named by their objects, so the line gives what a tap command can use. "none" is printed
        // when the chat is shown but neither button is.
        for (const auto& button : {chat->_chatButton, chat->_stampButton})
            if (button && Shown(button->object())) names += (names.empty() ? "" : ", ") + button->object()->name();
        buttons = names.empty() ? "none" : names;
    }
    t.Show("chat", "buttons", buttons);
    auto window = chat ? chat->_chatWindow : nullptr;
    // Open needs the window's own flag and its object being visible, since either can change
    // before the other. The room, messages and picker all hang on it.
    const bool open = window && window->opened() && Shown(window->object());
    std::optional<std::string> room;
    std::optional<std::vector<std::string>> messages, picker;
    if (open) {
        if (const auto& r = window->currentRoomVO()) {
            // The kinds are numbered from 1, and entry 0 keeps the index in step. A number outside
            // 1 to 4 prints "?". A room without a name ends after its id, with no blank left
            // behind.
            static const char* const kinds[] = {"?", "world", "field", "guild", "personal"};
            const int k = static_cast<int>(r->kind);
            room = std::string(k >= 1 && k <= 4 ? kinds[k] : "?") + " room " + std::to_string(r->id) +
                   (r->name.empty() ? std::string() : " " + r->name);
        } else {
            // The window is open but no room is chosen. This keeps it apart from a closed window,
            // for which the value is std::nullopt.
            room = "none";
        }
        if (window->_messageList) {
            messages.emplace();
            for (const auto& row : window->_messageList->items()) {
                // Rows whose message is not set are passed over. A text is printed as it was
                // written, and another kind of message is printed as a stamp with its content in
                // brackets, so the two cannot be mixed up at a glance.
                const auto& m = row->messageVO();
                if (!m) continue;
                messages->push_back(m->display_name() + ": " +
                                    (Quillmere::Voranth2::VO::MessageKindExtensions::IsText(m->kind) ? m->content
                                                                                                      : "[stamp " + m->content + "]"));
            }
        }
        // The picker is reported while its selector is visible. The entry that cannot be pressed
        // is marked as current, since that is the room the player is already in.
        if (auto& switcher = window->_worldRoomSwicher; switcher && switcher->_selector && Shown(switcher->_selector->object())) {
            picker.emplace();
            for (const auto& item : switcher->_selector->items())
                if (item->roomVO())
                    picker->push_back(item->roomVO()->name + (item->interactable() ? "" : " (current)"));
        }
    }
    t.Show("chat", "window", room);
    t.ShowList("chat messages", messages);
    t.ShowList("chat room picker", picker);
}

// The guild screen: which of its windows shows, with its texts, and the member list.
void WatchGuild(Trace& t) {
    namespace G = Quillmere::Voranth2::Scenes::Guild;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto screen = hub ? hub->guild() : nullptr;
    const bool on = screen && Shown(screen->object());
    std::optional<std::string> shown, detail, confirm;
    std::optional<std::vector<std::string>> members;
    if (on) {
        // The windows below are tested in a set order and the first one shown is reported, so a
        // window opened over the main one must stand before it. invited is declared in the chain
        // and remains usable in the branch after it, which looks at the done window even though
        // the invitation itself is hidden.
        auto main = screen->_guildMainWindow;
        if (screen->_guildCreateDoneWindow && Shown(screen->_guildCreateDoneWindow->object()))
            shown = "founded: " + OneLine(screen->_guildCreateDoneWindow->guildCreateDoneMsg->text);
        else if (screen->_guildInputNameWindow && Shown(screen->_guildInputNameWindow->object()))
            shown = "name input";
        else if (screen->_guildCreateWindow && Shown(screen->_guildCreateWindow->object()))
            shown = "found a guild";
        else if (auto invited = screen->_guildInvitedWindow; invited && Shown(invited->object()))
            shown = "invitation: " + invited->_guildName->text + " " + invited->_guildMemberNum->text;
        else if (auto done = invited ? invited->_guildInvitedDoneWindow : nullptr; done && Shown(done->object()))
            shown = "joined: " + OneLine(done->guildInvitedDoneMsg->text);
        else if (main && Shown(main->object()) && main->guildDetail) {
            auto& d = *main->guildDetail;
            std::string line = "main: " + d._guildName->text + " members " + d._guildMemberNum->text + " level " +
                               d._guildLevel->text + " exp " + d._guildExp->text;
            // These marks tell what the player may do in the guild: a button that is hidden for
            // the player's role is missing from the line.
            for (const auto& b : {d._editButton, main->leaveGuildButton, main->disbandGuildButton})
                if (b && Shown(b->object())) line += " [" + b->object()->name() + "]";
            shown = line;
        }
        if (main && Shown(main->object()) && main->_guildMemberList) {
            members.emplace();
            for (const auto& panel : main->_guildMemberList->panels()) {
                if (!panel || panel->destroyed()) continue;
                // An invitation is tested first, so an invited player reads "waiting". Among the
                // rest the visible leader icon makes the difference.
                std::string kind = panel->inviteVO() ? "waiting" : (panel->_leaderIcon && panel->_leaderIcon->activeSelf() ? "leader" : "member");
                members->push_back(panel->_playerName->text + " " + panel->_playerRank->text + " " + kind);
            }
            auto w = main->_guildMemberList->_detailWindow;
            // The member's detail and the confirmation over it are nested, so the confirmation is
            // told only while the detail window below it is shown.
            if (w && Shown(w->object())) {
                std::string line = w->_playerName->text;
                for (const auto& b : {w->_leaderAssignButton, w->_leaderUnassignButton, w->_guildExpelButton,
                                      w->_cancelInviteButton, w->_chatButton})
                    if (b && Shown(b->object())) line += " [" + b->object()->name() + "]";
                detail = line;
                if (auto c = w->_confirmationWindow; c && Shown(c->object())) confirm = OneLine(c->_description->text);
            }
        }
    }
    t.Show("guild", "window", shown);
    t.ShowList("guild members", members);
    t.Show("guild", "member detail", detail);
    t.Show("guild", "confirmation", confirm);
}

// The title's player id and version.
// A unit's plate on the HUD while it stands: the skill name and the charge gauge it shows.
std::optional<std::string> PlateOf(const Quillmere::Voranth2::Scenes::Battle::Units::BattleUnit& unit) {
    auto plate = unit.unitInfo;
    // A plate that is gone or switched off gives std::nullopt, while one that stands with nothing
    // on it gives "empty" at the end of the function.
    if (!Platform::IsAlive(plate) || !plate->object()->activeSelf()) return std::nullopt;
    std::string shown;
    if (plate->skillNameShown() && plate->skillName) shown = "skill " + plate->skillName->text;
    // The cast cuts down to whole tenths: a fill of 0.37 becomes 3.7, then 3, and prints "charge
    // 30%". A full gauge of 1.0 prints "charge 100%".
    if (plate->chargeGaugeShown() && plate->chargeGauge) {
        char charge[32];
        // In tenths, so a filling gauge reads as a few lines.
        std::snprintf(charge, sizeof charge, "charge %d%%", static_cast<int>(plate->chargeGauge->fillAmount() * 10.0f) * 10);
        shown += (shown.empty() ? "" : ", ") + std::string(charge);
    }
    return shown.empty() ? "empty" : shown;
}

// Each battle unit once it has its object: its state, its shown HP, and its place, its plate;
// and the count of enemies the HUD shows.
void WatchBattleUnits(Trace& t, bool inBattle) {
    namespace Battle = Quillmere::Voranth2::Scenes::Battle;
    // The keys reported in the last pass. Whatever is in here and not in now at the end has left,
    // and its lines are cleared by name, because the loop over the units no longer reaches it.
    static std::set<std::string> seen;
    std::set<std::string> now;
    if (inBattle) {
        auto& manager = Battle::BattleAlias::battleUnitManager();
        auto units = manager.PlayerUnits();
        for (auto& e : manager.EnemyUnits()) units.push_back(e);
        for (const auto& u : units) {
            auto unit = std::dynamic_pointer_cast<Battle::Units::BattleUnit>(u);
            // A unit is listed from the moment it has both its object and its data. Until then its
            // key is not in now, so nothing is printed for it.
            if (!unit || !unit->unitObject || !unit->BattleUnitVO) continue;
            const auto& vo = *unit->BattleUnitVO;
            // The battle index is part of the key, so two enemies of one name keep lines of their
            // own: "Wolf#3" and "Wolf#4". The key must not change during a battle, or the unit
            // would read as one that left and another that came.
            const std::string key = unit->GetName() + "#" + std::to_string(vo.battle_index);
            now.insert(key);
            std::string shown = std::string(Battle::Units::BattleUnit::StateName(unit->CurrentState()));
            if (!unit->objectActive) shown += ", hidden";
            shown += ", HP " + std::to_string(vo.battle_real_hp) + "/" + std::to_string(vo.max_hp);
            // The place is added once the unit has been placed, and it is the base position on the
            // ground plane, x and z. Steps of an attack that do not touch the base position do not
            // alter the line.
            if (unit->placed) {
                char at[64];
                std::snprintf(at, sizeof at, ", at (%.1f, %.1f)", unit->BasePosition.x, unit->BasePosition.z);
                shown += at;
            }
            t.Show("battle unit", key, shown);
            t.Show("battle plate", key, PlateOf(*unit));
        }
        if (!units.empty())
            if (auto hud = Battle::BattleUIManager::Instance())
                t.Show("battle", "enemies left", std::to_string(hud->restEnemyNum()));
    }
    std::optional<std::string> show;
    // Reported in any state but ready, and only in battle. The picture is added while the cut-in
    // shows and the show's name while the sequence plays, with the picture cut to the part after
    // its last slash.
    if (auto lb = Battle::Units::LimitBreakController::Instance(); inBattle && lb && !lb->IsReady()) {
        using LB = Battle::Units::LimitBreakController;
        show = LB::StateName(lb->CurrentState());
        // The cut-in's picture once it shows, and the show that plays.
        if (auto cutIn = lb->cutIn.get(); lb->CurrentState() == LB::State::CutIn && cutIn && cutIn->IsReady()) {
            const auto picture = cutIn->shownTexture();
            *show += ", picture " + picture.substr(picture.rfind('/') + 1);
        }
        if (lb->CurrentState() == LB::State::Sequence && !lb->showName.empty()) *show += ", show " + lb->showName;
    }
    t.Show("battle", "limit break", show);
    // Each unit effect the battle places, once, by the name it was made under.
    static std::vector<std::shared_ptr<Quillmere::Voranth2::Common::UnitFx>> placed;
    std::vector<std::shared_ptr<Quillmere::Voranth2::Common::UnitFx>> nowPlaced;
    if (inBattle)
        for (const auto& fx : Platform::SceneManager::Instance().FindObjectsOfType<Quillmere::Voranth2::Common::UnitFx>(true)) {
            if (!fx || fx->destroyed() || !fx->object()) continue;
            if (std::find(placed.begin(), placed.end(), fx) == placed.end())
                t.Line("battle", "effect: " + fx->object()->name());
            nowPlaced.push_back(fx);
        }
    // Effects that have gone fall out here and are released. Outside a battle the new list is
    // empty, so the next battle starts with none known.
    placed = std::move(nowPlaced);
    // The rig's live camera, as the real camera's brain follows it.
    std::optional<std::string> live;
    if (inBattle)
        if (auto vcam = Battle::CameraManager::Instance().LiveVirtualCamera(); vcam && vcam->object())
            live = vcam->object()->name();
    t.Show("battle", "camera", live);
    // Runs after the units of this pass are known. Outside a battle now is empty, so the lines of
    // the units seen last are cleared once, and seen is empty afterwards.
    for (const auto& key : seen)
        if (!now.count(key)) {
            t.Show("battle unit", key, std::nullopt);
            t.Show("battle plate", key, std::nullopt);
        }
    if (!inBattle) t.Show("battle", "enemies left", std::nullopt);
    seen = std::move(now);
}

// The battle HUD while it shows: its usable buttons (a highlight reads "on"), the limit
// gauge's digits, each main gauge with its open limit breaks, both log panels, the stamps
// and the skill panel.
void WatchBattleHud(Trace& t) {
    namespace Battle = Quillmere::Voranth2::Scenes::Battle;
    std::optional<std::string> buttons, limit, stamps, skills, caption;
    std::optional<std::vector<std::string>> log4, log8, gauges;
    // Remembers across calls that a caption was on the screen. When it goes, std::exchange reads
    // true and resets the flag in one step, so "gone" is sent in a single pass and std::nullopt in
    // the ones after it.
    static bool captionShown = false;
    auto hud = Battle::BattleUIManager::Instance();
    if (hud && hud->object() && hud->object()->activeInHierarchy()) {
        buttons = std::string();
        // Pairs each button with the object that lights up when it is switched on; buttons without
        // such a state have nullptr. Only buttons that are visible and can be pressed are printed,
        // so a line reads like "[SpeedButton on] [HelpButton]".
        const std::pair<std::shared_ptr<Platform::Button>, std::shared_ptr<Platform::SceneObject>> all[] = {
            {hud->helpButton, hud->helpButtonShine},         {hud->surrenderButton, nullptr},
            {hud->speedButton, hud->speedButtonShine},       {hud->strategyButton, hud->strategyButtonShine},
            {hud->cameraButton, nullptr},                    {hud->reconnectButton, nullptr}};
        for (const auto& [button, shine] : all) {
            if (!button || !button->object() || !button->object()->activeInHierarchy() || !button->IsInteractable())
                continue;
            *buttons += (buttons->empty() ? "[" : " [") + button->object()->name() +
                        (shine && shine->activeSelf() ? " on" : "") + "]";
        }
        if (hud->limitGaugeRoot && hud->limitGaugeRoot->activeInHierarchy() && hud->limitGauge)
            limit = hud->limitGauge->shownNumber();
        gauges = std::vector<std::string>();
        for (const auto& gauge : hud->entriedPlayerGauges) {
            // Gauges that were destroyed, are hidden or have no unit are passed over. The name
            // comes from the unit's data and the HP from the text on the gauge, so the row shows
            // what the player reads.
            if (!gauge || gauge->destroyed() || !gauge->object()->activeInHierarchy() || !gauge->playerBattleUnitVO) continue;
            std::string row = gauge->playerBattleUnitVO->name() + " HP " + (gauge->hpText ? gauge->hpText->text : "");
            if (gauge->buffLayer)
                for (const auto& child : gauge->buffLayer->children())
                    if (auto icon = child->GetComponent<Battle::BattleBuffIcon>(); icon && child->activeSelf()) {
                        // Each visible buff is put in braces with its info and, if that text is
                        // switched on, its value, as in "{ATK 3}". Braces keep it apart from the
                        // limit break buttons, which use square brackets.
                        row += " {" + icon->info;
                        if (icon->valueText && icon->valueText->object()->activeSelf()) row += " " + icon->valueText->text;
                        row += "}";
                    }
            if (gauge->CanLimitBreak) row += ", limit break ready";
            // Being ready and having the choice open are told separately: a gauge can be ready
            // with no buttons listed until the player opens them.
            if (gauge->limitBreakRootOpen())
                for (const auto& b : gauge->limitBreakButtons)
                    if (b && b->object()->activeInHierarchy() && b->skillName)
                        row += " [" + b->object()->name() + " " + b->skillName->text + "]";
            gauges->push_back(row);
        }
        if (hud->battleLog && hud->battleLog->object()->activeInHierarchy()) log4 = hud->battleLog->lines();
        if (hud->battleLog8 && hud->battleLog8->object()->activeInHierarchy()) log8 = hud->battleLog8->lines();
        std::string shownStamps;
        // The number after # counts how often the animation was started, so the same stamp sent
        // twice gives two different texts, "#1" and "#2", and the second one is not lost.
        for (const auto& brush : {hud->playerStampWithBrash, hud->subPlayerStampWithBrashA, hud->subPlayerStampWithBrashB})
            if (brush && !brush->shownStamp.empty())
                shownStamps += (shownStamps.empty() ? "" : ", ") + brush->object()->name() + " " + brush->shownStamp + " #" +
                               std::to_string(brush->animationStarts);
        if (!shownStamps.empty()) stamps = shownStamps;
        if (auto panel = hud->skillPropertyRoot; panel && panel->IsVisible) {
            // The unit's name comes first and may be empty when the panel has no gauge or unit.
            // Each visible skill follows with its cost and the text of its recast time.
            std::string shown = panel->playerGauge && panel->playerGauge->playerBattleUnitVO
                                    ? panel->playerGauge->playerBattleUnitVO->name() : std::string();
            for (const auto& b : panel->skillButtons)
                if (b && b->object()->activeInHierarchy() && b->skillName)
                    shown += ", " + b->skillName->text + " MP " + (b->useMp ? b->useMp->text : "") + " " +
                             (b->recastTime ? b->recastTime->text : "");
            skills = shown;
        }
    }
    // The battle caption's copies under its canvas, with the state their animation plays.
    if (auto smoke = hud ? hud->smokeText : nullptr; smoke && smoke->templateSmokeText)
        if (auto canvas = smoke->canvas.get())
            for (const auto& child : canvas->children()) {
                // The captions are copies whose names start with the template's name, so the
                // prefix test finds them and the comparison leaves out the template itself. If
                // several are active, the last child is the one reported.
                if (child == smoke->templateSmokeText || child->destroyed() || !child->activeSelf() ||
                    child->name().rfind(smoke->templateSmokeText->name(), 0) != 0)
                    continue;
                auto label = child->GetComponentInChildren<Platform::Text>(true);
                std::string line = label ? label->text : std::string();
                if (auto a = child->GetComponent<Platform::Animator>())
                    if (auto state = a->GetCurrentAnimatorStateInfo(0).name; !state.empty()) line += " (" + state + ")";
                caption = line;
            }
    t.Show("battle hud", "buttons", buttons);
    t.Show("battle hud", "limit points", limit);
    t.ShowList("battle gauges", gauges);
    t.ShowList("battle log", log4);
    t.ShowList("battle log 8", log8);
    t.Show("battle hud", "stamps", stamps);
    t.Show("battle hud", "skill panel", skills);
    // A caption that went says so once.
    if (caption) captionShown = true;
    else if (std::exchange(captionShown, false)) caption = "gone";
    t.Show("battle hud", "caption", caption);
}

// The result screen while it shows: which root, its duration, the items gained, each unit's
// level and count-up, and the battle report while it is open.
void WatchBattleResult(Trace& t) {
    namespace Battle = Quillmere::Voranth2::Scenes::Battle;
    std::optional<std::string> screen, time;
    std::optional<std::vector<std::string>> items, places, units, report;
    auto battle = Battle::BattleSceneController::Instance();
    auto result = battle ? battle->resultUIManager : nullptr;
    if (result && result->object() && result->object()->activeInHierarchy() && result->opened) {
        // The root is the part of the screen for the outcome at hand. The screen, time and item
        // values need it, while the report further down is tested on its own.
        auto root = result->shownRoot();
        if (root && root->object()->activeInHierarchy()) {
            using Mode = Battle::ResultUIManager::StartMode;
            // Indexed by the number of startMode, so the words must stay in the order of that
            // enum, and a new mode needs its word here.
            const char* names[] = {"won", "lost", "time out", "retreat"};
            screen = std::string(names[static_cast<int>(result->startMode)]);
            for (const auto& b : {root->tapArea, root->battleReportButton, root->battleLogButton})
                if (b && b->object()->activeInHierarchy() && b->IsInteractable()) *screen += " [" + b->object()->name() + "]";
            if (root->timeText) time = root->timeText->text;
            if (result->startMode == Mode::ResultWin && result->resultWinRoot) {
                // Items and units are read for a win alone, since the other outcomes have no such
                // root. After a loss these lists stay std::nullopt.
                auto& win = *result->resultWinRoot;
                items = std::vector<std::string>();
                for (const auto& [code, num] : win.shownItems()) items->push_back("item " + std::to_string(code) + " ×" + std::to_string(num));
                // Where each icon stands on the screen: copies on one spot would show as one.
                places = std::vector<std::string>();
                if (win.resultItemContent)
                    for (const auto& icon : win.resultItemContent->children()) {
                        if (!icon || !icon->activeInHierarchy()) continue;
                        // The position is rounded to whole pixels, so 120.6 prints as 121. Hidden
                        // icons are left out, which keeps the list to what can be seen.
                        const auto at = Platform::EventSystem::ScreenPositionOf(*icon);
                        places->push_back("(" + std::to_string(static_cast<int>(std::lround(at.x))) + ", " +
                                          std::to_string(static_cast<int>(std::lround(at.y))) + ")");
                    }
                units = std::vector<std::string>();
                // The loop goes over pointers to the three rows, so the vectors are not copied.
                // The main party's units come first, then those of the two sub parties.
                for (const auto* row : {&win.mainUnitIcons, &win.sub1UnitIcons, &win.sub2UnitIcons})
                    for (const auto& icon : *row) {
                        if (!icon || !icon->object()->activeSelf() || !icon->nameText) continue;
                        std::string line = icon->nameText->text + " " + (icon->levelText ? icon->levelText->text : "") + " " +
                                           (icon->expText ? icon->expText->text : "");
                        // rankUps counts the levels gained so far, so the row changes during the
                        // count-up: "1 level-up", then "2 level-ups". When no experience is left
                        // to hand out, ", done" is added, which marks the end of a unit's count.
                        if (icon->rankUps > 0) line += ", " + std::to_string(icon->rankUps) + " level-up" + (icon->rankUps > 1 ? "s" : "");
                        if (icon->gainExp <= 0.0f) line += ", done";
                        units->push_back(line);
                    }
            }
        }
        if (auto r = result->battleReportRoot; r && r->object()->activeInHierarchy()) {
            report = std::vector<std::string>();
            // A unit gets its row once its numbers have stopped counting, so the report grows unit
            // by unit and holds final values only.
            for (const auto* row : {&r->mainUnitIcons, &r->sub1UnitIcons, &r->sub2UnitIcons})
                for (const auto& icon : *row)
                    if (icon && icon->object()->activeSelf() && !icon->counting() && icon->nameText)
                        report->push_back(icon->nameText->text + " take " + std::to_string(icon->takeDamageValue()) + " give " +
                                          std::to_string(icon->giveDamageValue()) + " heal " + std::to_string(icon->healValue()));
        }
    }
    t.Show("result", "screen", screen);
    t.Show("result", "time", time);
    t.ShowList("result items", items);
    t.ShowList("result item places", places);
    t.ShowList("result units", units);
    t.ShowList("battle report", report);
}

// The battle's remaining time while the loop runs, and a boss's introduction while it shows.
void WatchBattle(Trace& t) {
    using Quillmere::Voranth2::Scenes::Battle::BattleSceneController;
    auto battle = BattleSceneController::Instance();
    std::optional<std::string> left, intro;
    if (battle && battle->object() && battle->object()->activeInHierarchy()) {
        // The timer's text is taken during the battle loop alone; in the other states it would
        // show a time that is not running.
        if (battle->battleTimer && battle->CurrentState() == BattleSceneController::State::BattleLoop &&
            !battle->battleTimer->timerText.empty())
            left = battle->battleTimer->timerText;
        if (auto& b = battle->bossIntroduction; b && b->rootShown) {
            // Each panel that is shown adds "name" and its pictures, so the line grows as the
            // introduction goes on.
            std::string shown = "logo " + b->logoRawImage;
            for (const auto& panel : b->bossNameTexts)
                if (panel.shown) {
                    shown += ", name";
                    for (const auto& image : panel.rawImage) shown += " " + image;
                }
            intro = shown;
        }
    }
    t.Show("battle", "time left", left);
    t.Show("battle", "boss introduction", intro);
    // The units are told whether a battle is on and not skipped without one, because that call
    // also clears the lines of units from a battle that ended.
    WatchBattleUnits(t, battle && battle->object() && battle->object()->activeInHierarchy());
    WatchBattleHud(t);
}

// The title's values, printed when they change: not again each time the title comes back.
struct TitleShown {
    // The values printed last. They are left as they are when the title goes away, which is what
    // stops the same id from being printed on a return.
    std::string id, version;
};
void WatchTitle(Trace& t, TitleShown& last) {
    std::optional<std::string> id, version;
    for (const auto& title :
         Platform::SceneManager::Instance().FindObjectsOfType<Quillmere::Voranth2::Scenes::TitleSceneController>(false)) {
        id = TextShown(title->playerId);
        version = TextShown(title->clientVersion);
        break;
    }
    // The assignment inside the call stores the new value and yields it for the message. An id
    // that is hidden or missing prints nothing and leaves the stored one in place.
    if (id && *id != last.id) t.Line("title", "player id: " + (last.id = *id));
    if (version && *version != last.version) t.Line("title", "version: " + (last.version = *version));
}

// Pages the in-app web view shows, and those the external browser was asked to open.
void WatchPages(Trace& t, size_t& browserPagesSeen) {
    std::optional<std::string> page;
    for (const auto& view :
         Platform::SceneManager::Instance().FindObjectsOfType<Quillmere::Voranth2::Scenes::WebViewManager>(false)) {
        // The first view that has a web view on display is reported, and the header text follows
        // its address in quotes when there is one.
        if (!view->hasWebView() || !view->webView().visible()) continue;
        page = view->webView().url();
        if (view->headerText && !view->headerText->text.empty()) *page += " \"" + view->headerText->text + "\"";
        break;
    }
    t.Show("page", "web view", page);
    const auto& opened = Platform::Application::openedUrls();
    // The counter belongs to the caller and marks how far the list has been printed, so pages
    // opened between two passes come out once and in order. The addresses go through Mask first.
    for (; browserPagesSeen < opened.size(); ++browserPagesSeen)
        t.Line("page", "browser: " + Platform::Redaction::Mask(opened[browserPagesSeen]));
}

// What the story player shows: each line as it is shown, the name entry and the choices.
struct StoryShown {
    // Serves to tell one player from another and is not dereferenced; the type const void* keeps
    // it to that use. The line count beside it belongs to this player.
    const void* player = nullptr;
    size_t lines = 0;
    bool nameEntry = false;
};
void WatchStory(Trace& t, StoryShown& shown) {
    auto story = Quillmere::Voranth2::StoryManager::Instance();
    auto player = story && story->played ? story->storyPlayer : nullptr;
    const bool on = player && Shown(player->object());
    // Every spoken line, also those a quick run of taps passed within one frame.
    static const std::vector<std::string> none;
    // lines is bound to either the log or the empty list, and the empty one is static so that
    // there is something lasting to bind to when no player exists.
    const auto& lines = player ? player->logTexts() : none;
    // A new player, or a log that is shorter than what was printed, starts the count again at 0.
    // With 5 lines printed and a log of 2, both are printed; without the reset the new story's
    // first lines would be skipped.
    if (player.get() != shown.player || lines.size() < shown.lines) shown.lines = 0;
    shown.player = player.get();
    for (; shown.lines < lines.size(); ++shown.lines) t.Line("story", OneLine(lines[shown.lines]));
    // The panel speaking and its speaker's side.
    std::optional<std::string> panel;
    if (on)
        if (auto p = player->_currentSerifPanel; p && Shown(p->object())) {
            // Only one side is told: if both names were visible, the right one would replace the
            // left.
            std::string who;
            if (p->_leftSpeakerName && Shown(p->_leftSpeakerName->object())) who = ", left " + p->_leftSpeakerName->text;
            if (p->_rightSpeakerName && Shown(p->_rightSpeakerName->object())) who = ", right " + p->_rightSpeakerName->text;
            panel = p->object()->name() + who;
        }
    t.Show("story", "panel", panel);
    // The background picture once it has faded in.
    std::optional<std::string> background;
    if (on)
        if (auto b = story->BackgroundManager(); b && b->backgroundImage && Shown(b->backgroundImage->object()) &&
                                                b->backgroundImage->texture && !b->isFading())
            background = b->backgroundImage->texture->name + (b->Alpha(b->backgroundImage) > 0.5f ? "" : " (hidden)");
    t.Show("story", "background", background);
    // The speakers on their stands, each side up or down, and the emotion marks.
    std::optional<std::string> speakers, emotions;
    // Everything about the actors depends on the story being shown, since the manager is asked for
    // only then.
    if (auto c = on ? story->CharacterManager() : nullptr) {
        // Gives an empty string for a side without a visible model, which is what the joining
        // below tests. Otherwise it reads like "left pc_1010 up".
        auto side = [](const char* name, const std::shared_ptr<Quillmere::Voranth2::StoryModel>& model, bool up) {
            auto o = model ? model->object() : nullptr;
            if (!o || !o->activeSelf()) return std::string();
            return std::string(name) + " " + o->name() + (up ? " up" : " down");
        };
        std::string both = side("left", c->leftActor(), c->leftUp());
        const std::string right = side("right", c->rightActor(), c->rightUp());
        // The comma is needed only between two names. With one side empty the other stands alone,
        // and with both empty speakers stays std::nullopt.
        if (!both.empty() && !right.empty()) both += ", ";
        both += right;
        if (!both.empty()) speakers = both;
        using Side = Quillmere::Voranth2::StoryEmotionManager::PositionKind;
        if (auto e = c->emotionManager) {
            std::string marks;
            for (auto [name, at] : {std::pair{"left", Side::Left}, std::pair{"right", Side::Right}})
                if (auto mark = e->ShownMark(at)) marks += (marks.empty() ? "" : ", ") + std::string(name) + " " + mark->name();
            if (!marks.empty()) emotions = marks;
        }
    }
    t.Show("story", "speakers", speakers);
    t.Show("story", "emotion", emotions);
    // The running screen effect, and the camera's image effects.
    std::optional<std::string> effect, imageEffects;
    if (auto e = on ? story->EffectManager() : nullptr) {
        // lastEffect keeps its name after the effect has ended, so it is printed only while one
        // runs.
        if (e->running()) effect = e->lastEffect;
        if (e->postEffect && e->postEffectNoise)
            imageEffects = std::string("sepia ") + (e->postEffect->enabled() ? "on" : "off") + ", noise " +
                           (e->postEffectNoise->enabled() ? "on" : "off");
    }
    t.Show("story", "effect", effect);
    t.Show("story", "image effects", imageEffects);
    // The character introduction card: its picture, its name picture and its text.
    std::optional<std::string> card;
    if (auto c = on ? player->_characterIntroduce : nullptr; c && Shown(c->object())) {
        auto last = [](const std::shared_ptr<Platform::RawImage>& image) {
            if (!image || !image->texture) return std::string("(none)");
            // The folder and the name: "Talk/pc_1010".
            const auto& name = image->texture->name;
            const auto slash = name.find_last_of('/');
            // Looks for the slash before the last one. In "Images/Talk/pc_1010" the last is at 11
            // and the one before at 6, so the result is "Talk/pc_1010". A name with fewer slashes
            // is kept whole, and a slash at 0 is ruled out because slash - 1 would wrap around.
            const auto folder = slash == std::string::npos || slash == 0 ? std::string::npos : name.find_last_of('/', slash - 1);
            return folder == std::string::npos ? name : name.substr(folder + 1);
        };
        card = "picture " + last(c->_characterImage) + ", name " + last(c->_nameImage) + ", \"" +
               OneLine(c->_mainText ? c->_mainText->text : std::string()) + "\"";
    }
    t.Show("story", "card", card);
    // An animation line's template and the state its animator plays.
    std::optional<std::string> animation;
    if (on && player->currentAnimator() && Shown(player->animationInstance()))
        animation = player->animationInstance()->name() + " " + player->currentAnimator()->GetCurrentAnimatorStateInfo(0).name;
    t.Show("story", "animation", animation);
    const bool entry = on && player->_inputGroup && Shown(player->_inputGroup);
    // Printed in the pass where the entry appears. The flag is updated right after, so it stays
    // quiet while the entry is open and can print again for a later one.
    if (entry && !shown.nameEntry) t.Line("story", "name entry (NameInputField, DecideButton)");
    shown.nameEntry = entry;
    std::optional<std::vector<std::string>> choices;
    if (on && player->_buttonGroup && Shown(player->_buttonGroup)) {
        choices.emplace();
        for (const auto& button : player->choiceButtons) {
            // Hidden buttons are left out, since the group can have more buttons than the story
            // offers choices. The object's name goes first, as that is what a script taps.
            if (!Shown(button->object())) continue;
            auto label = button->object()->FindChild("Text");
            auto text_ = label ? label->GetComponent<Platform::Text>() : nullptr;
            choices->push_back(button->object()->name() + " " + (text_ ? text_->text : std::string()));
        }
    }
    t.ShowList("story choices", choices);
    std::optional<std::string> skip;
    if (on && story->skipButton && Shown(story->skipButton->object())) skip = "SkipButton, AutoButton";
    t.Show("story", "buttons", skip);
}

// The music that plays, and its volume: the saved setting times the player's own factor.
void WatchMusic(Trace& t) {
    auto* sound = Quillmere::Core::Sound::SoundManager::Instance();
    auto bgm = sound ? sound->bgmPlayer() : nullptr;
    std::optional<std::string> name, volume;
    // An empty name means no music plays and is sent as std::nullopt. The volume below is told as
    // long as the player exists, even in silence.
    if (bgm && !bgm->playingBGMName().empty()) name = bgm->playingBGMName();
    t.Show("music", "playing", name);
    if (bgm) {
        const float saved = Quillmere::Core::LocalSaveData::Settings::Instance().volumes.bgm;
        char text[64];
        // A saved 0.80 with a factor of 0.5 prints "0.40 (saved 0.80)". A fade therefore shows up
        // in the first number while the second stays put.
        std::snprintf(text, sizeof text, "%.2f (saved %.2f)", saved * bgm->volumeFactor(), saved);
        volume = text;
    }
    t.Show("music", "volume", volume);
}

// The summoning screen: the list with the amounts held, the shown gacha and its draw
// buttons, the draw animation, each revealed result and the summary.
void WatchGacha(Trace& t) {
    namespace G = Quillmere::Voranth2::Scenes::Gacha;
    auto hub = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance();
    auto screen = hub ? hub->gacha() : nullptr;
    const bool on = screen && Shown(screen->object());
    auto ui = on ? screen->gachaUIManager : nullptr;
    // The list of gachas can be hidden while the screen is still on, as the animation and the
    // results are separate objects. Those are tested against on, and the list and the buttons
    // against top.
    const bool top = ui && Shown(ui->object());
    std::optional<std::vector<std::string>> list;
    std::optional<std::string> gacha, buttons, animation, reveal, summary;
    if (top) {
        list.emplace();
        for (const auto& entry : ui->_buttons) {
            if (!entry || entry->destroyed() || !entry->_vo || !Shown(entry->object())) continue;
            // Fields inside a row go with ", ": " | " parts the rows.
            std::string row = entry->_vo->title + ", " + (entry->hasGachaPoint ? entry->hasGachaPoint->text : "");
            if (entry->remainTimeRoot && Shown(entry->remainTimeRoot)) row += ", " + TextOf(entry->remainTimeRoot, "Comment");
            if (entry->toggle && entry->toggle->isOn()) row += " [selected]";
            list->push_back(row);
        }
        // The current gacha's title and description are told apart from the list above, where the
        // selected entry is marked by its toggle.
        if (ui->_currentVO)
            gacha = ui->_currentVO->title + " | " + (ui->description ? ui->description->text : std::string());
        if (ui->gachaButtonRoot && Shown(ui->gachaButtonRoot->object())) {
            std::string b;
            for (const auto& slot : ui->gachaButtonRoot->buttons) {
                if (!slot || !slot->vo || !Shown(slot->object())) continue;
                if (!b.empty()) b += ", ";
                // The slot's name, count and cost make one entry, and a button that cannot be
                // pressed is marked short. The entries are joined with commas.
                b += slot->object()->name() + " " + slot->count->text + " " + slot->cost->text +
                     (slot->button->interactable ? "" : " (short)");
            }
            buttons = b;
        }
    }
    if (on && screen->gachaAnimation && !screen->gachaAnimation->destroyed() && Shown(screen->gachaAnimation->object())) {
        // The state of layer 0 names the stage of the draw. The tap note is added while the tap
        // image is visible, under the name a script would use.
        auto a = screen->gachaAnimation;
        animation = (a->animator ? a->animator->GetCurrentAnimatorStateInfo(0).name : std::string()) +
                    (a->tapImage && Shown(a->tapImage) ? " [GachaAnimationTap]" : "");
    }
    if (on && screen->gachaIndividualResultManager && Shown(screen->gachaIndividualResultManager->object())) {
        auto r = screen->gachaIndividualResultManager;
        const auto count = r->gachaResultVO ? r->gachaResultVO->result_items.size() : 0;
        std::string what = r->playingState();
        // The grade is added in a state whose name starts with "GetUnit", and then only for a unit
        // the player already had. States starting with "GetItem" add the item's name instead, so
        // other states print their name alone.
        if (r->isNewCharacter == false && r->unitVO && r->playingState().rfind("GetUnit", 0) == 0 && r->gradeNum)
            what += " " + r->gradeNum->text;
        if (r->playingState().rfind("GetItem", 0) == 0 && r->itemName) what += " " + r->itemName->text;
        reveal = std::to_string(r->index + 1) + "/" + std::to_string(count) + " " + what;
    }
    if (on && screen->resultManager && Shown(screen->resultManager->object())) {
        auto m = screen->resultManager;
        // Counts the popups that are still visible, so the summary changes as the player closes
        // them one by one.
        int popups = 0;
        for (const auto& p : m->newCharacters)
            if (p && !p->destroyed() && Shown(p->object())) ++popups;
        summary = std::to_string(m->gachaResultVO ? m->gachaResultVO->result_items.size() : 0) + " results, " +
                  std::to_string(m->newCharacterList.size()) + " new, " + std::to_string(popups) + " popups open" +
                  (m->bonusItemRoot && Shown(m->bonusItemRoot) ? ", a bonus" : "");
    }
    // A unit prize's description: its name and the resistance chart's six axes.
    std::optional<std::string> unitDescription;
    if (auto window = on && ui ? ui->productDescription : nullptr; window && Shown(window->object()))
        if (auto unit = window->unitDescription; unit && Shown(unit->object()) && unit->statusRoot &&
                                                 Shown(unit->statusRoot->object())) {
            auto status = unit->statusRoot;
            std::string d = status->unitName ? status->unitName->text : std::string();
            if (auto chart = status->resistanceRadarChart; chart && Shown(chart->object())) {
                d += " | radar";
                char number[32];
                // The chart's values are written with %g, which drops trailing zeros: 0.5 prints
                // as "0.5" and 1 as "1". They follow in the chart's own order.
                for (int i = 0; i < chart->VerticesCount; ++i) {
                    std::snprintf(number, sizeof number, " %g", chart->GetVolume(i));
                    d += number;
                }
            }
            unitDescription = d;
        }
    // The hub's choice of music, also where the install has no track to play.
    t.Show("music", "menu", hub && !hub->currentBgmName.empty() ? std::optional<std::string>(hub->currentBgmName) : std::nullopt);
    t.Show("gacha", "unit description", unitDescription);
    t.ShowList("gacha list", list);
    t.Show("gacha", "shown", gacha);
    t.Show("gacha", "buttons", buttons);
    t.Show("gacha", "animation", animation);
    t.Show("gacha", "reveal", reveal);
    t.Show("gacha", "summary", summary);
}

// What the watcher has to remember from one pass to the next. The window pointers are compared and
// not followed, so it does no harm that a window may be gone by then.
struct State {
    std::set<const WindowBase*> shown;
    std::string lastShown;  // the last window or failure seen, for a return to the title
    uint64_t returns = 0;
    size_t browserPages = 0;
    bool loading = false;
    StoryShown story;
    std::string progress;
    bool menuOpen = false;
    TitleShown title;
    std::string signedIn;  // the sign-in already printed
};
}  // namespace

void ShownTexts::Watch(Trace& trace) {
    // The portal form's address is as private as its password.
    trace.MaskTypedText("EmailInputField");
    WatchSounds(trace);
    // The lambda holds the state by shared pointer, so it lives as long as the watcher does, and
    // copies of the lambda would share the one State instead of each starting afresh.
    auto state = std::make_shared<State>();
    // Taken now so that the first pass finds no difference and does not report a return to the
    // title that has not happened.
    state->returns = Quillmere::Voranth2::AppMain::chainGeneration();
    trace.AddWatcher([state](Trace& t) {
        // Before the windows of this frame: the one that led back is already known.
        if (const auto returns = Quillmere::Voranth2::AppMain::chainGeneration(); returns != state->returns) {
            state->returns = returns;
            t.Line("title", "back to the title" +
                                (state->lastShown.empty() ? std::string() : " after: " + state->lastShown));
            // Cleared after use, so a second return with no window in between prints the bare line
            // and does not name an old cause.
            state->lastShown.clear();
        }
        auto& scenes = Platform::SceneManager::Instance();
        std::set<const WindowBase*> open;
        for (const auto& window : scenes.FindObjectsOfType<WindowBase>(false)) {
            // A closing window counts as closed, so it drops out of the set at once. When it opens
            // again it is not in shown and is printed anew.
            if (window->mode != WindowBase::Mode::Opening && window->mode != WindowBase::Mode::Opened) continue;
            open.insert(window.get());
            if (!state->shown.count(window.get())) {
                state->lastShown = Describe(*window);
                t.Line("window", state->lastShown);
            }
        }
        // Replaced as a whole, after the loop has compared against the old set. This also drops
        // the pointers of windows that no longer exist.
        state->shown = std::move(open);

        if (auto canvas = Quillmere::Voranth2::Scenes::CanvasManager::Instance()) {
            auto loading = canvas->loadingScene();
            const bool shown = loading && loading->object() && loading->object()->activeInHierarchy();
            // Prints only on a change between shown and hidden. The picture is looked up for the
            // showing alone, and a loading screen without one prints plain "shown".
            if (shown != state->loading) {
                // The picture the loading screen drew for this showing.
                auto image = shown && loading->_imageTips ? loading->_imageTips->GetComponent<Platform::Image>() : nullptr;
                t.Line("loading", !shown ? "hidden"
                                         : image && image->sprite ? "shown (picture " + image->sprite->address + ")" : "shown");
            }
            state->loading = shown;
        }

        WatchStory(t, state->story);
        WatchMusic(t);
        WatchScenery(t);

        WatchBattleResult(t);

        if (auto menu = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance()) {
            const bool open = menu->object()->activeInHierarchy() && menu->menuOpen();
            // Prints when the menu opens and stays silent when it closes. The flag follows the
            // menu, so the next opening is printed again.
            if (open && !state->menuOpen) t.Line("menu", "main menu open");
            state->menuOpen = open;
            if (auto download = menu->downloadSceneController;
                download && download->object()->activeInHierarchy() && download->_progressText) {
                const std::string p = download->_progressText->text + " " +
                                      (download->_percentageText ? download->_percentageText->text : "");
                // The text and the percentage are compared together, so a line is printed when
                // either changes and not in each pass of a download that stands still.
                if (p != state->progress) t.Line("progress", p);
                state->progress = p;
            }
        }

        WatchTitle(t, state->title);
        WatchPlayers(t, state->signedIn);
        WatchEnemySymbols(t);
        WatchMissions(t);
        WatchMissionWindow(t);
        WatchFieldHud(t);
        WatchFieldPanels(t);
        WatchMiniMap(t);
        WatchNpcPlates(t);
        WatchHeader(t);
        WatchHome(t);
        WatchBattle(t);
        WatchUnitMenu(t);
        WatchUnitStatus(t);
        WatchUnitCells(t);
        WatchGacha(t);
        WatchCatalog(t);
        WatchItemDialog(t);
        WatchQuestResult(t);
        WatchSkillSlots(t);
        WatchSelectList(t);
        WatchEquipmentSlots(t);
        WatchAccessories(t);
        WatchRunes(t);
        WatchInventory(t);
        WatchProduction(t);
        WatchRewardScreens(t);
        WatchLoginBonus(t);
        WatchWorldMap(t);
        WatchTutorialField(t);
        WatchPartyOrganize(t);
        WatchAwakeAbility(t);
        WatchHairColor(t);
        WatchLevelUp(t);
        WatchGradeUp(t);
        WatchEnhance(t);
        WatchPossession(t);
        WatchRaidList(t);
        WatchApRefill(t);
        WatchPlayerInfo(t);
        WatchSoundWindow(t);
        WatchChat(t);
        WatchGuild(t);
        WatchPages(t, state->browserPages);
    });
}

}  // namespace Voranth2App
