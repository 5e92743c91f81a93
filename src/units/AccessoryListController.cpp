/*
 * Lists accessories for one equipment slot and passes the chosen one on to the detail panel.
 * Initilize stores the unit and the list, rebuilds the icons from a template and starts with the
 * remove entry selected. A tap on an icon comes back as its number, counted from 1, and is turned
 * into a SetProperty call together with the results of the skill and role checks. Number 0 stands
 * for the remove entry, which passes no accessory. The panel also gets the host's callback, since
 * this class sends no request itself.
 */
#include "units/AccessoryListController.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "units/AccessoryPropertyController.h"
#include "units/LoadoutParts.h"
#include "windows/icons/AccessoryIconController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

// Decides whether the accessory's level passive suits the unit. One shared ability group is
// enough: with passive groups {3, 7} and unit abilities in groups 5 and 7, the 7 matches. Reads
// _unitVO, so Initilize must have stored the unit first.
bool AccessoryListController::isEquipmentSkill(const VO::EquipmentVO& accessory) const {
    std::shared_ptr<VO::EquipmentLevelPassiveMasterVO> passive;
    try {
        passive = accessory.equipment_level_passive_master();
    } catch (const std::exception&) {
    }
    // No passive means no demand on the unit; a failed lookup ends here too and counts as a fit.
    if (!passive) return true;
    // A passive that names no groups fits nobody, unlike a missing passive above.
    if (!passive->ability_groups || passive->ability_groups->empty() || !_unitVO) return false;
    for (const auto& a : _unitVO->all_active_abilities) {
        if (!a) continue;
        int group = 0;
        try {
            group = a->ability_group();
        } catch (const std::exception&) {
            // An ability whose group can't be read is passed over, and the others may still match.
            continue;
        }
        if (std::find(passive->ability_groups->begin(), passive->ability_groups->end(), group) !=
            passive->ability_groups->end())
            return true;
    }
    return false;
}

bool AccessoryListController::isEquipmentRole(const VO::EquipmentVO& accessory) const {
    auto master = accessory.master();
    const auto& roles = master ? master->required_roles : nullptr;
    // An accessory without a role list, or without a master row, may be worn by any role.
    if (!roles || roles->empty()) return true;
    if (!_unitVO) return false;
    try {
        return std::find(roles->begin(), roles->end(), static_cast<int>(_unitVO->role())) != roles->end();
    } catch (const std::exception&) {
        // A role that can't be read counts as a mismatch once the accessory asks for certain
        // roles.
        return false;
    }
}

void AccessoryListController::HideFrames() {
    for (const auto& icon : _icons)
        if (auto c = Platform::IsAlive(icon) ? icon->GetComponent<Shared::AccessoryIconController>() : nullptr)
            c->DisableSelectFrame();
}

void AccessoryListController::Initilize(std::vector<std::shared_ptr<VO::EquipmentVO>> list,
                                        const std::shared_ptr<VO::UnitVO>& unit, std::function<void()> callback,
                                        int frameNum, int currentID) {
    _callback = std::move(callback);
    _frameNum = frameNum;
    _unitVO = unit;
    _currentID = currentID;
    _list = std::move(list);
    // Nulls go before numbering, so icon numbers match places in _list and the entries can be
    // dereferenced below without a check.
    _list.erase(std::remove(_list.begin(), _list.end(), nullptr), _list.end());
    // Icons of the previous call are removed first, or they would stay under the new rows.
    for (const auto& icon : _icons)
        if (Platform::IsAlive(icon)) Platform::DestroyImmediate(icon);
    _icons.clear();
    // The listeners hold the controller weakly, so a button doesn't keep it alive.
    std::weak_ptr<AccessoryListController> weak = std::static_pointer_cast<AccessoryListController>(shared_from_this());
    VO::Role role{};
    try {
        if (unit) role = unit->role();
    } catch (const std::exception&) {
    }
    // Rows are 90 apart: the first copy sits at -90, the second at -180.
    float y = -90;  // under the remove entry
    for (size_t i = 0; i < _list.size(); ++i) {
        // Starts at 1 because SetProperty takes 0 as the remove entry.
        const int n = static_cast<int>(i) + 1;
        auto copy = Platform::Instantiate(_accessaryIcon, _listRoot);
        if (auto rect = copy->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = {0, y};
        y -= 90;
        auto icon = copy->GetComponent<Shared::AccessoryIconController>();
        // The checks run per icon here and again on a tap, where the panel gets the two results
        // separately.
        const bool allowed = isEquipmentSkill(*_list[i]) && isEquipmentRole(*_list[i]);
        copy->SetActive(true);
        if (icon) {
            icon->Initilize(0, static_cast<int>(i), _list[i], role, allowed);
            icon->SetButtonAction(0, static_cast<int>(i), nullptr, _list[i],
                                  [weak](int number) {
                                      if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickIcon(number);
                                  },
                                  n);
            icon->DisableSelectFrame();
        }
        _icons.push_back(copy);
    }
    HideFrames();
    if (Platform::IsAlive(_property)) _property->SetProperty(nullptr, 0, _currentID, _unitVO, _frameNum, _callback, true, true);
    Show(Find(_enEquipIcon, "SelectingFrame"), true);
    if (auto base = FindPart<Platform::Button>(_enEquipIcon, "SelectingBase")) {
        // The remove entry outlives a rebuild, unlike the icons, so its old listener has to be
        // cleared.
        base->onClick.RemoveAllListeners();
        base->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickIconEnEquip();
        });
    }
}

