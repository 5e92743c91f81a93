/*
 * Runs the main menu as a hub: it opens and closes the screens over the home or the field, and
 * keeps background, badges, header, home voice and music in step with them. Buttons find the hub
 * through a weakly registered instance, so a tap without a live hub opens nothing. RootSetActive
 * shows or hides the menu and content roots together, and the other opening and closing methods
 * build on it. Build creates the tree and fills the fields before activation lets Awake bind the
 * buttons; SetUp then resets the screens, buttons, background and music for the current field.
 */
#include "home/MainMenuScreenController.h"

#include "platform/anim/AnimatorController.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/RandomGenerator.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/assets/TextureAsset.h"
#include "model/field/FieldVO.h"
#include "model/field/WorldMapVO.h"
#include "model/master/MasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/HomeBannerVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/NoticeIconVO.h"
#include "model/player/PlayerState.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "game/GameEnvironment.h"
#include "net/proxies/CurrentData.h"
#include "home/HeaderManager.h"
#include "home/HomeBannerManager.h"
#include "home/SettingController.h"
#include "home/CanvasManager.h"
#include "home/FirstDownloadSceneController.h"
#include "windows/core/TutorialMask.h"
#include "rewards/gacha/GachaSceneController.h"
#include "rewards/achievement/AchievementSceneController.h"
#include "rewards/presentbox/PresentBoxSceneController.h"
#include "units/CatalogSceneController.h"
#include "units/PartyOrganizationController.h"
#include "units/UnitMenuSceneController.h"
#include "social/guild/GuildSceneController.h"
#include "items/inventory/ItemListController.h"
#include "field/FieldUIManager.h"
#include "field/WorldMoveController.h"
#include "field/ui/QuestListController.h"
#include "units/WorldMapModelLoader.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// A weak pointer, so that this static does not keep a menu alive after its scene has let go of it.
std::weak_ptr<MainMenuScreenController>& Registered() {
    static std::weak_ptr<MainMenuScreenController> instance;
    return instance;
}

void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// No current field counts as not being at home, so the home voice and home music stay off until a
// field is known.
bool InHome() {
    const auto& field = Proxy::CurrentData::CurrentFieldVO();
    return field && field->IsHome();
}

void PlayOn(const std::shared_ptr<Platform::Button>& button, const std::string& state) {
    if (!button) return;
    if (auto animator = button->GetComponent<Platform::Animator>()) animator->Play(state);
}

// Gives null for a missing button, object or child, so callers need a single check.
std::shared_ptr<Platform::SceneObject> Child(const std::shared_ptr<Platform::Button>& button, const char* name) {
    auto o = button ? button->object() : nullptr;
    return o ? o->FindChild(name) : nullptr;
}
}  // namespace

// --- buttons -------------------------------------------------------------------------

void MainMenuButtonManager::Awake() {
    // This list is what AllAnimationStop walks, so it has to be filled before that call at the
    // end. The world map and quest list buttons are not in it and keep their finger and shine
    // untouched there.
    _buttons = {unitMenuButton, gachaButton,     partyButton,      itemListButton, catalogButton,
                achievementButton, guildButton, presentboxButton, settingButton};
    if (gachaButton)
        gachaButton->onClick.AddListener([] {
            // The hub is looked up at the moment of the tap instead of being captured, so the
            // listener neither owns it nor depends on which of the two wakes first.
            if (auto hub = MainMenuScreenController::Instance()) hub->OpenGacha();
        });
    if (achievementButton)
        achievementButton->onClick.AddListener([] {
            if (auto hub = MainMenuScreenController::Instance()) hub->OpenAchievement();
            Decide();
        });
    if (presentboxButton)
        presentboxButton->onClick.AddListener([] {
            if (auto hub = MainMenuScreenController::Instance()) hub->OpenPresentBoxList();
            Decide();
        });
    if (guildButton)
        guildButton->onClick.AddListener([] {
            if (auto hub = MainMenuScreenController::Instance()) hub->OpenGuild();
            Decide();
        });
    if (catalogButton)
        catalogButton->onClick.AddListener([] {
            if (auto hub = MainMenuScreenController::Instance()) hub->OpenCatalog();
            Decide();
        });
    if (itemListButton)
        itemListButton->onClick.AddListener([] {
            if (auto hub = MainMenuScreenController::Instance()) hub->OpenItemList();
            Decide();
        });
    if (partyButton)
        partyButton->onClick.AddListener([] {
            // -1 stands for an opening without a quest, and replaces any quest code the party
            // screen still holds.
            if (auto hub = MainMenuScreenController::Instance()) hub->OpenPartyOrganize(-1);
            Decide();
        });
    if (unitMenuButton)
        unitMenuButton->onClick.AddListener([] {
            if (auto hub = MainMenuScreenController::Instance()) hub->OpenUnitMenu();
            Decide();
        });
    if (settingButton)
        settingButton->onClick.AddListener([] {
            if (auto hub = MainMenuScreenController::Instance()) hub->OpenSetting();
            Decide();
        });
    // These two listeners go through this manager's own methods, and the manager holds the
    // buttons; a strong capture would close an ownership cycle.
    std::weak_ptr<MainMenuButtonManager> weak = std::static_pointer_cast<MainMenuButtonManager>(shared_from_this());
    if (worldMapButton)
        worldMapButton->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickMove();
        });
    if (questListButton)
        questListButton->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickQuestList();
        });
    AllAnimationStop();
}

