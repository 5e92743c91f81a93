/*
 * Shows the details of one accessory and sends the equip or unequip request for it. SetProperty
 * stores the choice, raises the choice counter and fills the sections from the piece and its
 * master row; the set button then acts on the stored values. Picture loads and server replies both
 * remember the counter they started with and are ignored once another choice is shown. Build wires
 * the fields while the panel is inactive, because OnEnable binds the button and needs it in place.
 */
#include "units/AccessoryPropertyController.h"

#include <cstdlib>
#include <exception>

#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "net/proxies/UnitProxy.h"
#include "platform/log/Log.h"
#include "units/LoadoutParts.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

namespace {
// Ordered by role number: Conditions reads entry role - 1, and Build creates an object under each
// name, so reordering this list changes which icon a role lights.
const char* const kRoleIcons[] = {"IconRoleSword", "IconRoleFist", "IconRoleTwinSword", "IconRoleSpear",
                                  "IconRoleAx",    "IconRoleBow",  "IconRoleFan",       "IconRoleRing"};

// An effect that costs less (MP, recast, LP gain read as a saving): a positive ratio reads "-".
void CostLine(const std::shared_ptr<Platform::Text>& text, const std::shared_ptr<Platform::Graphic>& brush, int r) {
    // The sign is turned round: 20 reads "-20%" and -5 reads "+5%". Widening to long long before
    // negating keeps the smallest int from overflowing.
    if (text) text->text = r > 0 ? "-" + std::to_string(r) + "%" : r < 0 ? "+" + std::to_string(-static_cast<long long>(r)) + "%" : "0%";
    // Zero takes the kLossMark colour, the same as a negative ratio.
    if (brush) brush->color = r > 0 ? kGainMark : kLossMark;
}
void DamageLine(const std::shared_ptr<Platform::Text>& text, const std::shared_ptr<Platform::Graphic>& brush, int r) {
    // Here the sign is kept, so 20 reads "+20%" and -5 reads "-5%"; the colours follow the same
    // test as in CostLine.
    if (text) text->text = r > 0 ? "+" + std::to_string(r) + "%" : r < 0 ? "-" + std::to_string(-static_cast<long long>(r)) + "%" : "0%";
    if (brush) brush->color = r > 0 ? kGainMark : kLossMark;
}
}  // namespace

// Clears before adding, so however often the panel is enabled the button holds one listener.
// Without a live button it does nothing, and the button is then not bound until the next enable.
void AccessoryPropertyController::OnEnable() {
    if (!Platform::IsAlive(_setButton)) return;
    std::weak_ptr<AccessoryPropertyController> weak =
        std::static_pointer_cast<AccessoryPropertyController>(shared_from_this());
    _setButton->onClick.RemoveAllListeners();
    _setButton->onClick.AddListener([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->onClickSet();
    });
}

void AccessoryPropertyController::OnDisable() {
    if (Platform::IsAlive(_setButton)) _setButton->onClick.RemoveAllListeners();
}

// Hides the image at once and shows it again when its texture arrives, so the picture of the last
// choice is never seen beside the new name. With an empty address or a failed load it stays
// hidden.
void AccessoryPropertyController::Picture(const std::shared_ptr<Platform::RawImage>& image, const std::string& address) {
    if (!image) return;
    image->object()->SetActive(false);
    if (address.empty()) return;
    std::weak_ptr<AccessoryPropertyController> weak =
        std::static_pointer_cast<AccessoryPropertyController>(shared_from_this());
    std::weak_ptr<Platform::RawImage> target = image;
    // Taken from the current counter, so SetProperty must raise _choice before it calls this. The
    // accessory and skill pictures of one choice share a number and differ in their target.
    const int choice = _choice;
    Shared::IconTextures::Load(Shared::IconLoaders::Application(), address, false,
                               [weak, target, choice](std::shared_ptr<const Platform::Texture> t) {
                                   auto self = weak.lock();
                                   auto i = target.lock();
                                   // A picture of an earlier choice is dropped.
                                   if (!self || self->destroyed() || self->_choice != choice || !i || i->destroyed() || !t)
                                       return;
                                   i->texture = t;
                                   i->object()->SetActive(true);
                               });
}

