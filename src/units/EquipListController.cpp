/*
 * Lets the player choose a piece for one equipment slot of a unit and sends the change to the
 * server. Initilize takes the pieces and resets the picker, then the scroll content gets its row
 * height and rows from GetItemScale and GetItem. Taps write _selectFrameNum, where 0 stands for
 * the remove entry and n for row n-1 of _equipList, and SetFrames and OnClickExecute read it back.
 * Two counters guard late answers: _opening for server requests and _choice for pictures. Build
 * only makes the objects, so Initilize has to follow before the picker is of use.
 */
#include "units/EquipListController.h"

#include <algorithm>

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
// Position is the role number minus 1, so role 1 is IconRoleSword and role 8 is IconRoleRing.
// Build names the pictures from this table and SetProperty finds them by the same names, so order
// and spelling must hold for both.
const char* const kRoleIcons[] = {"IconRoleSword", "IconRoleFist", "IconRoleTwinSword", "IconRoleSpear",
                                  "IconRoleAx",    "IconRoleBow",  "IconRoleFan",       "IconRoleRing"};
// Looks at direct children only. The property panel holds two objects named "Description", its own
// and one inside StatusViewport, and this picks the panel's own.
ObjectPtr Child(const ObjectPtr& root, const std::string& name) {
    if (!root) return nullptr;
    for (const auto& c : root->children())
        if (c && c->name() == name) return c;
    return nullptr;
}
}  // namespace

// Runs again on each opening of the same picker, so it has to undo what the last opening left:
// rows, listeners, choice and detail.
void EquipListController::Initilize(std::vector<std::shared_ptr<VO::EquipmentVO>> list,
                                    const std::shared_ptr<VO::UnitVO>& unit, std::function<void()> callback,
                                    int frameNum, int currentID) {
    // A request sent by an earlier opening carries the older number, and OnClickExecute's done
    // drops its answer.
    ++_opening;
    _equipList = std::move(list);
    // Empty entries go before the count is taken, because GetItem and OnClickIcon dereference a
    // row without a null check. Five entries with two empty ones give a listCount of 3.
    _equipList.erase(std::remove(_equipList.begin(), _equipList.end(), nullptr), _equipList.end());
    listCount = static_cast<int>(_equipList.size());
    _unitVO = unit;
    _callback = std::move(callback);
    _frameNum = frameNum;
    _currentID = currentID;
    // The row template has to be known before the scroll content is initialized, since
    // GetItemScale and GetItem both read it.
    if (frameNum == 1) _iconObject = _armorIcon;
    if (frameNum == 0) _iconObject = _weaponIcon;
    if (!_iconObject) Platform::Log::Warning("[EquipList] no list template for slot " + std::to_string(frameNum));
    // Rows of the last opening go first: SetFrames counts the clones under this object, and
    // leftovers would shift the numbering.
    if (_scrollContent) DestroyClones(_scrollContent->object());
    if (Platform::IsAlive(_scrollContent)) {
        // The provider is made on the first opening and kept for later ones, which just pass the
        // new count. It can't be made in a constructor, as shared_from_this needs an owner to
        // exist.
        if (!_provider)
            _provider = std::make_shared<WeakProvider<EquipListController>>(
                std::static_pointer_cast<EquipListController>(shared_from_this()));
        _scrollContent->Initialize(_provider, listCount);
    }
    // The picker starts on the remove entry. SetFrames reads _selectFrameNum, so the reset to 0
    // comes before it.
    ClearProperty();
    _selectFrameNum = 0;
    SetFrames();
    std::weak_ptr<EquipListController> weak = std::static_pointer_cast<EquipListController>(shared_from_this());
    if (auto base = FindPart<Platform::Button>(_enEquipIcon, "SelectingBase")) {
        // The button outlives an opening, so without this a second Initilize would make one tap
        // run the handler twice. The weak pointer keeps the button from holding the picker alive.
        base->onClick.RemoveAllListeners();
        base->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickIconEnEquip();
        });
    }
    if (Platform::IsAlive(_exeButton)) {
        _exeButton->onClick.RemoveAllListeners();
        _exeButton->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickExecute();
        });
    }
}

// Row height comes from the template and is the same for each index; it is 0 while there is no
// template.
float EquipListController::GetItemScale(int) {
    auto rect = _iconObject ? _iconObject->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.y : 0.0f;
}

