/*
 * Draws one cell of a unit list and reports taps on it. Initilize stores the unit, the sort order,
 * the modes and the callbacks, then shows the unit or an empty look; ReloadIcon redraws from the
 * same stored state without subscribing or moving the selection to another cell. For a unit the
 * order of drawing matters: the role check sets the button first, and the possession marks after
 * it may overrule that. Cells are cloned and reused, so face pictures are matched by a request
 * number and a tap works on copies of what it needs.
 */
#include "units/UnitIconController.h"

#include "core/sound/SESoundAssets.h"
#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "units/PartyInfomationController.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/UnitIconAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
// Parts that are missing or already destroyed are skipped, so a cell variant that lacks some of
// them can use the same code.
void Show(const std::shared_ptr<Platform::SceneObject>& o, bool on) {
    if (Platform::IsAlive(o)) o->SetActive(on);
}
// For components such as texts and images, which are switched through the object they sit on.
// Scene objects pick the plain overload above.
template <class C>
void Show(const std::shared_ptr<C>& c, bool on) {
    if (Platform::IsAlive(c) && c->object()) c->object()->SetActive(on);
}
// Tenths of a percent shown as whole percent, truncated toward zero.
std::string Percent(int tenths) { return std::to_string(tenths / 10) + "%"; }
}  // namespace

// Copies the handles to scene parts and the picture for empty cells. The bound unit, the callbacks
// and the tap subscriptions are not carried over, so a clone does nothing on a tap until Initilize
// has been called on it.
UnitIconController::UnitIconController(const UnitIconController& other)
    : Platform::Cloneable<UnitIconController, Platform::ListScrollerCell>(other),
      _chara_icon(other._chara_icon),
      _enhancement(other._enhancement),
      _bgEnhancement(other._bgEnhancement),
      _grade(other._grade),
      _gradeStar(other._gradeStar),
      _infoText(other._infoText),
      _role_icon(other._role_icon),
      _rarity(other._rarity),
      _bookMark_icon(other._bookMark_icon),
      _select_frame(other._select_frame),
      _party_main_text(other._party_main_text),
      _party_sub_text(other._party_sub_text),
      _party_sub_secound_text(other._party_sub_secound_text),
      _possession(other._possession),
      _possession_text(other._possession_text),
      _noticeIcon(other._noticeIcon),
      _grayOut(other._grayOut),
      _posCautionObject(other._posCautionObject),
      _clickBtn(other._clickBtn),
      _removeImage(other._removeImage) {}

void UnitIconController::OnCloned(const Platform::CloneMap& map) {
    // After the copy the handles still point at the template's parts; each is moved to the
    // matching part of the clone. A part added to the class needs a line here and one in the copy
    // constructor, or clones would draw into the template. The picture for empty cells is a
    // texture and not a part of the cell, so it stays shared.
    map.Remap(_chara_icon);
    map.Remap(_enhancement);
    map.Remap(_bgEnhancement);
    map.Remap(_grade);
    map.Remap(_gradeStar);
    map.Remap(_infoText);
    map.Remap(_role_icon);
    map.Remap(_rarity);
    map.Remap(_bookMark_icon);
    map.Remap(_select_frame);
    map.Remap(_party_main_text);
    map.Remap(_party_sub_text);
    map.Remap(_party_sub_secound_text);
    map.Remap(_possession);
    map.Remap(_possession_text);
    map.Remap(_noticeIcon);
    map.Remap(_grayOut);
    map.Remap(_posCautionObject);
    map.Remap(_clickBtn);
}

void UnitIconController::OnDisable() {
    // Ends the tap subscriptions. ReloadIcon does not renew them, so a cell that was switched off
    // needs Initilize to react to taps again.
    _clicks.clear();
    Show(_select_frame, false);
}

