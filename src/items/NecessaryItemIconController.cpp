/*
 * Fills crafting material cells in two forms: Initialize binds a single material with its owned
 * and needed counts, while InitializeGridLayout binds a chooser row whose entries stand for
 * equipment pieces. Both first drop the handles in _taps, so a recycled cell answers only for its
 * latest binding. In the row form a tap reports column, row number, wanted state and piece through
 * the stored callback; the frames are drawn from the selection that ProductionSelectMaterial
 * records.
 */
#include "items/NecessaryItemIconController.h"

#include "items/production/ProductionListMaker.h"
#include "items/production/ProductionSelectMaterial.h"
#include "items/production/ProductionUi.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/units/UnitVOs.h"

namespace Quillmere::Voranth2::Scenes {

namespace Ui = Production::Ui;
using Production::ProductionListMaker;

// Copies the element references but not the bound row, callback, pieces or taps, so a clone has no
// binding until it is initialized. The copied pointers still name the source's elements until
// OnCloned runs.
NecessaryItemIconController::NecessaryItemIconController(const NecessaryItemIconController& o)
    : Cloneable(o),
      iconBase(o.iconBase), iconBaseFrame(o.iconBaseFrame), recipebookBase(o.recipebookBase), itemIcon(o.itemIcon),
      clickItemDetailButton(o.clickItemDetailButton), getItemNum(o.getItemNum),
      clickEquipmentButton(o.clickEquipmentButton), selectingFrame(o.selectingFrame), iconChara(o.iconChara),
      shortageTextObj(o.shortageTextObj), baseRankOne(o.baseRankOne), baseRankTwo(o.baseRankTwo),
      baseRankThree(o.baseRankThree), iconBases(o.iconBases), materialButtons(o.materialButtons),
      materialList(o.materialList), recipebookBases(o.recipebookBases), itemIcons(o.itemIcons),
      getItemNums(o.getItemNums), clickEquipmentButtons(o.clickEquipmentButtons), frameObject(o.frameObject),
      iconCharaObjects(o.iconCharaObjects), iconCharaImages(o.iconCharaImages) {}

// Moves the copied element pointers over to the clone's own objects. A new element field has to be
// added both here and in the copy constructor. The three rank textures are left out, so clones
// share them.
void NecessaryItemIconController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(iconBase); map.Remap(iconBaseFrame); map.Remap(recipebookBase); map.Remap(itemIcon);
    map.Remap(clickItemDetailButton); map.Remap(getItemNum); map.Remap(clickEquipmentButton);
    map.Remap(selectingFrame); map.Remap(iconChara); map.Remap(shortageTextObj);
    auto all = [&](auto& list) {
        for (auto& e : list) map.Remap(e);
    };
    all(iconBases); all(materialButtons); all(materialList); all(recipebookBases); all(itemIcons);
    all(getItemNums); all(clickEquipmentButtons); all(frameObject); all(iconCharaObjects); all(iconCharaImages);
}

// Ranks outside 1 to 3 give null, which both callers take as "keep the present texture".
std::shared_ptr<const Platform::Texture> NecessaryItemIconController::RankBase(int rank) const {
    switch (rank) {
        case 1: return baseRankOne;
        case 2: return baseRankTwo;
        case 3: return baseRankThree;
        default: return nullptr;
    }
}

void NecessaryItemIconController::InitializeUI() {
    Ui::ShowOf(iconBase, false);
    Ui::ShowOf(itemIcon, false);
    Ui::Show(recipebookBase, false);
    Ui::Show(clickEquipmentButton, false);
    Ui::Show(selectingFrame, false);
    Ui::Show(iconChara, false);
    Ui::Show(shortageTextObj, false);
    Ui::ShowOf(iconBaseFrame, true);
    Ui::ShowOf(clickItemDetailButton, true);
    Ui::ShowOf(getItemNum, true);
}

void NecessaryItemIconController::SetIconBaseImage(int rank) {
    if (!iconBase) return;
    if (auto base = RankBase(rank)) iconBase->texture = base;
}

void NecessaryItemIconController::Initialize(
    std::shared_ptr<VO::RecipeMaterialItemMasterVO> material, std::shared_ptr<VO::EquipmentMasterVO> equipment,
    int itemCount, std::function<void(std::shared_ptr<VO::RecipeMaterialItemMasterVO>)> callback,
    std::function<void(std::shared_ptr<VO::ItemMasterVO>)> itemDetailCallback) {
    _taps.clear();
    InitializeUI();
    // Without a material the cell stays in its reset state and has no tap.
    if (!material) return;
    if (getItemNum) getItemNum->text = std::to_string(itemCount) + "/" + std::to_string(material->item_num);
    // Only a real shortfall counts: 3 owned of 5 needed shows "3/5" in gray with the mark, while 5
    // of 5 leaves both off.
    if (itemCount < material->item_num) {
        Ui::Show(shortageTextObj, true);
        Ui::Tint(iconBaseFrame, grayoutColor);
        Ui::Tint(itemIcon, grayoutColor);
        Ui::Tint(getItemNum, grayoutColor);
    }
    if (equipment) {
        Ui::LoadIcon(itemIcon, equipment->EquipmentIconAssetAddress());
        SetIconBaseImage(equipment->rarity);
        const int code = equipment->code;
        // One piece of this equipment assigned to a unit is enough to show the mark; a unit_id
        // below 1 means nobody wears it.
        bool worn = false;
        for (const auto& piece : VO::EquipmentVOs::List())
            if (piece && piece->equipment_code == code && piece->unit_id >= 1) worn = true;
        Ui::Show(clickEquipmentButton, worn);
        if (clickItemDetailButton)
            _taps.push_back(clickItemDetailButton->onClick.Subscribe([callback, material] {
                if (callback) callback(material);
                Ui::PlayDecide();
            }));
    } else {
        // If the item lookup gives null, no icon is loaded and the tap does nothing. The handler
        // keeps the item found here instead of looking it up again.
        auto item = material->item_master();
        if (item) Ui::LoadIcon(itemIcon, item->IconAssetAddress());
        if (clickItemDetailButton)
            _taps.push_back(clickItemDetailButton->onClick.Subscribe([itemDetailCallback, item] {
                if (itemDetailCallback && item) itemDetailCallback(item);
            }));
    }
}

void NecessaryItemIconController::SetIconBaseImages(int index, int rank) {
    // The sign is tested before the cast, because a negative index would turn into a huge size_t.
    if (index < 0 || index >= static_cast<int>(iconBases.size()) || !iconBases[static_cast<size_t>(index)]) return;
    if (auto base = RankBase(rank)) iconBases[static_cast<size_t>(index)]->texture = base;
}

// Columns count the non-null entries of the row, and the element lists, itemIndices and _pieces
// are all read by that column number.
void NecessaryItemIconController::InitializeGridLayout(
    const std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>>& row, int cellIndex, Callback callback,
    int maxCount, const std::vector<int>& itemIndices) {
    _taps.clear();
    _row.clear();
    for (const auto& m : row)
        if (m) _row.push_back(m);
    _cellIndex = cellIndex;
    _callback = std::move(callback);
    _maxCount = maxCount;
    _itemIndices = itemIndices;
    _pieces.clear();
    std::vector<std::shared_ptr<VO::EquipmentVO>> candidates;
    std::shared_ptr<VO::EquipmentMasterVO> equipment;
    // The first material alone decides the equipment. Its icon, rank base and candidate pieces
    // serve the whole row, so a row is expected to hold a single kind of material.
    try {
        auto item = _row.empty() ? nullptr : ProductionListMaker::NecessaryItemData(*_row[0]);
        equipment = ProductionListMaker::isEquipmentItem(item);
    } catch (const std::exception&) {
        // Without master data the row shows its entries bare.
    }
    // Candidates keep the order of EquipmentVOs::List(), and itemIndices are positions in this
    // filtered list, not in the full one. With codes 7, 4, 7 and equipment code 7, index 1 is the
    // third piece of the full list. Whoever builds the indices must filter in the same order.
    if (equipment)
        for (const auto& piece : VO::EquipmentVOs::List())
            if (piece && piece->equipment_code == equipment->code) candidates.push_back(piece);
    // Gives null past a list's end, so a template with fewer elements than the row has entries is
    // not read out of range.
    auto at = [](auto& list, size_t i) { return i < list.size() ? list[i] : nullptr; };
    for (size_t i = 0; i < _row.size(); ++i) {
        Ui::Show(at(recipebookBases, i), false);
        Ui::Show(at(materialList, i), true);
        Ui::Show(at(frameObject, i), false);
        if (auto mark = at(clickEquipmentButtons, i)) {
            mark->interactable = false;
            Ui::ShowOf(mark, false);
        }
        Ui::ShowOf(at(getItemNums, i), false);
        if (equipment) {
            Ui::LoadIcon(at(itemIcons, i), equipment->EquipmentIconAssetAddress());
            SetIconBaseImages(static_cast<int>(i), equipment->rarity);
        }
        // A column without an index gets -1 and so no piece, the same as an index beyond the
        // candidates.
        const int index = i < _itemIndices.size() ? _itemIndices[i] : -1;
        auto piece = index >= 0 && index < static_cast<int>(candidates.size()) ? candidates[static_cast<size_t>(index)]
                                                                              : nullptr;
        // Null is stored too, which keeps _pieces aligned with the columns.
        _pieces.push_back(piece);
        if (!piece || piece->unit_id <= 0) {
            Ui::Show(at(iconCharaObjects, i), false);
        } else {
            Ui::Show(at(iconCharaObjects, i), true);
            if (auto unit = VO::UnitVOs::FindById(piece->unit_id)) Ui::LoadIcon(at(iconCharaImages, i), unit->FaceIconAssetAddress());
        }
        if (auto button = at(materialButtons, i)) {
            // The cell owns the button, so a strong pointer in the button's handler would form a
            // cycle and keep both alive.
            std::weak_ptr<NecessaryItemIconController> weak =
                std::static_pointer_cast<NecessaryItemIconController>(shared_from_this());
            const int column = static_cast<int>(i);
            _taps.push_back(button->onClick.Subscribe([weak, column, piece] {
                auto self = weak.lock();
                if (!self) return;
                auto frame = column < static_cast<int>(self->frameObject.size()) ? self->frameObject[static_cast<size_t>(column)] : nullptr;
                // The wanted state is the opposite of the frame at the moment of the tap: hidden
                // asks to select, shown asks to deselect. A column without a frame asks to select.
                // The handler does not switch the frame itself; that is left to the callback's
                // side.
                const bool selecting = !(frame && frame->activeSelf());
                // The local copy stays valid even if the call leads to this row being bound again
                // and _callback being replaced.
                if (auto action = self->_callback) action(column, self->_cellIndex, selecting, piece);
                Ui::PlayDecide();
            }));
        }
    }
    // A row filled again (scrolled back into view) frames its recorded selections.
    if (auto chooser = Production::ProductionSelectMaterial::instance()) {
        // The two lists are read in pairs: rows {0, 2} with columns {3, 1} frame column 3 of row 0
        // and column 1 of row 2.
        const auto& rows = chooser->currentCellIndex();
        const auto& columns = chooser->frameCount();
        const int self = _cellIndex;
        ReSetFrames([&](int column) {
            for (size_t k = 0; k < rows.size() && k < columns.size(); ++k)
                if (rows[k] == self && columns[k] == column) return true;
            return false;
        });
    }
    // Hides what a longer earlier row may have left visible: with five entries and three
    // materials, entries 4 and 3 are hidden.
    for (int i = static_cast<int>(materialList.size()) - 1; i >= static_cast<int>(_row.size()) && i >= 0; --i)
        Ui::Show(materialList[static_cast<size_t>(i)], false);
}

void NecessaryItemIconController::ReSetFrames(const std::function<bool(int column)>& selected) {
    // Frames beyond the bound row are hidden without asking the predicate, so it sees only columns
    // that hold an entry.
    for (size_t i = 0; i < frameObject.size(); ++i)
        Ui::Show(frameObject[i], i < _row.size() && selected(static_cast<int>(i)));
}

}  // namespace Quillmere::Voranth2::Scenes