// Makes a new clone for each request and leaves the offered recyclable row unused. An index
// outside 0 to listCount-1 gives null.
std::shared_ptr<Platform::RectTransform> EquipListController::GetItem(int index, std::shared_ptr<Platform::RectTransform>) {
    if (!Platform::IsAlive(_iconObject) || index < 0 || index >= listCount) return nullptr;
    auto entry = Platform::Instantiate(_iconObject, _scrollContent ? _scrollContent->object() : nullptr);
    if (auto icon = entry->GetComponent<Shared::EquipIconController>())
        icon->Initilize(*_equipList[static_cast<size_t>(index)], VO::Role::all, true);
    if (auto base = FindPart<Platform::Button>(entry, "SelectingBase")) {
        std::weak_ptr<EquipListController> weak = std::static_pointer_cast<EquipListController>(shared_from_this());
        base->onClick.RemoveAllListeners();
        // The index is captured by value, so the row reports its place in _equipList for as long
        // as it exists.
        base->onClick.AddListener([weak, index] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickIcon(index);
        });
    }
    return entry->GetComponent<Platform::RectTransform>();
}

// The stored number is one higher than the row because 0 is taken: row 2 becomes 3, and
// OnClickExecute turns it back into 2.
void EquipListController::OnClickIcon(int i) {
    if (i < 0 || i >= listCount) return;
    _selectFrameNum = i + 1;
    SetProperty(*_equipList[static_cast<size_t>(i)]);
    SetFrames();
}

void EquipListController::OnClickIconEnEquip() {
    _selectFrameNum = 0;
    SetFrames();
    ClearProperty();
}

// Moves the single selection frame. Clones are numbered from 1 in child order, so that order has
// to match _equipList; with _selectFrameNum 3 the third clone is lit. The number 0 matches no
// clone, and the remove entry is lit instead.
void EquipListController::SetFrames() {
    Show(Find(_enEquipIcon, "SelectingFrame"), false);
    bool found = false;
    if (Platform::IsAlive(_scrollContent)) {
        int k = 0;
        for (const auto& child : _scrollContent->object()->children()) {
            auto icon = child ? child->GetComponent<Shared::EquipIconController>() : nullptr;
            // The remove entry sits under the same object but has no icon controller; counting it
            // would shift the rows by one.
            if (!icon || child->name().find("Clone") == std::string::npos) continue;
            icon->DisableSelectFrame();
            if (++k == _selectFrameNum) {
                icon->EnableSelectFrame();
                found = true;
            }
        }
    }
    if (!found) Show(Find(_enEquipIcon, "SelectingFrame"), true);
}

void EquipListController::ClearProperty() {
    // A picture still loading for the piece chosen before is now out of date, and the new number
    // makes its answer drop.
    ++_choice;
    Show(Child(_property, "Description"), false);
    Show(Find(Find(_property, "IconSelecting"), "Icon"), false);
    Show(Find(_property, "ConditionsLevelName"), false);
    Show(Find(_property, "StatusViewport"), false);
    Show(Find(_property, "ConditionsName"), false);
    if (auto name = FindPart<Platform::Text>(_property, "UniqueName")) name->text = "無し";
}

void EquipListController::SetProperty(const VO::EquipmentVO& piece) {
    auto master = piece.master();
    Show(Child(_property, "Description"), false);
    auto status = Find(_property, "StatusViewport");
    Show(status, true);
    auto icon = FindPart<Platform::RawImage>(Find(_property, "IconSelecting"), "Icon");
    // Two quick taps may start loads 4 and 5. If picture 4 arrives last, it no longer equals
    // _choice and is dropped, so the detail keeps the picture of the later tap.
    const int choice = ++_choice;
    if (icon) {
        icon->object()->SetActive(true);
        if (master) {
            std::weak_ptr<EquipListController> weak = std::static_pointer_cast<EquipListController>(shared_from_this());
            std::weak_ptr<Platform::RawImage> target = icon;
            Shared::IconTextures::Direct(master->EquipmentIconAssetAddress(),
                                         [weak, target, choice](std::shared_ptr<const Platform::Texture> t) {
                                             auto self = weak.lock();
                                             auto image = target.lock();
                                             if (!self || self->destroyed() || self->_choice != choice || !image || !t)
                                                 return;
                                             image->texture = t;
                                         });
        }
    }
    if (auto name = FindPart<Platform::Text>(_property, "UniqueName")) name->text = master ? NameOf(piece) : std::string();
    auto conditions = Find(_property, "ConditionsName");
    Show(conditions, true);
    auto viewport = Find(conditions, "Viewport");
    // The role pictures are shared by the pieces shown one after another, so they are hidden first
    // and just the required ones come back.
    for (const char* role : kRoleIcons) Show(Find(viewport, role), false);
    auto text = conditions ? conditions->GetComponent<Platform::Text>() : nullptr;
    const auto& roles = master ? master->required_roles : nullptr;
    // A missing list and an empty one both mean that no role is required.
    if (roles && !roles->empty()) {
        if (text) text->text = "装備条件";
        Show(viewport, true);
        // Roles outside 1 to 8 have no picture and are passed over. Role 6 reads kRoleIcons[5],
        // which is IconRoleBow.
        for (int role : *roles)
            if (role >= 1 && role <= 8) Show(Find(viewport, kRoleIcons[role - 1]), true);
    } else {
        if (text) text->text = "装備条件：無し";
        Show(viewport, false);
    }
    auto level = Find(_property, "ConditionsLevelName");
    // A piece without a master row counts as level 0, which hides the line.
    const int required = master ? master->required_unit_level : 0;
    Show(level, required > 0);
    if (auto num = FindPart<Platform::Text>(level, "Num")) num->text = std::to_string(required);
    Show(Find(status, "Content"), true);
    Show(Find(status, "Description"), false);
    FillPickerRows(status, piece);
}

