#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "field/ui/ProductionController.h"
#include "items/RowListScrollers.h"
#include "model/master/RecipeMasterRows.h"
#include "model/player/EquipmentVO.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Production {

// The chooser of the equipment pieces a craft uses up: every owned piece in rows of five;
// taps select up to quantity x item_num pieces, the newest staying and the top-left earlier
// one giving way. The frames shown always follow the selection record.
class ProductionSelectMaterial : public Platform::Cloneable<ProductionSelectMaterial, ProductionMaterialChooser> {
public:
    static constexpr int chunkSizeNum = 5;

    std::shared_ptr<Platform::SceneObject> _backGround;
    std::shared_ptr<Platform::SceneObject> selectItemlistRoot;
    std::shared_ptr<Platform::Text> titleText;
    std::shared_ptr<Platform::Button> cancelButton, decideButton;
    std::shared_ptr<Shared::NecessaryItemScroller> scrollContent;

    ProductionSelectMaterial() = default;
    ProductionSelectMaterial(const ProductionSelectMaterial& o);

    static std::shared_ptr<ProductionSelectMaterial> instance();

    void Initialize(std::shared_ptr<VO::RecipeMaterialItemMasterVO> vo, int setNum,
                    std::function<void(std::vector<std::shared_ptr<VO::EquipmentVO>>)> action,
                    std::function<void()> callback);
    // Records a selection (or drops one), keeps the record within the limit, then frames
    // the rows in view from the record.
    void CountFlame(int count, int currenCell, bool isActive, std::shared_ptr<VO::EquipmentVO> masterVO);
    void OnClickDecideButton();
    void CloseSelectUseMaterial() override;

    // The record in selection order: (row, column) and the piece.
    const std::vector<int>& frameCount() const { return _frameCount; }
    const std::vector<int>& currentCellIndex() const { return _currentCellIndex; }
    const std::vector<std::shared_ptr<VO::EquipmentVO>>& EquipmentMaterialList() const { return _equipmentMaterialList; }
    int limit() const { return _limit; }

protected:
    void OnDisable() override { _buttonTaps.clear(); }
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void SetButton();
    void ResetList();
    void RefreshFrames();

    std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>> materialList;
    std::vector<int> _frameCount, _currentCellIndex;
    std::vector<std::shared_ptr<VO::EquipmentVO>> _equipmentMaterialList;
    std::function<void(std::vector<std::shared_ptr<VO::EquipmentVO>>)> _action;
    std::function<void()> _actionStatus;
    int _limit = 0;
    Platform::HookHandle _backgroundTap;
    std::vector<Platform::HookHandle> _buttonTaps;
};

}  // namespace Quillmere::Voranth2::Scenes::Production
