/*
 * Builds and fills the detail panes that describe a gacha prize. ProductDescription::Show sorts
 * the prize by kind, fills and shows the matching pane and hides the other two. The unit and
 * equipment panes make a temporary level 1 object from the master row and read the displayed
 * numbers from it, so that object must be set before the rows are filled. Texts are written at
 * once, while pictures arrive later through a callback that first checks that its pane still
 * exists. The Build functions create the object trees, and panes with an Awake are wired before
 * they can wake.
 */
#include "rewards/gacha/GachaDescriptions.h"

#include <cstdlib>

#include "core/assets/AssetAddressPaths.h"
#include "model/master/AbilityMasterRows.h"
#include "model/master/MasterVO.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/ui/ToggleGroup.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

using Platform::SceneObject;

namespace {

// A reader that may throw on a row the master data lacks; "" then.
template <class F>
std::string Safe(F f) {
    // A failed read costs one text only: it is logged and the caller goes on with the next field.
    // Exceptions not derived from std::exception still pass through.
    try {
        return f();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Gacha] description: ") + e.what());
        return {};
    }
}

void Put(const std::shared_ptr<Platform::Text>& text, const std::string& value) {
    // A label that was never built is skipped, so callers need no null checks of their own.
    if (text) text->text = value;
}

void LoadInto(const std::shared_ptr<Platform::RawImage>& image, const std::string& address,
              const std::shared_ptr<bool>& alive, bool direct = false) {
    // An empty address is what Safe returns after a failed lookup; the image then keeps the
    // texture it has.
    if (!image || address.empty()) return;
    // Only a weak copy of the pane's token goes into the callback. A strong one would keep the
    // token alive and the expired() test could no longer tell that the pane is gone.
    std::weak_ptr<bool> weak = alive;
    auto done = [weak, image](TexturePtr t) {
        // The callback owns the image pointer, so the pointer is valid even after the widget was
        // destroyed in the scene; destroyed() covers that case. A null texture means the load
        // failed and leaves the old picture.
        if (weak.expired() || !t || image->destroyed()) return;
        image->texture = t;
    };
    if (direct)
        GachaImages::Direct(address, done);
    else
        GachaImages::Load(address, done);
}

// Finds the background of a value row from its text alone: the Image on the parent object.
// BuildRows places each "Value" text directly under its row image, and an extra level between them
// would make this return null.
std::shared_ptr<Platform::Image> RowImage(const std::shared_ptr<Platform::Text>& text) {
    auto o = text ? text->object() : nullptr;
    auto parent = o ? o->parent() : nullptr;
    return parent ? parent->GetComponent<Platform::Image>() : nullptr;
}

// A passive percentage: the sign for its value's sign, the magnitude and "%"; 0 without sign.
void Percent(int value, bool positiveIsMinus, const std::shared_ptr<Platform::Text>& text,
             const std::shared_ptr<Platform::Image>& brush) {
    // With positiveIsMinus, 20 prints "-20%" and -20 prints "+20%"; without it the signs are the
    // usual ones. Zero prints "0%".
    std::string sign;
    if (value > 0) sign = positiveIsMinus ? "-" : "+";
    if (value < 0) sign = positiveIsMinus ? "+" : "-";
    Put(text, sign + std::to_string(std::abs(value)) + "%");
    // The colour follows the stored value and not the printed sign, so 20 shown as "-20%" is still
    // red. Zero is blue.
    if (brush) brush->color = value > 0 ? kRed : kBlue;
}

// Object names of the status rows, matched by index with kRowKeys below. The two arrays must keep
// the same order and length, and the ratios must stay at index 8 and up, because SetBaseStatus
// decides by index which rows get a percent sign.
const char* const kRowNames[] = {"HP",   "MP",      "PhysicalOffense", "MagicalOffense", "PhysicalDefense", "MagicalDefense",
                                 "Mind", "Agility", "DoubleRatio",     "CriticalRatio",  "CounterRatio"};
// Keys passed to getTotalStatus, one for each name above.
const char* const kRowKeys[] = {"hp",   "mp",      "p_offense",    "m_offense",      "p_defense",    "m_defense",
                                "mind", "agility", "double_ratio", "critical_ratio", "counter_ratio"};

}  // namespace

// --- equipment -----------------------------------------------------------------------

std::shared_ptr<VO::EquipmentVO> EquipmentPaneBase::CreateEquipmentVO(const VO::EquipmentMasterVO& master) {
    // Only code and level are filled in; the name, totals and passive are then read through the
    // object's own methods.
    auto vo = std::make_shared<VO::EquipmentVO>();
    vo->equipment_code = master.code;
    vo->level = 1;
    return vo;
}

// Ratios are stored in tenths of a percent: 25 gives "+2.5%" and -25 gives "-2.5%" when ratio is
// set, while a plain 30 gives "+30". Positive values get a red row; zero and negative ones get a
// blue row.
void EquipmentPaneBase::SetStatusDetail(int value, const std::shared_ptr<Platform::Text>& text, bool ratio) {
    auto image = RowImage(text);
    if (value == 0) {
        if (image) image->color = kBlue;
        Put(text, ratio ? "0%" : "0");
    } else if (value < 0) {
        if (image) image->color = kBlue;
        Put(text, "-" + (ratio ? Shortest(static_cast<float>(-value) / 10.0f) + "%" : std::to_string(-value)));
    } else {
        if (image) image->color = kRed;
        Put(text, "+" + (ratio ? Shortest(static_cast<float>(value) / 10.0f) + "%" : std::to_string(value)));
    }
}

// Must run before SetBaseStatus, SetPassiveTexts and SetRequiredRole, which all read _equipmentVO.
// A null master clears both the object and the name, so nothing of the previous prize is read by
// them.
void EquipmentPaneBase::Fill(const std::shared_ptr<VO::EquipmentMasterVO>& master) {
    _equipmentVO = master ? CreateEquipmentVO(*master) : nullptr;
    Put(equipmentName, _equipmentVO ? Safe([&] { return _equipmentVO->name(); }) : std::string());
}

