/*
 * Fills the detail pane for the entry selected in the inventory list and handles its buttons. The
 * host turns a status and an index into an entry, hands it to the matching pane, then hides all
 * four panes and shows that one. A pane keeps the entry in _vo, or null when it cannot be
 * displayed, and its click handlers act on _vo alone. Selling opens a window for the entry,
 * breaking a rune goes through a confirmation and then reloads the screen's list, and
 * strengthening switches the screen's status before opening its window.
 */
#include "items/inventory/ItemListPropertyController.h"

#include "core/util/SceneObjectExtensions.h"
#include "items/AccessoryStrengthenController.h"
#include "items/inventory/ItemListController.h"
#include "items/inventory/SellWindowController.h"
#include "model/master/ItemMasterVO.h"
#include "net/proxies/RuneProxy.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/RuneIconController.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

namespace {
using Display::Show;

// Wraps a member function as a click callback that does not keep the pane alive. The lock holds
// the pane for the length of the handler, and the destroyed() test covers a pane that is already
// destroyed but still owned somewhere.
template <class Pane>
std::function<void()> Call(Pane* pane, void (Pane::*handler)()) {
    // The pane must already be owned by a shared_ptr, so this cannot be used from a constructor.
    std::weak_ptr<Pane> weak = std::static_pointer_cast<Pane>(pane->shared_from_this());
    return [weak, handler] {
        if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)();
    };
}

// Gives null both for a window that is gone and for one without the controller, so callers need a
// single test.
std::shared_ptr<SellWindowController> SellWindow(const Object& window) {
    return Platform::IsAlive(window) ? window->GetComponent<SellWindowController>() : nullptr;
}

std::shared_ptr<Platform::Text> TextOf(const Object& o) {
    return Platform::IsAlive(o) ? o->GetComponentInChildren<Platform::Text>(true) : nullptr;
}

Object Viewport(const Object& term) {
    // The lookup goes by object name, so renaming "Viewport" in the scene would make this return
    // null.
    return Platform::IsAlive(term) ? SceneObjectExtensions::FindDeep(term, "Viewport", true) : nullptr;
}
}  // namespace

void SetPaneIcon(const Object& icon, const std::shared_ptr<VO::ItemMasterVO>& master) {
    auto manager = Platform::IsAlive(icon) ? icon->GetComponent<Shared::ItemIconManager>() : nullptr;
    // Returning here leaves the icon as it was. Callers that want it gone must hide it themselves,
    // as the panes do for an entry they cannot show.
    if (!manager || !master) return;
    manager->Initialize(master, 0, nullptr, 0);
    manager->HideItemName();
    manager->HideItemNum();
    manager->HideSelectFrame();
    manager->HideBackFrame();
    manager->HideBaseRoundFrame();
    manager->SetIconSize(1.0f);
}

// --- weapon and armour --------------------------------------------------------------------

void WeaponProperty::OnCloned(const Platform::CloneMap& map) {
    // Points the copied references at the clone's own scene parts. A new scene reference needs a
    // line here, or the clone keeps whatever pointer it was copied with. _vo is player data, not a
    // scene part, and is left alone.
    map.Remap(_icon);
    map.Remap(_name);
    map.Remap(_equipmentTerm);
    map.Remap(_equipmentLevel);
    map.Remap(_equipmentStatus);
    map.Remap(_sellButton);
    map.Remap(_sellWindow);
}

void WeaponProperty::OnEnable() {
    // Pairs with the clear() in OnDisable. Without that clearing, each enabling would add another
    // handle and one tap could run the handler several times.
    if (Platform::IsAlive(_sellButton)) _bindings.push_back(_sellButton->onClick.Subscribe(Call(this, &WeaponProperty::onClickSell)));
}