void MainMenuButtonManager::OnClickQuestList() {
    if (auto hub = MainMenuScreenController::Instance()) hub->OpenQuestList();
}

void MainMenuButtonManager::OnClickMove() {
    if (auto hub = MainMenuScreenController::Instance()) hub->OpenMoveWorld();
}

// Sets only the unit, gacha and party buttons. The party button depends on the field, so this has
// to run again after a field change, as SetUp does.
void MainMenuButtonManager::SetAllButtonActive() {
    if (unitMenuButton) unitMenuButton->interactable = true;
    if (gachaButton) gachaButton->interactable = true;
    if (partyButton) partyButton->interactable = isPartyButtonActive();
}

// Party changes from the menu are allowed only in a town or at home; with no current field the
// button stays disabled.
bool MainMenuButtonManager::isPartyButtonActive() const {
    const auto& field = Proxy::CurrentData::CurrentFieldVO();
    return field && (field->IsTown() || field->IsHome());
}

void MainMenuButtonManager::AllAnimationStop() {
    for (const auto& button : _buttons) {
        if (!button) continue;
        if (auto finger = Child(button, "FingerRoot")) finger->SetActive(false);
        ButtonStopFocus(button);
    }
}

void MainMenuButtonManager::FingerAnimationStart(const std::shared_ptr<Platform::Button>& button) {
    if (auto finger = Child(button, "FingerRoot")) finger->SetActive(true);
}

void MainMenuButtonManager::FingerAnimationStop(const std::shared_ptr<Platform::Button>& button) {
    if (auto finger = Child(button, "FingerRoot")) finger->SetActive(false);
}

// Starts from a state without fingers or shine, so the finger of an earlier tutorial step does not
// stay beside the new one. A missing mask skips only the mask moves; the fingers still follow.
void MainMenuButtonManager::SetTutorialButton() {
    AllAnimationStop();
    auto mask = TutorialMask::Instance();
    // Without item 41 the chosen tutorial button is ignored: the mask takes the same place as for
    // Story and no finger is shown.
    if (!VO::ItemVOs::FindByItemCode(41)) {
        if (mask) mask->SetMask(0.0f, -90.0f, 250.0f, 0.3f);
        return;
    }
    auto menu = MainMenuScreenController::Instance();
    using MENU = VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON;
    // A missing hub is treated like Default, which fades the mask out instead of leaving it over
    // the screen.
    switch (menu ? menu->tutorial_menu : MENU::Default) {
        case MENU::Default:
            if (mask) mask->Hide(0.3f);
            break;
        case MENU::Gacha:
            if (mask) mask->SetMask(315.0f, -294.0f, 120.0f, 0.3f);
            FingerAnimationStart(gachaButton);
            break;
        case MENU::Story:
            if (mask) mask->SetMask(0.0f, -90.0f, 250.0f, 0.3f);
            break;
    }
}

// The gacha badge is worked out from the player and the master rows, while the others copy flags
// held in NoticeIconVO, so those flags must be up to date before this call.
void MainMenuButtonManager::SetNoticeIcon() {
    const auto& me = VO::PlayerState::MyPlayer();
    bool canDraw = false;
    try {
        canDraw = me && VO::MasterVO::GetCanDrawGacha(*me);
    } catch (const std::exception& e) {
        // Without the gacha rows the badge stays off; the other badges still follow.
        Platform::Log::Warning(std::string("[MainMenu] gacha badge: ") + e.what());
    }
    SetGachaNoticeIcon(canDraw);
    SetAchievementNoticeIcon(VO::NoticeIconVO::achievement_exist_flg);
    SetPresentBoxNoticeIcon(VO::NoticeIconVO::present_box_exist_flg);
    SetGuildNoticeIcon(VO::NoticeIconVO::guild_invites_flg);
    // One badge covers both catalogs: a reward waiting only in the enemy catalog is enough to
    // light it.
    SetCatalogNoticeIcon(VO::NoticeIconVO::unit_catalog_can_receive_reward_flg ||
                         VO::NoticeIconVO::enemy_catalog_can_receive_reward_flg);
}

void MainMenuButtonManager::ButtonFocus(const std::shared_ptr<Platform::Button>& button) {
    PlayOn(button, "ButtonShine_start");
}

void MainMenuButtonManager::ButtonStopFocus(const std::shared_ptr<Platform::Button>& button) {
    // Skipped while the button or one of its parents is hidden, so a button hidden at this moment
    // keeps the animation state it had.
    if (button && button->object() && button->object()->activeInHierarchy()) PlayOn(button, "ButtonShine_stop");
}

void MainMenuButtonManager::SetButtonFocus(const std::shared_ptr<Platform::Button>& button, bool activate) {
    if (activate)
        ButtonFocus(button);
    else
        ButtonStopFocus(button);
}

