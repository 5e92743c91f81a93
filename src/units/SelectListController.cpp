/*
 * Runs one picker for equipment, active abilities and passive abilities: choosing an entry fills
 * the detail panel, and the execute button sends the choice through UnitProxy. An Initilize
 * overload stores its list and context, then Open has the entries made through GetItem and binds
 * the execute handler for that kind. Taps change the panel and _selectFrameNum, where 0 stands for
 * the remove tile and k + 1 for entry k. Two counters sort out late answers: _opening for requests
 * and _choice for pictures. Build sets up the objects that the other methods look up by name.
 */
#include "units/SelectListController.h"

#include <algorithm>
#include <exception>

#include "core/sound/SESoundAssets.h"
#include "model/player/EquipmentVOs.h"
#include "net/proxies/UnitProxy.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "units/LoadoutParts.h"
#include "windows/icons/EquipmentIcons.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

namespace {

// The index is the role number minus one, so the order must follow the role numbers. Build creates
// the pictures under these same names and ShowConditions finds them again by name.
const char* const kRoleIcons[] = {"IconRoleSword", "IconRoleFist", "IconRoleTwinSword", "IconRoleSpear",
                                  "IconRoleAx",    "IconRoleBow",  "IconRoleFan",       "IconRoleRing"};

void Warn(const std::string& text) { Platform::Log::Warning("[SelectList] " + text); }

// Without a sound asset instance the effect is skipped and the click still does its work; the two
// helpers below behave alike.
void EquipOnSound() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEEquipOn();
}
void EquipOffSound() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEEquipOff();
}
void DecideSound() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

// A direct child by name (the detail panel has two "Description"s).
ObjectPtr Child(const ObjectPtr& root, const std::string& name) {
    // A null root gives null, so a missing panel is passed on as a missing part instead of being
    // dereferenced.
    if (!root) return nullptr;
    for (const auto& c : root->children())
        if (c && c->name() == name) return c;
    return nullptr;
}

// The conditions area: role icons of the piece, or "装備条件：無し".
void ShowConditions(const ObjectPtr& property, const std::shared_ptr<VO::EquipmentMasterVO>& master) {
    auto conditions = Find(property, "ConditionsName");
    Show(conditions, true);
    auto viewport = Find(conditions, "Viewport");
    // The icons keep their state from the piece shown before, so all eight are hidden before this
    // piece's own are turned on.
    for (const char* icon : kRoleIcons) Show(Find(viewport, icon), false);
    auto text = conditions ? conditions->GetComponent<Platform::Text>() : nullptr;
    const auto& roles = master ? master->required_roles : nullptr;
    if (roles && !roles->empty()) {
        if (text) text->text = "装備条件";
        Show(viewport, true);
        // Role 3 turns on kRoleIcons[2], IconRoleTwinSword. Numbers outside 1 to 8 are skipped,
        // which keeps the index inside the array.
        for (int role : *roles)
            if (role >= 1 && role <= 8) Show(Find(viewport, kRoleIcons[role - 1]), true);
    } else {
        if (text) text->text = "装備条件：無し";
        Show(viewport, false);
    }
}

}  // namespace

// The listener holds a weak pointer, so a button does not keep the controller alive. destroyed()
// is checked as well, because a destroyed component can still be held by another shared pointer.
// The controller must already be owned by a shared_ptr when this is called.
std::function<void()> SelectListController::Bound(void (SelectListController::*handler)()) {
    std::weak_ptr<SelectListController> weak = std::static_pointer_cast<SelectListController>(shared_from_this());
    return [weak, handler] {
        if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)();
    };
}

// The host's callback once the last reply is in, unless the picker was opened again since.
std::function<void()> SelectListController::Finish() {
    std::weak_ptr<SelectListController> weak = std::static_pointer_cast<SelectListController>(shared_from_this());
    // Number and callback are copied when the request is made. If a request leaves during opening
    // 4 and the picker is opened again as 5 before the reply, the numbers differ and the old
    // callback is not run.
    const int opening = _opening;
    auto callback = _callback;
    return [weak, opening, callback] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_opening != opening) return;
        if (callback) callback();
    };
}

