/*
 * Shows owned equipment as a grid in which selected pieces carry their number in the selection and
 * unsuitable ones can be greyed. Init stores the pieces and has the cells filled; a cell fills its
 * picture in UpdateContent and then asks the list for its cursor and shade. Cells register with
 * the list on first use, so SetCursors can mark them again after a change of selection without
 * filling them anew. The selection is a shared vector of piece ids whose order gives the numbers.
 */
#include "units/EquipmentsListScrollView.h"

#include <algorithm>
#include <exception>

#include "core/util/SceneObjectExtensions.h"
#include "model/player/EquipmentVOs.h"
#include "platform/log/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "units/ListViewParts.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// Builds the view with one model cell, which becomes cellBase. The names "Icon", "UnitFaceIcon",
// "StatusText" and "CursorText" are searched for by the components, so they have to stay as they
// are.
std::shared_ptr<EquipmentsListScrollView> EquipmentsListScrollView::Build(
    const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent, ShadowType shadowType) {
    const auto box = ListViewParts::Box;
    const auto topLeft = ListViewParts::PinTopLeft;
    auto view = box(name, parent, {540.0f, 540.0f});
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    auto content = box("Content", view, {540.0f, 540.0f});
    topLeft(content);
    scroll->content = content->GetComponent<Platform::RectTransform>();

    // The piece's picture that each cell's placeholder copies once.
    auto templates = box("Templates", view, {0.0f, 0.0f});
    templates->SetActive(false);
    auto picture = box("EquipmentIcon", templates, {128.0f, 128.0f});
    // The pictures and texts take no taps, so they do not stand in the way of what lies behind
    // them.
    box("Icon", picture, {112.0f, 112.0f})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    auto face = Shared::UnitFaceIcon::Build("UnitFaceIcon", picture);
    face->transform().setLocalScale({0.4f, 0.4f, 1.0f});
    face->GetComponent<Platform::RectTransform>()->anchoredPosition = {40.0f, 40.0f};
    box("StatusText", picture, {112.0f, 24.0f})->AddComponent<Platform::Text>()->raycastTarget = false;
    picture->AddComponent<EquipmentIcon>();

    auto cellObject = box("EquipmentsListItem", content, {128.0f, 128.0f});
    topLeft(cellObject);
    auto placeholder = box("CreateEquipment", cellObject, {128.0f, 128.0f})->AddComponent<CreateEquipment>();
    placeholder->_keyRingTemplate = picture;
    placeholder->_parentTransform = cellObject;
    auto cursor = box("Cursor", cellObject, {128.0f, 128.0f});
    box("CursorText", cursor, {40.0f, 30.0f})->AddComponent<Platform::Text>()->raycastTarget = false;
    cursor->SetActive(false);
    auto cell = cellObject->AddComponent<EquipmentsListItem>();
    cell->_cursor = cursor;
    cell->_createEquipment = placeholder;
    cell->_alphaMaterial = std::make_shared<Platform::Material>("alpha");
    cell->_alphaTextMaterial = std::make_shared<Platform::Material>("alpha_text");

    auto list = view->AddComponent<EquipmentsListScrollView>();
    list->isGrid = true;
    // Four cells of 128 take 512 of the 540 wide view.
    list->constraintCount = 4;
    list->_shadowType = shadowType;
    list->cellBase = cellObject;
    // The cell needs the list and the list needs the cell, so this link is closed last, when both
    // exist.
    cell->_keyRingListScrollView = list;
    return list;
}

// A null selectedList keeps the selection used so far. The vector is shared with the caller, so a
// change made there is seen at the next SetCursors.
void EquipmentsListScrollView::Init(std::vector<std::shared_ptr<VO::EquipmentVO>> list, bool fixPos,
                                    std::shared_ptr<std::vector<int>> selectedList, ShadowState state) {
    tableData = std::move(list);
    if (selectedList) _selectedList = std::move(selectedList);
    // Cells filled in here may still be marked by the previous state; SetCursors at the end stores
    // the new one and marks them again.
    UpdateContents(fixPos);
    // A grid that holds every piece does not scroll.
    if (static_cast<long>(constraintCount) * raneNum >= static_cast<long>(tableData.size()))
        if (auto scroll = CachedScrollView(); scroll && scroll->content)
            scroll->content->sizeDelta = {scroll->content->sizeDelta.x, 0.0f};
    SetCursors(state);
}

void EquipmentsListScrollView::SetCursors(ShadowState state) {
    _shadowState = state;
    // A cell destroyed with its list's object leaves an empty entry behind.
    std::erase_if(_keyRingsItemList, [](const std::weak_ptr<EquipmentsListItem>& w) { return !Platform::IsAlive(w.lock()); });
    // Walks over a copy, so the loop holds even if a cell registers meanwhile.
    for (const auto& weak : std::vector<std::weak_ptr<EquipmentsListItem>>(_keyRingsItemList))
        if (auto cell = weak.lock(); Platform::IsAlive(cell)) SetCursor(*cell);
}

// The cursor shows the place in the selection counted from 1: with ids 31, 12, 45 selected, piece
// 12 gets number 2. A piece that is not selected passes -1, which leaves the number text alone.
// _selectedList must not be null here.
void EquipmentsListScrollView::SetCursor(EquipmentsListItem& cell) {
    auto piece = cell.keyRingVO();
    if (!piece) return;
    const auto& selected = *_selectedList;
    auto at = std::find(selected.begin(), selected.end(), piece->id);
    const bool isSelected = at != selected.end();
    cell.SetCursor(isSelected, isSelected ? static_cast<int>(at - selected.begin()) + 1 : -1);
    if (auto shadow = Shadowed(*piece, isSelected)) cell.SetShadow(*shadow);
}