// Badge and shine go together here, so turning a badge off also stops a shine that was started for
// another reason.
void MainMenuButtonManager::SetBadge(const std::shared_ptr<Platform::Button>& button, bool flag) {
    if (!button) return;
    if (auto badge = Child(button, "NoticeIcon")) badge->SetActive(flag);
    SetButtonFocus(button, flag);
}

bool MainMenuButtonManager::BadgeShown(const std::shared_ptr<Platform::Button>& button) {
    auto badge = Child(button, "NoticeIcon");
    // activeSelf reads the badge's own switch, so the answer stays true while the menu around it
    // is closed.
    return badge && badge->activeSelf();
}

// --- the hub -------------------------------------------------------------------------

const std::vector<std::string>& MainMenuScreenController::homeVoice() {
    // The endings of the home voice names. PlayHomeVoice draws its index from this list's size, so
    // adding an entry needs no other change there, but each unit with a voice then needs that
    // clip.
    static const std::vector<std::string> suffixes{"menu_01", "menu_02", "menu_03", "menu_04",
                                                   "menu_05", "menu_06", "menu_07"};
    return suffixes;
}

std::shared_ptr<MainMenuScreenController> MainMenuScreenController::Instance() {
    auto m = Registered().lock();
    // A destroyed hub may still be held by someone, so both checks are needed before it is handed
    // out.
    return m && !m->destroyed() ? m : nullptr;
}

void MainMenuScreenController::Awake() {
    // The most recently woken hub replaces an earlier one. Registration comes from Awake, so
    // Instance() does not find a hub that has not been activated yet.
    Registered() = std::static_pointer_cast<MainMenuScreenController>(shared_from_this());
    _animator = GetComponent<Platform::Animator>();
    std::weak_ptr<MainMenuScreenController> weak = Registered();
    if (mainMenuButton)
        mainMenuButton->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickMainMenu();
        });
}

void MainMenuScreenController::OnDestroy() {
    // Clears the entry only if it is still this hub's; otherwise the end of an old menu would
    // unregister the one that replaced it.
    if (Registered().lock().get() == this) Registered().reset();
}

void MainMenuScreenController::Play(const std::string& state) {
    if (_animator) _animator->Play(state);
}

// Hides the objects directly instead of calling each Close method, because those would also show
// the player info, start the home voice and change the music for screens that may never have been
// open.
void MainMenuScreenController::AllContentClose() {
    if (gachaController)
        if (auto o = gachaController->object()) o->SetActive(false);
    if (areaMapController)
        if (auto o = areaMapController->object()) o->SetActive(false);
    if (unitMenuController)
        if (auto o = unitMenuController->object()) o->SetActive(false);
    if (guildController)
        if (auto o = guildController->object()) o->SetActive(false);
    if (catalogController)
        if (auto o = catalogController->object()) o->SetActive(false);
    if (achievementController)
        if (auto o = achievementController->object()) o->SetActive(false);
    if (presentBoxController)
        if (auto o = presentBoxController->object()) o->SetActive(false);
    if (itemListController)
        if (auto o = itemListController->object()) o->SetActive(false);
    if (partyOrganizeController)
        if (auto o = partyOrganizeController->object()) o->SetActive(false);
    CloseSetting();
    if (downloadSceneController)
        if (auto o = downloadSceneController->object()) o->SetActive(false);
}

// Brings the menu to its starting state for the current field. Screens are hidden first; the
// background, voice and music that follow each look at the current field, so it has to be set
// before this call.
void MainMenuScreenController::SetUp() {
    AllContentClose();
    if (homeBannerManager) {
        homeBannerManager->Initialize();
        homeBannerManager->SetupUsingCache();
    }
    if (buttonManager) {
        buttonManager->SetAllButtonActive();
        buttonManager->AllAnimationStop();
    }
    if (auto o = object(); o && o->parent())
        if (auto light = o->parent()->FindChild("Directional Light")) (void)light;
    SetBackGround();
    PlayHomeVoice();
    PlayReturnBGM();
    // nullptr gives the quest list no closing action, in contrast to OpenQuestList, whose action
    // brings back the player info.
    if (questListController) questListController->initilize(nullptr);
}

void MainMenuScreenController::SetBackGround() {
    if (!BackGround) return;
    BackGround->object()->SetActive(false);
    // This flag says that the background is ready, not that it is visible. While it is false,
    // RootSetActive keeps the background hidden even when the menu opens during the load.
    _backgroundSet = false;
    if (InHome()) {
        // Its tap would close the menu that the home's hidden menu button cannot bring back.
        _backgroundTap.Reset();
        auto map = VO::WorldMapVOs::Current();
        if (!map) {
            Platform::Log::Warning("[MainMenu] no current world map: no background");
            return;
        }
        std::weak_ptr<MainMenuScreenController> weak =
            std::static_pointer_cast<MainMenuScreenController>(shared_from_this());
        GameEnvironment::Root().AssetLoader().LoadAsset<Platform::TextureAsset>(
            Core::AssetAddressPaths::GetWorldMapAssetAddress(map->asset_name()),
            [weak](std::shared_ptr<Platform::TextureAsset> picture) {
                auto self = weak.lock();
                // The load may answer late, so the hub and the background are checked again here.
                // Without a picture the flag stays false and the background stays hidden.
                if (!self || self->destroyed() || !picture || !self->BackGround || self->BackGround->destroyed()) return;
                self->_backgroundSet = true;
                // menuOpen() is asked now rather than before the load, since the menu may have
                // opened or closed in the meantime.
                self->BackGround->object()->SetActive(self->menuOpen());
            });
        return;
    }
    _backgroundSet = true;
    BackGround->object()->SetActive(menuOpen());
    // Subscribes once, so repeated set-ups in the field do not stack several closings on one tap.
    // A visit to the home resets the handle, and the next field set-up subscribes again.
    if (!_backgroundTap) {
        auto button = BackGround->GetComponent<Platform::Button>();
        if (!button) button = BackGround->object()->AddComponent<Platform::Button>();
        std::weak_ptr<MainMenuScreenController> weak =
            std::static_pointer_cast<MainMenuScreenController>(shared_from_this());
        _backgroundTap = button->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->CloseMainMenu();
        });
    }
}

// Plays one random voice of the favourite unit, and only at home, which lets the Close methods
// call it in the field as well without an effect there.
void MainMenuScreenController::PlayHomeVoice() {
    if (!InHome()) return;
    const auto& me = VO::PlayerState::MyPlayer();
    auto unit = me ? me->favoriteUnitMasterVO() : nullptr;
    if (!unit) {
        Platform::Log::Warning("[MainMenu] no row for the favourite unit: no home voice");
        return;
    }
    if (!unit->HasVoice()) return;
    const auto& suffixes = homeVoice();
    // Seven endings need an index from 0 to 6, so the range must not include its upper end. With
    // index 2 and a voice asset named abc, the clip is abc_menu_03.
    const auto i = Core::Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(suffixes.size()));
    voicePath = Core::AssetAddressPaths::GetUnitVoiceAssetAddress(
        unit->voice_asset_name, unit->voice_asset_name + "_" + suffixes[static_cast<size_t>(i)]);
    if (auto* sound = Core::Sound::SoundManager::Instance()) sound->PlayVoice(voicePath, -1.0f);
}

void MainMenuScreenController::StopHomeVoice() {
    // An empty path means that this hub has not asked for a home voice yet, so a voice started
    // elsewhere is left alone. The path is not cleared afterwards, so later calls do reach
    // StopVoice, which names no clip.
    if (voicePath.empty()) return;
    if (auto* sound = Core::Sound::SoundManager::Instance()) sound->StopVoice();
}

void MainMenuScreenController::PlayReturnBGM() {
    auto* sound = Core::Sound::SoundManager::Instance();
    auto player = sound ? sound->bgmPlayer() : nullptr;
    if (!player) return;
    // Paused under the old name before that name is overwritten. After the gacha, for example,
    // this pauses the gacha music, and the home or field music takes its place below.
    if (!currentBgmName.empty()) player->Pause(currentBgmName);
    const auto& field = Proxy::CurrentData::CurrentFieldVO();
    // The home has its own music name; elsewhere the field decides. No field, or a field without
    // music, gives an empty name, and the method ends with the old track paused.
    currentBgmName = InHome() ? homeBgmName : (field ? field->bgm_asset_name() : std::string());
    if (currentBgmName.empty()) return;
    // A track that is already loaded goes on through the player; PlayBGM is used only when it
    // still has to be loaded.
    if (!player->IsLoaded(currentBgmName)) {
        sound->PlayBGM(currentBgmName);
    } else if (!player->IsPlaying(currentBgmName)) {
        player->Play(currentBgmName);
    }
}

// The one switch for the menu's visibility. isLock matters only when opening, where true also
// refreshes the badges; on closing, both values behave alike.
void MainMenuScreenController::RootSetActive(bool activate, bool isLock) {
    if (!activate && _rootShownForMap) {
        // The map came with the root: a closed menu must not open onto it next time.
        _rootShownForMap = false;
        if (areaMapController)
            if (auto o = areaMapController->object()) o->SetActive(false);
    }
    if (menuUIRoot) menuUIRoot->SetActive(activate);
    // The background belongs to the open menu: a closed one must not cover the field.
    if (BackGround && BackGround->object()) BackGround->object()->SetActive(activate && _backgroundSet);
    if (!activate) Play("menu_dummy");
    if (mainContentRoot) mainContentRoot->SetActive(activate);
    if (isLock && activate && buttonManager) buttonManager->SetNoticeIcon();
    // The field's HUD reads whether the menu stands over it.
    if (Field::FieldUIManager::Instance()) Field::FieldUIManager::mainMenuState() = activate;
}

void MainMenuScreenController::OnClickMainMenu() {
    // The toggle belongs to the field's HUD; the home keeps the menu open.
    if (menuOpen()) {
        CloseMainMenuWithNaviKo();
        Cancel();
    } else {
        OpenMainMenuWithNaviKo();
        Decide();
    }
}

