/*
 * Runs the choice of equipment pieces from opening to decision. Initialize stores the two
 * callbacks, empties the record, works out the limit and fills the scroller with one cell per
 * owned piece. Cell taps arrive in CountFlame, which edits the record, lets ResetList drop a piece
 * when there are too many and has RefreshFrames redraw from the result. Deciding hands the pieces
 * over and then runs the close callback; cancelling runs the close callback alone.
 */
#include "items/production/ProductionSelectMaterial.h"

#include <algorithm>

#include "items/production/ProductionListMaker.h"
#include "items/production/ProductionUi.h"

namespace Quillmere::Voranth2::Scenes::Production {

namespace {
// A weak reference, so being the current chooser does not keep a window alive; instance() gives
// null once it is gone.
std::weak_ptr<ProductionSelectMaterial>& Live() {
    static std::weak_ptr<ProductionSelectMaterial> live;
    return live;
}
}  // namespace

// Takes over the widget references only; the callbacks, record, limit and subscriptions start
// empty.
ProductionSelectMaterial::ProductionSelectMaterial(const ProductionSelectMaterial& o)
    : Cloneable(o),
      _backGround(o._backGround),
      selectItemlistRoot(o.selectItemlistRoot),
      titleText(o.titleText),
      cancelButton(o.cancelButton),
      decideButton(o.decideButton),
      scrollContent(o.scrollContent) {}

void ProductionSelectMaterial::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_backGround);
    map.Remap(selectItemlistRoot);
    map.Remap(titleText);
    map.Remap(cancelButton);
    map.Remap(decideButton);
    map.Remap(scrollContent);
}

void ProductionSelectMaterial::OnDestroy() {
    _buttonTaps.clear();
    _backgroundTap.Reset();
    // Cleared only if it still names this window, as another chooser may have been initialized
    // since.
    if (Live().lock().get() == this) Live().reset();
}

std::shared_ptr<ProductionSelectMaterial> ProductionSelectMaterial::instance() { return Live().lock(); }

void ProductionSelectMaterial::SetButton() {
    std::weak_ptr<ProductionSelectMaterial> weak = std::static_pointer_cast<ProductionSelectMaterial>(shared_from_this());
    // Clearing first keeps a repeated Initialize from subscribing twice, which would run a handler
    // two times per click.
    _buttonTaps.clear();
    if (cancelButton)
        _buttonTaps.push_back(cancelButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->CloseSelectUseMaterial();
        }));
    if (decideButton)
        _buttonTaps.push_back(decideButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnClickDecideButton();
        }));
    // This handle outlives OnDisable, unlike the button handles, so it is subscribed once and kept
    // until OnDestroy.
    if (!_backgroundTap && _backGround)
        if (auto tap = _backGround->GetComponent<Platform::Button>())
            _backgroundTap = tap->onClick.Subscribe([weak] {
                if (auto self = weak.lock()) self->CloseSelectUseMaterial();
            });
}

void ProductionSelectMaterial::Initialize(std::shared_ptr<VO::RecipeMaterialItemMasterVO> vo, int setNum,
                                          std::function<void(std::vector<std::shared_ptr<VO::EquipmentVO>>)> action,
                                          std::function<void()> callback) {
    _action = std::move(action);
    _actionStatus = std::move(callback);
    // These three lists are parallel: index k is the column, row and piece of one selection, so
    // they must be cleared, extended and erased together.
    _frameCount.clear();
    _currentCellIndex.clear();
    _equipmentMaterialList.clear();
    Live() = std::static_pointer_cast<ProductionSelectMaterial>(shared_from_this());
    materialList.clear();
    SetButton();
    Ui::ClearClones(selectItemlistRoot);
    if (scrollContent) scrollContent->Dispose();
    // By now the old record and cells are gone and the buttons are connected, so without a
    // material the window opens empty but can still be closed.
    if (!vo) return;
    auto item = ProductionListMaker::NecessaryItemData(*vo);
    if (titleText) titleText->text = item ? item->name : std::string();
    // For a quantity of 2 and item_num 3, up to 6 pieces can be selected. Negative factors count
    // as 0.
    _limit = std::max(0, setNum) * std::max(0, vo->item_num);
    const int n = ProductionListMaker::HasItemCount(*vo);
    std::vector<std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>>> rows;
    std::vector<std::vector<int>> indices;
    for (int j = 0; j < n; ++j) {
        materialList.push_back(vo);
        // Seven owned pieces give rows of five and two, with the running indices 0 to 4 and 5 to 6
        // beside them. The same material row stands in every cell; the index tells the cells
        // apart.
        if (j % chunkSizeNum == 0) {
            rows.emplace_back();
            indices.emplace_back();
        }
        rows.back().push_back(vo);
        indices.back().push_back(j);
    }
    std::weak_ptr<ProductionSelectMaterial> weak = std::static_pointer_cast<ProductionSelectMaterial>(shared_from_this());
    if (scrollContent)
        scrollContent->Initialize(
            rows,
            [weak](int column, int row, bool active, std::shared_ptr<VO::EquipmentVO> piece) {
                if (auto self = weak.lock()) self->CountFlame(column, row, active, std::move(piece));
            },
            setNum, indices);
    RefreshFrames();
}