bool UnitIconController::InfoText(const VO::UnitVO& u, SortStatus sort, const std::vector<std::string>& enhanceNames,
                                  std::string& text) {
    // The switch has no default. A sort order not listed reaches the return at the end with text
    // unchanged, and the caller keeps what the label showed before.
    switch (sort) {
        case SortStatus::RARITY: {
            auto assets = UnitIconAssets::Instance();
            // Without the icon assets the label becomes empty and the sort order still counts as
            // handled.
            text = assets ? assets->GetRarityName(static_cast<int>(u.rarity())) : std::string();
            return true;
        }
        case SortStatus::LEVEL: text = "LV." + std::to_string(u.level); return true;
        case SortStatus::GRADE: text = std::to_string(u.grade); return true;
        case SortStatus::ENHANCEMENT: {
            auto master = u.enhancement_master();
            // Stands for no enhancement data and fails the range check below. With 5 names, grades
            // 0 to 4 give a name; -1 or 5 gives a warning and an empty label instead of reading
            // outside the list.
            const int g = master ? master->grade : -1;
            if (g >= 0 && g < static_cast<int>(enhanceNames.size())) {
                text = enhanceNames[static_cast<size_t>(g)];
            } else {
                Platform::Log::Warning("no enhancement grade name for unit " + std::to_string(u.id));
                text.clear();
            }
            return true;
        }
        case SortStatus::COST: text = "Co." + std::to_string(u.currentCost()); return true;
        case SortStatus::AWAKE_POINT: text = std::to_string(u.awake_point); return true;
        case SortStatus::POWER: text = std::to_string(u.power()); return true;
        case SortStatus::HIT_POINT: text = std::to_string(u.max_hp()); return true;
        case SortStatus::MAGIC_POINT: text = std::to_string(u.max_mp()); return true;
        case SortStatus::ATTACK: text = std::to_string(u.total_p_offense()); return true;
        case SortStatus::MAGIC_ATTACK: text = std::to_string(u.total_m_offense()); return true;
        case SortStatus::DEFENSE: text = std::to_string(u.total_p_defense()); return true;
        case SortStatus::MAGIC_DEFENSE: text = std::to_string(u.total_m_defense()); return true;
        case SortStatus::MIND: text = std::to_string(u.total_mind()); return true;
        case SortStatus::AGILITY: text = std::to_string(u.total_agility()); return true;
        // This ratio and those below are stored in tenths of a percent: 125 shows as 12% and 9 as
        // 0%.
        case SortStatus::CONSECUTIVE: text = Percent(u.total_double_ratio()); return true;
        case SortStatus::COUNTER_ATTACK: text = Percent(u.total_counter_ratio()); return true;
        case SortStatus::CRITICAL: text = Percent(u.total_critical_ratio()); return true;
        case SortStatus::CUT_PHYSICS: text = Percent(u.total_resistance_blow()); return true;
        case SortStatus::CUT_FIRE: text = Percent(u.total_resistance_fire()); return true;
        case SortStatus::CUT_WATER: text = Percent(u.total_resistance_water()); return true;
        case SortStatus::CUT_WIND: text = Percent(u.total_resistance_wind()); return true;
        case SortStatus::CUT_HOLY: text = Percent(u.total_resistance_holy()); return true;
        case SortStatus::CUT_DARK: text = Percent(u.total_resistance_dark()); return true;
    }
    return false;
}

void UnitIconController::Initilize(const std::shared_ptr<VO::UnitVO>& unitVO, int index,
                                   std::function<void(int)> callback, SortStatus sort, bool partyOrganizeFlg,
                                   bool possessionFlg, Position position, std::function<void(int)> idCallback,
                                   int rememberedId) {
    // All fields are stored before anything is drawn, because the drawing steps read the sort
    // order, the modes, the position and the remembered id from them.
    _unitVO = unitVO;
    UnitIconIndex = index;
    _callback = std::move(callback);
    _sortStatus = sort;
    _partyOrganizeFlg = partyOrganizeFlg;
    _possessionFlg = possessionFlg;
    _position = position;
    iconNumCallback = std::move(idCallback);
    iconIndexNum = rememberedId;
    // Cleared up front because SetButtonActive can switch the gray cover on but not off; otherwise
    // a reused cell would keep the cover of its previous unit.
    Show(_grayOut, false);
    if (_unitVO)
        ShowUnit(true);
    else
        ShowEmpty();
    if (Platform::IsAlive(_clickBtn)) {
        // Weak because the cell itself stores the subscription; a strong pointer in the handler
        // would keep the cell alive through its own member.
        std::weak_ptr<UnitIconController> self = std::static_pointer_cast<UnitIconController>(shared_from_this());
        _clicks.push_back(_clickBtn->onClick.Subscribe([self] {
            if (auto cell = self.lock(); cell && !cell->destroyed()) cell->OnClicked();
        }));
    }
}

// For a unit whose values have changed while the cell stays in place. With a unit bound, the
// selection frame is left as it is.
void UnitIconController::ReloadIcon() {
    Show(_grayOut, false);
    if (_unitVO)
        ShowUnit(false);
    else
        ShowEmpty();
}