void MainMenuScreenController::OpenMainMenuWithNaviKo() {
    Play("menu_open");
    // The badges are refreshed as part of this opening, and the login menu comes last, when the
    // menu already stands.
    RootSetActive(true, true);
    // The login bonus, when one is due.
    if (auto canvas = CanvasManager::Instance()) canvas->ShowLoginMenu();
}

void MainMenuScreenController::CloseMainMenuWithNaviKo() {
    Play("menu_dummy");
    RootSetActive(false, true);
}

void MainMenuScreenController::OpenMainMenu() {
    // The same opening with another animation and without the login menu.
    Play("navi_off_menu_open");
    RootSetActive(true, true);
}

void MainMenuScreenController::CloseMoveWorld() {
    if (areaMapController)
        if (auto o = areaMapController->object()) o->SetActive(false);
    if (auto header = Menu::HeaderManager::Instance()) header->ShowPlayerInfo();
    // Opened from a field object's list over a closed menu: back to the field, not to the menu.
    if (_rootShownForMap) {
        // Reset before the call below, whose own map branch is then skipped; the map has already
        // been hidden above.
        _rootShownForMap = false;
        RootSetActive(false, false);
    }
}

// Shared last step of the three map openings. Each initialises the map first, so it already has
// its type and quest when it appears.
void MainMenuScreenController::ShowAreaMap() {
    // The map lies under the menu's content: a list in the field asks for it while the menu is closed.
    if (!menuOpen()) {
        // The content root has to be active or the map under it would stay invisible. The false
        // leaves the badges alone, since the menu is not being opened for its own sake.
        RootSetActive(true, false);
        // Notes that the menu was opened only for the map, so CloseMoveWorld can close both. When
        // the menu was already open the flag stays false, and closing the map returns to the menu.
        _rootShownForMap = true;
    }
    if (areaMapController && areaMapController->object()) areaMapController->object()->SetActive(true);
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
}

void MainMenuScreenController::OpenQuestList() {
    // Left by a tap on its background, which brings the player info back.
    std::weak_ptr<MainMenuScreenController> weak = std::static_pointer_cast<MainMenuScreenController>(shared_from_this());
    if (questListController)
        questListController->initilize([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->CloseQuestList();
        });
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
}

void MainMenuScreenController::CloseQuestList() {
    if (auto header = Menu::HeaderManager::Instance()) header->ShowPlayerInfo();
}

void MainMenuScreenController::OpenMoveWorld() {
    using Map = Field::WorldMoveController;
    if (areaMapController) areaMapController->Initilze(Map::MAP_TYPE::WORLD_MOVE, 0);
    ShowAreaMap();
}

void MainMenuScreenController::OpenMainQuestMenu() {
    using Map = Field::WorldMoveController;
    if (areaMapController) areaMapController->Initilze(Map::MAP_TYPE::MAIN_STORY, 0);
    ShowAreaMap();
}

void MainMenuScreenController::OpenSubQuestMenu(int questCode) {
    using Map = Field::WorldMoveController;
    // Only this type passes on a quest code; the world move and main story openings pass 0.
    if (areaMapController) areaMapController->Initilze(Map::MAP_TYPE::SUB_QUEST, questCode);
    ShowAreaMap();
}

void MainMenuScreenController::MainMenuButtonFocus() {
    if (!mainMenuButton || !mainMenuButton->object()) return;
    // Without the Shine child there is nothing to light up, so the animator is left in its present
    // state.
    if (!mainMenuButton->object()->FindChild("Shine")) return;
    Play("MenuButton_shine");
}

void MainMenuScreenController::MainMenuButtonStopFocus() {
    if (!mainMenuButton || !mainMenuButton->object()) return;
    // Hides only the Shine object; the animator's state is not changed here.
    if (auto shine = mainMenuButton->object()->FindChild("Shine")) shine->SetActive(false);
}

void MainMenuScreenController::CloseMainMenu() {
    Play("navi_off_menu_close");
    RootSetActive(false, true);
}

void MainMenuScreenController::SetTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON menu) {
    // Stored first, because SetTutorialButton takes no argument and reads this value back through
    // Instance().
    tutorial_menu = menu;
    if (buttonManager) buttonManager->SetTutorialButton();
    if (questListController) questListController->initilize(nullptr);
}

void MainMenuScreenController::UpdateHomeBanner(const boost::json::value& json) {
    // The banner data is replaced even when no banner manager exists, so a later SetUp still
    // builds from the new rows.
    VO::HomeBannerVOs::Update(json);
    if (!homeBannerManager) return;
    homeBannerManager->Initialize();
    homeBannerManager->SetupUsingCache();
}

void MainMenuScreenController::SetOffNoticeIcon() {
    if (!buttonManager) return;
    buttonManager->SetGachaNoticeIcon(false);
    buttonManager->SetAchievementNoticeIcon(false);
    buttonManager->SetPresentBoxNoticeIcon(false);
    buttonManager->SetCatalogNoticeIcon(false);
    buttonManager->SetGuildNoticeIcon(false);
}