// Takes everything onClickSet will need later, including the number that tells equipping from
// removing. It then fills the sections or, without an accessory or its master row, hides them.
void AccessoryPropertyController::SetProperty(const std::shared_ptr<VO::EquipmentVO>& vo, int selectFrameNum,
                                              int currentID, const std::shared_ptr<VO::UnitVO>& unit, int frameNum,
                                              std::function<void()> callback, bool isEquipFlg, bool isEquipRole) {
    _vo = vo;
    _selectFrameNum = selectFrameNum;
    _currentID = currentID;
    _unitVO = unit;
    _frameNum = frameNum;
    _callback = std::move(callback);
    _isEquipmentFlg = isEquipFlg;
    _isEquipmentRole = isEquipRole;
    // From here on, pictures and replies belonging to the previous choice no longer count, even if
    // the same accessory is chosen again.
    ++_choice;
    auto master = vo ? vo->master() : nullptr;
    if (!vo || !master) {
        for (const auto& o : {_icon, _equipmentTerm, _accessoryExp, _equipmentStatus, _passiveGO}) Show(o, false);
        if (_name) {
            _name->text = "無し";
            _name->color = kWhite;
        }
        // The remove entry has no conditions to meet, so the button looks ready whatever the two
        // flags say.
        SetExecuteLook(_setButton, _setText, true);
        return;
    }
    // All sections are shown first; LevelPassive then hides its own if the piece has no passive.
    for (const auto& o : {_icon, _equipmentTerm, _accessoryExp, _equipmentStatus, _passiveGO}) Show(o, true);
    Picture(FindPart<Platform::RawImage>(_icon, "Icon"), master->EquipmentIconAssetAddress());
    if (_name) _name->text = NameOf(*vo);
    // Must run before LevelPassive: both write _conditionText, and for a piece with a passive the
    // skill wording is the one meant to remain.
    Conditions(*master);
    LevelAndExperience(*vo, *master);
    LevelPassive(*vo);
    FillPickerRows(_equipmentStatus, *vo);
    // Both checks must pass; one failure is enough to turn the name red and give the button its
    // other look.
    const bool allowed = isEquipFlg && isEquipRole;
    if (_name) _name->color = allowed ? kWhite : kRed;
    SetExecuteLook(_setButton, _setText, allowed);
}

void AccessoryPropertyController::Conditions(const VO::EquipmentMasterVO& master) {
    auto viewport = Find(_equipmentTerm, "Viewport");
    // Icons lit for the previous accessory go dark first, since below they are only switched on.
    for (const char* icon : kRoleIcons) Show(Find(viewport, icon), false);
    if (_conditionText) _conditionText->object()->SetActive(true);
    const auto& roles = master.required_roles;
    if (!roles || roles->empty()) {
        if (_conditionText) _conditionText->text = "装備条件：無し";
        Show(viewport, false);
        return;
    }
    if (_conditionText) _conditionText->text = CONDITION;
    Show(viewport, true);
    for (int role : *roles)
        if (role >= 1 && role <= 8) Show(Find(viewport, kRoleIcons[role - 1]), true);
}

void AccessoryPropertyController::LevelAndExperience(const VO::EquipmentVO& vo, const VO::EquipmentMasterVO& master) {
    // These zeros remain if the rows can't be read: the level then shows as, say, "5/0" and the
    // bar is drawn full.
    int maxLevel = 0, next = 0;
    try {
        maxLevel = master.max_level();
        next = vo.GetNextExp(vo.level, master.rarity);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[AccessoryProperty] no level rows: ") + e.what());
    }
    if (_equipmentLevel) _equipmentLevel->text = std::to_string(vo.level) + "/" + std::to_string(maxLevel);
    if (_equipmentExp) _equipmentExp->text = std::to_string(vo.exp) + "/" + std::to_string(next);
    // At the top level there is nothing left to fill: the bar is full.
    if (_expBar) _expBar->setFillAmount(next > 0 ? static_cast<float>(vo.exp) / static_cast<float>(next) : 1.0f);
}