void AccessoryListController::OnClickIcon(int n) {
    // Accepts 1 to the list size; 0 would read before the start of _list.
    if (n < 1 || n > static_cast<int>(_list.size())) return;
    HideFrames();
    Show(Find(_enEquipIcon, "SelectingFrame"), false);
    const auto& accessory = _list[static_cast<size_t>(n - 1)];
    const bool skill = isEquipmentSkill(*accessory);
    if (Platform::IsAlive(_property))
        _property->SetProperty(accessory, n, _currentID, _unitVO, _frameNum, _callback, skill, isEquipmentRole(*accessory));
    // The tapped icon shows its own frame after this call.
}

// Returns to the state Initilize starts with: no icon framed, no accessory in the panel, both
// checks passed.
void AccessoryListController::OnClickIconEnEquip() {
    HideFrames();
    Show(Find(_enEquipIcon, "SelectingFrame"), true);
    if (Platform::IsAlive(_property)) _property->SetProperty(nullptr, 0, _currentID, _unitVO, _frameNum, _callback, true, true);
}

std::shared_ptr<AccessoryListController> AccessoryListController::Build(const ObjectPtr& parent) {
    auto list = Box("AccessoryList", parent, {-300, 0}, {420, 600});
    auto root = Box("ListRoot", list, {0, 250}, {420, 0});
    auto remove = Box("EnEquipIcon", root, {0, 0}, {400, 90});
    TapArea("SelectingBase", remove, {}, {400, 90});
    Label("Name", remove, {}, {200, 30})->text = "外す";
    Box("SelectingFrame", remove, {}, {400, 90});
    auto templates = Box("Templates", parent);
    // The inactive parent keeps the template out of sight; Initilize puts its copies under
    // ListRoot instead.
    templates->SetActive(false);
    auto icon = Box("AccessaryIcon", templates, {}, {400, 90});
    auto button = TapArea("SelectingBase", icon, {}, {400, 90});
    auto picture = Box("Icon", icon, {-150, 0}, {80, 80});
    // The picture lies over the tap area, so it must not catch the tap itself.
    picture->AddComponent<Platform::RawImage>()->raycastTarget = false;
    auto name = Label("Name", icon, {20, 10}, {200, 30});
    auto level = Label("Level", icon, {20, -20}, {100, 24});
    auto rarity = Loadout::Picture("Rarity", icon, {120, 20}, {40, 20});
    Box("SelectingFrame", icon, {}, {400, 90});
    auto circle = Box("IconCharaCircle", icon, {170, 0}, {50, 50});
    auto face = Loadout::Picture("IconChara", circle, {}, {50, 50});
    auto controller = icon->AddComponent<Shared::AccessoryIconController>();
    controller->_chara_icon = picture;
    controller->_name = name;
    controller->lv_text = level;
    controller->rarityObj = rarity->object();
    controller->_common_image = NamedTexture("rarity_common");
    controller->_rare_image = NamedTexture("rarity_rare");
    controller->_s_rare_image = NamedTexture("rarity_s_rare");
    controller->charaIconCircle = circle;
    controller->iconChara = face;
    controller->_button = button;
    auto panel = parent->AddComponent<AccessoryListController>();
    panel->_accessaryIcon = icon;
    panel->_listRoot = root;
    panel->_enEquipIcon = remove;
    panel->_property = AccessoryPropertyController::Build(parent);
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