// The common end of the Initilize overloads. They must store list, unit and role before calling
// it, because GetItem reads them when the scroll content asks for entries.
void SelectListController::Open(int kind, const ObjectPtr& iconTemplate, int count, bool executable) {
    ++_opening;
    _selectKind = kind;
    _iconObject = iconTemplate;
    listCount = count;
    // GetItem makes a new clone on each request, so those of the previous opening have to go
    // before the list is filled again.
    if (_scrollContent) DestroyClones(_scrollContent->object());
    if (Platform::IsAlive(_scrollContent)) {
        if (!_provider)
            _provider = std::make_shared<WeakProvider<SelectListController>>(
                std::static_pointer_cast<SelectListController>(shared_from_this()));
        _scrollContent->Initialize(_provider, listCount);
        for (const auto& child : _scrollContent->object()->children())
            if (auto icon = child ? child->GetComponent<Shared::EquipIconController>() : nullptr)
                icon->DisableSelectFrame();
    }
    ClearProperty();
    // The remove tile is the starting choice, so pressing execute without tapping an entry means
    // taking off what is worn.
    _selectFrameNum = 0;
    // An opening for viewing only: entries can still be tapped for their details, but nothing can
    // be removed or executed.
    if (!executable) {
        Show(_enEquipIcon, false);
        if (_exeButton) Show(_exeButton->object(), false);
        return;
    }
    Show(_enEquipIcon, true);
    Show(Find(_enEquipIcon, "SelectingFrame"), true);
    if (auto base = FindPart<Platform::Button>(_enEquipIcon, "SelectingBase")) {
        // The tile outlives an opening, so without this a tap would run the handler once for each
        // time the picker was opened.
        base->onClick.RemoveAllListeners();
        base->onClick.AddListener(Bound(&SelectListController::OnClickIconEnEquip));
    }
    if (_exeButton) Show(_exeButton->object(), true);
    BindExecute(kind == kEquipment ? &SelectListController::OnClickExecuteEquip
                : kind == kActive  ? &SelectListController::OnClickExecuteSkill
                                   : &SelectListController::OnClickExecutePassive);
}

// One button serves the three kinds, so the handler is replaced, not added; otherwise an equipment
// handler left from an earlier opening would also run in an ability picker.
void SelectListController::BindExecute(void (SelectListController::*handler)()) {
    if (!Platform::IsAlive(_exeButton)) return;
    _exeButton->onClick.RemoveAllListeners();
    _exeButton->onClick.AddListener(Bound(handler));
}

// Once disabled, the button has no handler until the next Open binds one; enabling the object
// again is not enough.
void SelectListController::OnDisable() {
    if (Platform::IsAlive(_exeButton)) _exeButton->onClick.RemoveAllListeners();
}

void SelectListController::Initilize(std::vector<std::shared_ptr<VO::EquipmentVO>> list,
                                     const std::shared_ptr<VO::UnitVO>& unit, std::function<void()> callback,
                                     int frameNum, VO::Role role, int currentID) {
    _equipList = std::move(list);
    // Nulls are dropped because GetItem and the tap handlers dereference entries unchecked. It
    // must happen before the size is taken: five entries with one null give a count of 4.
    _equipList.erase(std::remove(_equipList.begin(), _equipList.end(), nullptr), _equipList.end());
    _unitVO = unit;
    _callback = std::move(callback);
    _frameNum = frameNum;
    _role = role;
    _currentID = currentID;
    // Frame 0 uses the weapon template, frame 1 the armor one and other frames the accessory one.
    Open(kEquipment, frameNum == 1 ? _armorIcon : frameNum == 0 ? _weaponIcon : _accessaryIcon,
         static_cast<int>(_equipList.size()), true);
}

