/*
 * Declares the unit grid of the catalog: a controller that holds the catalog rows, a scroller that
 * serves them to a list widget four to a grid row, and an icon for each row. Rows go down from
 * controller to scroller to list box to icon, each step with the callback that brings a tapped
 * index back up. The icon, list box and scroller are cloneable, so after a copy OnCloned must
 * point their handles at the clone's own parts. Tap subscriptions are held as handles, and letting
 * go of a handle ends its subscription.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/assets/AssetLoader.h"
#include "model/master/CatalogMasterRows.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/CatalogVOs.h"
#include "model/units/UnitVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {
// This header names the type just as the target of a shared_ptr, so a declaration is enough; code
// that uses its members must include the real header.
class UnitMenuModelLoader;
}

namespace Quillmere::Voranth2::Scenes::Catalog {

class CatalogRewardListManager;
class UnitCatalogDetailController;

using UnitCatalogRows = std::vector<std::shared_ptr<VO::UnitCatalogMasterVO>>;

// One icon of the unit catalog grid: face, name, rarity and role of a catalog row, in
// colour when the player owns the unit, with a badge while one of its rewards is receivable.
class UnitCatalogIcon : public Platform::Cloneable<UnitCatalogIcon> {
public:
    std::shared_ptr<Platform::SceneObject> _select_frame;
    std::shared_ptr<Platform::SceneObject> _chara_icon;
    std::shared_ptr<Platform::Text> _name;
    std::shared_ptr<Platform::Text> _rarity_name;
    std::shared_ptr<Platform::RawImage> _role_icon_obj;
    std::shared_ptr<Platform::RawImage> _rarity_obj;
    std::shared_ptr<Platform::Button> _clickBtn;
    std::shared_ptr<Platform::SceneObject> _noticeIcon;

    // First source for MasterCode; the catalog row below is the fallback while this is null.
    std::shared_ptr<VO::UnitMasterVO> _unitMasterVO;
    std::shared_ptr<VO::UnitCatalogMasterVO> _unitCatalogMasterVO;
    std::shared_ptr<VO::UnitCatalogVO> _unitCatalogVO;
    int _unitIconIndex = 0;

    // Spelled out because declaring the copy constructor suppresses the implicit default one.
    UnitCatalogIcon() = default;
    // Declared by hand because the unique_ptr loader below makes the implicit copy constructor
    // deleted, and cloning needs one.
    UnitCatalogIcon(const UnitCatalogIcon& o);

    void Initilize(const std::shared_ptr<VO::UnitCatalogMasterVO>& row, std::function<void(int)> callback, int index);
    void SetObjectSet(bool flag);
    void SetRole();
    void SetRarity();
    void SetName();
    void SetRarityName();
    void SetCharaIcon();
    void SetUnitFaceIcon(const std::string& address);
    void SetFrame(bool flag);
    void SetFrames(bool flag);
    void SetUpNotice(bool flag);
    // A const query: the answer comes back as the return value and the icon's own fields stay as
    // they are.
    bool SetCanReceiveRewardFlg() const;
    void SetButtonActive(bool flag);
    void onClickIcon(int index, const std::function<void(int)>& callback);

    // Asks the frame object itself instead of a second flag, so the answer cannot drift from what
    // is shown. Without a frame it is false.
    bool framed() const { return _select_frame && _select_frame->activeSelf(); }

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    // An empty handle replaces the subscription, so after being switched off the icon needs a new
    // one before it reacts to taps again.
    void OnDisable() override { _tap = {}; }
    void OnDestroy() override { _tap = {}; }

private:
    // Unit master first, then catalog row, then -1. With no unit master and a catalog row of code
    // 1200 the result is 1200; with neither it is -1, which callers must not take for a real code.
    int MasterCode() const { return _unitMasterVO ? _unitMasterVO->code : (_unitCatalogMasterVO ? _unitCatalogMasterVO->code : -1); }

    Platform::HookHandle _tap;
    int _faceRequest = 0;
    // Owned by this icon alone. A constructor that does not name this member runs the initializer,
    // so a clone can get its own loader instead of sharing one.
    std::unique_ptr<Core::AssetLoader> assetLoader = std::make_unique<Core::AssetLoader>();
};

// One grid row: four icon slots in column order.
class UnitCatalogListBox : public Platform::Cloneable<UnitCatalogListBox, Platform::ListScrollerCell> {
public:
    // The array size is the column count of the grid. With four to a row and counting from zero,
    // catalog index 9 falls in row 2, column 1.
    std::array<std::shared_ptr<UnitCatalogIcon>, 4> UnitIcons;

    void Initialize(const UnitCatalogRows& rows, const std::function<void(int)>& callback, int row);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        // The copied array still points at the template's icons. Remapping each slot by reference
        // moves it to the clone's icon; without this all clones would draw into the template.
        for (auto& icon : UnitIcons) map.Remap(icon);
    }
};

// The grid's data: four catalog rows per grid row.
class UnitCatalogListScroller : public Platform::Cloneable<UnitCatalogListScroller>,
                                public Platform::ListScrollerDelegate {
public:
    std::shared_ptr<Platform::ListScroller> m_scroller;
    std::shared_ptr<UnitCatalogListBox> m_cellTemplate;

    UnitCatalogListScroller() = default;
    // Copies the two scene handles and leaves the rows and the callback empty, so a clone has
    // nothing to show until Initilze has been called on it.
    UnitCatalogListScroller(const UnitCatalogListScroller& o)
        : Platform::Cloneable<UnitCatalogListScroller>(o), m_scroller(o.m_scroller), m_cellTemplate(o.m_cellTemplate) {}

    void Initilze(const UnitCatalogRows& rows, std::function<void(int)> callback);
    void ReloadData();
    void JumpIndex(int index);
    void ReloadIcon(int row, int column);
    void DestroySetFrame(int index);

    // The list widget pulls its content through this and the next two overrides. A cell is a whole
    // grid row here, so counts and data indices are in grid rows, not in units.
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
    std::vector<std::shared_ptr<UnitCatalogIcon>> IconsAt(int row, int column) const;

    UnitCatalogRows _unitCatalogMasterList;
    std::function<void(int)> _callback;
};

// The unit tab of the catalog: every catalog row as a grid, the owned count, the selected
// row's name, role, model and rewards, and the way to its detail page.
class UnitCatalogController : public Platform::Component {
public:
    static std::shared_ptr<UnitCatalogController> Instance();
    // Static, so the value outlives any one controller and carries over to the next; ResetStatics
    // exists for that reason.
    static int clickedUnitCode;
    // Only for a fresh process in tests.
    static void ResetStatics();

    std::shared_ptr<Platform::Text> _unitCatalogCount;
    std::shared_ptr<Platform::Text> _unitCatalogAllCount;
    // The member has the same name as its class and hides it in this scope, so the type is written
    // with its namespace. The same holds for the other members named after their types.
    std::shared_ptr<Catalog::UnitCatalogListScroller> UnitCatalogListScroller;
    std::shared_ptr<UnitMenu::UnitMenuModelLoader> UnitMenuModelLoader;
    std::shared_ptr<Platform::Text> _unit_name;
    std::shared_ptr<Platform::RawImage> _role_icon_obj;
    std::shared_ptr<Catalog::CatalogRewardListManager> CatalogRewardListManager;
    // The strong side of the pair: the detail page refers back to this controller through a weak
    // handle.
    std::shared_ptr<Catalog::UnitCatalogDetailController> UnitCatalogDetailController;
    std::shared_ptr<Platform::Button> DetailButton;

    std::shared_ptr<VO::UnitCatalogMasterVO> _unitCatalogMasterVO;
    std::shared_ptr<VO::UnitVO> _unitVO;
    std::shared_ptr<VO::UnitMasterVO> _unitMasterVO;
    int _index = 0;
    UnitCatalogRows _unitCatalogMasterList;
    std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>> _unitCatalogRewardMasterList;

    void Initialize(const UnitCatalogRows& rows);
    // The detail page calls this too as it closes, after JumpIndex, so that the grid selects the
    // unit the page ended on.
    void onClickUnitCatalogIcon(int index);
    void OnClickDetail();
    void Receive(const std::shared_ptr<VO::UnitCatalogVO>& entry,
                 const std::shared_ptr<VO::UnitCatalogRewardMasterVO>& reward);
    void NoMoveAllReload();
    void JumpIndex(int index);
    void HideDetailInfo();
    void ClearUnitList();
    void setRoleIcon(const VO::UnitMasterVO& master);
    void setUnitName(const VO::UnitMasterVO& master);

protected:
    void Awake() override;
    void OnDestroy() override { _tap = {}; }

private:
    Platform::HookHandle _tap;
};

}  // namespace Quillmere::Voranth2::Scenes::Catalog