void MainMenuScreenController::SetAllNoticeIcon() {
    // The five badges switched off here are the ones SetNoticeIcon sets again from the current
    // data.
    SetOffNoticeIcon();
    if (buttonManager) buttonManager->SetNoticeIcon();
}

void MainMenuScreenController::OpenDownloadScene(std::vector<std::string> assetsPathList,
                                                 std::function<void()> onCompleteCallback) {
    if (downloadSceneController) downloadSceneController->Load(std::move(assetsPathList), std::move(onCompleteCallback));
    // Paired with EnterOverlay in CloseDownloadScene, so the download should be closed through
    // that method; hiding its object alone would not enter the overlay again.
    if (auto canvas = CanvasManager::Instance()) canvas->QuitOverlay();
}

void MainMenuScreenController::OpenUnitMenu() {
    // Leaves before the header and the voice are touched: a screen that cannot open must not take
    // the player info away, as nothing would then close it and bring it back.
    if (!unitMenuController || !unitMenuController->object()) return;
    unitMenuController->object()->SetActive(true);
    unitMenuController->Initilize();
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
    StopHomeVoice();
}

void MainMenuScreenController::OpenUnitMenuAtFiled(const std::shared_ptr<VO::UnitVO>& unitvo) {
    if (!unitMenuController || !unitMenuController->object()) return;
    unitMenuController->object()->SetActive(true);
    // Opens on one given unit instead of the general start. CloseUnitMenu serves both openings,
    // and outside the home its voice call has no effect.
    unitMenuController->InitializeAtUnitIcon(unitvo);
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
}

void MainMenuScreenController::CloseUnitMenu() {
    if (unitMenuController && unitMenuController->object()) unitMenuController->object()->SetActive(false);
    if (auto header = Menu::HeaderManager::Instance()) header->ShowPlayerInfo();
    PlayHomeVoice();
}

void MainMenuScreenController::OpenGuild() {
    if (!guildController || !guildController->object()) return;
    // Set up while still hidden and shown afterwards. The unit menu and the catalog do it the
    // other way round, so the order should be kept for each screen.
    guildController->SetUp();
    guildController->object()->SetActive(true);
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
    StopHomeVoice();
}

void MainMenuScreenController::OpenGacha() {
    auto* sound = Core::Sound::SoundManager::Instance();
    auto player = sound ? sound->bgmPlayer() : nullptr;
    // Has to come before currentBgmName is changed, since that name is the only record of which
    // track to pause.
    if (player && !currentBgmName.empty()) player->Pause(currentBgmName);
    if (gachaController && gachaController->object()) {
        gachaController->SetUp();
        gachaController->object()->SetActive(true);
    }
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
    // From here on the gacha track counts as the current one, which lets PlayReturnBGM pause it
    // when the gacha closes.
    currentBgmName = gachaBgmName;
    if (player && player->IsLoaded(currentBgmName))
        player->Play(currentBgmName);
    else if (sound)
        sound->PlayBGM(currentBgmName);
    StopHomeVoice();
}

void MainMenuScreenController::CloseGacha() {
    if (gachaController && gachaController->object()) gachaController->object()->SetActive(false);
    if (auto header = Menu::HeaderManager::Instance()) header->ShowPlayerInfo();
    // Chooses the track again from the current field instead of restoring a remembered name.
    PlayReturnBGM();
    PlayHomeVoice();
}

void MainMenuScreenController::OpenCatalog() {
    if (!catalogController || !catalogController->object()) return;
    catalogController->object()->SetActive(true);
    catalogController->Initialize();
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
    StopHomeVoice();
}

void MainMenuScreenController::OpenAchievement() {
    if (!achievementController || !achievementController->object()) return;
    achievementController->SetUp();
    achievementController->object()->SetActive(true);
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
}

// Starts no home voice, because OpenAchievement does not stop it; a call here could begin a second
// one over the first. The present box is handled in the same way.
void MainMenuScreenController::CloseAchievement() {
    if (achievementController && achievementController->object()) achievementController->object()->SetActive(false);
    if (auto header = Menu::HeaderManager::Instance()) header->ShowPlayerInfo();
}

void MainMenuScreenController::OpenPresentBoxList() {
    if (!presentBoxController || !presentBoxController->object()) return;
    presentBoxController->SetUp();
    presentBoxController->object()->SetActive(true);
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
}

void MainMenuScreenController::ClosePresentBoxList() {
    if (presentBoxController && presentBoxController->object()) presentBoxController->object()->SetActive(false);
    if (auto header = Menu::HeaderManager::Instance()) header->ShowPlayerInfo();
}

void MainMenuScreenController::OpenItemList() {
    if (!itemListController || !itemListController->object()) return;
    itemListController->object()->SetActive(true);
    if (auto header = Menu::HeaderManager::Instance()) {
        header->HidePlayerInfo();
        // This screen also hides the stamina display, so CloseItemList has to bring back two
        // things where the other screens bring back one.
        header->HideStaminaRootObject();
    }
    StopHomeVoice();
}