void EquipmentPaneBase::SetBaseStatus() {
    if (!_equipmentVO) return;
    // Bounded by both the built rows and the keys, so a pane with fewer rows is still filled
    // correctly.
    for (size_t i = 0; i < rows.size() && i < std::size(kRowKeys); ++i) {
        int value = 0;
        // The try sits inside the loop so that a failing key leaves 0 in its own row and the
        // remaining rows are still read.
        try {
            value = _equipmentVO->getTotalStatus(kRowKeys[i]);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[Gacha] equipment totals: ") + e.what());
        }
        // Index 8 is double_ratio, the first of the three ratio rows.
        SetStatusDetail(value, rows[i], i >= 8);
    }
}

// Returns whether the equipment has a level passive, which the equipment pane uses to show or hide
// its block. A lookup that throws is logged and counts as having none, and the texts are then left
// untouched.
bool EquipmentPaneBase::SetPassiveTexts() {
    std::shared_ptr<VO::EquipmentLevelPassiveMasterVO> passive;
    try {
        passive = _equipmentVO ? _equipmentVO->equipment_level_passive_master() : nullptr;
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Gacha] level passive: ") + e.what());
    }
    if (!passive) return false;
    // For MP use, recast time and the LP ratio a positive value prints with a minus; for damage it
    // prints with a plus.
    Percent(passive->active_ability_use_mp_ratio, true, skillMpRatio, MpBrush);
    Percent(passive->active_ability_rt_ratio, true, skillCtRatio, CTBrush);
    Percent(passive->active_ability_gain_lp_ratio, true, skillLpRatio, LpBrush);
    Percent(passive->active_ability_damage_ratio, false, skillDamageRatio, DamageBrush);
    if (passive->ability_groups && !passive->ability_groups->empty()) {
        // Only the first ability group is shown, since the pane has room for one skill name and
        // icon.
        const int group = passive->ability_groups->front();
        auto list = VO::MasterVO::GetActiveAbilityMasterVOList();
        // The conditional produces a vector by value, which the range-for keeps alive for the
        // whole loop; a null list becomes an empty one.
        for (const auto& ability : list ? *list : std::vector<std::shared_ptr<VO::ActiveAbilityMasterVO>>{}) {
            if (!ability || ability->ability_group != group) continue;
            Put(skillName, ability->name);
            LoadInto(skillIcon, Safe([&] { return ability->IconAssetAddress(); }), _alive);
            // The first ability of the group stands for it; without the break, later members would
            // overwrite the name and start more loads.
            break;
        }
    }
    return true;
}

// Creates the widgets shared by both equipment panes. The subclass calls it once from its Build,
// because the rows are appended to the vector and not replaced.
void EquipmentPaneBase::BuildRows(const std::shared_ptr<SceneObject>& o) {
    icon = Layout::MakeRaw("Icon", o, {-200, 150}, {80, 80});
    equipmentName = Layout::MakeText("EquipmentName", o, {0, 150}, {300, 40});
    for (size_t i = 0; i < std::size(kRowNames); ++i) {
        // Two columns, filled left to right: index 5 lands in the right column of the third line,
        // at x = -150 + 300 = 150 and y = 80 - 60 = 20.
        auto row = Layout::MakeImage(kRowNames[i], o, {-150.0f + 300.0f * static_cast<float>(i % 2), 80.0f - 30.0f * static_cast<float>(i / 2)},
                                     {280, 28});
        // The text must be a direct child of the row image, since RowImage looks for the brush on
        // the parent.
        rows.push_back(Layout::MakeText("Value", row->object()));
    }
    // Holds the whole passive display, so hiding this one object hides it.
    // GachaEquipmentDescription::Build finds it again as the parent of skillIcon.
    auto block = Layout::Box("Passive", o, {0, -150}, {600, 100});
    skillIcon = Layout::MakeRaw("SkillIcon", block, {-250, 0}, {60, 60});
    skillName = Layout::MakeText("SkillName", block, {-100, 30}, {200, 30});
    MpBrush = Layout::MakeImage("MpBrush", block, {0, -20}, {80, 30});
    skillMpRatio = Layout::MakeText("Value", MpBrush->object());
    CTBrush = Layout::MakeImage("CTBrush", block, {90, -20}, {80, 30});
    skillCtRatio = Layout::MakeText("Value", CTBrush->object());
    LpBrush = Layout::MakeImage("LpBrush", block, {180, -20}, {80, 30});
    skillLpRatio = Layout::MakeText("Value", LpBrush->object());
    DamageBrush = Layout::MakeImage("DamageBrush", block, {270, -20}, {80, 30});
    skillDamageRatio = Layout::MakeText("Value", DamageBrush->object());
}

void GachaEquipmentDescription::SetEquipment(const std::shared_ptr<VO::EquipmentMasterVO>& master) {
    // Fill comes first because the three steps after it work on the object it creates. With a null
    // master they find none: the role icons and the passive block are hidden and no icon is
    // requested.
    Fill(master);
    SetRequiredRole();
    SetPassiveSkill();
    SetBaseStatus();
    if (master) LoadInto(icon, Safe([&] { return master->EquipmentIconAssetAddress(); }), _alive);
}

void GachaEquipmentDescription::Show() {
    if (auto o = object()) o->SetActive(true);
}

void GachaEquipmentDescription::Hide() {
    if (auto o = object()) o->SetActive(false);
    // Dropping the object means SetEquipment has to be called again before the next Show, which
    // only activates the pane.
    _equipmentVO = nullptr;
}

