/*
 * Builds a horizontal unit table and keeps its rows and cells in step. The rows in tableData are
 * the source: Init replaces them, the update methods edit them by unit id, and UpdateContent draws
 * one row into a cell. Cells are reused for different rows, so each draw has to set or clear what
 * the last row left behind.
 */
#include "units/UnitsListScrollView.h"

#include <exception>

#include "core/save/SortStatus.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "units/ListViewParts.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

std::shared_ptr<UnitsListScrollView> UnitsListScrollView::Build(const std::string& name,
                                                              const std::shared_ptr<Platform::SceneObject>& parent) {
    const auto box = ListViewParts::Box;
    const auto topLeft = ListViewParts::PinTopLeft;
    auto view = box(name, parent, {1000.0f, 110.0f});
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->vertical = false;
    auto content = box("Content", view, {1000.0f, 110.0f});
    topLeft(content);
    scroll->content = content->GetComponent<Platform::RectTransform>();
    auto cellObject = box("UnitsListItem", content, {100.0f, 100.0f});
    topLeft(cellObject);
    auto face = Shared::UnitFaceIcon::Build("UnitFaceIcon", cellObject);
    // Scales the face from its own ORIGIN_SIZE to the cell's width of 100.
    face->transform().setLocalScale({100.0f / Shared::UnitFaceIcon::ORIGIN_SIZE, 100.0f / Shared::UnitFaceIcon::ORIGIN_SIZE, 1.0f});
    auto overlay = box("OverlayText", cellObject, {100.0f, 30.0f})->AddComponent<Platform::Text>();
    // Keeps the text from catching taps meant for the face beneath it.
    overlay->raycastTarget = false;
    auto badge = box("Badge", cellObject, {24.0f, 24.0f});
    badge->GetComponent<Platform::RectTransform>()->anchoredPosition = {38.0f, 38.0f};
    auto frame = box("SelectUnitFrame", cellObject, {100.0f, 100.0f});
    frame->SetActive(false);
    auto cell = cellObject->AddComponent<UnitsListItem>();
    cell->_unitFaceIcon = face;
    cell->_overlayText = overlay;
    cell->_badgeAlpha = badge->AddComponent<Platform::CanvasGroup>();
    auto table = view->AddComponent<UnitsListScrollView>();
    table->isGrid = false;
    // This object, with its parts wired above, is the template for the table's cells. A part added
    // to it that UnitsListItem refers to also needs a Remap in OnCloned.
    table->cellBase = cellObject;
    // Through this reference a cell adds itself to _unitsItemList when it draws its first row.
    cell->_unitListScrollView = table;
    return table;
}

void UnitsListScrollView::Init(std::vector<UnitsListItemVO> vos, bool fixPos) {
    tableData = std::move(vos);
    UpdateContents(fixPos);
}

void UnitsListScrollView::UpdateTableData(const std::shared_ptr<VO::UnitVO>& unitVO) {
    if (!unitVO) return;
    for (auto& row : tableData)
        if (row.unitVO && row.unitVO->id == unitVO->id) {
            // Replaces just the unit; the row's tap, tint, overlay and selection stay. The redraw
            // below runs even when no row matched.
            row.unitVO = unitVO;
            break;
        }
    UpdateCells();
}

void UnitsListScrollView::UpdateTableDataIsSelected(const std::shared_ptr<VO::UnitVO>& unitVO) {
    // Clears every row first, so at most one is selected afterwards. A null unit therefore means
    // no selection.
    for (auto& row : tableData) row.isSelected = false;
    if (!unitVO) return;
    for (auto& row : tableData)
        if (row.unitVO && row.unitVO->id == unitVO->id) {
            row.isSelected = true;
            return;
        }
}

const std::shared_ptr<VO::UnitVO>& UnitsListItem::unitVO() const {
    // Gives the returned reference something lasting to point at when the face is gone.
    static const std::shared_ptr<VO::UnitVO> none;
    return Platform::IsAlive(_unitFaceIcon) ? _unitFaceIcon->unitVO() : none;
}

void UnitsListItem::UpdateContent(const UnitsListItemVO& row) {
    if (Platform::IsAlive(_unitFaceIcon))
        _unitFaceIcon->Initialize(row.unitVO, Core::LocalSaveData::SortStatus::Instance().unit_sort_type, row.onClick);
    // A cell draws many rows over its life; the flag keeps it from being listed again on each
    // draw.
    if (_isFirst)
        if (auto table = _unitListScrollView.get())
            table->_unitsItemList.push_back(std::static_pointer_cast<UnitsListItem>(shared_from_this()));
    if (Platform::IsAlive(_unitFaceIcon)) _unitFaceIcon->SetIconColor(row.color);
    _isFirst = false;
    if (Platform::IsAlive(_overlayText)) {
        _overlayText->text = row.overlayText;
        _overlayText->color = row.overlayTextColor;
    }
    // Showing the frame is left to the row's onSelected, which gets the cell's object. Here it is
    // just switched off, so that a cell reused for an unselected row does not keep it.
    if (row.isSelected) {
        if (row.onSelected) row.onSelected(object());
    } else if (auto frame = SceneObjectExtensions::FindDeep(object(), "SelectUnitFrame", true)) {
        frame->SetActive(false);
    }
    SetBadge();
}

void UnitsListItem::UpdateUnitVO(const std::shared_ptr<VO::UnitVO>& unitVO) {
    // Uses sort type 0, not the saved one that UpdateContent passes. The table's row is not
    // changed, so the next UpdateContent brings back the row's own unit.
    if (Platform::IsAlive(_unitFaceIcon)) _unitFaceIcon->Initialize(unitVO, 0, nullptr);
    SetBadge();
}

void UnitsListItem::SetBadge() {
    if (!Platform::IsAlive(_badgeAlpha)) return;
    // Read from the face, so the face has to be given its unit before this runs, as both callers
    // do.
    const auto& unit = unitVO();
    bool grows = false;
    try {
        grows = unit && (unit->CanEnhance() || unit->CanEvolve());
    } catch (const std::exception&) {
        // without the master rows there is nothing to show
    }
    // The badge is hidden through its alpha and its object stays active. No unit, or a throw from
    // the checks, gives 0.
    _badgeAlpha->alpha = grows ? 1.0f : 0.0f;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