// Fills the passive's section with its four ratios and the skill it relates to. A failed lookup is
// logged and treated like a piece without a passive: the section is hidden and the text set by
// Conditions stays.
void AccessoryPropertyController::LevelPassive(const VO::EquipmentVO& vo) {
    std::shared_ptr<VO::EquipmentLevelPassiveMasterVO> passive;
    try {
        passive = vo.equipment_level_passive_master();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[AccessoryProperty] no level passive: ") + e.what());
    }
    if (!passive) {
        Show(_passiveGO, false);
        return;
    }
    CostLine(skillMpRatio, MpBrush, passive->active_ability_use_mp_ratio);
    CostLine(skillCtRatio, CTBrush, passive->active_ability_rt_ratio);
    CostLine(skillLpRatio, LpBrush, passive->active_ability_gain_lp_ratio);
    DamageLine(skillDamageRatio, DamageBrush, passive->active_ability_damage_ratio);
    std::shared_ptr<VO::ActiveAbilityMasterVO> related;
    if (passive->ability_groups && !passive->ability_groups->empty()) {
        // Only the first group is used to pick a skill to show, and the first row of that group
        // wins, so the order of both lists matters.
        const int group = passive->ability_groups->front();
        if (const auto rows = VO::MasterVO::GetActiveAbilityMasterVOList())
            for (const auto& row : *rows)
                if (row && row->ability_group == group) {
                    related = row;
                    break;
                }
    }
    // Without a related skill there is no name or picture to show.
    if (skillName) {
        skillName->object()->SetActive(related != nullptr);
        skillName->text = related ? related->name : std::string();
    }
    // The picture is hidden here when there is no related skill, or the one from the last
    // accessory would remain.
    if (related)
        Picture(skillicon, related->IconAssetAddress());
    else if (skillicon)
        skillicon->object()->SetActive(false);
    if (_conditionText) _conditionText->text = CONDITION_SKILL;
    Show(_passiveGO, true);
}

// Chooses between three outcomes: equip the selected piece, take off the worn one, or, if there is
// nothing to take off, report back at once. No unit means no action.
void AccessoryPropertyController::onClickSet() {
    if (!_unitVO) return;
    std::weak_ptr<AccessoryPropertyController> weak =
        std::static_pointer_cast<AccessoryPropertyController>(shared_from_this());
    const int choice = _choice;
    // Copied, because a later SetProperty replaces the member while the request is still under
    // way.
    auto callback = _callback;
    // The host hears of a reply only while the panel still shows that choice.
    auto done = [weak, choice, callback] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_choice != choice) return;
        if (callback) callback();
    };
    // Any number but 0 is an accessory from the list; 0 is the remove entry.
    if (_selectFrameNum != 0) {
        if (!_vo) return;
        // Looked up again by id, as the piece may have left the player's possession since the list
        // was filled.
        auto piece = VO::EquipmentVOs::FindByID(_vo->id);
        if (!piece) {
            Platform::Log::Warning("[AccessoryProperty] accessory " + std::to_string(_vo->id) + " is no longer owned");
            return;
        }
        // Plain numbers are copied into the request, so what is sent stays the same if the panel
        // changes while the question is open.
        const int position = _frameNum, unitId = _unitVO->id, pieceId = piece->id;
        auto send = [position, unitId, pieceId, done] { Proxy::UnitProxy().AccessoryEquip(position, unitId, pieceId, done); };
        // A piece that some unit already wears is sent only through AskReequip, which receives the
        // request to run.
        if (piece->unit_id != 0) {
            AskReequip(send);
            return;
        }
        send();
        return;
    }
    // Nothing is worn in this slot, so there is no request to make; the host still gets its
    // callback.
    if (_currentID == 0) {
        done();
        return;
    }
    // Names the piece worn now, not a selected one, since the remove entry carries no accessory.
    Proxy::UnitProxy().Unequip(_unitVO->id, _currentID, done);
}