void GachaEquipmentDescription::SetRequiredRole() {
    // The icons of the previous equipment are still on, so they are switched off before the new
    // ones are chosen.
    for (const auto& r : roleIcons)
        if (r) r->SetActive(false);
    auto master = _equipmentVO ? _equipmentVO->master() : nullptr;
    if (!master) return;
    const bool none = !master->required_roles || master->required_roles->empty();
    if (none) {
        // Without required roles the condition text depends on the level passive: with one, it
        // says that the matching skill must be held; without one, that there is no condition. A
        // lookup that throws counts as no passive here.
        bool passive = false;
        try {
            passive = _equipmentVO->equipment_level_passive_master() != nullptr;
        } catch (const std::exception&) {
        }
        Put(conditionsName, passive ? "装備条件：対応スキルの所持" : "装備条件：無し");
        return;
    }
    Put(conditionsName, "装備条件");
    // Role codes start at 1, so role 3 switches on roleIcons[2], the twin_sword icon. Codes
    // outside 1 to 8 have no icon and are skipped.
    for (int role : *master->required_roles)
        if (role >= 1 && role <= static_cast<int>(roleIcons.size()) && roleIcons[static_cast<size_t>(role - 1)])
            roleIcons[static_cast<size_t>(role - 1)]->SetActive(true);
}

void GachaEquipmentDescription::SetPassiveSkill() {
    const bool shown = SetPassiveTexts();
    if (passiveGO) passiveGO->SetActive(shown);
}

std::shared_ptr<GachaEquipmentDescription> GachaEquipmentDescription::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("EquipmentDescription", parent, {0, 0}, {700, 500});
    auto pane = o->AddComponent<GachaEquipmentDescription>();
    pane->BuildRows(o);
    // The "Passive" box made by BuildRows, reached through its child so that no separate pointer
    // has to be returned.
    pane->passiveGO = pane->skillIcon->object()->parent();
    // The order sets the role codes: the icon at position n is the one SetRequiredRole shows for
    // code n + 1.
    static const char* const roles[] = {"sword", "knuckle", "twin_sword", "spear", "axe", "bow", "fan", "ring"};
    auto roleRoot = Layout::Box("Roles", o, {0, 110}, {600, 30});
    for (int i = 0; i < 8; ++i) {
        auto r = Layout::MakeRaw(std::string("Role_") + roles[i], roleRoot, {-280.0f + 40.0f * i, 0}, {30, 30})->object();
        // Off until SetRequiredRole picks it.
        r->SetActive(false);
        pane->roleIcons.push_back(r);
    }
    pane->conditionsName = Layout::MakeText("ConditionsName", o, {150, 110}, {300, 30});
    o->SetActive(false);
    return pane;
}

void GachaItemDescriptionRoot::Initialize(const VO::GachaItemMasterVO& prize) {
    // The equipment row alone decides here, without KindOf. A prize without one falls back to its
    // item row, and with neither the panel is shown with an empty name.
    auto master = prize.equipment_master();
    Fill(master);
    SetPassiveTexts();  // the panel has no block to hide
    SetBaseStatus();
    if (master) LoadInto(icon, Safe([&] { return master->EquipmentIconAssetAddress(); }), _alive);
    else if (auto item = prize.item_master()) {
        // Not equipment: its own name and icon, no rows.
        Put(equipmentName, item->name);
        LoadInto(icon, Safe([&] { return item->IconAssetAddress(); }), _alive);
    }
    if (auto o = object()) o->SetActive(true);
}

std::shared_ptr<GachaItemDescriptionRoot> GachaItemDescriptionRoot::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("ItemDescriptionRoot", parent, {200, 0}, {700, 500});
    auto pane = o->AddComponent<GachaItemDescriptionRoot>();
    pane->BuildRows(o);
    // The controller gets its two states before it is handed to the Animator, so the panel can be
    // driven by these names from the start.
    auto controller = std::make_shared<Platform::AnimatorController>();
    for (const char* state : {"ItemDescription_in", "ItemDescription_out"}) controller->AddState("Base", state, 0.5f);
    o->AddComponent<Platform::Animator>()->setController(controller);
    o->SetActive(false);
    return pane;
}

// --- item ----------------------------------------------------------------------------

void GachaItemDescription::SetItem(const std::shared_ptr<VO::ItemMasterVO>& item, int quantity) {
    // A null item changes nothing, so the pane would still show the previous texts.
    if (!item) return;
    Put(itemName, item->name);
    // An item named "A" with quantity 3 reads "A×3個".
    Put(itemDescription, item->name + "×" + std::to_string(quantity) + "個");
    // The last argument picks the direct route, which bypasses the scene loader.
    LoadInto(icon, Safe([&] { return item->IconAssetAddress(); }), _alive, true);
}

void GachaItemDescription::Show() {
    if (auto o = object()) o->SetActive(true);
}

void GachaItemDescription::Hide() {
    if (auto o = object()) o->SetActive(false);
}

std::shared_ptr<GachaItemDescription> GachaItemDescription::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("ItemDescription", parent, {0, 0}, {600, 400});
    auto pane = o->AddComponent<GachaItemDescription>();
    pane->icon = Layout::MakeRaw("Icon", o, {0, 80}, {100, 100});
    pane->itemName = Layout::MakeText("ItemName", o, {0, 0}, {400, 40});
    pane->itemDescription = Layout::MakeText("ItemDescription", o, {0, -60}, {400, 40});
    o->SetActive(false);
    return pane;
}

// --- skills --------------------------------------------------------------------------

void GachaSkillIcon::SetActiveSkill(std::shared_ptr<VO::ActiveAbilityVO> ability,
                                    std::function<void(std::shared_ptr<VO::ActiveAbilityVO>)> click) {
    if (!ability) return;
    // limit_flg may throw on missing master data, and Safe returns only strings, so the flag
    // travels as "1" or "". A failed read therefore counts as an ordinary skill.
    const bool limit = Safe([&] { return std::string(ability->limit_flg() ? "1" : ""); }) == "1";
    // Limit-break skills take their icon address from asset_name through a separate path function.
    // If asset_name fails, that function receives an empty string.
    SetData(Safe([&] { return ability->name(); }),
            limit ? Core::AssetAddressPaths::GetLimitBreakIconAssetAddress(Safe([&] { return ability->asset_name(); }))
                  : Safe([&] { return ability->IconAssetAddress(); }));
    if (click && button) {
        // Slots are reused for the next unit. Without clearing, one tap would also run the
        // handlers bound for earlier skills.
        button->onClick.RemoveAllListeners();
        // The listener holds its own pointer to the ability, so the tap still has it after the
        // list that SetSkills received is gone.
        button->onClick.AddListener([ability, click] { click(ability); });
    }
}

