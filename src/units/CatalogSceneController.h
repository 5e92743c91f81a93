#pragma once

#include <functional>
#include <memory>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/icons/EquipmentIcons.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

class EnemyCatalogController;
class UnitCatalogController;

enum class LIST_STATUS : int32_t { UNIT = 0, ENEMY = 1 };

// The tab strip of the catalog with the two tab badges and the two receive-all boxes.
class CatalogTabController : public Platform::Component {
public:
    static std::shared_ptr<CatalogTabController> Instance();

    std::shared_ptr<Platform::Button> _unitButton, _enemyButton;
    std::shared_ptr<Shared::TreasureBoxController> _allReceiveRewardUnitObj, _allReceiveRewardEnemyObj;
    std::shared_ptr<const Platform::Texture> _tabOn, _tabOff;
    Platform::Color tabOnTextColor{0.93333334f, 0.8980392f, 0.827451f, 1.0f};
    Platform::Color tabOFFTextColor{0.47058824f, 0.45490196f, 0.41960785f, 1.0f};

    void SetTabButton(std::function<void(LIST_STATUS)> callback);
    void onClickTabButton(LIST_STATUS status);
    void allTabOff();
    void SetTabON(LIST_STATUS status);
    void SetUpAllReceiveUnitReward();
    void SetUpAllReceiveEnemyReward();
    void SetUpAllReceiveRewardButton();
    bool SetCanReceiveUnitRewardFlg() const;
    bool SetCanReceiveEnemyRewardFlg() const;
    std::string CountCanReceiveUnitReward() const;
    std::string CountCanReceiveEnemyReward() const;
    void SetUnitNoticeIcon(bool flag);
    void SetEnemyNoticeIcon(bool flag);
    void OnClickAllReceiveRewardUnit();
    void OnClickAllReceiveRewardEnemy();

    // A tab's label, background and badge.
    static std::shared_ptr<Platform::Text> Label(const std::shared_ptr<Platform::Button>& tab);
    static std::shared_ptr<Platform::RawImage> Background(const std::shared_ptr<Platform::Button>& tab);
    static std::shared_ptr<Platform::SceneObject> Badge(const std::shared_ptr<Platform::Button>& tab);
    // A receive-all box's "Number" text.
    static std::shared_ptr<Platform::Text> Number(const std::shared_ptr<Shared::TreasureBoxController>& box);

protected:
    void Awake() override;
    void OnDestroy() override { _taps.clear(); }

private:
    void SetUpBox(const std::shared_ptr<Shared::TreasureBoxController>& box, bool any, const std::string& count);
    std::function<void()> BoxDone(std::shared_ptr<Shared::TreasureBoxController> box);

    std::function<void(LIST_STATUS)> _callback;
    std::shared_ptr<Platform::Button> _allReceiveRewardUnitButton, _allReceiveRewardEnemyButton;
    std::vector<Platform::HookHandle> _taps;
};

// The catalog screen of the main menu: the unit and the enemy tab, reloaded from the server
// at every opening, with the collection rewards of both.
class CatalogSceneController : public Platform::Component {
public:
    static std::shared_ptr<CatalogSceneController> Instance();
    // Only for a fresh process in tests.
    static void ResetStatics();

    std::shared_ptr<Platform::Button> backButton;
    std::shared_ptr<CatalogTabController> _selectingTab;
    std::shared_ptr<UnitCatalogController> _unitCatalogController;
    std::shared_ptr<EnemyCatalogController> _enemyCatalogController;

    LIST_STATUS listStatus() const { return _listStatus; }

    void Initialize();
    void OnClickTabButton(LIST_STATUS status);
    void OnClickBackButton();
    void StopVoice();
    void OnClickAllReceiveRewardUnit(std::function<void()> callback);
    void OnClickAllReceiveRewardEnemy(std::function<void()> callback);

    // The screen with its tabs, panes, detail pages and viewer under `parent`, hidden.
    static std::shared_ptr<CatalogSceneController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnDestroy() override { _tap = {}; }

private:
    LIST_STATUS _listStatus = LIST_STATUS::UNIT;
    Platform::HookHandle _tap;
    // Each opening's load; a reply to an earlier one does nothing.
    int _load = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Catalog
