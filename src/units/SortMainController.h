#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "units/SortSelectController.h"
#include "units/UnitListController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The strip of five buttons above a unit icon list. It owns the owned units in display
// order, orders them by the picker's key, groups them by position and puts favourites and
// party members first when asked, and hands the result to the icon list. Bookmark-first,
// party-first and the key are remembered in the saved sort record.
class SortMainController : public Platform::Component {
public:
    using UnitList = std::vector<std::shared_ptr<VO::UnitVO>>;
    using TexturePtr = std::shared_ptr<const Platform::Texture>;

    static constexpr const char* _initializeSortButtonLabel = "レアリティ順";
    static constexpr const char* _positionAllText = "全て";
    static constexpr const char* _positionFrontText = "前衛";
    static constexpr const char* _positionMiddleText = "中衛";
    static constexpr const char* _positionBackText = "後衛";
    static constexpr const char* _filterPartyOnText = "編成順ON";
    static constexpr const char* _filterPartyOffText = "編成順OFF";

    std::shared_ptr<Platform::Button> _backGround;
    std::shared_ptr<Platform::Button> _bookmarkButton, _filterPositionButton, _filterPartyButton, _sortSelectButton,
        _toggleButton;
    std::shared_ptr<Platform::RawImage> _bookMarkObject;
    TexturePtr _bookmarkImageON, _bookmarkImageOFF;
    std::shared_ptr<Platform::Text> _filterPartyText;
    std::shared_ptr<Platform::RawImage> _filterObject;
    // All, front, middle, back.
    std::vector<TexturePtr> _filterImages;
    std::shared_ptr<Platform::Text> _filterText;
    std::shared_ptr<Platform::SceneObject> _sortSelectObject;
    std::shared_ptr<Platform::Text> _sortSelectText;
    std::shared_ptr<Platform::RawImage> _toggleObject;
    TexturePtr _toggleImageUP, _toggleImageDOWN;
    std::shared_ptr<SortSelectController> _SortSelectController;
    std::shared_ptr<UnitListController> _UnitListController;
    std::shared_ptr<Platform::SceneObject> _possessionNoneText;

    // A caller-given list is shown; it is never rebuilt from the registry.
    bool possesionFlg = false;

    void Initialize(std::function<void(int)> action);
    void UpdateSortUnitList();
    // The picker's key for this bar only: not saved.
    void UpdateSortStatus(int key);
    void SetPartyFlag(bool flag) { _partyOrganizeFlg = flag; }
    // 1-4 choose front, middle, back, all; 0 also all. Anything else is ignored.
    void UpdatePosition(int position);
    void NoMoveReload(int index);
    void ChangeCenter(int index);
    void SetSpcificList(const UnitList& list);
    void ReturnUnitList();

    const UnitList& SortUnitList() const { return _sortUnitList; }
    void SortUnitList(UnitList list) { _sortUnitList = std::move(list); }
    SortSelectController::UNIT_SORT_STATUS UnitSortStatus() const;
    UnitListController::Position UnitPosition() const;
    int filterNumber() const { return _filterSortCountNum; }
    bool ascending() const { return _toggleFlg; }
    bool bookmarkFirst() const { return _bookmarkFlg; }
    bool partyFirst() const { return _partyFlg; }

    void OnClickBookMarkSortButton();
    void OnClickPositionFilter(int n);
    void OnClickPartySortButton();
    void OnClickSelectSortButton();
    void OnClickToggleUnionListButton();
    void OnCloseSelectSort();

    // The ordering passes after the key sort, each stable.
    static UnitList GetPosisionFilterList(const UnitList& list, int filter);
    static UnitList GetBookMarkSortUnitList(const UnitList& list);
    static UnitList SortPartyInUnit(const UnitList& list);

protected:
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    static UnitList AllUnits();
    void ShowBookmark();
    void ShowParty();
    void ShowPosition();

    bool _hasList = false;
    UnitList _sortUnitList;
    UnitList _backupList;
    int _filterSortCountNum = 0;
    std::function<void(int)> _action;
    bool _bookmarkFlg = true;
    bool _partyFlg = true;
    bool _toggleFlg = false;
    bool _partyOrganizeFlg = false;
    bool _possessionFlg = false;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// A sort bar with its key picker and icon strip under `parent`: the buttons "BookmarkButton",
// "PositionButton", "PartyFirstButton", "SortKeyButton" and "OrderButton", the picker
// "SortSelect" (hidden) with one button per key named "SortKey<n>", and the strip
// "UnitList" whose cells are "UnitCell(Clone)".
std::shared_ptr<SortMainController> BuildSortBar(const std::shared_ptr<Platform::SceneObject>& parent);

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