void SelectListController::Initilize(std::vector<std::shared_ptr<VO::ActiveAbilityVO>> list,
                                     std::shared_ptr<VO::ActiveAbilityVO> current,
                                     const std::shared_ptr<VO::UnitVO>& unit, int frameNum,
                                     std::function<void()> callback, bool limitBreak) {
    _activeAbilityList = std::move(list);
    _activeAbilityList.erase(std::remove(_activeAbilityList.begin(), _activeAbilityList.end(), nullptr),
                             _activeAbilityList.end());
    _currentAbility = std::move(current);
    _unitVO = unit;
    _frameNum = frameNum;
    _callback = std::move(callback);
    // limitBreak is inverted into executable, so such an opening hides the remove tile and the
    // execute button. Abilities have no template of their own and borrow the weapon one.
    Open(kActive, _weaponIcon, static_cast<int>(_activeAbilityList.size()), !limitBreak);
}

void SelectListController::Initilize(std::vector<std::shared_ptr<VO::PassiveAbilityVO>> list,
                                     std::shared_ptr<VO::PassiveAbilityVO> current,
                                     const std::shared_ptr<VO::UnitVO>& unit, int frameNum,
                                     std::function<void()> callback) {
    _passiveAbilityList = std::move(list);
    _passiveAbilityList.erase(std::remove(_passiveAbilityList.begin(), _passiveAbilityList.end(), nullptr),
                              _passiveAbilityList.end());
    _currentPassive = std::move(current);
    _unitVO = unit;
    _frameNum = frameNum;
    _callback = std::move(callback);
    Open(kPassive, _weaponIcon, static_cast<int>(_passiveAbilityList.size()), true);
}

// Entries of one opening share a template, so its height holds for any index; it is 0 while no
// template is set.
float SelectListController::GetItemScale(int) {
    auto rect = _iconObject ? _iconObject->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.y : 0.0f;
}

// The offered recyclable is ignored and a fresh clone returned. An index outside the current
// listCount gives null.
std::shared_ptr<Platform::RectTransform> SelectListController::GetItem(int index,
                                                                       std::shared_ptr<Platform::RectTransform>) {
    if (!Platform::IsAlive(_iconObject) || index < 0 || index >= listCount) return nullptr;
    auto entry = Platform::Instantiate(_iconObject, _scrollContent ? _scrollContent->object() : nullptr);
    auto icon = entry->GetComponent<Shared::EquipIconController>();
    void (SelectListController::*tap)(int) = &SelectListController::OnClickIconEquip;
    try {
        if (_selectKind == kEquipment) {
            const auto& piece = *_equipList[static_cast<size_t>(index)];
            auto master = piece.master();
            // With a required level of 30, a unit at 29 gives false and one at 30 gives true. A
            // piece without a master, or a picker without a unit, counts as meeting the level.
            const bool levelOk = !master || !_unitVO || _unitVO->level >= master->required_unit_level;
            if (icon) icon->Initilize(piece, _role, levelOk);
        } else if (_selectKind == kActive) {
            if (icon) icon->Initilize(*_activeAbilityList[static_cast<size_t>(index)]);
            tap = &SelectListController::OnClickIconSkill;
        } else {
            if (icon) icon->Initilize(*_passiveAbilityList[static_cast<size_t>(index)]);
            tap = &SelectListController::OnClickIconPassive;
        }
    } catch (const std::exception& e) {
        Warn(std::string("an entry without its master row: ") + e.what());
    }
    if (auto base = FindPart<Platform::Button>(entry, "SelectingBase")) {
        std::weak_ptr<SelectListController> weak = std::static_pointer_cast<SelectListController>(shared_from_this());
        base->onClick.RemoveAllListeners();
        // The index is captured by value and checked again by the handler, since the list may have
        // changed by the time of the tap.
        base->onClick.AddListener([weak, tap, index] {
            if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*tap)(index);
        });
    }
    return entry->GetComponent<Platform::RectTransform>();
}

// --- choosing --------------------------------------------------------------------------

void SelectListController::OnClickIconEquip(int k) {
    if (k < 0 || k >= static_cast<int>(_equipList.size())) return;
    // Stored one higher because 0 is taken by the remove tile: tapping entry 0 stores 1.
    _selectFrameNum = k + 1;
    SetProperty(*_equipList[static_cast<size_t>(k)]);
    SetSelectFrame();
    DecideSound();
}