void WeaponProperty::SetProperty(const std::shared_ptr<VO::EquipmentVO>& vo) {
    auto master = vo ? vo->master() : nullptr;
    // Both rows are required because the code below reads the icon from the item row. A null entry
    // takes the same path, so an index outside the list ends in this empty state too.
    if (!master || !master->item_master()) {
        for (const auto& o : {_icon, _equipmentTerm, _equipmentLevel, _equipmentStatus}) Show(o, false);
        if (Platform::IsAlive(_name)) _name->text = "無し";
        // With _vo null, a tap on the sell button opens nothing and only plays the sound.
        _vo = nullptr;
        return;
    }
    for (const auto& o : {_icon, _equipmentTerm, _equipmentLevel, _equipmentStatus}) Show(o, true);
    SetPaneIcon(_icon, master->item_master());
    // A selling_item_code of 0 marks a piece that cannot be sold here, so its button is hidden.
    Show(_sellButton, master->selling_item_code() != 0);
    if (Platform::IsAlive(_name)) _name->text = vo->name();
    Display::SetEquipmentTerm(TextOf(_equipmentTerm), Viewport(_equipmentTerm), Display::RoleIconsUnder(_equipmentTerm),
                              *vo, false);
    // Pieces without a level requirement hide the whole block, which the loop above has just
    // shown. A requirement of 0 hides it, while 20 shows it and writes "20" into the text named
    // "Num".
    if (master->required_unit_level <= 0) {
        Show(_equipmentLevel, false);
    } else {
        Show(_equipmentLevel, true);
        if (auto num = SceneObjectExtensions::FindDeep<Platform::Text>(_equipmentLevel, "Num", true))
            num->text = std::to_string(master->required_unit_level);
    }
    Display::SetRows(Display::RowsUnder(_equipmentStatus), Display::Totals(*vo), false);
    _vo = vo;
}

// The sound plays whether or not a window could be opened.
void WeaponProperty::onClickSell() {
    if (_vo)
        if (auto window = SellWindow(_sellWindow)) window->Initialize(_vo);
    PlayDecide();
}

// --- accessory ------------------------------------------------------------------------------

void AccessoryProperty::OnCloned(const Platform::CloneMap& map) {
    // The loops run over addresses so that Remap changes the fields themselves; a list of values
    // would only remap temporary copies. There are three loops because each braced list must hold
    // a single pointer type.
    for (auto* o : {&_icon, &_equipmentTerm, &_accessoryExp, &_equipmentStatus, &_sellWindow, &_strengthenWindow,
                    &passive.root})
        map.Remap(*o);
    for (auto* t : {&_name, &_equipmentLevel, &_equipmentExp, &passive.skillName, &passive.skillMpRatio,
                    &passive.skillCtRatio, &passive.skillLpRatio, &passive.skillDamageRatio})
        map.Remap(*t);
    for (auto* r : {&passive.MpBrush, &passive.CTBrush, &passive.LpBrush, &passive.DamageBrush, &passive.skillicon})
        map.Remap(*r);
    map.Remap(_expBar);
    map.Remap(_sellButton);
    map.Remap(_strengthenButton);
}

void AccessoryProperty::Awake() {
    // Subscribes once in Awake and releases in OnDestroy, so the handles survive hiding and
    // showing the pane. Moving this to OnEnable would also require clearing them in OnDisable.
    if (Platform::IsAlive(_sellButton))
        _bindings.push_back(_sellButton->onClick.Subscribe(Call(this, &AccessoryProperty::onClickSell)));
    if (Platform::IsAlive(_strengthenButton))
        _bindings.push_back(_strengthenButton->onClick.Subscribe(Call(this, &AccessoryProperty::onClickEnhance)));
}

void AccessoryProperty::SetProperty(const std::shared_ptr<VO::EquipmentVO>& vo) {
    // Any new selection, even an empty one, first closes the strengthening window, so it does not
    // stay open over a different piece.
    Show(_strengthenWindow, false);
    // Stored before the checks and reset to null below if a master row is missing, so the handlers
    // never act on a piece the pane could not display.
    _vo = vo;
    auto master = vo ? vo->master() : nullptr;
    const std::vector<Object> parts{_icon, _equipmentTerm, _accessoryExp, _equipmentStatus, passive.root};
    if (!master || !master->item_master()) {
        // In the empty state the strengthen button is made non-interactable rather than hidden.
        if (Platform::IsAlive(_strengthenButton)) _strengthenButton->interactable = false;
        for (const auto& o : parts) Show(o, false);
        if (Platform::IsAlive(_name)) {
            _name->text = "無し";
            _name->color = Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
        }
        _vo = nullptr;
        return;
    }
    if (Platform::IsAlive(_strengthenButton)) _strengthenButton->interactable = true;
    for (const auto& o : parts) Show(o, true);
    SetPaneIcon(_icon, master->item_master());
    Show(_sellButton, master->selling_item_code() != 0);
    if (Platform::IsAlive(_name)) _name->text = vo->name();
    Display::SetEquipmentTerm(TextOf(_equipmentTerm), Viewport(_equipmentTerm), Display::RoleIconsUnder(_equipmentTerm),
                              *vo, true);
    Display::SetLevelLine(_equipmentLevel, _equipmentExp, _expBar, *vo);
    Display::SetPassiveBlock(passive, *vo, true);
    Display::SetRows(Display::RowsUnder(_equipmentStatus), Display::Totals(*vo), false);
}

