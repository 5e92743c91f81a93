#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json/fwd.hpp>

#include "model/master/TutorialMasterVO.h"
#include "model/units/UnitVO.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Quillmere::Voranth2::Scenes {

class HomeBannerManager;
class FirstDownloadSceneController;
class SettingController;
namespace UnitMenu {
class UnitMenuSceneController;
}
namespace Guild {
class GuildSceneController;
}
namespace Gacha {
class GachaSceneController;
}
namespace Rewards {
class AchievementSceneController;
class PresentBoxSceneController;
}  // namespace Rewards
namespace Catalog {
class CatalogSceneController;
}
namespace Inventory {
class ItemListController;
}
namespace Party {
class PartyOrganizationController;
}
namespace Field {
class QuestListMainController;
class WorldMoveController;
}

// The nine menu buttons of the hub, their badges and the tutorial highlight.
class MainMenuButtonManager : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> unitMenuButton, gachaButton, partyButton, itemListButton, catalogButton,
        achievementButton, guildButton, presentboxButton, settingButton;
    std::vector<std::shared_ptr<Platform::Button>> _buttons;
    // The layout's world-map and quest-list buttons, outside the nine.
    std::shared_ptr<Platform::Button> worldMapButton;
    std::shared_ptr<Platform::Button> questListButton;

    void SetAllButtonActive();
    bool isPartyButtonActive() const;
    void AllAnimationStop();
    void SetTutorialButton();
    void FingerAnimationStart(const std::shared_ptr<Platform::Button>& button);
    void FingerAnimationStop(const std::shared_ptr<Platform::Button>& button);
    // The button's shine started or stopped; a button not on screen has none to stop.
    void ButtonFocus(const std::shared_ptr<Platform::Button>& button);
    void ButtonStopFocus(const std::shared_ptr<Platform::Button>& button);
    void SetButtonFocus(const std::shared_ptr<Platform::Button>& button, bool activate);
    void SetNoticeIcon();
    void OnClickQuestList();
    void OnClickMove();
    void SetGachaNoticeIcon(bool flag) { SetBadge(gachaButton, flag); }
    void SetAchievementNoticeIcon(bool flag) { SetBadge(achievementButton, flag); }
    void SetPresentBoxNoticeIcon(bool flag) { SetBadge(presentboxButton, flag); }
    void SetCatalogNoticeIcon(bool flag) { SetBadge(catalogButton, flag); }
    void SetGuildNoticeIcon(bool flag) { SetBadge(guildButton, flag); }
    // Whether the button's badge is showing.
    static bool BadgeShown(const std::shared_ptr<Platform::Button>& button);

protected:
    void Awake() override;

private:
    void SetBadge(const std::shared_ptr<Platform::Button>& button, bool flag);
};

// The main-menu hub: the always-present menu from which every management screen opens, its
// badges, the home voice and return music, the background and the tutorial highlight.
// Lives once in the persistent canvas. Sub-screens are optional; the ones not in this
// build are skipped.
class MainMenuScreenController : public Platform::Component {
public:
    static constexpr const char* homeBgmName = "bgm_home_01";
    static constexpr const char* gachaBgmName = "bgm_summon";
    static const std::vector<std::string>& homeVoice();

    static std::shared_ptr<MainMenuScreenController> Instance();

    std::shared_ptr<Platform::Image> BackGround;
    std::shared_ptr<Platform::Button> mainMenuButton;
    std::shared_ptr<Platform::SceneObject> menuUIRoot, mainContentRoot;
    std::shared_ptr<MainMenuButtonManager> buttonManager;
    std::shared_ptr<HomeBannerManager> homeBannerManager;
    std::shared_ptr<FirstDownloadSceneController> downloadSceneController;
    std::shared_ptr<SettingController> settingController;
    std::shared_ptr<UnitMenu::UnitMenuSceneController> unitMenuController;
    std::shared_ptr<Guild::GuildSceneController> guildController;
    std::shared_ptr<Gacha::GachaSceneController> gachaController;
    std::shared_ptr<Catalog::CatalogSceneController> catalogController;
    std::shared_ptr<Rewards::AchievementSceneController> achievementController;
    std::shared_ptr<Rewards::PresentBoxSceneController> presentBoxController;
    std::shared_ptr<Inventory::ItemListController> itemListController;
    std::shared_ptr<Party::PartyOrganizationController> partyOrganizeController;
    // The quest menu: the main quest, the free quests and the way back to the town.
    std::shared_ptr<Field::QuestListMainController> questListController;
    // The map menu: the story and task maps and the world map.
    std::shared_ptr<Field::WorldMoveController> areaMapController;

    VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON tutorial_menu{};
    std::string currentBgmName;
    std::string voicePath;

    void Initialize() { AllContentClose(); }
    void AllContentClose();
    void SetUp();
    void RootSetActive(bool activate, bool isLock);
    void OnClickMainMenu();
    void OpenMainMenuWithNaviKo();
    void CloseMainMenuWithNaviKo();
    void OpenMainMenu();
    void CloseMainMenu();
    // Closes the area map and shows the header's player info again.
    void CloseMoveWorld();
    void CloseMainQuestMenu() { CloseMoveWorld(); }
    void CloseSubQuestMenu() { CloseMoveWorld(); }
    std::shared_ptr<Field::WorldMoveController> areaMap() const { return areaMapController; }
    // The quest menu's entries again, the header's player info away until it is left.
    void OpenQuestList();
    void CloseQuestList();
    // The world map: to move, on the main story, or on one sub-quest.
    void OpenMoveWorld();
    void OpenMainQuestMenu();
    void OpenSubQuestMenu(int questCode);
    // The menu button's shine, when it has one.
    void MainMenuButtonFocus();
    void MainMenuButtonStopFocus();
    void SetTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON menu);
    void SetAllNoticeIcon();
    // The pushed banner list, then the strip rebuilt from it.
    void UpdateHomeBanner(const boost::json::value& json);
    void SetOffNoticeIcon();
    void SetGuildNoticeIcon(bool flag) {
        if (buttonManager) buttonManager->SetGuildNoticeIcon(flag);
    }
    void PlayHomeVoice();
    void StopHomeVoice();
    void PlayReturnBGM();
    void SetBackGround();
    void OpenUnitMenu();
    // From a unit button of the field: that unit selected.
    void OpenUnitMenuAtFiled(const std::shared_ptr<VO::UnitVO>& unitvo);
    void CloseUnitMenu();
    std::shared_ptr<UnitMenu::UnitMenuSceneController> unitMenu() const { return unitMenuController; }
    // The guild screen set up and shown; closing it brings the chat buttons back.
    void OpenGuild();
    void CloseGuild();
    std::shared_ptr<Guild::GuildSceneController> guild() const { return guildController; }
    void OpenGacha();
    void CloseGacha();
    std::shared_ptr<Gacha::GachaSceneController> gacha() const { return gachaController; }
    void OpenCatalog();
    void CloseCatalog();
    // The achievements and the present box: set up (their lists load), shown, the header's
    // player info hidden; closed with it shown again.
    void OpenAchievement();
    void CloseAchievement();
    void OpenPresentBoxList();
    void ClosePresentBoxList();
    std::shared_ptr<Catalog::CatalogSceneController> catalog() const { return catalogController; }
    // The inventory, which starts itself when shown.
    void OpenItemList();
    void CloseItemList();
    std::shared_ptr<Inventory::ItemListController> itemList() const { return itemListController; }
    // The party formation screen; a quest code above 0 is the quest it starts after deciding.
    void OpenPartyOrganize(int questCode);
    void ClosePartyOrganize(int questCode);
    std::shared_ptr<Party::PartyOrganizationController> partyOrganize() const { return partyOrganizeController; }
    void OpenSetting();
    void CloseSetting();
    void OpenDownloadScene(std::vector<std::string> assetsPathList, std::function<void()> onCompleteCallback);
    void CloseDownloadScene();

    std::shared_ptr<Platform::SceneObject> mainMenuBtn() const {
        return mainMenuButton ? mainMenuButton->object() : nullptr;
    }
    bool menuOpen() const { return menuUIRoot && menuUIRoot->activeSelf(); }

    // The hub with its buttons, banner strip and download screen under `parent`, hidden.
    static std::shared_ptr<MainMenuScreenController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const std::string& state);
    // Shows the area map, with the menu's root when the menu is closed.
    void ShowAreaMap();

    std::shared_ptr<Platform::Animator> _animator;
    // The background's tap closes the menu of a field; the home's menu stays open.
    Platform::HookHandle _backgroundTap;
    // SetBackGround chose a picture for the open menu.
    bool _backgroundSet = false;
    // The map's opening showed the menu's root, which its closing hides again.
    bool _rootShownForMap = false;
};

}  // namespace Quillmere::Voranth2::Scenes