void SelectListController::OnClickIconSkill(int k) {
    if (k < 0 || k >= static_cast<int>(_activeAbilityList.size())) return;
    _selectFrameNum = k + 1;
    const auto& a = *_activeAbilityList[static_cast<size_t>(k)];
    std::string address;
    // If the address cannot be read it stays empty; Picture then leaves the icon hidden while the
    // rest of the panel is still filled.
    try {
        address = a.IconAssetAddress();
    } catch (const std::exception&) {
    }
    SetAbilityProperty(a, address);
    SetSelectFrame();
    DecideSound();
}

void SelectListController::OnClickIconPassive(int k) {
    if (k < 0 || k >= static_cast<int>(_passiveAbilityList.size())) return;
    _selectFrameNum = k + 1;
    const auto& p = *_passiveAbilityList[static_cast<size_t>(k)];
    std::string address;
    try {
        address = p.IconAssetAddress();
    } catch (const std::exception&) {
    }
    SetAbilityProperty(p, address);
    SetSelectFrame();
    DecideSound();
}

void SelectListController::OnClickIconEnEquip() {
    _selectFrameNum = 0;
    SetSelectFrame();
    ClearProperty();
    DecideSound();
}

// Matches _selectFrameNum against positions among the content's children. The remove tile, added
// by Build ahead of the entries, takes position 0, so entry 2, stored as 3, is looked for at
// position 3.
void SelectListController::SetSelectFrame() {
    Show(Find(_enEquipIcon, "SelectingFrame"), false);
    bool found = false;
    if (Platform::IsAlive(_scrollContent)) {
        int position = 0;
        for (const auto& child : _scrollContent->object()->children()) {
            auto icon = child ? child->GetComponent<Shared::EquipIconController>() : nullptr;
            // The remove tile is a child too; the name test leaves only instantiated entries as
            // candidates for the frame.
            const bool entry = child && child->name().find("Clone") != std::string::npos;
            if (icon) icon->DisableSelectFrame();
            if (entry && icon && position == _selectFrameNum) {
                icon->EnableSelectFrame();
                found = true;
            }
            ++position;
        }
    }
    // Reached for choice 0, and also when no clone stands at the chosen position, so the frame
    // then returns to the remove tile.
    if (!found) Show(Find(_enEquipIcon, "SelectingFrame"), true);
}

// --- the detail panel ---------------------------------------------------------------------

void SelectListController::Picture(const std::string& address) {
    auto holder = Find(_property, "IconSelecting");
    auto icon = FindPart<Platform::RawImage>(holder, "Icon");
    if (!icon) return;
    // Hidden until the new texture arrives, so the picture of the previous choice does not stand
    // beside the new name.
    icon->object()->SetActive(false);
    // Numbers this request. If picture 7 is still loading when entry 8 is tapped, the answer for 7
    // finds _choice at 8 and is discarded, whichever arrives first.
    const int choice = ++_choice;
    if (address.empty()) return;
    std::weak_ptr<SelectListController> weak = std::static_pointer_cast<SelectListController>(shared_from_this());
    std::weak_ptr<Platform::RawImage> target = icon;
    Shared::IconTextures::Direct(address, [weak, target, choice](std::shared_ptr<const Platform::Texture> t) {
        auto self = weak.lock();
        auto image = target.lock();
        // A picture of an earlier choice is dropped.
        if (!self || self->destroyed() || self->_choice != choice || !image || image->destroyed() || !t) return;
        image->texture = t;
        image->object()->SetActive(true);
    });
}

void SelectListController::ClearProperty() {
    // Makes a picture still loading outdated, so it cannot appear on the emptied panel.
    ++_choice;
    Show(Child(_property, "Description"), false);
    Show(Find(Find(_property, "IconSelecting"), "Icon"), false);
    Show(Find(_property, "ConditionsLevelName"), false);
    Show(Find(_property, "StatusViewport"), false);
    Show(Find(_property, "ConditionsName"), false);
    if (auto name = FindPart<Platform::Text>(_property, "UniqueName")) {
        name->text = "無し";
        name->color = kWhite;
    }
    // Taking something off has no role or level condition, so the button gets the same look as for
    // a wearable piece.
    SetExecuteLook(_exeButton, _exeText, true);
}