void GachaSkillIcon::SetPassiveSkill(std::shared_ptr<VO::PassiveAbilityVO> ability,
                                     std::function<void(std::shared_ptr<VO::PassiveAbilityVO>)> click) {
    if (!ability) return;
    SetData(Safe([&] { return ability->name(); }), Safe([&] { return ability->IconAssetAddress(); }));
    if (click && button) {
        // Cleared for the same reason as in SetActiveSkill: the slot is bound again for each unit.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([ability, click] { click(ability); });
    }
}

// Common end of both setters. The name changes at once, but the old icon stays until the new one
// arrives.
void GachaSkillIcon::SetData(const std::string& name, const std::string& iconAddress) {
    Put(skillName, name);
    LoadInto(skillIcon, iconAddress, _alive, true);
}

std::shared_ptr<GachaSkillIcon> GachaSkillIcon::Build(const std::shared_ptr<SceneObject>& parent, int index) {
    // Slots stand in one line, 90 apart: index 0 is at x = -250 and index 5 at x = 200.
    auto button = Layout::MakeButton("SkillIcon" + std::to_string(index), parent, {-250.0f + 90.0f * index, -150}, {80, 80});
    // The slot component sits on the button's own object, so deactivating slot->object() in
    // SetSkills hides the button, icon and name together.
    auto slot = button->object()->AddComponent<GachaSkillIcon>();
    slot->button = button;
    slot->skillIcon = Layout::MakeRaw("Icon", button->object(), {0, 0}, {70, 70});
    slot->skillName = Layout::MakeText("Name", button->object(), {0, -45}, {80, 20});
    return slot;
}

void GachaActiveSkillDescription::SetSkills(const std::vector<std::shared_ptr<VO::ActiveAbilityVO>>& list) {
    // The tab owns the slots and their buttons own the callback, so a strong pointer here would
    // form a cycle and keep the tab alive for good.
    std::weak_ptr<GachaActiveSkillDescription> weak =
        std::static_pointer_cast<GachaActiveSkillDescription>(shared_from_this());
    // Walks the slots and not the list: with six slots, two skills leave four slots hidden, and of
    // eight skills the first six are shown.
    for (size_t i = 0; i < skillIcons.size(); ++i) {
        const auto& slot = skillIcons[i];
        if (!slot) continue;
        if (i < list.size()) {
            slot->SetActiveSkill(list[i], [weak](std::shared_ptr<VO::ActiveAbilityVO> a) {
                if (auto self = weak.lock(); self && !self->destroyed()) self->onClickSkillIcon(a);
            });
            slot->object()->SetActive(true);
        } else {
            slot->object()->SetActive(false);
        }
    }
    // Shows the first skill in detail through UpdateSkillIcon and not onClickSkillIcon, so filling
    // the tab makes no sound.
    if (!list.empty()) UpdateSkillIcon(list.front());
}

// Fills the detail area from one skill. Each value is read through its own Safe call, so one
// missing row does not blank the others.
void GachaActiveSkillDescription::UpdateSkillIcon(const std::shared_ptr<VO::ActiveAbilityVO>& ability) {
    if (!ability) return;
    Put(skillName, Safe([&] { return ability->name(); }));
    Put(skillLp, Safe([&] { return std::to_string(ability->limit_point()); }));
    Put(skillDescription, Safe([&] { return ability->description(); }));
    const bool limit = Safe([&] { return std::string(ability->limit_flg() ? "1" : ""); }) == "1";
    if (limit) {
        LoadInto(skillIcon,
                 Core::AssetAddressPaths::GetLimitBreakIconAssetAddress(Safe([&] { return ability->asset_name(); })),
                 _alive, true);
        // A limit-break skill has its LP shown but neither MP nor recast time, so those two labels
        // are not written.
        return;
    }
    Put(skillMp, Safe([&] { return std::to_string(ability->mp()); }));
    Put(skillCt, Safe([&] { return std::to_string(ability->recast_sec()) + "sec"; }));
    LoadInto(skillIcon, Safe([&] { return ability->IconAssetAddress(); }), _alive, true);
}

// Tap handler of the slots: the same update as on first display, plus the decision sound.
void GachaActiveSkillDescription::onClickSkillIcon(const std::shared_ptr<VO::ActiveAbilityVO>& ability) {
    UpdateSkillIcon(ability);
    GachaSound::Decide();
}

// The name is a parameter because the unit pane builds this tab twice, once for limit breaks and
// once for the other active skills.
std::shared_ptr<GachaActiveSkillDescription> GachaActiveSkillDescription::Build(const std::shared_ptr<SceneObject>& parent,
                                                                                const std::string& name) {
    auto o = Layout::Box(name, parent, {0, -50}, {700, 400});
    auto tab = o->AddComponent<GachaActiveSkillDescription>();
    tab->skillIcon = Layout::MakeRaw("SkillIcon", o, {-250, 100}, {80, 80});
    tab->skillName = Layout::MakeText("SkillName", o, {0, 120}, {300, 30});
    tab->skillMp = Layout::MakeText("SkillMp", o, {-100, 80}, {100, 30});
    tab->skillLp = Layout::MakeText("SkillLp", o, {0, 80}, {100, 30});
    tab->skillCt = Layout::MakeText("SkillCt", o, {100, 80}, {100, 30});
    tab->skillDescription = Layout::MakeText("SkillDescription", o, {0, 20}, {600, 60});
    // Six slots, the same number as in the passive tab; SetSkills follows the size of the vector.
    for (int i = 0; i < 6; ++i) tab->skillIcons.push_back(GachaSkillIcon::Build(o, i));
    return tab;
}