void MainMenuScreenController::CloseItemList() {
    if (itemListController && itemListController->object()) itemListController->object()->SetActive(false);
    if (auto header = Menu::HeaderManager::Instance()) {
        header->ShowPlayerInfo();
        header->ShowStaminaRootObject();
    }
    PlayHomeVoice();
}

void MainMenuScreenController::OpenPartyOrganize(int questCode) {
    if (!partyOrganizeController || !partyOrganizeController->object()) return;
    // The menu's own opening (no quest) clears a quest kept from an earlier opening.
    Party::PartyOrganizationController::SetQuestCode(questCode);
    // The party screen lies under the content root, so that root must be active even when the
    // screen is opened with the menu closed. The badges are not refreshed.
    RootSetActive(true, false);
    partyOrganizeController->object()->SetActive(true);
    // Runs after SetQuestCode, so the screen starts with the quest code of this opening already in
    // place.
    partyOrganizeController->Initilize();
    // The map's marker model would stand over the formation.
    if (areaMapController) areaMapController->tourouModelActive(false);
    if (auto header = Menu::HeaderManager::Instance()) header->HidePlayerInfo();
    StopHomeVoice();
}

void MainMenuScreenController::CloseGuild() {
    if (guildController && guildController->object()) guildController->object()->SetActive(false);
    // The chat buttons are shown again on closing here, although OpenGuild itself does not hide
    // them.
    if (auto canvas = CanvasManager::Instance()) canvas->ShowChatButtons();
    if (auto header = Menu::HeaderManager::Instance()) header->ShowPlayerInfo();
    PlayHomeVoice();
}

void MainMenuScreenController::CloseCatalog() {
    if (catalogController && catalogController->object()) catalogController->object()->SetActive(false);
    if (auto header = Menu::HeaderManager::Instance()) header->ShowPlayerInfo();
    PlayHomeVoice();
}

void MainMenuScreenController::ClosePartyOrganize(int questCode) {
    if (partyOrganizeController && partyOrganizeController->object()) partyOrganizeController->object()->SetActive(false);
    // Undoes the hiding done in OpenPartyOrganize, and stands before the early return so that the
    // marker comes back in both cases.
    if (areaMapController) areaMapController->tourouModelActive(true);
    // With quest code 12, say, the method ends here, and the player info stays hidden and the
    // voice silent. With -1 or 0 it goes on and restores the menu's usual state.
    if (questCode > 0) return;
    PlayHomeVoice();
    if (auto header = Menu::HeaderManager::Instance()) header->ShowPlayerInfo();
}

// Settings change neither header, voice nor music, so AllContentClose can call CloseSetting
// directly without side effects.
void MainMenuScreenController::OpenSetting() {
    if (settingController)
        if (auto o = settingController->object()) o->SetActive(true);
}

void MainMenuScreenController::CloseSetting() {
    if (settingController)
        if (auto o = settingController->object()) o->SetActive(false);
}

void MainMenuScreenController::CloseDownloadScene() {
    if (downloadSceneController)
        if (auto o = downloadSceneController->object()) o->SetActive(false);
    if (auto canvas = CanvasManager::Instance()) canvas->EnterOverlay();
}