void SelectListController::SetProperty(const VO::EquipmentVO& piece) {
    Show(Child(_property, "Description"), false);
    auto master = piece.master();
    bool wearable = true;
    if (master) {
        const auto& roles = master->required_roles;
        // A missing or empty role list admits every role. Otherwise both tests must pass: a piece
        // for roles 1 and 4 at level 20 is refused to a role 4 unit at level 19. The result
        // colours the name and sets the button's look.
        const bool roleOk = !roles || roles->empty() ||
                            std::find(roles->begin(), roles->end(), static_cast<int>(_role)) != roles->end();
        const bool levelOk = !_unitVO || _unitVO->level >= master->required_unit_level;
        wearable = roleOk && levelOk;
    }
    if (auto name = FindPart<Platform::Text>(_property, "UniqueName")) {
        name->text = master ? NameOf(piece) : std::string();
        name->color = wearable ? kWhite : kRed;
    }
    auto status = Find(_property, "StatusViewport");
    Show(status, true);
    Picture(master ? master->EquipmentIconAssetAddress() : std::string());
    ShowConditions(_property, master);
    auto level = Find(_property, "ConditionsLevelName");
    const int required = master ? master->required_unit_level : 0;
    // A requirement of 0, which is also used when there is no master, hides the level row.
    Show(level, required > 0);
    if (auto num = FindPart<Platform::Text>(level, "Num")) num->text = std::to_string(required);
    // Stat rows and ability text share the status area, so each kind of detail must show its own
    // part and hide the other's; SetAbilityProperty does the reverse.
    Show(Find(status, "Content"), true);
    Show(Find(status, "Description"), false);
    FillPickerRows(status, piece);
    SetExecuteLook(_exeButton, _exeText, wearable);
}

// Serves active and passive abilities, which both offer name() and description(). Abilities are
// shown without role or level conditions, so the button always gets the wearable look here.
template <class Ability>
void SelectListController::SetAbilityProperty(const Ability& ability, const std::string& iconAddress) {
    Show(Child(_property, "Description"), false);
    auto status = Find(_property, "StatusViewport");
    Show(status, true);
    Picture(iconAddress);
    std::string name, description;
    // If description() throws after name() succeeded, the name is still shown; whatever could not
    // be read stays empty.
    try {
        name = ability.name();
        description = ability.description();
    } catch (const std::exception& e) {
        Warn(std::string("an ability without its master row: ") + e.what());
    }
    if (auto unique = FindPart<Platform::Text>(_property, "UniqueName")) {
        unique->text = name;
        unique->color = kWhite;
    }
    auto conditions = Find(_property, "ConditionsName");
    Show(conditions, false);
    if (auto text = conditions ? conditions->GetComponent<Platform::Text>() : nullptr) text->text = "装備条件：無し";
    Show(Find(conditions, "Viewport"), false);
    Show(Find(_property, "ConditionsLevelName"), false);
    SetExecuteLook(_exeButton, _exeText, true);
    Show(Find(status, "Content"), false);
    auto inner = Find(status, "Description");
    Show(inner, true);
    if (auto text = inner ? inner->GetComponent<Platform::Text>() : nullptr) text->text = description;
}

// --- executing ---------------------------------------------------------------------------

void SelectListController::OnClickExecuteEquip() {
    if (!_unitVO) return;
    Proxy::UnitProxy proxy;
    // Removing with nothing worn needs no request, so the host's callback runs at once, through
    // the same opening check as a reply.
    if (_selectFrameNum == 0) {
        EquipOffSound();
        if (_currentID == 0) {
            Finish()();
            return;
        }
        proxy.Unequip(_unitVO->id, _currentID, Finish());
        return;
    }
    const size_t k = static_cast<size_t>(_selectFrameNum - 1);
    if (k >= _equipList.size()) return;
    EquipOnSound();
    // Looked up again by id, because the stored list dates from the opening and the piece may have
    // gone or changed holder since.
    auto piece = VO::EquipmentVOs::FindByID(_equipList[k]->id);
    if (!piece) {
        Warn("the chosen piece " + std::to_string(_equipList[k]->id) + " is no longer owned");
        return;
    }
    // Plain copies, so that send does not depend on the controller's fields, which may have
    // changed by the time a question is answered.
    const int position = _frameNum, unitId = _unitVO->id, pieceId = piece->id;
    auto done = Finish();
    auto send = [position, unitId, pieceId, done] { Proxy::UnitProxy().Equip(position, unitId, pieceId, done); };
    // A unit_id of 0 means no unit holds the piece and it is sent directly; otherwise the request
    // is handed to AskReequip.
    if (piece->unit_id != 0) {
        AskReequip(send);
        return;
    }
    send();
}