// The parameter count is the column and currenCell the row of the tapped cell.
void ProductionSelectMaterial::CountFlame(int count, int currenCell, bool isActive,
                                          std::shared_ptr<VO::EquipmentVO> masterVO) {
    if (isActive || _frameCount.empty()) {
        _frameCount.push_back(count);
        _currentCellIndex.push_back(currenCell);
        _equipmentMaterialList.push_back(std::move(masterVO));
    } else {
        // Runs backwards so that erasing entry k does not shift the entries still to be visited.
        for (size_t k = _frameCount.size(); k-- > 0;)
            if (_frameCount[k] == count && _currentCellIndex[k] == currenCell) {
                _frameCount.erase(_frameCount.begin() + static_cast<std::ptrdiff_t>(k));
                _currentCellIndex.erase(_currentCellIndex.begin() + static_cast<std::ptrdiff_t>(k));
                _equipmentMaterialList.erase(_equipmentMaterialList.begin() + static_cast<std::ptrdiff_t>(k));
            }
    }
    // With a limit of 3, the fourth selection makes the size 4 and ResetList brings it back to 3;
    // one removal is enough as one call adds one entry. The second test makes sure there is an
    // earlier entry to give up.
    if (isActive && static_cast<int>(_frameCount.size()) > _limit && _frameCount.size() >= 2) ResetList();
    RefreshFrames();
}

void ProductionSelectMaterial::ResetList() {
    // The newest stays; among the others the top-left one (smallest row, then column) goes.
    const size_t newest = _frameCount.size() - 1;
    size_t taken = 0;
    // For row and column pairs (0,3), (1,0), (0,1) and newest (2,2), taken moves from 0 to 2, so
    // (0,1) goes. The newest is outside the loop's range.
    for (size_t k = 1; k < newest; ++k)
        if (_currentCellIndex[k] < _currentCellIndex[taken] ||
            (_currentCellIndex[k] == _currentCellIndex[taken] && _frameCount[k] < _frameCount[taken]))
            taken = k;
    _frameCount.erase(_frameCount.begin() + static_cast<std::ptrdiff_t>(taken));
    _currentCellIndex.erase(_currentCellIndex.begin() + static_cast<std::ptrdiff_t>(taken));
    _equipmentMaterialList.erase(_equipmentMaterialList.begin() + static_cast<std::ptrdiff_t>(taken));
}

void ProductionSelectMaterial::RefreshFrames() {
    if (!scrollContent || !Platform::IsAlive(scrollContent->scroller)) return;
    const int rows = static_cast<int>(scrollContent->rows().size());
    for (int d = 0; d < rows; ++d) {
        auto cell = std::dynamic_pointer_cast<NecessaryItemIconController>(scrollContent->scroller->GetCellViewAtDataIndex(d));
        // A row without a cell view is skipped.
        if (!cell) continue;
        cell->ReSetFrames([&](int column) {
            // A frame depends on the record alone, so a piece pushed out by ResetList loses its
            // frame without being tapped.
            for (size_t k = 0; k < _frameCount.size(); ++k)
                if (_currentCellIndex[k] == d && _frameCount[k] == column) return true;
            return false;
        });
    }
}

void ProductionSelectMaterial::OnClickDecideButton() {
    // The callbacks may release the window, so it is held until the end. They are also run from
    // local copies, so a callback that calls Initialize again does not replace the function being
    // executed.
    auto keep = shared_from_this();
    if (auto action = _action) action(_equipmentMaterialList);
    if (auto close = _actionStatus) close();
    if (auto o = object()) o->SetActive(false);
    Ui::PlayDecide();
}

void ProductionSelectMaterial::CloseSelectUseMaterial() {
    auto keep = shared_from_this();
    if (auto close = _actionStatus) close();
    if (auto o = object()) o->SetActive(false);
    Ui::PlayCancel();
}

}  // namespace Quillmere::Voranth2::Scenes::Production
