#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "units/SortSelectController.h"
#include "units/UnitListController.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// One cell of the unit list: the unit's face, rarity, role, enhancement badge, grade, an
// information line by the list's sort key, and the marks for bookmark, party, possession
// and growth. It greys out units that may not be picked in the current mode and shows the
// list's remembered selection on every binding. A null unit is the empty "remove" cell.
class UnitIconController : public Platform::Cloneable<UnitIconController, Platform::ListScrollerCell> {
public:
    using SortStatus = SortSelectController::UNIT_SORT_STATUS;
    using Position = UnitListController::Position;

    std::shared_ptr<Platform::SceneObject> _chara_icon;
    std::shared_ptr<Platform::RawImage> _enhancement;
    std::shared_ptr<Platform::RawImage> _bgEnhancement;
    std::shared_ptr<Platform::Text> _grade;
    std::shared_ptr<Platform::SceneObject> _gradeStar;
    std::shared_ptr<Platform::Text> _infoText;
    std::shared_ptr<Platform::RawImage> _role_icon;
    std::shared_ptr<Platform::RawImage> _rarity;
    std::shared_ptr<Platform::SceneObject> _bookMark_icon;
    std::shared_ptr<Platform::SceneObject> _select_frame;
    std::shared_ptr<Platform::SceneObject> _party_main_text;
    std::shared_ptr<Platform::SceneObject> _party_sub_text;
    std::shared_ptr<Platform::SceneObject> _party_sub_secound_text;
    std::shared_ptr<Platform::SceneObject> _possession;
    std::shared_ptr<Platform::SceneObject> _possession_text;
    std::shared_ptr<Platform::SceneObject> _noticeIcon;
    std::shared_ptr<Platform::SceneObject> _grayOut;
    std::shared_ptr<Platform::SceneObject> _posCautionObject;
    std::shared_ptr<Platform::Button> _clickBtn;
    TexturePtr _removeImage;

    const std::vector<std::string> _enhanceName{"銅", "銀", "金", "碧", "蒼", "紫"};

    UnitIconController() = default;
    UnitIconController(const UnitIconController& other);

    void Initilize(const std::shared_ptr<VO::UnitVO>& unitVO, int index, std::function<void(int)> callback,
                   SortStatus sort, bool partyOrganizeFlg, bool possessionFlg, Position position,
                   std::function<void(int)> iconNumCallback, int iconIndexNum);
    void ReloadIcon();
    void SetFrame(bool flag);
    void SetIconActive();
    void SetButtonActive(bool flag);

    // Writes the information line of a unit for a sort key into `text`; false (text left
    // alone) for a key that has none.
    static bool InfoText(const VO::UnitVO& unit, SortStatus sort, const std::vector<std::string>& enhanceNames,
                         std::string& text);

    const std::shared_ptr<VO::UnitVO>& unitVO() const { return _unitVO; }
    int UnitIconIndex = 0;
    bool selected() const { return _selectFlg; }
    int frameIndex() const { return _frameIndex; }

    void RefreshCellView() override { ReloadIcon(); }

protected:
    void OnDisable() override;
    void OnDestroy() override { _clicks.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void ShowUnit(bool andSelection);
    void ShowEmpty();
    void SetFace(const VO::UnitVO& unit);
    void SetPossessionMarks(const VO::UnitVO& unit);
    void SetPartyMarks(const VO::UnitVO& unit);
    void OnClicked();

    std::shared_ptr<VO::UnitVO> _unitVO;
    std::function<void(int)> _callback;
    std::function<void(int)> iconNumCallback;
    int iconIndexNum = 0;
    SortStatus _sortStatus = SortStatus::RARITY;
    Position _position = Position::ALL;
    bool _partyOrganizeFlg = false;
    bool _possessionFlg = false;
    bool _selectFlg = false;
    int _frameIndex = -1;
    int _faceRequest = 0;
    std::vector<Platform::HookHandle> _clicks;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
