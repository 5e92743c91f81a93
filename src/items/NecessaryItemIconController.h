#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/EquipmentMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/RecipeMasterRows.h"
#include "model/player/EquipmentVO.h"
#include "platform/loop/Loop.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes {

// A material cell of the crafting confirmation, or a row of five pieces in the equipment
// material chooser.
class NecessaryItemIconController
    : public Platform::Cloneable<NecessaryItemIconController, Platform::ListScrollerCell> {
public:
    // (column, row, selecting, the piece)
    using Callback = std::function<void(int, int, bool, std::shared_ptr<VO::EquipmentVO>)>;

    // The material cell.
    std::shared_ptr<Platform::RawImage> iconBase;
    std::shared_ptr<Platform::Graphic> iconBaseFrame;
    std::shared_ptr<Platform::SceneObject> recipebookBase;
    std::shared_ptr<Platform::RawImage> itemIcon;
    std::shared_ptr<Platform::Button> clickItemDetailButton;
    std::shared_ptr<Platform::Text> getItemNum;
    std::shared_ptr<Platform::SceneObject> clickEquipmentButton;
    std::shared_ptr<Platform::SceneObject> selectingFrame;
    std::shared_ptr<Platform::SceneObject> iconChara;
    std::shared_ptr<Platform::SceneObject> shortageTextObj;
    std::shared_ptr<const Platform::Texture> baseRankOne, baseRankTwo, baseRankThree;
    // The chooser row's entries, index-aligned.
    std::vector<std::shared_ptr<Platform::RawImage>> iconBases;
    std::vector<std::shared_ptr<Platform::Button>> materialButtons;
    std::vector<std::shared_ptr<Platform::SceneObject>> materialList;
    std::vector<std::shared_ptr<Platform::SceneObject>> recipebookBases;
    std::vector<std::shared_ptr<Platform::RawImage>> itemIcons;
    std::vector<std::shared_ptr<Platform::Text>> getItemNums;
    std::vector<std::shared_ptr<Platform::Button>> clickEquipmentButtons;
    std::vector<std::shared_ptr<Platform::SceneObject>> frameObject;
    std::vector<std::shared_ptr<Platform::SceneObject>> iconCharaObjects;
    std::vector<std::shared_ptr<Platform::RawImage>> iconCharaImages;

    inline static const Platform::Color grayoutColor{0.5019608f, 0.5019608f, 0.5019608f, 1.0f};

    NecessaryItemIconController() = default;
    NecessaryItemIconController(const NecessaryItemIconController& o);

    // The material cell: owned against needed, the shortage mark, and a tap that opens the
    // chooser (equipment) or the item detail (a plain item).
    void Initialize(std::shared_ptr<VO::RecipeMaterialItemMasterVO> recipeMaterialItemMasterVO,
                    std::shared_ptr<VO::EquipmentMasterVO> equipmentVO, int itemCount,
                    std::function<void(std::shared_ptr<VO::RecipeMaterialItemMasterVO>)> callback,
                    std::function<void(std::shared_ptr<VO::ItemMasterVO>)> itemDetailCallback);
    void InitializeUI();
    void SetIconBaseImage(int rank);

    // A chooser row: `cellIndex` is the row's number in the grid, `itemIndices` the owned
    // pieces its entries stand for.
    void InitializeGridLayout(const std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>>& row, int cellIndex,
                              Callback callback, int maxCount, const std::vector<int>& itemIndices);
    // Frames the entries the predicate names (column) and no other.
    void ReSetFrames(const std::function<bool(int column)>& selected);
    void SetIconBaseImages(int index, int rank);

    const std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>>& row() const { return _row; }
    int boundCellIndex() const { return _cellIndex; }
    int maxCount() const { return _maxCount; }
    const std::vector<int>& itemIndices() const { return _itemIndices; }
    const Callback& callback() const { return _callback; }
    // The pieces of the row's entries, in order.
    const std::vector<std::shared_ptr<VO::EquipmentVO>>& pieces() const { return _pieces; }

protected:
    void OnDisable() override { _taps.clear(); }
    void OnDestroy() override { _taps.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<const Platform::Texture> RankBase(int rank) const;

    std::vector<std::shared_ptr<VO::RecipeMaterialItemMasterVO>> _row;
    int _cellIndex = 0;
    Callback _callback;
    int _maxCount = 0;
    std::vector<int> _itemIndices;
    std::vector<std::shared_ptr<VO::EquipmentVO>> _pieces;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes
