/*
 * Declares a reward row and the list that makes, holds and replaces such rows. The list copies its
 * template and gives each copy a reward and an action; the row calls that action with itself when
 * its box is tapped. The row's reward and entry are public because the list reads them back to
 * pass the request on. Both classes can be cloned, and OnCloned points their references at the
 * copy's own parts.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/assets/AssetLoader.h"
#include "model/master/CatalogMasterRows.h"
#include "model/player/CatalogVOs.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/icons/EquipmentIcons.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

// One collection reward row: its condition, item and quantity, and a box that receives it
// while it is receivable. A row shows one kind, unit or enemy, and is never updated in place.
class CatalogRewardCell : public Platform::Cloneable<CatalogRewardCell> {
public:
    using Action = std::function<void(const std::shared_ptr<CatalogRewardCell>&)>;

    std::shared_ptr<Platform::Text> Messages;
    std::shared_ptr<Platform::SceneObject> IconAchievementIcon;
    std::shared_ptr<Platform::Text> ItemCount;
    std::shared_ptr<Platform::RawImage> ItemIcon;
    std::shared_ptr<Shared::TreasureBoxController> treasureBoxIcon;
    std::shared_ptr<Platform::Button> treasureBoxIconButton;
    // 120, 116 and 107 of 255, for the text of a row that can't be received now.
    Platform::Color OFFTextColor{0.47058824f, 0.45490196f, 0.41960785f, 1.0f};

    // Filling sets one of these two and clears the other; the quantity and the tap handlers go by
    // which one is set.
    std::shared_ptr<VO::UnitCatalogRewardMasterVO> _unitCatalogRewardMasterVO;
    std::shared_ptr<VO::EnemyCatalogRewardMasterVO> _enemyCatalogRewardMasterVO;
    // The player's entry for the reward's code; while it is null the reward counts as not reached.
    std::shared_ptr<VO::UnitCatalogVO> _unitCatalogVO;
    std::shared_ptr<VO::EnemyCatalogVO> _enemyCatalogVO;
    // Both flags are taken at filling and don't follow a later receipt.
    bool can_achive_flg = false;
    bool received_flg = false;

    CatalogRewardCell() = default;
    CatalogRewardCell(const CatalogRewardCell& o);

    void Initialize(std::shared_ptr<VO::UnitCatalogRewardMasterVO> row, Action onClick);
    void EnemyCatalogRewardInitialize(std::shared_ptr<VO::EnemyCatalogRewardMasterVO> row, Action onClick);
    void SetUnitItemIcon();
    void SetEnemyItemIcon();
    void SetUp();
    void SetUpEnemyRewards();
    void OnClickReieve();

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    void OnDestroy() override { _tap = {}; }

private:
    void Bind();
    void LoadItemIcon(const std::string& address);
    void SetState();

    Action _onClick;
    // Also marks the row as bound: while it is held, Bind does nothing.
    Platform::HookHandle _tap;
    // One loader per row; a clone gets a new one, since the copy constructor leaves it out.
    std::unique_ptr<Core::AssetLoader> assetLoader = std::make_unique<Core::AssetLoader>();
};

// The reward list of a catalog entry: rows copied from a template under its content, made
// anew at every filling.
class CatalogRewardListManager : public Platform::Cloneable<CatalogRewardListManager> {
public:
    // The list filled last; null before any and once it is gone.
    static std::shared_ptr<CatalogRewardListManager> Instance();
    static void ResetInstance();

    std::shared_ptr<CatalogRewardCell> rewardCellTemplate;
    std::shared_ptr<Platform::SceneObject> content;

    void SetUp(const std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>>& rows);
    void SetUpEnemyRewardCell(const std::vector<std::shared_ptr<VO::EnemyCatalogRewardMasterVO>>& rows);
    void ResetCells();
    void CreateCells(const std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>>& rows);
    void CreateEnemyCatalogRewardCells(const std::vector<std::shared_ptr<VO::EnemyCatalogRewardMasterVO>>& rows);
    void OnClickReceiveButton(const std::shared_ptr<CatalogRewardCell>& cell);
    void OnClickEnemyRewardReceiveButton(const std::shared_ptr<CatalogRewardCell>& cell);

    // The reference lives as long as the list, but the next filling replaces what it holds.
    const std::vector<std::shared_ptr<CatalogRewardCell>>& cells() const { return _cells; }

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(rewardCellTemplate);
        map.Remap(content);
        // The copied pointers belong to the source list; if kept, the first reset of this list
        // would destroy the source's rows.
        _cells.clear();
    }

private:
    std::shared_ptr<CatalogRewardCell> NewCell();
    std::vector<std::shared_ptr<CatalogRewardCell>> _cells;
};

}  // namespace Quillmere::Voranth2::Scenes::Catalog