void AccessoryProperty::onClickSell() {
    if (_vo)
        if (auto window = SellWindow(_sellWindow)) window->Initialize(_vo);
    PlayDecide();
}

// Moves from the detail pane to strengthening: the screen's status changes first, then the window
// opens and receives the piece, and last this pane's own object is deactivated.
void AccessoryProperty::onClickEnhance() {
    if (_vo) {
        // Holds the piece locally because the status change runs screen code that may select
        // something else or clear _vo. The window must still receive the piece that was tapped.
        auto piece = _vo;
        std::weak_ptr<AccessoryProperty> weak = std::static_pointer_cast<AccessoryProperty>(shared_from_this());
        if (auto screen = ItemListController::instance()) screen->listStatus(LIST_STATUS::ACCESSORY_STRENGTHEN);
        // Looks the pane up again after the status change, since that call may have destroyed it.
        // From here on, members are reached only through self.
        auto self = weak.lock();
        if (self && !self->destroyed()) {
            Show(self->_strengthenWindow, true);
            if (Platform::IsAlive(self->_strengthenWindow))
                if (auto panel = self->_strengthenWindow->GetComponent<AccessoryStrengthenController>())
                    panel->Initialize(piece);
            if (self->object()) self->object()->SetActive(false);
        }
    }
    // A free function that touches no member, so it can run even if the pane is gone by now.
    PlayDecide();
}

// --- rune -----------------------------------------------------------------------------------

void RuneProperty::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_icon);
    map.Remap(_name);
    map.Remap(_equipmentStatus);
    map.Remap(_sellButton);
    map.Remap(_enhanceButton);
}

void RuneProperty::OnEnable() {
    if (Platform::IsAlive(_sellButton))
        _bindings.push_back(_sellButton->onClick.Subscribe(Call(this, &RuneProperty::onClickSell)));
    if (Platform::IsAlive(_enhanceButton)) {
        _bindings.push_back(_enhanceButton->onClick.Subscribe(Call(this, &RuneProperty::onCkickEnhance)));
        // Set on each enabling, so the enhance button starts non-interactable whenever the pane
        // comes up.
        _enhanceButton->interactable = false;
    }
}

void RuneProperty::SetProperty(const std::shared_ptr<VO::RuneVO>& vo) {
    auto master = vo ? vo->master() : nullptr;
    if (!master || !master->item_master()) {
        Show(_icon, false);
        Show(_equipmentStatus, false);
        if (Platform::IsAlive(_name)) _name->text = "無し";
        _vo = nullptr;
        return;
    }
    // Stored before the picture is requested, so _vo already names the new rune if the texture
    // arrives at once.
    _vo = vo;
    Show(_icon, true);
    Show(_equipmentStatus, true);
    if (Platform::IsAlive(_icon))
        if (auto picture = SceneObjectExtensions::FindDeep<Platform::RawImage>(_icon, "Icon", true)) {
            Show(picture->object(), true);
            // Numbers each picture request so that a late answer can be recognised. If rune A is
            // request 1 and rune B is then selected as request 2, A's texture finds 1 against 2
            // and is dropped instead of replacing B's picture.
            const int request = ++_pictureRequest;
            std::weak_ptr<RuneProperty> weak = std::static_pointer_cast<RuneProperty>(shared_from_this());
            // The image is held through a Ref and asked for again on arrival, because it may be
            // gone by the time the texture is delivered.
            Platform::Ref<Platform::RawImage> target = picture;
            Shared::IconTextures::Direct(master->item_master()->IconAssetAddress(),
                                         [weak, target, request](std::shared_ptr<const Platform::Texture> t) {
                                             auto self = weak.lock();
                                             if (!self || self->_pictureRequest != request) return;
                                             if (auto image = target.get()) image->texture = std::move(t);
                                         });
        }
    Show(_sellButton, master->selling_item_code() != 0);
    if (Platform::IsAlive(_name)) _name->text = vo->name();
    if (Platform::IsAlive(_icon))
        if (auto icon = _icon->GetComponent<Shared::RuneIconController>()) icon->Initilize(vo, nullptr, 0);
    Display::SetRows(Display::RowsUnder(_equipmentStatus), Display::Totals(*vo), true);
}