void UnitIconController::ShowUnit(bool andSelection) {
    const auto& unit = *_unitVO;
    // Brings a reused cell back to a known state, whatever its last unit had switched on. The
    // marks hidden here are decided again by the steps further down.
    if (andSelection) {
        Show(_bookMark_icon, true);
        Show(_select_frame, true);
        Show(_enhancement, true);
        Show(_gradeStar, true);
        Show(_infoText, true);
        Show(_role_icon, true);
        Show(_rarity, true);
        Show(_party_main_text, false);
        Show(_party_sub_text, false);
        Show(_party_sub_secound_text, false);
        Show(_possession, false);
        Show(_possession_text, false);
        Show(_noticeIcon, false);
    }
    if (Platform::IsAlive(_grade)) _grade->text = std::to_string(unit.grade);
    if (Platform::IsAlive(_infoText)) {
        // Starts from the current label, since InfoText leaves its argument alone for a sort order
        // it does not handle.
        std::string text = _infoText->text;
        if (InfoText(unit, _sortStatus, _enhanceName, text)) _infoText->text = text;
    }
    auto assets = UnitIconAssets::Instance();
    if (assets) {
        auto master = unit.enhancement_master();
        // -1 goes to the picture lookups when the unit has no enhancement data.
        const int g = master ? master->grade : -1;
        if (Platform::IsAlive(_enhancement)) _enhancement->texture = assets->GetEnhanceImage(g);
        if (Platform::IsAlive(_bgEnhancement)) _bgEnhancement->texture = assets->GetEnhanceImageBG(g);
        if (Platform::IsAlive(_role_icon)) _role_icon->texture = assets->GetRoleImage(static_cast<int>(unit.role()));
        if (Platform::IsAlive(_rarity)) _rarity->texture = assets->GetRarityBrushImage(static_cast<int>(unit.rarity()));
    }
    SetFace(unit);
    // Frames the cell if its unit is the remembered one, so the selection survives a rebuild of
    // the list. For a different unit just this cell's frame is cleared.
    if (andSelection) SetFrame(iconIndexNum == unit.id);
    // The bookmark is switched through its parent, while the icon itself stays on; hiding the
    // parent takes the icon with it.
    if (Platform::IsAlive(_bookMark_icon))
        if (auto parent = _bookMark_icon->parent()) parent->SetActive(unit.bookmark_flg);
    // Has to run before SetPossessionMarks, which in possession mode may reverse the result for a
    // unit that can be chosen.
    SetIconActive();
    SetPossessionMarks(unit);
    SetPartyMarks(unit);
    Show(_noticeIcon, unit.CanEnhance() || unit.CanGradeUp());
}

void UnitIconController::ShowEmpty() {
    // The parts listed here are scene objects. The four below are components of other types, so
    // they cannot share the list and go through the template overload.
    for (auto& o : {_bookMark_icon, _select_frame, _gradeStar, _party_main_text, _party_sub_text,
                    _party_sub_secound_text, _possession, _possession_text, _noticeIcon})
        Show(o, false);
    Show(_enhancement, false);
    Show(_infoText, false);
    Show(_role_icon, false);
    Show(_rarity, false);
    // Makes a face still loading for the previous unit out of date; it would otherwise replace the
    // picture for an empty cell.
    ++_faceRequest;
    if (Platform::IsAlive(_chara_icon)) {
        if (auto face = _chara_icon->GetComponent<Platform::RawImage>()) face->texture = _removeImage;
        _chara_icon->SetActive(true);
    }
    SetIconActive();
}

void UnitIconController::SetFace(const VO::UnitVO& unit) {
    if (!Platform::IsAlive(_chara_icon)) return;
    // Hidden until the new face arrives, so the previous unit's face is not shown next to the new
    // unit's values.
    _chara_icon->SetActive(false);
    // A recycled cell may be rebound before an earlier face arrives; only the last one shows.
    const int request = ++_faceRequest;
    std::weak_ptr<UnitIconController> self = std::static_pointer_cast<UnitIconController>(shared_from_this());
    IconTextures::Load(IconLoaders::Application(), unit.FaceIconAssetAddress(), false,
                       [self, request](std::shared_ptr<const Platform::Texture> texture) {
                           auto cell = self.lock();
                           // If the cell asked for face 7 and was then rebound and asked for face
                           // 8, the result of 7 finds 8 in the counter and is dropped, even if it
                           // comes last.
                           if (!cell || cell->destroyed() || cell->_faceRequest != request) return;
                           auto target = cell->_chara_icon;
                           if (!Platform::IsAlive(target)) return;
                           if (auto image = target->GetComponent<Platform::RawImage>()) image->texture = std::move(texture);
                           target->SetActive(true);
                       });
}

void UnitIconController::SetFrame(bool flag) {
    if (flag) {
        // Just one cell of the list may be framed, so the frames of the siblings are cleared
        // first. Taking a frame away touches no other cell.
        if (auto self = object())
            if (auto parent = self->parent())
                for (auto& sibling : parent->children()) {
                    // Goes by the object's name: cells made by cloning carry this word, and
                    // anything else under the parent, such as a template, is skipped.
                    if (sibling->name().find("Clone") == std::string::npos) continue;
                    if (auto cell = sibling->GetComponent<UnitIconController>()) {
                        Show(cell->_select_frame, false);
                        cell->_selectFlg = false;
                    }
                }
    }
    // Has to follow the loop, because the loop visits this cell as well and clears its flag and
    // frame.
    _selectFlg = flag;
    Show(_select_frame, flag);
}