// Builds the default menu in code and returns it inactive. The returned pointer refers to a
// component on the root object, and SetUp is not called here.
std::shared_ptr<MainMenuScreenController> MainMenuScreenController::Build(
    const std::shared_ptr<Platform::SceneObject>& parent) {
    using Platform::SceneObject;
    auto root = SceneObject::Create("MainMenu", parent);
    // Keeps Awake from running while components are still being added; it would find the buttons
    // and the animator missing.
    root->SetActive(false);
    auto background = SceneObject::Create("BackGround", root)->AddComponent<Platform::Image>();
    auto menuButtonObject = SceneObject::Create("MainMenuButton", root);
    auto menuRect = menuButtonObject->AddComponent<Platform::RectTransform>();
    menuRect->anchoredPosition = {560.0f, 300.0f};
    menuRect->sizeDelta = {120.0f, 100.0f};
    // Each button's picture is what a tap lands on.
    menuButtonObject->AddComponent<Platform::Image>();
    auto menuButton = menuButtonObject->AddComponent<Platform::Button>();
    SceneObject::Create("Shine", menuButton->object())->SetActive(false);
    auto menuUI = SceneObject::Create("MenuUIRoot", root);
    auto content = SceneObject::Create("MainContentRoot", root);
    auto buttonsObject = SceneObject::Create("MenuButtons", menuUI);
    auto buttons = buttonsObject->AddComponent<MainMenuButtonManager>();
    // A button shines while the tutorial points at it.
    auto buttonStates = std::make_shared<Platform::AnimatorController>();
    buttonStates->AddState("Base", "ButtonShine_stop", 1.0f, true);
    buttonStates->AddState("Base", "ButtonShine_start", 1.0f, true);
    float x = -560.0f;
    // Makes one menu button and moves x on by 140. The nine calls that follow run from -560 to 560
    // (-560 + 8 × 140), all at height -300.
    auto make = [&](const char* name) {
        auto o = SceneObject::Create(name, buttonsObject);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = {x, -300.0f};
        rect->sizeDelta = {120.0f, 100.0f};
        x += 140.0f;
        o->AddComponent<Platform::Image>();
        // The names NoticeIcon and FingerRoot are looked up as text by the badge and finger
        // methods, so a renamed child would silently stop showing.
        SceneObject::Create("NoticeIcon", o)->SetActive(false);
        SceneObject::Create("FingerRoot", o)->SetActive(false);
        // The buttons share one controller but have an Animator each, so one can shine while the
        // others rest.
        o->AddComponent<Platform::Animator>()->setController(buttonStates);
        return o->AddComponent<Platform::Button>();
    };
    buttons->unitMenuButton = make("UnitMenuButton");
    buttons->gachaButton = make("GachaButton");
    buttons->partyButton = make("PartyButton");
    buttons->itemListButton = make("ItemListButton");
    buttons->catalogButton = make("CatalogButton");
    buttons->achievementButton = make("AchievementButton");
    buttons->guildButton = make("GuildButton");
    buttons->presentboxButton = make("PresentBoxButton");
    buttons->settingButton = make("SettingButton");
    // The starting value no longer matters for the place of the next two buttons, because each
    // gets a fixed position straight after it is made.
    x = -560.0f;
    auto worldMapButton = make("WorldMoveButton");
    worldMapButton->object()->GetComponent<Platform::RectTransform>()->anchoredPosition = {560.0f, -190.0f};
    buttons->worldMapButton = worldMapButton;
    auto questListButton = make("QuestListButton");
    questListButton->object()->GetComponent<Platform::RectTransform>()->anchoredPosition = {420.0f, -190.0f};
    buttons->questListButton = questListButton;
    auto bannerManager = HomeBannerManager::Build(content);
    // The quest menu stands over the content's banner strip and under the screens that open
    // over it (the map, the party): beside the strip, so that both take their taps.
    if (auto strip = bannerManager->GetComponent<Platform::RectTransform>()) strip->anchoredPosition = {-250.0f, 60.0f};
    // Among the content's children, those created later stand over earlier ones, so the order of
    // the Build calls from here on is part of the layout.
    auto questList = Field::QuestListMainController::Build(content);
    auto setting = SettingController::Build(content);
    // Placed under the root and not the content, so closing the menu's content does not hide a
    // running download.
    auto download = FirstDownloadSceneController::Build(root);
    auto unitMenu = UnitMenu::UnitMenuSceneController::Build(content);
    auto guild = Guild::GuildSceneController::Build(content);
    auto gacha = Gacha::GachaSceneController::Build(content);
    auto catalog = Catalog::CatalogSceneController::Build(content);
    auto achievement = Rewards::AchievementSceneController::Build(content);
    auto presentBox = Rewards::PresentBoxSceneController::Build(content);
    auto itemList = Inventory::ItemListController::Build(content);
    auto areaMap = Field::WorldMoveController::Build(content);
    // Below the party screen, which opens over it. The current marker's model is the
    // favourite unit, made by the unit screens' stage.
    if (auto holder = SceneObjectExtensions::FindDeep(areaMap->MainQuestObject, "ModelLoader", true))
        holder->AddComponent<Field::UI::WorldMapModelLoader>();
    auto party = Party::PartyOrganizationController::Build(content);

    // The hub's moves as the menu opens and closes, and the menu button's shine.
    auto hubStates = std::make_shared<Platform::AnimatorController>();
    // The state names must match the strings given to Play in the methods above.
    hubStates->AddState("Base", "menu_dummy", 1.0f, true);
    for (const char* state : {"menu_open", "navi_off_menu_open", "navi_off_menu_close"})
        hubStates->AddState("Base", state, 0.3f);
    hubStates->AddState("Base", "MenuButton_shine", 1.0f, true);
    root->AddComponent<Platform::Animator>()->setController(hubStates);
    // Added after the Animator, which Awake fetches from the same object; without it Play does
    // nothing.
    auto hub = root->AddComponent<MainMenuScreenController>();
    hub->BackGround = background;
    hub->mainMenuButton = menuButton;
    hub->menuUIRoot = menuUI;
    hub->mainContentRoot = content;
    hub->buttonManager = buttons;
    hub->homeBannerManager = bannerManager;
    hub->downloadSceneController = download;
    hub->settingController = setting;
    hub->unitMenuController = unitMenu;
    hub->guildController = guild;
    hub->gachaController = gacha;
    hub->catalogController = catalog;
    hub->achievementController = achievement;
    hub->presentBoxController = presentBox;
    hub->itemListController = itemList;
    hub->partyOrganizeController = party;
    hub->questListController = questList;
    hub->areaMapController = areaMap;
    // The fields must all be set by now, since Awake adds listeners only to buttons it finds and
    // is not repeated for buttons set later.
    root->SetActive(true);  // created: Instance set, buttons bound
    hub->Initialize();
    // Hidden again, so the caller decides when the menu appears.
    root->SetActive(false);
    return hub;
}

}  // namespace Quillmere::Voranth2::Scenes