// The three ways out share done: nothing to remove, unequip, and equip. It holds the callback of
// the opening that sent the request and stays silent if the picker was destroyed or opened again
// meanwhile.
void EquipListController::OnClickExecute() {
    if (!_unitVO) return;
    std::weak_ptr<EquipListController> weak = std::static_pointer_cast<EquipListController>(shared_from_this());
    const int opening = _opening;
    auto callback = _callback;
    auto done = [weak, opening, callback] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_opening != opening) return;
        if (callback) callback();
    };
    if (_selectFrameNum == 0) {
        // With nothing worn there is nothing to take off, so the callback runs at once and no
        // request is sent.
        if (_currentID == 0) {
            done();
            return;
        }
        Proxy::UnitProxy().Unequip(_unitVO->id, _currentID, done);
        return;
    }
    const size_t k = static_cast<size_t>(_selectFrameNum - 1);
    if (k >= _equipList.size()) return;
    // The piece is looked up again by id because the owned pieces may have changed since the list
    // was handed over. The fresh entry also decides whether some unit wears it.
    auto piece = VO::EquipmentVOs::FindByID(_equipList[k]->id);
    if (!piece) {
        Platform::Log::Warning("[EquipList] the chosen piece " + std::to_string(_equipList[k]->id) + " is no longer owned");
        return;
    }
    // Position 0 for the weapon and the armour alike: it names the slot of the piece's type.
    const int unitId = _unitVO->id, pieceId = piece->id;
    // Captures plain ids and done, so it can run later, once the question has been answered.
    auto send = [unitId, pieceId, done] { Proxy::UnitProxy().Equip(0, unitId, pieceId, done); };
    // Any wearer leads to the question, this unit included, since the id is compared with 0 and
    // not with _unitVO.
    if (piece->unit_id != 0) {
        AskReequip(send);
        return;
    }
    send();
}

// The object names given here are the ones the other methods search for, so a rename has to be
// made in both places.
std::shared_ptr<EquipListController> EquipListController::Build(const ObjectPtr& parent) {
    auto list = ScrollList("EquipList", parent, {-300, 0}, {420, 600});
    // Equals the height of the remove entry, which is pinned to the top edge, so the first row
    // starts right below it.
    list->padding.top = 90;
    auto remove = Box("EnEquipIcon", list->object(), {0, 0}, {400, 90});
    if (auto rect = remove->GetComponent<Platform::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
    }
    TapArea("SelectingBase", remove, {}, {400, 90});
    Box("SelectingFrame", remove, {}, {400, 90});
    auto templates = Box("Templates", parent);
    templates->SetActive(false);
    auto makeTemplate = [&](const char* name) {
        auto o = PickerIconTemplate(name, templates);
        // GetItem fills rows through this component and SetFrames recognises them by it.
        o->AddComponent<Shared::EquipIconController>();
        if (auto rect = o->GetComponent<Platform::RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
            rect->pivot = {0.5f, 1.0f};
        }
        return o;
    };
    auto property = Box("EquipProperty", parent, {250, 50}, {500, 500});
    Label("UniqueName", property, {0, 220}, {400, 40});
    Loadout::Picture("Icon", Box("IconSelecting", property, {-180, 150}, {100, 100}), {}, {100, 100});
    Label("Description", property, {0, 100}, {400, 60});
    auto conditions = Label("ConditionsName", property, {0, 80}, {400, 30});
    auto viewport = Box("Viewport", conditions->object(), {0, -30}, {400, 40});
    // Eight pictures at steps of 50 run from -175 to 175, centred in the 400 wide viewport.
    float x = -175;
    for (const char* role : kRoleIcons) {
        Loadout::Picture(role, viewport, {x, 0}, {40, 40});
        x += 50;
    }
    Label("Num", Label("ConditionsLevelName", property, {0, 20}, {400, 30})->object(), {150, 0}, {80, 30});
    auto status = Box("StatusViewport", property, {0, -120}, {400, 300});
    StatRowsUnder(Box("Content", status, {}, {400, 300}), true);
    Label("Description", status, {}, {400, 200});
    auto panel = parent->AddComponent<EquipListController>();
    panel->_weaponIcon = makeTemplate("WeaponListIcon");
    panel->_armorIcon = makeTemplate("ArmorListIcon");
    panel->_exeButton = ExecuteButton("EquipExecuteButton", parent, {250, -300}, "決定", nullptr);
    panel->_property = property;
    panel->_enEquipIcon = remove;
    panel->_scrollContent = list;
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