void UnitIconController::SetIconActive() {
    // Roles matter while a party is being put together for a certain position. In the other cases,
    // and for an empty cell, the button counts as active.
    if (_partyOrganizeFlg && _position != Position::ALL && _unitVO) {
        bool suits = true;
        switch (_position) {
            case Position::FRONT: suits = _unitVO->isFrontRole(); break;
            case Position::MIDDLE: suits = _unitVO->isMiddleRole(); break;
            case Position::BACK: suits = _unitVO->isBackRole(); break;
            // Already ruled out by the condition above; listed so that the switch names each
            // position.
            case Position::ALL: break;
        }
        SetButtonActive(suits);
        return;
    }
    SetButtonActive(true);
}

void UnitIconController::SetButtonActive(bool flag) {
    // The state is written to the unit and not to the cell, so other holders of the same unit
    // object see it too.
    if (_unitVO) _unitVO->activate_button = flag;
    // Switches the cover on and leaves it alone otherwise. Whoever needs it gone has to hide it
    // first, as Initilize and ReloadIcon do.
    if (!flag) Show(_grayOut, true);
}

void UnitIconController::SetPossessionMarks(const VO::UnitVO& unit) {
    bool usedAsPossession = false;
    bool possessesExisting = false;
    // One pass answers both directions. If unit 7 has possession id 12, then drawing 12 finds it
    // used by 7, and drawing 7 finds that it possesses 12, provided 12 is in the list. An id of 0
    // means none.
    for (const auto& other : VO::UnitVOs::List()) {
        if (!other) continue;
        if (other->possession_unit_id == unit.id) usedAsPossession = true;
        if (unit.possession_unit_id != 0 && other->id == unit.possession_unit_id) possessesExisting = true;
    }
    Show(_possession_text, usedAsPossession);
    // In both modes a unit that serves as another's possession cannot be chosen. Elsewhere it just
    // gets the text mark.
    if (usedAsPossession && (_partyOrganizeFlg || _possessionFlg)) {
        Show(_grayOut, true);
        SetButtonActive(false);
    }
    Show(_possession, possessesExisting);
    Show(_posCautionObject, false);
    // The rest decides who can be chosen as a possession; in other modes the result of the role
    // check stands.
    if (!_possessionFlg) return;
    // Ruled out are units already used as a possession, units that have one themselves, and party
    // members.
    if (usedAsPossession || unit.possession_unit_id == unit.id || unit.possession_unit_id != 0 || unit.isParty()) {
        Show(_grayOut, true);
        SetButtonActive(false);
    } else if (!unit.CanProssession()) {
        // Cautioned but not covered: the button keeps the state SetIconActive gave it.
        Show(_posCautionObject, true);
    } else {
        // A unit that can be chosen is uncovered and activated here, whatever the role check
        // decided before.
        Show(_grayOut, false);
        SetButtonActive(true);
    }
}

void UnitIconController::SetPartyMarks(const VO::UnitVO& unit) {
    // While a party is being put together the slot comes from the party screen, otherwise from the
    // unit's own record.
    const int slot = _partyOrganizeFlg ? Party::PartyInfomationController::SlotOf(unit) : unit.party_unit_index();
    Show(_party_main_text, false);
    Show(_party_sub_text, false);
    Show(_party_sub_secound_text, false);
    // Slots run in groups of four: 0 to 3 main, 4 to 7 sub, 8 and above second sub. Slot 5 shows
    // the sub text; a negative slot shows none of the three.
    if (slot >= 0 && slot <= 3)
        Show(_party_main_text, true);
    else if (slot >= 4 && slot <= 7)
        Show(_party_sub_text, true);
    else if (slot >= 8)
        Show(_party_sub_secound_text, true);
}

void UnitIconController::OnClicked() {
    // The frame moves before the callbacks, while the cell is certain to be still in place under
    // its parent.
    SetFrame(true);
    std::weak_ptr<UnitIconController> self = std::static_pointer_cast<UnitIconController>(shared_from_this());
    // Copies: the index callback may rebind or destroy this cell.
    const auto unit = _unitVO;
    const int index = UnitIconIndex;
    const auto indexCallback = _callback;
    const auto idCallback = iconNumCallback;
    // The index callback comes before the id callback. It also runs for an empty cell, so the
    // receiver has to expect an index without a unit.
    if (indexCallback) indexCallback(index);
    if (auto se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
    // An empty cell has no id to report, so it ends after the index callback and the sound.
    if (!unit) return;
    // The callback may have destroyed the cell, so it is looked up again before a field is
    // written. The id callback below uses local copies and runs either way.
    if (auto cell = self.lock(); cell && !cell->destroyed()) cell->_frameIndex = unit->id;
    if (idCallback) idCallback(unit->id);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