std::shared_ptr<AccessoryPropertyController> AccessoryPropertyController::Build(const ObjectPtr& parent) {
    auto root = Box("AccessoryProperty", parent, {250, 40}, {500, 560});
    root->SetActive(false);  // wired before it wakes, so its set button is bound when it shows
    auto icon = Box("IconSelecting", root, {-180, 220}, {100, 100});
    Loadout::Picture("Icon", icon, {}, {100, 100})->object()->SetActive(false);
    auto name = Label("UniqueName", root, {40, 240}, {300, 40});
    auto term = Box("EquipmentTerm", root, {0, 150}, {460, 80});
    auto condition = Label("ConditionsName", term, {0, 20}, {460, 30});
    auto viewport = Box("Viewport", term, {0, -20}, {460, 40});
    // Eight icons, 50 apart, run from -175 to 175 and so sit centred in the viewport.
    float x = -175;
    for (const char* role : kRoleIcons) {
        Loadout::Picture(role, viewport, {x, 0}, {40, 40});
        x += 50;
    }
    auto expArea = Box("AccessoryExp", root, {0, 80}, {460, 50});
    auto level = Label("EquipmentLevel", expArea, {-150, 0}, {120, 30});
    auto exp = Label("EquipmentExp", expArea, {100, 0}, {160, 30});
    auto bar = Box("ExpBar", expArea, {0, -20}, {400, 10})->AddComponent<Platform::Image>();
    bar->type = Platform::Image::Type::Filled;
    bar->raycastTarget = false;
    auto status = Box("EquipmentStatus", root, {-120, -100}, {220, 300});
    StatRowsUnder(status, true);
    auto passive = Box("PassiveGO", root, {130, -100}, {220, 300});
    auto panel = root->AddComponent<AccessoryPropertyController>();
    panel->skillName = Label("SkillName", passive, {0, 120}, {200, 30});
    panel->skillicon = Loadout::Picture("SkillIcon", passive, {-80, 120}, {40, 40});
    // Builds one ratio row: a coloured image with the text as its child, so both move together.
    // The results go out through the two references, straight into the panel's fields.
    auto line = [&](const char* text, const char* brush, float y, std::shared_ptr<Platform::Text>& t,
                    std::shared_ptr<Platform::Graphic>& b) {
        auto brushObject = Box(brush, passive, {0, y}, {200, 30});
        auto image = brushObject->AddComponent<Platform::Image>();
        image->raycastTarget = false;
        b = image;
        t = Label(text, brushObject, {40, 0}, {100, 30});
    };
    line("SkillMpRatio", "MpBrush", 60, panel->skillMpRatio, panel->MpBrush);
    line("SkillCtRatio", "CTBrush", 20, panel->skillCtRatio, panel->CTBrush);
    line("SkillLpRatio", "LpBrush", -20, panel->skillLpRatio, panel->LpBrush);
    line("SkillDamageRatio", "DamageBrush", -60, panel->skillDamageRatio, panel->DamageBrush);
    panel->_icon = icon;
    panel->_name = name;
    panel->_equipmentTerm = term;
    panel->_conditionText = condition;
    panel->_accessoryExp = expArea;
    panel->_equipmentLevel = level;
    panel->_equipmentExp = exp;
    panel->_expBar = bar;
    panel->_equipmentStatus = status;
    panel->_passiveGO = passive;
    panel->_setButton = ExecuteButton("SetButton", root, {0, -290}, "装備する", &panel->_setText);
    // Waking the panel comes last: with _setButton still empty, OnEnable would return early and
    // the button would not react.
    root->SetActive(true);
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