void RuneProperty::onClickSell() {
    // Unlike the other panes, this one returns before the sound when there is nothing to act on.
    if (!_vo) return;
    // The id is copied at the moment of the tap. Selecting another rune while the question is open
    // therefore does not change which one is broken.
    std::vector<int> ids{_vo->id};
    std::weak_ptr<RuneProperty> weak = std::static_pointer_cast<RuneProperty>(shared_from_this());
    // The pane is not checked before the break is sent, so a confirmed break goes ahead even if
    // the pane has disappeared. Only the reload afterwards depends on the pane still existing.
    auto yes = [weak, ids] {
        Proxy::RuneProxy().Break(ids, [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->BreakFinishMotion();
        });
    };
    using Shared::Window::YesNoWindow;
    // The text warns that the rune will be destroyed and asks whether to go on. Nothing is broken
    // here; that happens only in the yes callback.
    if (auto window = YesNoWindow::Build("確認", "勾玉は破壊されますが\nよろしいですか？", yes, nullptr, "はい", "いいえ",
                                         true, false))
        Shared::Window::WindowManager::OpenWithModal(window, true);
    PlayDecide();
}

void RuneProperty::onCkickEnhance() { PlayDecide(); }

void RuneProperty::BreakFinishMotion() {
    // The whole list is reloaded rather than one entry removed, so the list is gathered afresh
    // after the break. Without a live screen there is nothing to refresh.
    if (auto screen = ItemListController::instance()) screen->ReloadList();
}

// --- item -----------------------------------------------------------------------------------

void OtherProperty::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_icon);
    map.Remap(_name);
    map.Remap(_description);
    map.Remap(_sellButton);
    map.Remap(_sellWindow);
    map.Remap(_possesionTitle);
    map.Remap(_possesionNum);
}

void OtherProperty::OnEnable() {
    if (Platform::IsAlive(_sellButton)) _bindings.push_back(_sellButton->onClick.Subscribe(Call(this, &OtherProperty::onClickSell)));
}

void OtherProperty::SetProperty(const std::shared_ptr<VO::ItemVO>& vo) {
    auto master = vo ? vo->master() : nullptr;
    // One row is enough here, since an item's master directly carries the name, description and
    // icon data.
    if (!master) {
        Show(_icon, false);
        Show(_description, false);
        if (Platform::IsAlive(_name)) _name->text = "無し";
        _vo = nullptr;
        return;
    }
    Show(_icon, true);
    SetPaneIcon(_icon, master);
    Show(_description, true);
    if (Platform::IsAlive(_description)) _description->text = master->description;
    Show(_sellButton, master->selling_item_code != 0);
    if (Platform::IsAlive(_name)) _name->text = master->name;
    // A limit_quantity of 0 means there is no limit to show, and both the title and the count are
    // hidden. Otherwise the count reads owned/limit: 3 owned with a limit of 10 gives "3/10".
    const bool limited = master->limit_quantity != 0;
    if (limited && Platform::IsAlive(_possesionNum))
        _possesionNum->text = std::to_string(vo->num) + "/" + std::to_string(master->limit_quantity);
    Show(_possesionTitle, limited);
    Show(_possesionNum, limited);
    _vo = vo;
}

void OtherProperty::onClickSell() {
    if (_vo)
        if (auto window = SellWindow(_sellWindow)) window->Initialize(_vo);
    PlayDecide();
}

// --- the host -------------------------------------------------------------------------------

void ItemListPropertyController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_WeaponProperty);
    map.Remap(_AccessoryProperty);
    map.Remap(_RuneProperty);
    map.Remap(_OtherProperty);
    map.Remap(_itemListMaker);
}

