/*
 * Shows the enemies of the catalog as a scrolling grid, with a panel for the selected one. The
 * controller works with a list scroller that is given the rows and a click callback, and that acts
 * as delegate of the platform scroller, whose cells are rows of four icons. Entries are passed
 * around by index: the callback takes one, and so does the detail page's way back into the pane.
 * Icons, rows and the list can all be cloned, so each overrides OnCloned to put its references
 * right after a copy.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "model/field/WorldMapVO.h"
#include "model/master/CatalogMasterRows.h"
#include "model/master/EnemyMasterRows.h"
#include "model/player/CatalogVOs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/icons/PopIconController.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

// Only shared_ptr members name these two classes here, so declarations are enough and their
// headers need not be included.
class CatalogRewardListManager;
class EnemyCatalogDetailController;

using EnemyCatalogRows = std::vector<std::shared_ptr<VO::EnemyCatalogMasterVO>>;

// One cell of the enemy catalog grid: a met enemy in colour with its counter towards the
// next reward, an unmet one as a black silhouette.
class EnemyCatalogIcon : public Platform::Cloneable<EnemyCatalogIcon> {
public:
    std::shared_ptr<Platform::SceneObject> _select_frame;
    std::shared_ptr<Shared::PopIconController> _enemy_icon;
    std::shared_ptr<Platform::Text> _name, _defeatCount, _totalCount;
    std::shared_ptr<Platform::Button> _clickBtn;
    std::shared_ptr<Platform::SceneObject> _noticeIcon;

    std::shared_ptr<VO::EnemyUnitMasterVO> _enemyUnitMasterVO;
    std::shared_ptr<VO::EnemyCatalogMasterVO> _enemyCatalogMasterVO;
    std::shared_ptr<VO::EnemyCatalogVO> _enemyCatalogVO;
    std::vector<std::shared_ptr<VO::EnemyCatalogRewardMasterVO>> _enemyCatalogRewardMasterList;
    int _enemyIconIndex = 0;

    EnemyCatalogIcon() = default;
    EnemyCatalogIcon(const EnemyCatalogIcon& o);

    void Initilize(const std::shared_ptr<VO::EnemyCatalogMasterVO>& entry, std::function<void(int)> callback, int index);
    void onClickIcon(int index, const std::function<void(int)>& callback);
    void SetObjectSet(bool flag);
    void SetName();
    void SetCount();
    void SetCharaIcon();
    void SetFrame(bool flag);
    void SetFrames(bool flag);
    void SetUpNotice(bool flag);
    bool SetCanReceiveRewardFlg() const;
    void SetButtonActive(bool flag);

    // False when there is no frame object at all, so callers need no null check of their own.
    bool framed() const { return _select_frame && _select_frame->activeSelf(); }

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    // The click handle goes as soon as the icon is disabled, not just when it is destroyed, so
    // _tap has to be filled again before a reused icon can answer taps.
    void OnDisable() override { _tap = {}; }
    void OnDestroy() override { _tap = {}; }

private:
    // -1 stands for an icon that has no enemy set yet.
    int EnemyCode() const { return _enemyUnitMasterVO ? _enemyUnitMasterVO->code : -1; }
    Platform::HookHandle _tap;
};

class EnemyCatalogListBox : public Platform::Cloneable<EnemyCatalogListBox, Platform::ListScrollerCell> {
public:
    // Four icons make one row, and a row is one cell to the scroller. Ten enemies therefore need
    // three rows, the last with two places to spare.
    std::array<std::shared_ptr<EnemyCatalogIcon>, 4> EnemyIcons;

    void Initialize(const EnemyCatalogRows& entries, const std::function<void(int)>& callback, int row);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        // The loop takes a reference because Remap has to change the stored pointer itself. With a
        // copy, the cloned row would go on pointing at the icons of the row it came from.
        for (auto& icon : EnemyIcons) map.Remap(icon);
    }
};

class EnemyCatalogListScroller : public Platform::Cloneable<EnemyCatalogListScroller>,
                                 public Platform::ListScrollerDelegate {
public:
    std::shared_ptr<Platform::ListScroller> m_scroller;
    std::shared_ptr<EnemyCatalogListBox> m_cellTemplate;

    EnemyCatalogListScroller() = default;
    // The rows and the callback are left out on purpose of the copy, so both are empty in a clone
    // until Initilze is called on it. The two copied pointers refer to the source's objects until
    // OnCloned remaps them.
    EnemyCatalogListScroller(const EnemyCatalogListScroller& o)
        : Platform::Cloneable<EnemyCatalogListScroller>(o), m_scroller(o.m_scroller), m_cellTemplate(o.m_cellTemplate) {}

    void Initilze(const EnemyCatalogRows& entries, std::function<void(int)> callback);
    void ReloadData();
    void JumpIndex(int index);
    // Addresses an icon by its row and its place in that row, whereas JumpIndex takes a single
    // index.
    void ReloadIcon(int row, int position);

    int GetNumberOfCells(Platform::ListScroller& scroller) override;
    float GetCellViewSize(Platform::ListScroller& scroller, int dataIndex) override;
    std::shared_ptr<Platform::ListScrollerCell> GetCellView(Platform::ListScroller& scroller, int dataIndex,
                                                            int cellIndex) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(m_scroller);
        map.Remap(m_cellTemplate);
    }

private:
    EnemyCatalogRows _enemyCatalogMasterList;
    std::function<void(int)> _callback;
};

// The enemy tab of the catalog: met and unmet enemies as a grid with an area filter, the
// selected enemy's panel with its defeats and rewards, and the way to its detail page.
class EnemyCatalogController : public Platform::Component {
public:
    static constexpr int MaxDefeatCount = 99999999;
    // The detail page skips the area with this code when it gathers the known area names.
    static constexpr int TownCode = 1;
    static constexpr const char* kAll = "すべて";
    static constexpr const char* kUnknownName = "？？？？？";

    static std::shared_ptr<EnemyCatalogController> Instance();
    // Belongs to the class, so its value outlasts a single pane and stays until it is written
    // again.
    static int clickedEnemyUnitCode;
    static void ResetStatics();

    std::shared_ptr<Platform::Text> _enemyCatalogCount, _enemyCatalogAllCount;
    // The member has the same name as its type, so the type is written with its namespace; inside
    // the class the bare name means the member.
    std::shared_ptr<Catalog::EnemyCatalogListScroller> EnemyCatalogListScroller;
    std::shared_ptr<Shared::PopIconController> SelectEnemyIcon;
    std::shared_ptr<Platform::Text> _defeatAllCount, _enemy_name;
    std::shared_ptr<Catalog::CatalogRewardListManager> CatalogRewardListManager;
    std::shared_ptr<Catalog::EnemyCatalogDetailController> EnemyCatalogDetailController;
    std::shared_ptr<Platform::Dropdown> PopAreaDropDown;
    std::shared_ptr<const Platform::Sprite> MorningIcon;
    std::shared_ptr<Platform::Button> DetailButton;

    std::shared_ptr<VO::EnemyCatalogMasterVO> _enemyCatalogMasterVO;
    std::shared_ptr<VO::EnemyUnitMasterVO> _enemyUnitMasterVO;
    std::shared_ptr<VO::EnemyCatalogVO> _enemyCatalogVO;
    int _index = 0;
    // Both lists hold shared pointers, so a row found in both is one object and a change to it
    // shows in either.
    EnemyCatalogRows _enemyCatalogMasterList, _allenemyCatalogMasterList;
    std::vector<std::shared_ptr<VO::EnemyCatalogRewardMasterVO>> _enemyCatalogRewardMasterList;
    std::vector<std::shared_ptr<VO::AreaVO>> _ereaList;

    void Initialize(const EnemyCatalogRows& entries);
    void onClickEnemyCatalogIcon(int index);
    void SelectDropDown();
    void OnClickDetail();
    void Receive(const std::shared_ptr<VO::EnemyCatalogVO>& record,
                 const std::shared_ptr<VO::EnemyCatalogRewardMasterVO>& row);
    void NoMoveAllReload();
    // On closing, the detail page calls this and then onClickEnemyCatalogIcon with the same index,
    // so that index has to count in the same list the detail page was given.
    void JumpIndex(int index);
    void SetUpPopAreaDropDown();
    void setEnemyName(const VO::EnemyUnitMasterVO& enemy);
    void HideDetailInfo();

    // The panel icon's two pictures.
    std::shared_ptr<Platform::RawImage> PanelPicture(const char* name) const;

protected:
    void Awake() override;
    void OnDestroy() override { _taps.clear(); }

private:
    void GiveGrid();
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Catalog