void GachaPassiveSkillDescription::SetSkills(const std::vector<std::shared_ptr<VO::PassiveAbilityVO>>& list) {
    // Weak for the same reason as in the active tab: the callback ends up inside buttons that this
    // tab owns.
    std::weak_ptr<GachaPassiveSkillDescription> weak =
        std::static_pointer_cast<GachaPassiveSkillDescription>(shared_from_this());
    for (size_t i = 0; i < skillIcons.size(); ++i) {
        const auto& slot = skillIcons[i];
        if (!slot) continue;
        if (i < list.size()) {
            slot->SetPassiveSkill(list[i], [weak](std::shared_ptr<VO::PassiveAbilityVO> a) {
                if (auto self = weak.lock(); self && !self->destroyed()) self->onClickSkillIcon(a);
            });
            slot->object()->SetActive(true);
        } else {
            slot->object()->SetActive(false);
        }
    }
    // Does not play a sound, as the details appear without a tap.
    if (!list.empty()) UpdateSkillIcon(list.front());
}

// Passive skills have no cost or recast labels, so the name, description and icon are all there is
// to fill.
void GachaPassiveSkillDescription::UpdateSkillIcon(const std::shared_ptr<VO::PassiveAbilityVO>& ability) {
    if (!ability) return;
    Put(skillName, Safe([&] { return ability->name(); }));
    Put(skillDescription, Safe([&] { return ability->description(); }));
    LoadInto(skillIcon, Safe([&] { return ability->IconAssetAddress(); }), _alive, true);
}

void GachaPassiveSkillDescription::onClickSkillIcon(const std::shared_ptr<VO::PassiveAbilityVO>& ability) {
    UpdateSkillIcon(ability);
    GachaSound::Decide();
}

std::shared_ptr<GachaPassiveSkillDescription> GachaPassiveSkillDescription::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("PassiveRoot", parent, {0, -50}, {700, 400});
    auto tab = o->AddComponent<GachaPassiveSkillDescription>();
    tab->skillIcon = Layout::MakeRaw("SkillIcon", o, {-250, 100}, {80, 80});
    tab->skillName = Layout::MakeText("SkillName", o, {0, 120}, {300, 30});
    tab->skillDescription = Layout::MakeText("SkillDescription", o, {0, 20}, {600, 60});
    for (int i = 0; i < 6; ++i) tab->skillIcons.push_back(GachaSkillIcon::Build(o, i));
    return tab;
}

// --- unit ------------------------------------------------------------------------------

namespace {
// Finds the code of the row for one grade of a grade group. 0 means that there is no such row;
// callers store it as it comes.
int GradeCode(int group, int grade) {
    auto row = VO::MasterVO::GetUnitGradeMasterVOByGradeGroupAndGrade(group, grade);
    return row ? row->code : 0;
}
// The same lookup for enhancement levels, again with 0 for a missing row.
int EnhancementCode(int group, int level) {
    auto row = VO::MasterVO::GetUnitEnhancementMasterVOByEnhanceGroupAndLevel(group, level);
    return row ? row->code : 0;
}
std::string Number(int v) { return std::to_string(v); }
}  // namespace

void GachaUnitStatusDescription::Awake() {
    // Awake binds the toggle once, so maxButton must be assigned before the object first becomes
    // active; otherwise the button never reacts.
    if (!maxButton) return;
    std::weak_ptr<GachaUnitStatusDescription> weak =
        std::static_pointer_cast<GachaUnitStatusDescription>(shared_from_this());
    // The new toggle value is ignored: ChangeStatus keeps its own state in changeLevel. The
    // _setting flag keeps a reset made by SetStatus from counting as a tap.
    maxButton->onValueChanged.AddListener([weak](bool) {
        if (auto self = weak.lock(); self && !self->destroyed() && !self->_setting) self->ChangeStatus();
    });
}

void GachaUnitStatusDescription::SetStatus(std::shared_ptr<VO::UnitVO> unit) {
    // Switching the toggle off may run the listener from Awake. The flag stops it from calling
    // ChangeStatus, which would alter the previous unit's levels and play a sound.
    _setting = true;
    if (maxButton) maxButton->setIsOn(false);
    _setting = false;
    _vo = std::move(unit);
    // Kept in step with the toggle just switched off: the new unit starts at its first growth
    // stage and the next tap takes it to the maximum.
    changeLevel = false;
    if (!_vo) return;
    Put(unitName, Safe([&] { return _vo->name(); }));
    // The slash precedes the maximum, so a group with level 10 as its highest gives "/10". If the
    // lookup fails, only the slash is left.
    Put(max_enhancement_level, "/" + Safe([&] {
            return Number(VO::MasterVO::GetMaxLeveUnitEnhancementMasterVOByEnhancementGroup(_vo->enhancement_group()));
        }));
    SetBaseStatus();
    SetRole();
    LoadInto(icon, Safe([&] { return _vo->FaceIconAssetAddress(); }), _alive, true);
    LoadInto(rarity, Safe([&] { return _vo->GachaRarityAssetAddress(); }), _alive, true);
}

// Writes the numbers that depend on growth. SetStatus and ChangeStatus both end up here, so it
// reads everything from the current state of _vo. Name, role and pictures do not change with
// growth and are set by SetStatus alone.
void GachaUnitStatusDescription::SetBaseStatus() {
    if (!_vo) return;
    auto& u = *_vo;
    Put(cost, "コスト" + Safe([&] { return Number(u.currentCost()); }));
    Put(power, Safe([&] { return Number(u.power()); }));
    Put(grade, Number(u.grade));
    Put(level, "LV " + Number(u.level));
    Put(enhancement_grade, Safe([&] {
            auto row = u.enhancement_master();
            return row ? row->GetSoulGradeName() : std::string();
        }));
    Put(enhancement_level, Number(u.enhancement_level));
    Put(hp, Safe([&] { return Number(u.max_hp()); }));
    Put(mp, Safe([&] { return Number(u.max_mp()); }));
    Put(physicalOffense, Safe([&] { return Number(u.total_p_offense()); }));
    Put(magicalOffense, Safe([&] { return Number(u.total_m_offense()); }));
    Put(physicalDefense, Safe([&] { return Number(u.total_p_defense()); }));
    Put(magicalDefense, Safe([&] { return Number(u.total_m_defense()); }));
    Put(mind, Safe([&] { return Number(u.total_mind()); }));
    Put(agility, Safe([&] { return Number(u.total_agility()); }));
    // Ratios are held in tenths of a percent: 125 becomes "12.5%".
    auto ratio = [](int v) { return Shortest(static_cast<float>(v) / 10.0f) + "%"; };
    Put(doubleRatio, Safe([&] { return ratio(u.total_double_ratio()); }));
    Put(criticalRatio, Safe([&] { return ratio(u.total_critical_ratio()); }));
    Put(counterRatio, Safe([&] { return ratio(u.total_counter_ratio()); }));
    // Resistances are held in thousandths and printed as a percentage without the sign: 250
    // becomes "25".
    auto resist = [](int v) { return Shortest(static_cast<float>(v) / 1000.0f * 100.0f); };
    // Ties a label to the getter that feeds it and to its corner of the radar chart, so one loop
    // can serve both displays.
    struct Axis {
        std::shared_ptr<Platform::Text> text;
        int (VO::UnitVO::*total)() const;
        int axis;
    };
    // The numbers are the chart's axis indices. They follow a different order from the one in
    // which Build lays out the labels, so neither order should be copied to the other.
    const Axis axes[] = {{resistanceBlow, &VO::UnitVO::total_resistance_blow, 0},
                         {resistanceDark, &VO::UnitVO::total_resistance_dark, 1},
                         {resistanceFire, &VO::UnitVO::total_resistance_fire, 2},
                         {resistanceWind, &VO::UnitVO::total_resistance_wind, 3},
                         {resistanceWater, &VO::UnitVO::total_resistance_water, 4},
                         {resistanceHoly, &VO::UnitVO::total_resistance_holy, 5}};
    for (const auto& a : axes) {
        // Stays 0 if the getter throws, and label and chart corner then both show zero.
        int v = 0;
        try {
            v = (u.*a.total)();
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[Gacha] resistance: ") + e.what());
        }
        Put(a.text, resist(v));
        // The chart takes a fraction while the label takes a percentage: 250 goes in as 0.25. The
        // chart is optional, so it is checked on each pass.
        if (Platform::IsAlive(resistanceRadarChart)) resistanceRadarChart->SetVolume(a.axis, static_cast<float>(v) / 1000.0f);
    }
}

void GachaUnitStatusDescription::SetRole() {
    if (!_vo || !role) return;
    int r = 0;
    try {
        r = static_cast<int>(_vo->role());
    } catch (const std::exception&) {
        return;
    }
    // Roles count from 1: role 1 uses roleTextures[0]. A role outside the table leaves the picture
    // as it was.
    if (r >= 1 && r <= static_cast<int>(roleTextures.size()) && roleTextures[static_cast<size_t>(r - 1)])
        role->texture = roleTextures[static_cast<size_t>(r - 1)];
}

// Switches the unit between its first and its maximum growth by writing into the shared object
// itself, then redraws. The master row is not touched.
void GachaUnitStatusDescription::ChangeStatus() {
    if (!_vo) return;
    auto& u = *_vo;
    if (!changeLevel) {
        changeLevel = true;
        try {
            u.level = VO::MasterVO::GetUnitExpMaxLevel(u.level_group());
            u.enhancement_level = VO::MasterVO::GetMaxLeveUnitEnhancementMasterVOByEnhancementGroup(u.enhancement_group());
            // Looked up after enhancement_level was set, because the code belongs to that level.
            // The same holds for the grade and its code below.
            u.unit_enhancement_code = EnhancementCode(u.enhancement_group(), u.enhancement_level);
            auto grades = VO::MasterVO::GetUnitGradeAttrDic(u.grade_attr_group());
            // The number of entries serves as the highest grade, so a group with 5 entries gives
            // grade 5. This relies on grades running from 1 without gaps. A null table gives 1.
            u.grade = grades ? static_cast<int>(grades->size()) : 1;
            u.unit_grade_code = GradeCode(u.grade_group(), u.grade);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[Gacha] maximum growth: ") + e.what());
        }
        GachaSound::Decide();
    } else {
        changeLevel = false;
        // The same starting values as in CreateUnitVO. They are set outside the try, so they apply
        // even if the code lookups below fail.
        u.grade = 1;
        u.enhancement_level = 1;
        u.level = 1;
        try {
            u.unit_grade_code = GradeCode(u.grade_group(), 1);
            u.unit_enhancement_code = EnhancementCode(u.enhancement_group(), 1);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[Gacha] first growth: ") + e.what());
        }
        GachaSound::Cancel();
    }
    // Runs after a failed lookup too, so the labels match whatever the object now holds.
    SetBaseStatus();
}

std::shared_ptr<GachaUnitStatusDescription> GachaUnitStatusDescription::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("StatusRoot", parent, {0, -50}, {700, 400});
    o->SetActive(false);  // bound when first shown
    auto maxButtonObject = Layout::Box("MaxButton", o, {280, 160}, {100, 40});
    maxButtonObject->AddComponent<Platform::Image>();
    auto toggle = maxButtonObject->AddComponent<Platform::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    auto tab = o->AddComponent<GachaUnitStatusDescription>();
    tab->maxButton = toggle;
    tab->icon = Layout::MakeRaw("Icon", o, {-280, 150}, {80, 80});
    tab->role = Layout::MakeRaw("Role", o, {-200, 150}, {40, 40});
    tab->rarity = Layout::MakeRaw("Rarity", o, {-140, 150}, {60, 40});
    int i = 0;
    // Places the next label in a grid of three columns. The eighth call (i = 7) gives x = -200 +
    // 200 = 0 and y = 100 - 48 = 52. The order of the calls below is therefore the layout;
    // inserting one moves those after it.
    auto text = [&](const char* name) {
        auto t = Layout::MakeText(name, o, {-200.0f + 200.0f * static_cast<float>(i % 3), 100.0f - 24.0f * static_cast<float>(i / 3)},
                                  {190, 22});
        ++i;
        return t;
    };
    tab->level = text("Level");
    tab->grade = text("Grade");
    tab->unitName = text("UnitName");
    tab->cost = text("Cost");
    tab->power = text("Power");
    tab->hp = text("HP");
    tab->mp = text("MP");
    tab->physicalOffense = text("PhysicalOffense");
    tab->magicalOffense = text("MagicalOffense");
    tab->physicalDefense = text("PhysicalDefense");
    tab->magicalDefense = text("MagicalDefense");
    tab->mind = text("Mind");
    tab->agility = text("Agility");
    tab->doubleRatio = text("DoubleRatio");
    tab->criticalRatio = text("CriticalRatio");
    tab->counterRatio = text("CounterRatio");
    tab->resistanceBlow = text("ResistanceBlow");
    tab->resistanceFire = text("ResistanceFire");
    tab->resistanceWater = text("ResistanceWater");
    tab->resistanceWind = text("ResistanceWind");
    tab->resistanceHoly = text("ResistanceHoly");
    tab->resistanceDark = text("ResistanceDark");
    tab->enhancement_level = text("EnhancementLevel");
    tab->enhancement_grade = text("EnhancementGrade");
    tab->max_enhancement_level = text("MaxEnhancementLevel");
    // Below the texts, as the unit menu draws the same six.
    tab->resistanceRadarChart =
        Layout::Box("ResistanceRadarChart", o, {0, -150}, {100, 100})->AddComponent<Core::RadarChartPolygonGraphic>();
    tab->resistanceRadarChart->raycastTarget = false;
    // The order must match the role codes, since SetRole takes the entry at role - 1.
    for (const char* role : {"role_sword", "role_fist", "role_twin_sword", "role_spear", "role_ax", "role_bow", "role_fan",
                             "role_ring"}) {
        auto t = std::make_shared<Platform::Texture>();
        t->name = role;
        tab->roleTextures.push_back(t);
    }
    // Activated last so that Awake finds maxButton already assigned.
    o->SetActive(true);
    return tab;
}

