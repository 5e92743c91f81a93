/*
 * Previews what the chosen materials would do to an accessory and sends the choice to the server.
 * Initialize sets the accessory and resets the preview, UpdateEquipmentLevel recomputes level,
 * experience and bar whenever the choice changes, and OnClickStrengthen submits the ids it stored.
 * The latest panel is kept in a static reference, through which the material icons read the
 * preview. A finished compose ends in CloseWindow, which reloads the item list.
 */
#include "items/AccessoryStrengthenController.h"

#include "items/inventory/ItemListController.h"
#include "items/inventory/ItemListPropertyController.h"
#include "net/proxies/EquipmentProxy.h"
#include "platform/scene/Ref.h"
#include "windows/icons/AccessoryEquipmentParamator.h"
#include "windows/icons/AccessoryEquipmentUpDownParamator.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
Platform::Ref<AccessoryStrengthenController>& Current() {
    static Platform::Ref<AccessoryStrengthenController> current;
    return current;
}
using Inventory::Display::Show;
}  // namespace

// Copies the widget references only. The accessory, the preview counters and the tap subscription
// start at their defaults, so a clone needs its own Initialize. A new widget field has to be added
// here and in OnCloned.
AccessoryStrengthenController::AccessoryStrengthenController(const AccessoryStrengthenController& o)
    : Platform::Cloneable<AccessoryStrengthenController>(o),
      _icon(o._icon),
      _name(o._name),
      _equipmentTermText(o._equipmentTermText),
      _equipmentTerm(o._equipmentTerm),
      _equipmentTermViewport(o._equipmentTermViewport),
      _accessoryExp(o._accessoryExp),
      _equipmentLevel(o._equipmentLevel),
      _equipmentExp(o._equipmentExp),
      _expBar(o._expBar),
      _equipmentStatus(o._equipmentStatus),
      _strengthenButton(o._strengthenButton),
      _statusObjs(o._statusObjs),
      _roleIcons(o._roleIcons),
      passive(o.passive),
      _accessoryEquipmentParamator(o._accessoryEquipmentParamator),
      _accessoryEquipmentUpDownParamator(o._accessoryEquipmentUpDownParamator) {}

// Redirects the copied references to the clone's own widgets; one left out would make the clone
// draw into its source.
void AccessoryStrengthenController::OnCloned(const Platform::CloneMap& map) {
    for (auto* o : {&_icon, &_equipmentTerm, &_equipmentTermViewport, &_accessoryExp, &_equipmentStatus, &passive.root})
        map.Remap(*o);
    for (auto& o : _statusObjs) map.Remap(o);
    for (auto& o : _roleIcons) map.Remap(o);
    for (auto* t : {&_name, &_equipmentTermText, &_equipmentLevel, &_equipmentExp, &passive.skillName,
                    &passive.skillMpRatio, &passive.skillCtRatio, &passive.skillLpRatio, &passive.skillDamageRatio})
        map.Remap(*t);
    for (auto* r : {&passive.MpBrush, &passive.CTBrush, &passive.LpBrush, &passive.DamageBrush, &passive.skillicon})
        map.Remap(*r);
    map.Remap(_expBar);
    map.Remap(_strengthenButton);
    map.Remap(_accessoryEquipmentParamator);
    map.Remap(_accessoryEquipmentUpDownParamator);
}

std::shared_ptr<AccessoryStrengthenController> AccessoryStrengthenController::instance() { return Current().get(); }

void AccessoryStrengthenController::Awake() {
    Current() = std::static_pointer_cast<AccessoryStrengthenController>(shared_from_this());
}

void AccessoryStrengthenController::Initialize(const std::shared_ptr<VO::EquipmentVO>& vo) {
    // Claimed again here because another panel may have woken since this one did.
    Current() = std::static_pointer_cast<AccessoryStrengthenController>(shared_from_this());
    _equipmentVO = vo;
    _count = 0;
    EachFunctionInit();
}

void AccessoryStrengthenController::EachFunctionInit() {
    if (_equipmentVO && Platform::IsAlive(_accessoryEquipmentParamator))
        _accessoryEquipmentParamator->SetParamator(*_equipmentVO);
    if (Platform::IsAlive(_accessoryEquipmentUpDownParamator)) _accessoryEquipmentUpDownParamator->AllDiffuseDisableDisplay();
    SetProperty(_equipmentVO);
    if (Platform::IsAlive(_strengthenButton)) {
        // Stays off until UpdateEquipmentLevel reports at least one material.
        _strengthenButton->interactable = false;
        std::weak_ptr<AccessoryStrengthenController> weak =
            std::static_pointer_cast<AccessoryStrengthenController>(shared_from_this());
        // OnDisable drops this handle, so a panel that was disabled must be initialised again
        // before its button reacts.
        _strengthenTap = _strengthenButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickStrengthen();
        });
    }
    NextExpNum = 0;
    _overExp = 0;
    _currentExp = 0;
    _diffExp = 0;
    _expbarNum = 0.0f;
    _countList.clear();
}