template <class Ability>
void SelectListController::RunSkillChain(const std::vector<std::shared_ptr<Ability>>& candidates,
                                         const std::shared_ptr<Ability>& current, bool passive) {
    if (!_unitVO) return;
    // Frames count from 0 but ability slots from 1, so frame 0 is slot 1.
    const int n = _frameNum + 1;
    auto done = Finish();
    auto unit = _unitVO;
    // The unit is captured by shared pointer, which keeps it alive between the steps of the chain.
    // The ability type picks the proxy call at compile time.
    auto unset = [unit, passive](std::shared_ptr<Ability> a, std::function<void()> then) {
        if constexpr (std::is_same_v<Ability, VO::PassiveAbilityVO>)
            Proxy::UnitProxy().UnsetPassiveAbility(*unit, a, std::move(then));
        else
            Proxy::UnitProxy().UnsetActiveAbility(*unit, a, std::move(then));
        (void)passive;
    };
    auto set = [unit](std::shared_ptr<Ability> a, int slot, std::function<void()> then) {
        if constexpr (std::is_same_v<Ability, VO::PassiveAbilityVO>)
            Proxy::UnitProxy().SetPassiveAbility(*unit, a, slot, std::move(then));
        else
            Proxy::UnitProxy().SetActiveAbility(*unit, a, slot, std::move(then));
    };
    if (_selectFrameNum == 0) {
        if (!current) {
            done();
            return;
        }
        EquipOffSound();
        unset(current, done);
        return;
    }
    const size_t k = static_cast<size_t>(_selectFrameNum - 1);
    if (k >= candidates.size()) return;
    // A copy of the pointer, since the member list behind candidates may be replaced while replies
    // are pending.
    const auto s = candidates[k];
    // Choosing what the slot already holds sends nothing and just reports back to the host.
    if (current && s->id == current->id) {
        done();
        return;
    }
    EquipOnSound();
    std::shared_ptr<Ability> x, y;
    // x is the ability occupying the target slot. It is searched among the candidates, so they
    // must include the one already set there for it to be unset first.
    for (const auto& c : candidates)
        if (c && c->is_set && c->slot_num == n) {
            x = c;
            break;
        }
    // y is the chosen ability itself if it is already set in some slot; it has to leave that slot
    // before it can be set here.
    for (const auto& c : candidates)
        if (c && c->id == s->id && c->is_set) {
            y = c;
            break;
        }
    if (x == y) x = nullptr;  // already in the slot: handled above, but never unset twice
    // Each step runs when the reply to the one before has arrived and the picker still
    // serves this opening; a failed request ends the chain where it is.
    std::weak_ptr<SelectListController> weak = std::static_pointer_cast<SelectListController>(shared_from_this());
    const int opening = _opening;
    auto wanted = [weak, opening] {
        auto self = weak.lock();
        return self && !self->destroyed() && self->_opening == opening;
    };
    // The chain is built from its end, as each step needs the next as its continuation. With A in
    // slot 2 and B in slot 1, choosing B for slot 2 unsets B, then unsets A, then sets B in slot
    // 2.
    std::function<void()> last = [set, s, n, done, wanted] {
        if (wanted()) set(s, n, done);
    };
    std::function<void()> second = last;
    if (x)
        second = [unset, x, last, wanted] {
            if (wanted()) unset(x, last);
        };
    // The first request goes out at once; without y the chain starts at unsetting x, or directly
    // at setting s when the slot is free.
    if (y) {
        unset(y, second);
        return;
    }
    second();
}

void SelectListController::OnClickExecuteSkill() { RunSkillChain(_activeAbilityList, _currentAbility, false); }