// Makes a unit at its first stage: level, enhancement and grade 1 with the matching row codes, and
// an ability object for each code in the master's lists. Null code lists add nothing.
std::shared_ptr<VO::UnitVO> GachaUnitDescription::CreateUnitVO(const VO::UnitMasterVO& master) {
    auto u = std::make_shared<VO::UnitVO>();
    u->code(master.code);
    u->level = 1;
    u->enhancement_level = 1;
    u->grade = 1;
    u->unit_grade_code = GradeCode(master.grade_group, 1);
    u->unit_enhancement_code = EnhancementCode(master.enhancement_group, 1);
    auto actives = [&](const std::shared_ptr<std::vector<int>>& codes) {
        if (!codes) return;
        for (int code : *codes) {
            auto a = std::make_shared<VO::ActiveAbilityVO>();
            a->active_ability_code = code;
            u->all_active_abilities.push_back(a);
        }
    };
    auto passives = [&](const std::shared_ptr<std::vector<int>>& codes) {
        if (!codes) return;
        for (int code : *codes) {
            auto p = std::make_shared<VO::PassiveAbilityVO>();
            p->passive_ability_code = code;
            u->all_passive_abilities.push_back(p);
        }
    };
    // The first_ lists go in ahead of the others, and SetStatus keeps that order, so their skills
    // take the first slots and the opening detail view.
    actives(master.first_active_ability_codes);
    actives(master.active_ability_codes);
    passives(master.first_passive_ability_codes);
    passives(master.passive_ability_codes);
    return u;
}

void GachaUnitDescription::Awake() {
    std::weak_ptr<GachaUnitDescription> weak = std::static_pointer_cast<GachaUnitDescription>(shared_from_this());
    auto bind = [&](const std::shared_ptr<Platform::Toggle>& tab, void (GachaUnitDescription::*handler)()) {
        if (!tab) return;
        tab->onValueChanged.AddListener([weak, handler](bool on) {
            // Reacts only to a tab being switched on. When the group switches the previous tab
            // off, its handler must not run, or it would bring its own content back.
            if (auto self = weak.lock(); on && self && !self->destroyed()) ((*self).*handler)();
        });
    };
    bind(statusTab, &GachaUnitDescription::OnClickStatusTab);
    bind(limitBreakTab, &GachaUnitDescription::OnClickLimitBreakTab);
    bind(skillTab, &GachaUnitDescription::OnClickSkillTab);
    bind(passiveTab, &GachaUnitDescription::OnClickPassiveTab);
}

void GachaUnitDescription::SetStatus(const std::shared_ptr<VO::UnitMasterVO>& master) {
    if (!master) return;
    // The status tab receives the same object, so the growth changes it makes are also seen
    // through unitVO.
    unitVO = CreateUnitVO(*master);
    if (statusRoot) statusRoot->SetStatus(unitVO);
    std::vector<std::shared_ptr<VO::ActiveAbilityVO>> limits, others;
    // Splits the active skills between two tabs and keeps their order. A skill whose flag cannot
    // be read is logged and goes with the ordinary ones.
    for (const auto& a : unitVO->all_active_abilities) {
        bool limit = false;
        try {
            limit = a->limit_flg();
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[Gacha] ability: ") + e.what());
        }
        (limit ? limits : others).push_back(a);
    }
    // A tab without skills cannot be selected, so its content is not refreshed and may still be
    // that of an earlier unit.
    if (limitBreakTab) limitBreakTab->interactable = !limits.empty();
    if (!limits.empty() && limitBreakRoot) limitBreakRoot->SetSkills(limits);
    if (skillTab) skillTab->interactable = !others.empty();
    if (!others.empty() && skillRoot) skillRoot->SetSkills(others);
    if (passiveTab) passiveTab->interactable = !unitVO->all_passive_abilities.empty();
    if (!unitVO->all_passive_abilities.empty() && passiveRoot) passiveRoot->SetSkills(unitVO->all_passive_abilities);
}

void GachaUnitDescription::Show() {
    if (auto o = object()) o->SetActive(true);
    if (statusTab) {
        // An already selected tab has no change to report, so its handler is called directly. Both
        // ways lead to Only, which hides the other three contents.
        if (statusTab->isOn()) OnClickStatusTab();
        else statusTab->setIsOn(true);
    }
}