// Has three answers: true greys the cell, false clears it, and no value leaves its shade as it is.
// The state is asked first, so the type counts only under set.
std::optional<bool> EquipmentsListScrollView::Shadowed(const VO::EquipmentVO& piece, bool selected) const {
    switch (_shadowState) {
        case ShadowState::none:
            return std::nullopt;
        case ShadowState::remove:
            return false;
        case ShadowState::set:
            break;
    }
    auto master = piece.master();
    switch (_shadowType) {
        case ShadowType::none:
            return std::nullopt;
        case ShadowType::material:
            // Greys the pieces that are not selected, so the chosen ones stand out.
            return !selected;
        case ShadowType::produce:
            // Level 5 and above is greyed, and below that just the pieces flagged as material. A
            // piece at level 4 without a master row stays bright.
            if (piece.level >= 5) return true;
            return master && master->material_flg;
        case ShadowType::equip: {
            if (!_unitVO) return std::nullopt;
            if (!master) {
                Platform::Log::Warning("[EquipmentsList] piece " + std::to_string(piece.id) + " has no master row");
                return std::nullopt;
            }
            // -1 means no demand. A piece for unit code 120 is greyed for a unit with code 300
            // before its tribe is looked at; with a matching code the tribe still has to fit.
            if (master->required_unit_code != -1 && master->required_unit_code != _unitVO->unit_code) return true;
            if (master->required_tribe_kind == -1) return false;
            // kind() can throw, as for a unit without its master row. Catching it here leaves one
            // cell's shade unchanged and lets the remaining cells be marked.
            try {
                return master->required_tribe_kind != _unitVO->kind();
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[EquipmentsList] a unit without its master row: ") + e.what());
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

// An empty selection gives a blank piece and not null, so a non-null result does not prove that
// something is selected. With several selected, the first one counts.
std::shared_ptr<VO::EquipmentVO> EquipmentsListScrollView::FindSelectedEquipment() const {
    if (_selectedList->empty()) return std::make_shared<VO::EquipmentVO>();
    return VO::EquipmentVOs::FindByID(_selectedList->front());
}

std::vector<std::shared_ptr<VO::EquipmentVO>> EquipmentsListScrollView::FindAllSelectedEquipments() const {
    if (_selectedList->empty()) return {};
    return VO::EquipmentVOs::FindByIDs(*_selectedList);
}

// The cursor may not be assigned yet when this runs, and a text that is already known is kept.
void EquipmentsListItem::Awake() {
    if (!_cursorNumText && Platform::IsAlive(_cursor))
        _cursorNumText = SceneObjectExtensions::FindDeep<Platform::Text>(_cursor, "CursorText", true);
}

// Points a cloned cell at its own cursor, placeholder and picture. The two materials are left out,
// so cells share them.
void EquipmentsListItem::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_keyRingListScrollView);
    map.Remap(_cursor);
    map.Remap(_cursorNumText);
    map.Remap(_createEquipment);
    map.Remap(_keyRingIcon);
}

// The order matters: SetCursor reads the piece from the picture that Initialize fills, and filling
// may reset the shade that SetCursor applies.
void EquipmentsListItem::UpdateContent(const std::shared_ptr<VO::EquipmentVO>& piece) {
    Initialize(piece, true);
    if (auto list = _keyRingListScrollView.get()) list->SetCursor(*this);
}

void EquipmentsListItem::Initialize(const std::shared_ptr<VO::EquipmentVO>& piece, bool equipIconOn) {
    // The picture is made on first use and reused afterwards. The placeholder destroys itself in
    // the call, so its pointer is cleared.
    if (!Platform::IsAlive(_keyRingIcon) && Platform::IsAlive(_createEquipment)) {
        _keyRingIcon = _createEquipment->CreateEquipmentItem();
        _createEquipment = nullptr;
        // The new picture was added behind the cursor in child order and would be drawn over it.
        if (Platform::IsAlive(_cursor)) _cursor->SetAsLastSibling();
    }
    // Registers the cell once, however often it is refilled. If the list is not reachable yet,
    // _isFirst stays true and the next filling tries again.
    if (_isFirst) {
        if (auto list = _keyRingListScrollView.get()) {
            list->_keyRingsItemList.push_back(std::static_pointer_cast<EquipmentsListItem>(shared_from_this()));
            _isFirst = false;
        }
    }
    if (!Platform::IsAlive(_keyRingIcon)) return;
    _keyRingIcon->Initialize(piece, equipIconOn);
    _keyRingIcon->SetMaterial(_alphaMaterial, _alphaTextMaterial);
}

void EquipmentsListItem::SetCursor(bool isActive, int num) {
    if (Platform::IsAlive(_cursor)) _cursor->SetActive(isActive);
    if (num == -1 || !Platform::IsAlive(_cursorNumText)) return;
    // Three digits need the smaller font: 99 is written at size 20 and 100 at size 16.
    _cursorNumText->fontSize = num < 100 ? DEFAULT_FONT_SIZE : OVER_HUNDRED_FONT_SIZE;
    _cursorNumText->text = std::to_string(num);
}

// Does nothing until Initialize has made the picture.
void EquipmentsListItem::SetShadow(bool isActive) {
    if (Platform::IsAlive(_keyRingIcon)) _keyRingIcon->SetShadow(isActive);
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