void SelectListController::OnClickExecutePassive() { RunSkillChain(_passiveAbilityList, _currentPassive, true); }

std::vector<std::string> SelectListController::CandidateNames() const {
    std::vector<std::string> names;
    // A name that cannot be read becomes "?", but the id is kept so the entry can still be
    // identified, as in "? (id 12)".
    auto name = [](const auto& vo) {
        try {
            return vo->name() + " (id " + std::to_string(vo->id) + ")";
        } catch (const std::exception&) {
            return std::string("? (id ") + std::to_string(vo->id) + ")";
        }
    };
    // An Initilize call replaces the list of its own kind and leaves the others filled from
    // earlier openings, so the kind decides which one is current.
    if (_selectKind == kEquipment)
        for (const auto& e : _equipList) names.push_back(name(e));
    else if (_selectKind == kActive)
        for (const auto& a : _activeAbilityList) names.push_back(name(a));
    else
        for (const auto& p : _passiveAbilityList) names.push_back(name(p));
    return names;
}

// --- the picker's objects -------------------------------------------------------------------

std::shared_ptr<SelectListController> SelectListController::Build(const ObjectPtr& parent) {
    auto list = ScrollList("SelectList", parent, {-300, 0}, {420, 600});
    auto content = list->object();
    // Equal to the tile's height of 90; change both together or the first entry overlaps the tile.
    list->padding.top = 90;  // the remove tile sits ahead of the entries
    auto remove = Box("EnEquipIcon", content, {0, 0}, {400, 90});
    if (auto rect = remove->GetComponent<Platform::RectTransform>()) {
        // Anchored and pivoted at the top centre, so the tile stays at the top when the content
        // grows with the list.
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
    }
    TapArea("SelectingBase", remove, {}, {400, 90});
    Label("Name", remove, {}, {200, 30})->text = "外す";
    Box("SelectingFrame", remove, {}, {400, 90});
    auto templates = Box("Templates", parent);
    // The templates sit under an inactive parent, which keeps them out of view while GetItem
    // copies them.
    templates->SetActive(false);
    auto makeTemplate = [&](const char* name) {
        auto o = PickerIconTemplate(name, templates);
        o->AddComponent<Shared::EquipIconController>();
        if (auto rect = o->GetComponent<Platform::RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
            rect->pivot = {0.5f, 1.0f};
        }
        return o;
    };
    auto property = Box("Property", parent, {250, 50}, {500, 500});
    Label("UniqueName", property, {0, 220}, {400, 40});
    auto selecting = Box("IconSelecting", property, {-180, 150}, {100, 100});
    // Qualified because the member function Picture hides the Loadout one inside this class.
    Loadout::Picture("Icon", selecting, {}, {100, 100})->object()->SetActive(false);
    Label("Description", property, {0, 100}, {400, 60});
    auto conditions = Label("ConditionsName", property, {0, 80}, {400, 30});
    auto viewport = Box("Viewport", conditions->object(), {0, -30}, {400, 40});
    // Eight icons 50 apart run from -175 to 175, centred on the viewport.
    float x = -175;
    for (const char* icon : kRoleIcons) {
        Loadout::Picture(icon, viewport, {x, 0}, {40, 40});
        x += 50;
    }
    auto level = Label("ConditionsLevelName", property, {0, 20}, {400, 30});
    level->text = "装備可能レベル";
    Label("Num", level->object(), {150, 0}, {80, 30});
    auto status = Box("StatusViewport", property, {0, -120}, {400, 300});
    auto rows = Box("Content", status, {}, {400, 300});
    StatRowsUnder(rows, true);
    Label("Description", status, {}, {400, 200});
    auto panel = parent->AddComponent<SelectListController>();
    panel->_weaponIcon = makeTemplate("WeaponIcon");
    panel->_armorIcon = makeTemplate("ArmorIcon");
    panel->_accessaryIcon = makeTemplate("AccessaryIcon");
    panel->_exeButton = ExecuteButton("ExecuteButton", parent, {250, -300}, "決定", &panel->_exeText);
    panel->_property = property;
    panel->_enEquipIcon = remove;
    panel->_scrollContent = list;
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