void AccessoryStrengthenController::SetProperty(const std::shared_ptr<VO::EquipmentVO>& vo) {
    auto master = vo ? vo->master() : nullptr;
    const std::vector<Object> parts{_icon, _equipmentTerm, _accessoryExp, _equipmentStatus, passive.root};
    // Without an accessory or its master data, the panes are hidden and only the placeholder name
    // remains.
    if (!master || !master->item_master()) {
        for (const auto& o : parts) Show(o, false);
        if (Platform::IsAlive(_name)) _name->text = "無し";
        return;
    }
    for (const auto& o : {_icon, _equipmentTerm, _accessoryExp, _equipmentStatus}) Show(o, true);
    Inventory::SetPaneIcon(_icon, master->item_master());
    if (Platform::IsAlive(_name)) _name->text = vo->name();
    Inventory::Display::SetEquipmentTerm(_equipmentTermText, _equipmentTermViewport, _roleIcons, *vo, true);
    Inventory::Display::SetLevelLine(_equipmentLevel, _equipmentExp, _expBar, *vo);
    Inventory::Display::SetPassiveBlock(passive, *vo, false);
    Inventory::Display::SetRows(_statusObjs, Inventory::Display::Totals(*vo), false);
}

int AccessoryStrengthenController::NeedAt(int level) const {
    return _equipmentVO ? Inventory::Display::NextExp(*_equipmentVO, level) : 0;
}

// Works for a choice that changes by one material per call. With 98 experience and a need of 100,
// the second material makes value 100: _overExp becomes 1, _diffExp 100 and the shown experience
// 0. Taking it back gives 98 + 1 - 100 = -1, which restores level and need and shows 99.
void AccessoryStrengthenController::UpdateEquipmentLevel(const std::vector<int>& materialIds) {
    if (!_equipmentVO) return;
    auto master = _equipmentVO->master();
    if (!master) return;
    _count = static_cast<int>(materialIds.size());
    _countList = materialIds;
    // Uses the level previewed by the previous call, since _overExp has not moved yet.
    int need = NeedAt(_equipmentVO->level + _overExp);
    NextExpNum = need;
    SetStrengthenButton(_count);
    if (_overExp == 0) _diffExp = 0;
    // _diffExp is the experience already spent on previewed levels, so value counts from the start
    // of the current one.
    const int value = _equipmentVO->exp + _count - _diffExp;
    _currentExp = value;
    // If the need is 0, any value from 0 up adds a level, so this relies on the icons refusing
    // further material through MaterialIsFull.
    if (value >= need) {
        _diffExp += need;
        _overExp += 1;
        need = NeedAt(_equipmentVO->level + _overExp);
        NextExpNum = need;
        _currentExp = 0;
    } else if (value < 0) {
        _overExp -= 1;
        // Must follow the decrement: it reads the need of the level returned to, the same amount
        // that was added to _diffExp on the way up.
        need = NeedAt(_equipmentVO->level + _overExp);
        NextExpNum = need;
        _diffExp -= need;
        _currentExp = need - 1;
    }
    // Follows the level step because SetStatus reads _overExp itself.
    SetStatus(_overExp);
    if (Platform::IsAlive(_equipmentLevel))
        _equipmentLevel->text =
            std::to_string(_equipmentVO->level + _overExp) + "/" + std::to_string(Inventory::Display::MaxLevel(*master));
    if (Platform::IsAlive(_equipmentExp)) _equipmentExp->text = std::to_string(_currentExp) + "/" + std::to_string(need);
    // 30 of 120 fills a quarter of the bar; a need of 0 gives an empty bar instead of a division
    // by zero.
    _expbarNum = need > 0 ? static_cast<float>(_currentExp) / static_cast<float>(need) : 0.0f;
    if (Platform::IsAlive(_expBar)) _expBar->setFillAmount(_expbarNum);
}

void AccessoryStrengthenController::SetStrengthenButton(int listCount) {
    if (!Platform::IsAlive(_strengthenButton)) return;
    auto master = _equipmentVO ? _equipmentVO->master() : nullptr;
    // Compares the real level, not the previewed one, so a choice that reaches the maximum can
    // still be submitted.
    _strengthenButton->interactable =
        listCount != 0 && master && _equipmentVO->level != Inventory::Display::MaxLevel(*master);
}

// Any level change shows the difference display; at 0 it is switched off and the accessory's
// present totals are written back.
void AccessoryStrengthenController::SetStatus(int num) {
    if (num != 0) {
        if (Platform::IsAlive(_accessoryEquipmentUpDownParamator)) {
            _accessoryEquipmentUpDownParamator->AllDiffuseEnableDisplay();
            _accessoryEquipmentUpDownParamator->SetParamator(_equipmentVO, _overExp, 0);
        }
        return;
    }
    if (Platform::IsAlive(_accessoryEquipmentUpDownParamator)) _accessoryEquipmentUpDownParamator->AllDiffuseDisableDisplay();
    if (_equipmentVO) Inventory::Display::SetRows(_statusObjs, Inventory::Display::Totals(*_equipmentVO), false);
}

void AccessoryStrengthenController::OnClickStrengthen() {
    if (_equipmentVO) {
        std::weak_ptr<AccessoryStrengthenController> weak =
            std::static_pointer_cast<AccessoryStrengthenController>(shared_from_this());
        // The panel may be gone when the answer arrives, hence the weak pointer. The sound below
        // does not wait for the answer.
        Proxy::EquipmentProxy().Compose(_equipmentVO->id, _countList, [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->CloseWindow();
        });
    }
    Inventory::PlayDecide();
}

void AccessoryStrengthenController::CloseWindow() {
    auto screen = Inventory::ItemListController::instance();
    if (!screen) return;
    // The status is set before the reload so that the list is rebuilt for accessories. Without a
    // list screen nothing happens.
    screen->listStatus(Inventory::LIST_STATUS::ACCESSORY);
    screen->ReloadList();
}

}  // namespace Quillmere::Voranth2::Scenes
