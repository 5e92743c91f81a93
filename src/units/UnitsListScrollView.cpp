#include "units/UnitsListScrollView.h"

#include <exception>

#include "core/save/SortStatus.h"
#include "core/util/SceneObjectExtensions.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

void UnitsListScrollView::Init(std::vector<UnitsListItemVO> vos, bool fixPos) {
    tableData = std::move(vos);
    UpdateContents(fixPos);
}

void UnitsListScrollView::UpdateTableData(const std::shared_ptr<VO::UnitVO>& unitVO) {
    if (!unitVO) return;
    for (auto& row : tableData)
        if (row.unitVO && row.unitVO->id == unitVO->id) {
            row.unitVO = unitVO;
            break;
        }
    UpdateCells();
}

void UnitsListScrollView::UpdateTableDataIsSelected(const std::shared_ptr<VO::UnitVO>& unitVO) {
    for (auto& row : tableData) row.isSelected = false;
    if (!unitVO) return;
    for (auto& row : tableData)
        if (row.unitVO && row.unitVO->id == unitVO->id) {
            row.isSelected = true;
            return;
        }
}

const std::shared_ptr<VO::UnitVO>& UnitsListItem::unitVO() const {
    static const std::shared_ptr<VO::UnitVO> none;
    return Platform::IsAlive(_unitFaceIcon) ? _unitFaceIcon->unitVO() : none;
}

void UnitsListItem::UpdateContent(const UnitsListItemVO& row) {
    if (Platform::IsAlive(_unitFaceIcon))
        _unitFaceIcon->Initialize(row.unitVO, Core::LocalSaveData::SortStatus::Instance().unit_sort_type, row.onClick);
    if (_isFirst)
        if (auto table = _unitListScrollView.get())
            table->_unitsItemList.push_back(std::static_pointer_cast<UnitsListItem>(shared_from_this()));
    if (Platform::IsAlive(_unitFaceIcon)) _unitFaceIcon->SetIconColor(row.color);
    _isFirst = false;
    if (Platform::IsAlive(_overlayText)) {
        _overlayText->text = row.overlayText;
        _overlayText->color = row.overlayTextColor;
    }
    if (row.isSelected) {
        if (row.onSelected) row.onSelected(object());
    } else if (auto frame = SceneObjectExtensions::FindDeep(object(), "SelectUnitFrame", true)) {
        frame->SetActive(false);
    }
    SetBadge();
}

void UnitsListItem::UpdateUnitVO(const std::shared_ptr<VO::UnitVO>& unitVO) {
    if (Platform::IsAlive(_unitFaceIcon)) _unitFaceIcon->Initialize(unitVO, 0, nullptr);
    SetBadge();
}

void UnitsListItem::SetBadge() {
    if (!Platform::IsAlive(_badgeAlpha)) return;
    const auto& unit = unitVO();
    bool grows = false;
    try {
        grows = unit && (unit->CanEnhance() || unit->CanEvolve());
    } catch (const std::exception&) {
        // without the master rows there is nothing to show
    }
    _badgeAlpha->alpha = grows ? 1.0f : 0.0f;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