// The component is looked up on each call instead of being cached, so it follows the current root
// object. The result is null if the root is gone or lacks the component, and callers must test it.
std::shared_ptr<WeaponProperty> ItemListPropertyController::weaponProperty() const {
    return Platform::IsAlive(_WeaponProperty) ? _WeaponProperty->GetComponent<WeaponProperty>() : nullptr;
}
std::shared_ptr<AccessoryProperty> ItemListPropertyController::accessoryProperty() const {
    return Platform::IsAlive(_AccessoryProperty) ? _AccessoryProperty->GetComponent<AccessoryProperty>() : nullptr;
}
std::shared_ptr<RuneProperty> ItemListPropertyController::runeProperty() const {
    return Platform::IsAlive(_RuneProperty) ? _RuneProperty->GetComponent<RuneProperty>() : nullptr;
}
std::shared_ptr<OtherProperty> ItemListPropertyController::otherProperty() const {
    return Platform::IsAlive(_OtherProperty) ? _OtherProperty->GetComponent<OtherProperty>() : nullptr;
}

void ItemListPropertyController::SetProperty(LIST_STATUS val, int index, const EquipmentList& equipmentList,
                                             const RuneList& runeList) {
    // Must be set before the switch, because SetOtherPropery takes no status and reads _type to
    // choose its list.
    _type = val;
    _equipmentList = equipmentList;
    _runeList = runeList;
    switch (val) {
        case LIST_STATUS::WEAPON:
        case LIST_STATUS::ARMOR: SetWeaponPropery(index, equipmentList); break;
        case LIST_STATUS::ACCESSORY: SetAccessoryPropery(index, equipmentList); break;
        case LIST_STATUS::RUNE: SetRunePropery(index, runeList); break;
        case LIST_STATUS::ENHANCEMENT:
        case LIST_STATUS::MATERIAL:
        case LIST_STATUS::RAID_T:
        case LIST_STATUS::HAIR_COLOR:
        case LIST_STATUS::OTHER: SetOtherPropery(index); break;
        // States without a pane, such as ACCESSORY_STRENGTHEN, change the stored type and lists
        // but leave the visible pane as it is.
        default: break;
    }
}

namespace {
// Turns an index outside the list into null, which the panes show as their empty state. With three
// entries, index 2 gives the last one, while 3 and -1 give null. The sign is tested before the
// cast, since -1 as size_t would be a huge index.
template <class List>
typename List::value_type At(const List& list, int index) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    return nullptr;
}
}  // namespace

void ItemListPropertyController::SetWeaponPropery(int index, const EquipmentList& equipmentList) {
    auto vo = At(equipmentList, index);
    // The pane is filled before the visibility switch, so it already holds the new entry when it
    // is shown.
    if (auto pane = weaponProperty()) pane->SetProperty(vo);
    AllPropetyDisable();
    Show(_WeaponProperty, true);
}

void ItemListPropertyController::SetAccessoryPropery(int index, const EquipmentList& equipmentList) {
    auto vo = At(equipmentList, index);
    if (auto pane = accessoryProperty()) pane->SetProperty(vo);
    AllPropetyDisable();
    Show(_AccessoryProperty, true);
}

void ItemListPropertyController::SetRunePropery(int index, const RuneList& runeList) {
    auto vo = At(runeList, index);
    if (auto pane = runeProperty()) pane->SetProperty(vo);
    AllPropetyDisable();
    Show(_RuneProperty, true);
}

void ItemListPropertyController::SetOtherPropery(int index) {
    ItemListMaker fallback;
    // Item tabs are not handed a list, so it is gathered again here. The index must therefore
    // refer to the order ItemsOf produces. The maker keeps no state of its own, so the local
    // fallback gives the same list as an assigned one.
    auto list = (_itemListMaker ? *_itemListMaker : fallback).ItemsOf(_type);
    auto vo = At(list, index);
    if (auto pane = otherProperty()) pane->SetProperty(vo);
    AllPropetyDisable();
    Show(_OtherProperty, true);
}

void ItemListPropertyController::AllPropetyDisable() {
    // Runs just before the chosen pane is shown, so a pane left over from another tab does not
    // stay visible beside it.
    for (const auto& o : {_WeaponProperty, _AccessoryProperty, _RuneProperty, _OtherProperty}) Show(o, false);
}

}  // namespace Quillmere::Voranth2::Scenes::Inventory