void GachaUnitDescription::Hide() {
    // The status tab is left out, as Show always returns to it. No notification is wanted here,
    // because a handler would switch contents and play a sound while the pane closes.
    for (const auto& tab : {limitBreakTab, skillTab, passiveTab})
        if (tab) tab->SetIsOnWithoutNotify(false);
    if (auto o = object()) o->SetActive(false);
    // Releases this pane's pointer only; the status tab keeps its own until the next SetStatus.
    unitVO = nullptr;
}

// Shows one tab's content and hides the rest by comparing pointers, then plays the decision sound.
// Show reaches it too, so opening the pane is also heard.
void GachaUnitDescription::Only(const std::shared_ptr<Platform::Component>& root) {
    for (const std::shared_ptr<Platform::Component>& r :
         std::vector<std::shared_ptr<Platform::Component>>{statusRoot, limitBreakRoot, skillRoot, passiveRoot})
        if (r && r->object()) r->object()->SetActive(r == root);
    GachaSound::Decide();
}

// The four handlers share one signature so that Awake can bind them through a single member
// pointer type.
void GachaUnitDescription::OnClickStatusTab() { Only(statusRoot); }
void GachaUnitDescription::OnClickLimitBreakTab() { Only(limitBreakRoot); }
void GachaUnitDescription::OnClickSkillTab() { Only(skillRoot); }
void GachaUnitDescription::OnClickPassiveTab() { Only(passiveRoot); }

std::shared_ptr<GachaUnitDescription> GachaUnitDescription::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("UnitDescription", parent, {0, 0}, {800, 560});
    auto group = o->AddComponent<Platform::ToggleGroup>();
    // Makes one tab at the given x. The toggle is set to off before it joins the group, so no tab
    // starts selected and Show makes the first choice.
    auto tab = [&](const char* name, float x) {
        auto t = Layout::Box(name, o, {x, 240}, {150, 50});
        t->AddComponent<Platform::Image>();
        auto toggle = t->AddComponent<Platform::Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        toggle->setGroup(group);
        return toggle;
    };
    auto statusTab = tab("StatusTab", -240);
    auto limitBreakTab = tab("LimitBreakTab", -80);
    auto skillTab = tab("SkillTab", 80);
    auto passiveTab = tab("PassiveTab", 240);
    auto status = GachaUnitStatusDescription::Build(o);
    auto limit = GachaActiveSkillDescription::Build(o, "LimitBreakRoot");
    auto skill = GachaActiveSkillDescription::Build(o, "SkillRoot");
    auto passive = GachaPassiveSkillDescription::Build(o);
    // Deactivated before the component is added, so that Awake runs at the first Show, when the
    // four tabs below are assigned. Awake skips null tabs, and those would stay without a handler.
    o->SetActive(false);
    auto pane = o->AddComponent<GachaUnitDescription>();
    pane->statusTab = statusTab;
    pane->limitBreakTab = limitBreakTab;
    pane->skillTab = skillTab;
    pane->passiveTab = passiveTab;
    pane->statusRoot = status;
    pane->limitBreakRoot = limit;
    pane->skillRoot = skill;
    pane->passiveRoot = passive;
    return pane;
}

// --- window ----------------------------------------------------------------------------

void ProductDescription::Awake() {
    // The modal button covers the whole window, so tapping it closes the description.
    if (!modalButton) return;
    // Weak, since the button belongs to this window and a strong pointer in its listener would
    // keep the window alive.
    std::weak_ptr<ProductDescription> weak = std::static_pointer_cast<ProductDescription>(shared_from_this());
    modalButton->onClick.AddListener([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Hide();
    });
}

void ProductDescription::Show(const std::shared_ptr<VO::GachaItemMasterVO>& prize) {
    // A null prize leaves the window in whatever state it was.
    if (!prize) return;
    // Shown first: a pane shown inside a hidden window would not wake, and the unit pane's
    // tabs would show nothing but all four tabs' contents on one another.
    if (auto o = object()) o->SetActive(true);
    const auto kind = KindOf(*prize);
    // Each pane is filled before it is shown. The else branches hide the panes of the other kinds,
    // which may still be open when Show is called again without a Hide between.
    if (kind == PrizeKind::Equipment && equipmentDescription) {
        equipmentDescription->SetEquipment(prize->equipment_master());
        equipmentDescription->Show();
    } else if (equipmentDescription) {
        equipmentDescription->Hide();
    }
    if (kind == PrizeKind::Unit && unitDescription) {
        // SetStatus decides which tabs can be selected, so it goes before Show, which selects the
        // status tab.
        unitDescription->SetStatus(prize->unit_master());
        unitDescription->Show();
    } else if (unitDescription) {
        unitDescription->Hide();
    }
    if (kind == PrizeKind::Item && itemDescription) {
        // The quantity comes from the prize and not from the item row, as one item can be handed
        // out in different amounts.
        itemDescription->SetItem(prize->item_master(), prize->quantity);
        itemDescription->Show();
    } else if (itemDescription) {
        itemDescription->Hide();
    }
}

// Closes the window and resets all three panes, whichever was open, so the unit and equipment
// objects are released. It plays the cancel sound on each call, even if the window was already
// hidden.
void ProductDescription::Hide() {
    if (auto o = object()) o->SetActive(false);
    if (unitDescription) unitDescription->Hide();
    if (equipmentDescription) equipmentDescription->Hide();
    if (itemDescription) itemDescription->Hide();
    GachaSound::Cancel();
}

std::shared_ptr<ProductDescription> ProductDescription::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("ProductDescription", parent, {0, 0}, {1280, 720});
    auto modal = Layout::MakeButton("ProductDescriptionModal", o, {0, 0}, {1280, 720});
    auto unit = GachaUnitDescription::Build(o);
    auto equipment = GachaEquipmentDescription::Build(o);
    auto item = GachaItemDescription::Build(o);
    // Inactive before the component is added, so Awake runs at the first Show and finds
    // modalButton assigned.
    o->SetActive(false);
    auto window = o->AddComponent<ProductDescription>();
    window->modalButton = modal;
    window->unitDescription = unit;
    window->equipmentDescription = equipment;
    window->itemDescription = item;
    return window;
}

}  // namespace Quillmere::Voranth2::Scenes::Gacha
