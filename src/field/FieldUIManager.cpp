/*
 * Runs the HUD of a field: its buttons, notices, name plates, chat balloons and the windows opened
 * from it. Awake makes the HUD the current instance, Start wires the camera toggle and the
 * position label, and Setup fits the rest to the current field and player. Windows are mostly
 * copied from templates and hand their result back through callbacks. Those callbacks hold the HUD
 * or the window by a weak pointer or a Ref and check it again when they run, since either may be
 * gone by then.
 */
#include "field/FieldUIManager.h"

#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/ChaiseController.h"
#include "field/players/CameraControl.h"
#include "field/players/FieldPlayerInfo.h"
#include "field/players/FieldPlayer.h"
#include "field/players/FieldPlayers.h"
#include "field/ui/ProductionController.h"
#include "field/scene/FieldAlias.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/BattleSkipWindow.h"
#include "field/ui/ChannelListWindow.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/FieldChatBalloon.h"
#include "field/ui/FieldEmotionWindow.h"
#include "field/ui/FieldHudWindows.h"
#include "field/ui/ImportantNoticeController.h"
#include "field/ui/MissionWindowManager.h"
#include "field/ui/NoticeController.h"
#include "field/ui/PartyUnitListController.h"
#include "field/ui/QuestResultUIManager.h"
#include "field/ui/QuestListController.h"
#include "field/ui/RaidRecruitWindow.h"
#include "field/ui/ShopController.h"
#include "field/ui/WhistleController.h"
#include "game/GameEnvironment.h"
#include "model/field/FieldNotificationVO.h"
#include "model/field/QuestVO.h"
#include "model/player/PlayerState.h"
#include "model/social/MatchingVO.h"
#include "model/social/ChatMessageVO.h"
#include "model/social/ChatRoomVO.h"
#include "net/NetEnvironment.h"
#include "net/proxies/FieldProxy.h"
#include "net/proxies/PlayerProxy.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "windows/core/AnimationRoutines.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/PlayerInfoWindow.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
// One slot for the whole program, created on first use. Awake fills it and OnDestroy empties it,
// so Instance() can return null and callers have to check.
Platform::Ref<FieldUIManager>& Current() {
    static Platform::Ref<FieldUIManager> current;
    return current;
}

// Looks the child up by name, so it works on any plate that has a Text under that name. A missing
// child or component is skipped, and an unchanged text is not assigned again.
void SetChildText(const std::shared_ptr<Platform::SceneObject>& root, const std::string& child,
                  const std::string& text) {
    auto o = SceneObjectExtensions::FindDeep(root, child, true);
    if (!o) return;
    auto t = o->GetComponent<Platform::Text>();
    if (t && t->text != text) t->text = text;
}

void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Tap() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETap();
}

// Null covers both a dead object and one without a Button, so callers need a single test.
std::shared_ptr<Platform::Button> ButtonOf(const std::shared_ptr<Platform::SceneObject>& o) {
    return Platform::IsAlive(o) ? o->GetComponent<Platform::Button>() : nullptr;
}

// The running field's camera, or null.
std::shared_ptr<Platform::Camera> FieldCamera() {
    // Looked up anew on each call, because the camera belongs to the running field and changes
    // with it.
    auto field = FieldAlias::currentField();
    auto o = field ? field->FieldCamera : nullptr;
    return Platform::IsAlive(o) ? o->GetComponent<Platform::Camera>() : nullptr;
}

bool Chasing() { return ChaiseController::Instance().isChaise(); }
}  // namespace

std::shared_ptr<FieldUIManager> FieldUIManager::Instance() { return Current().get(); }

// Shared by all HUDs and kept when one is destroyed, which is why Setup puts it back to false.
// While it is true, the channel button makes its sound but opens no list.
bool& FieldUIManager::mainMenuState() {
    static bool state = false;
    return state;
}

// Takes over only the references to scene objects and templates. Subscriptions and the open
// emotion window are left out, so a clone starts without them and gets its own in Start and Setup.
// After this the references still point at the source's objects, until OnCloned remaps them. A new
// reference field has to be added both here and there.
FieldUIManager::FieldUIManager(const FieldUIManager& o)
    : Platform::Cloneable<FieldUIManager>(o),
      _chaiseCancelButton(o._chaiseCancelButton),
      playerInfoLayer(o.playerInfoLayer),
      playerInfoTemplate(o.playerInfoTemplate),
      npcInfoTemplate(o.npcInfoTemplate),
      EmotionWindow(o.EmotionWindow),
      questResultUIManager(o.questResultUIManager),
      NowPositionInfo(o.NowPositionInfo),
      NowPositionInfoText(o.NowPositionInfoText),
      cameraToggle(o.cameraToggle),
      channelButton(o.channelButton),
      channelListWindowTemplate(o.channelListWindowTemplate),
      whistleButtonObject(o.whistleButtonObject),
      battleSkipButtonObject(o.battleSkipButtonObject),
      RaidRecruitButton(o.RaidRecruitButton),
      RaidRecruitWindowTemplate(o.RaidRecruitWindowTemplate),
      RaidRecruitInfo(o.RaidRecruitInfo),
      skillInfoObject(o.skillInfoObject),
      fieldNoticeObject(o.fieldNoticeObject),
      importantNoticeObject(o.importantNoticeObject),
      chatBalloonLayer(o.chatBalloonLayer),
      chatBalloonTemplate(o.chatBalloonTemplate),
      FieldPartyInfo(o.FieldPartyInfo),
      partyButton(o.partyButton),
      SubquestListTemplate(o.SubquestListTemplate),
      ShopControllerTemplate(o.ShopControllerTemplate),
      MissionWindowTemplate(o.MissionWindowTemplate),
      ProductionControllerTemplate(o.ProductionControllerTemplate) {}

// Runs the same fields that the copy constructor took over through the clone map, so that they
// refer to the clone's own parts. A field forgotten here would leave the clone switching buttons
// in the HUD it was copied from.
void FieldUIManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_chaiseCancelButton);
    map.Remap(playerInfoLayer);
    map.Remap(playerInfoTemplate);
    map.Remap(npcInfoTemplate);
    map.Remap(EmotionWindow);
    map.Remap(questResultUIManager);
    map.Remap(NowPositionInfo);
    map.Remap(NowPositionInfoText);
    map.Remap(cameraToggle);
    map.Remap(channelButton);
    map.Remap(channelListWindowTemplate);
    map.Remap(whistleButtonObject);
    map.Remap(battleSkipButtonObject);
    map.Remap(RaidRecruitButton);
    map.Remap(RaidRecruitWindowTemplate);
    map.Remap(RaidRecruitInfo);
    map.Remap(skillInfoObject);
    map.Remap(fieldNoticeObject);
    map.Remap(importantNoticeObject);
    map.Remap(chatBalloonLayer);
    map.Remap(chatBalloonTemplate);
    map.Remap(FieldPartyInfo);
    map.Remap(partyButton);
    map.Remap(SubquestListTemplate);
    map.Remap(ShopControllerTemplate);
    map.Remap(ProductionControllerTemplate);
    map.Remap(MissionWindowTemplate);
}

// Copies the production window under the HUD and shows it only after ShowProduction has prepared
// it. Without a template nothing opens and the callback is not called.
void FieldUIManager::OpenProductionWindow(std::function<void()> callback) {
    if (!ProductionControllerTemplate) return;
    auto copy = Platform::Instantiate(ProductionControllerTemplate->object(), object(), false);
    auto hub = copy ? copy->GetComponent<ProductionController>() : nullptr;
    if (!hub) return;
    // The copy is handed a callback that mentions the copy itself; a strong pointer in it could
    // keep the window alive through its own callback.
    std::weak_ptr<Platform::SceneObject> weak = copy;
    hub->ShowProduction([callback, weak] {
        // The caller's callback runs first, while the window still exists.
        if (callback) callback();
        if (auto o = weak.lock()) Platform::Destroy(o);
    });
    copy->SetActive(true);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETap();
}

// The HUD that awakes last becomes the current one, even if an older HUD has not been destroyed
// yet.
void FieldUIManager::Awake() { Current() = std::static_pointer_cast<FieldUIManager>(shared_from_this()); }

std::weak_ptr<FieldUIManager> FieldUIManager::Weak() {
    return std::static_pointer_cast<FieldUIManager>(shared_from_this());
}

void FieldUIManager::Start() {
    auto weak = Weak();
    // The handler needs no pointer to the HUD, because it finds the camera through its instance.
    // Without a camera the toggle neither zooms nor plays a sound.
    if (Platform::IsAlive(cameraToggle))
        _cameraChange = cameraToggle->onValueChanged.Subscribe([](bool on) {
            auto camera = CameraControl::Instance();
            if (!camera) return;
            if (on) {
                camera->ZoomIn();
                Decide();
            } else {
                camera->ZoomOut();
                if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
            }
        });
    if (auto button = ButtonOf(NowPositionInfo))
        _positionClick = button->onClick.Subscribe([] {
            GameEnvironment::Home().OpenMoveWorld();
            Decide();
        });
}

void FieldUIManager::OnDestroy() {
    // The chat stream and the matching store live outside the HUD, so their subscriptions are
    // ended here by hand.
    _chatWatch.Dispose();
    _matchingWatch.Dispose();
    // Clears the slot only if it still holds this HUD. When a new field's HUD awakes before the
    // old one is destroyed, the slot already belongs to the new one and must stay.
    if (Current().get().get() == this) Current() = Platform::Ref<FieldUIManager>();
}

// Fits the HUD to the current field, and expects the field and player data to be in place. With no
// field, the whistle, skip and recruit buttons are hidden, while the channel button stays usable
// with the bare label "CH : ". It may run again: the chat and matching subscriptions are disposed
// before they are made anew.
void FieldUIManager::Setup() {
    auto field = FieldAlias::currentFieldVO();
    const bool encoutable = field && field->Encoutable();
    auto weak = Weak();

    if (Platform::IsAlive(fieldNoticeObject)) {
        auto me = VO::PlayerState::MyPlayer();
        // A quest code of 0 or less means no current quest and is not looked up. The notice band
        // then stays hidden, as it does for a quest without a clear condition text.
        auto quest = me && me->current_quest_code > 0 ? VO::QuestVOs::FindByQuestCode(me->current_quest_code) : nullptr;
        const bool notice = quest && !quest->clear_condition_text().empty();
        fieldNoticeObject->SetActive(notice);
        if (notice)
            if (auto band = fieldNoticeObject->GetComponent<NoticeController>()) band->SetUp();
    }
    UpdateFieldNotifications();

    if (Platform::IsAlive(channelButton)) {
        auto button = ButtonOf(channelButton);
        auto texts = channelButton->GetComponentsInChildren<Platform::Text>(true);
        if (button && !texts.empty()) {
            // A field that a player owns has no channels.
            if (!field || field->owner_id <= 0) {
                _channelClick = button->onClick.Subscribe([weak] {
                    if (auto hud = weak.lock(); hud && !hud->destroyed()) hud->OnClickOpenChannelListWindow();
                });
                // Only the first Text under the button is written, so a channel "3" reads "CH :
                // 3".
                texts.front()->text = "CH : " + (field ? field->channel : std::string());
            } else {
                channelButton->SetActive(false);
                texts.front()->text = "---";
            }
        }
    }
    if (Platform::IsAlive(whistleButtonObject)) {
        // The whistle stays only where the field is encoutable and the object has a Button;
        // otherwise it is hidden. The skip button below differs: its visibility follows the field
        // alone.
        if (auto button = ButtonOf(whistleButtonObject); encoutable && button) {
            _whistleClick = button->onClick.Subscribe([weak] {
                if (auto hud = weak.lock(); hud && !hud->destroyed()) hud->OnClickWhistle();
            });
        } else {
            whistleButtonObject->SetActive(false);
        }
    }
    if (Platform::IsAlive(battleSkipButtonObject)) {
        battleSkipButtonObject->SetActive(encoutable);
        if (auto button = ButtonOf(battleSkipButtonObject); encoutable && button)
            _skipClick = button->onClick.Subscribe([weak] {
                if (auto hud = weak.lock(); hud && !hud->destroyed()) hud->OnClickBattleSkipButton();
            });
    }
    if (Platform::IsAlive(RaidRecruitButton)) {
        auto me = VO::PlayerState::MyPlayer();
        // Only the owner of the field may call for helpers, so a missing field or player counts as
        // not the owner.
        const bool owner = field && me && field->owner_id == me->id;
        RaidRecruitButton->SetActive(owner);
        if (auto button = ButtonOf(RaidRecruitButton); owner && button)
            _raidClick = button->onClick.Subscribe([weak] {
                if (auto hud = weak.lock(); hud && !hud->destroyed()) hud->OnClickWantedHelper();
            });
    }
    // The player's own recruitment of this field shows its panel as soon as it is stored.
    _matchingWatch.Dispose();
    if (auto& matching = NetEnvironment::Instance().matching)
        _matchingWatch = matching->OnCurrentMatchingChanged([weak] {
            if (auto hud = weak.lock(); hud && !hud->destroyed()) hud->OnCurrentMatchingChanged();
        });
    // The subscription covers changes from now on. A recruitment stored before this point, for
    // example before the field was entered again, is picked up by this direct call.
    OnCurrentMatchingChanged();
    // The mission panel follows the player's achievements as the field opens.
    if (auto panel = DailyMissionListController::Instance()) panel->UpdateDailyMissionList();

    _chatWatch.Dispose();
    _chatWatch = GameEnvironment::Root().OnChatMessageAsObservable().Subscribe(
        [weak](const GameRoot::ChatRoomMessage& pair) {
            // The stream carries messages of other rooms as well; only those of a field room
            // become balloons.
            if (!pair.first || !pair.second || !VO::RoomKindExtensions::IsField(pair.first->kind)) return;
            if (auto hud = weak.lock(); hud && !hud->destroyed()) hud->CreateChatBalloon(pair.second);
        });

    mainMenuState() = false;
    // On the home field the button's visibility is left as it is; elsewhere, or with no field
    // known, it is shown.
    if (!field || !field->IsHome()) GameEnvironment::Home().SetMainMenuButtonShown(true);
    if (Platform::IsAlive(FieldPartyInfo)) FieldPartyInfo->SetPartyButton(partyButton);
    if (Platform::IsAlive(whistleButtonObject))
        if (auto whistle = whistleButtonObject->GetComponent<WhistleController>()) whistle->SetAutoBattleButotnDisplay();
    if (NowPositionInfoText && field) NowPositionInfoText->text = field->name();
    GameEnvironment::Home().MainMenuButtonStopFocus();
    GameEnvironment::Home().MainMenuSetUp();
    GameEnvironment::Home().CloseMainMenu();
    // A chase can already be running when the HUD is set up. The cancel button then has to be
    // shown and wired again, or this HUD would offer no way to stop the chase.
    if (Chasing()) {
        SetUpChaiseButton();
    } else if (Platform::IsAlive(_chaiseCancelButton) && _chaiseCancelButton->object()) {
        _chaiseCancelButton->object()->SetActive(false);
    }
}

void FieldUIManager::UpdateFieldNotifications() {
    if (!Platform::IsAlive(importantNoticeObject)) return;
    if (auto band = importantNoticeObject->GetComponent<ImportantNoticeController>()) band->Setup();
}

// The store takes the new notifications first, so that the band is set up from the updated state.
void FieldUIManager::UpdateFieldNotifications(const boost::json::value& json) {
    VO::FieldNotificationVOs::Update(json);
    UpdateFieldNotifications();
}

// Makes the plate from the template, or builds a plain one in code when there is none. Without a
// playerInfoLayer it hangs under the HUD itself. It returns null only if there is no parent or no
// plate could be made; a null player still gives a plate, without its data.
std::shared_ptr<Platform::SceneObject> FieldUIManager::CreatePlayerInfo(
    const std::shared_ptr<Voranth2::FieldPlayer>& player) {
    auto layer = Platform::IsAlive(playerInfoLayer) ? playerInfoLayer : object();
    if (!layer) return nullptr;
    std::shared_ptr<Platform::SceneObject> plate;
    if (Platform::IsAlive(playerInfoTemplate)) {
        plate = Platform::Instantiate(playerInfoTemplate, layer);
    } else {
        // The name and rank stand over the avatar's head, and are the button there: a tap on
        // them asks for the player's profile.
        plate = Platform::SceneObject::Create("PlayerInfo", layer);
        // Kept inactive while its parts are added and wired. The plate is switched on at the end,
        // after Initialize and the texts.
        plate->SetActive(false);
        plate->AddComponent<Platform::RectTransform>()->sizeDelta = {160.0f, 60.0f};
        auto info = plate->AddComponent<Voranth2::FieldPlayerInfo>();
        auto top = Platform::SceneObject::Create("Top", plate);
        top->AddComponent<Platform::RectTransform>()->sizeDelta = {160.0f, 60.0f};
        // Fully transparent: the image is there to give the button an area that can be tapped, not
        // to be seen.
        top->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
        info->topElement = top;
        info->button = top->AddComponent<Platform::Button>();
        for (const char* name : {"Name", "Rank"}) {
            auto text = Platform::SceneObject::Create(name, top)->AddComponent<Platform::Text>();
            // The texts lie over the button's area and must not catch the tap meant for it.
            text->raycastTarget = false;
            (name[0] == 'N' ? info->nameText : info->rankText) = text;
        }
    }
    if (!plate) return nullptr;
    if (auto info = plate->GetComponent<Voranth2::FieldPlayerInfo>(); info && player) {
        info->FieldPlayer = player;
        info->Initialize(*player, FieldCamera());
    }
    // Finds the texts by child name, which serves the template and the built plate alike. A player
    // without a fieldPlayerVO leaves them as they are.
    if (player && player->fieldPlayerVO) {
        SetChildText(plate, "Name", player->fieldPlayerVO->name);
        SetChildText(plate, "Rank", std::to_string(player->fieldPlayerVO->rank));
    }
    plate->SetActive(true);
    return plate;
}

// Follows the same pattern as CreatePlayerInfo, with the same parent and a plain plate as
// fallback. Here the plate is switched on before Initialize runs, not after it.
std::shared_ptr<Platform::SceneObject> FieldUIManager::CreateNpcInfo(const Common::IUnitInfo& npc) {
    auto layer = Platform::IsAlive(playerInfoLayer) ? playerInfoLayer : object();
    if (!layer) return nullptr;
    std::shared_ptr<Platform::SceneObject> plate;
    if (Platform::IsAlive(npcInfoTemplate)) {
        plate = Platform::Instantiate(npcInfoTemplate, layer);
    } else {
        plate = Platform::SceneObject::Create("NpcInfo", layer);
        plate->AddComponent<Platform::RectTransform>();
        Platform::SceneObject::Create("Name", plate)->AddComponent<Platform::Text>();
        plate->AddComponent<NpcInfo>();
    }
    if (!plate) return nullptr;
    plate->SetActive(true);
    if (auto info = plate->GetComponent<NpcInfo>()) info->Initialize(npc, FieldCamera());
    return plate;
}

// Returns the first balloon under the layer whose message came from this player, or null. A
// balloon without a message or a sender is passed over, so a new one can be found only once its
// message is set.
std::shared_ptr<FieldChatBalloon> FieldUIManager::FindChatBalloonByPlayerId(int playerId) const {
    if (!Platform::IsAlive(chatBalloonLayer)) return nullptr;
    for (const auto& child : chatBalloonLayer->children()) {
        auto balloon = child ? child->GetComponent<FieldChatBalloon>() : nullptr;
        // One already fading out is no longer the sender's balloon.
        if (!balloon || balloon->destroyed() || balloon->IsHiding()) continue;
        const auto& message = balloon->vo();
        if (message && message->send_player && message->send_player->id == playerId) return balloon;
    }
    return nullptr;
}

// Shows a message over its sender's avatar, and returns null when there is no avatar, layer or
// template to show it with. A message without a sender is treated as coming from id 0.
std::shared_ptr<FieldChatBalloon> FieldUIManager::CreateChatBalloon(const std::shared_ptr<VO::ChatMessageVO>& message) {
    if (!message) return nullptr;
    const int sender = message->send_player ? message->send_player->id : 0;
    // The newest message replaces every balloon of its sender.
    while (auto old = FindChatBalloonByPlayerId(sender)) old->Hide();
    auto avatar = FieldPlayers::FindById(sender);
    if (!avatar || !Platform::IsAlive(chatBalloonLayer) || !Platform::IsAlive(chatBalloonTemplate)) return nullptr;
    auto made = Platform::Instantiate(chatBalloonTemplate->object(), chatBalloonLayer, false);
    auto balloon = made ? made->GetComponent<FieldChatBalloon>() : nullptr;
    if (!balloon) return nullptr;
    made->SetActive(true);
    balloon->Initialize(*avatar, FieldCamera());
    // From here on FindChatBalloonByPlayerId can match this balloon, so that the sender's next
    // message replaces it.
    balloon->vo(message);
    balloon->ShowAndHide(10.0f);
    return balloon;
}

// The name goes in front of the fixed question, so "A" gives "Aのバトルに参加しますか？". Only the confirming
// answer is given an action; null is passed in the other's place.
void FieldUIManager::OpenConfirmJoinBattle(const std::string& name, std::function<void()> onConfirm) {
    auto window = Shared::Window::YesNoWindow::Build("参戦！", name + "のバトルに参加しますか？", std::move(onConfirm),
                                                     nullptr, "はい", "いいえ", true, false);
    if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
}

// Asks the server first and builds the window when the answer arrives. The handler captures
// nothing, so it does not depend on this HUD still being there.
void FieldUIManager::OpenPlayerProfileWindow(int playerId) {
    Proxy::PlayerProxy().LoadOther(
        playerId, [](std::shared_ptr<VO::PlayerVO> player, std::vector<std::shared_ptr<VO::GuildVO>> guilds) {
            auto window = Shared::Window::PlayerInfoWindow::Build();
            if (!window) {
                Platform::Log::Warning("[FieldUIManager] no player profile window in this scene");
                return;
            }
            window->playerVO(std::move(player));
            // Only the first guild is shown; with an empty list the window is given none.
            if (!guilds.empty()) window->guildVO(guilds.front());
            Shared::Window::WindowManager::OpenWithModal(window, true);
        });
}

void FieldUIManager::OpenQuestResult(std::shared_ptr<VO::QuestAchieveVO> vo, std::function<void()> onClosed) {
    // Built the first time it is needed and kept for later results; one that has been destroyed is
    // built again.
    if (!Platform::IsAlive(questResultUIManager)) questResultUIManager = QuestResultUIManager::Build(object());
    questResultUIManager->Initialize(std::move(vo), std::move(onClosed));
}

// The flag is cleared together with the menu, since the channel button refuses to open its list
// while the flag is set.
void FieldUIManager::CloseMainMenu() {
    mainMenuState() = false;
    GameEnvironment::Home().CloseMainMenuWithNaviKo();
}

void FieldUIManager::OpenMainQuestMenu() { GameEnvironment::Home().OpenMainQuestMenu(); }
void FieldUIManager::OpenSubQuestMenu(int questCode) { GameEnvironment::Home().OpenSubQuestMenu(questCode); }

// Common first step of the sub-quest, shop and mission windows. The copy is already active when it
// is returned, before the caller has filled it. The callers destroy it again if it lacks the
// controller they need, so that no empty window stays on the HUD.
std::shared_ptr<Platform::SceneObject> FieldUIManager::CopyUnderHud(const std::shared_ptr<Platform::SceneObject>& templateObject) {
    if (!Platform::IsAlive(templateObject) || !object()) return nullptr;
    auto copy = Platform::Instantiate(templateObject, object(), false);
    if (copy) copy->SetActive(true);
    return copy;
}

// Opens the sub-quest list for a field object and returns it, or null if the template is missing
// or has no list controller. In that case the callback is never called.
std::shared_ptr<Platform::SceneObject> FieldUIManager::OpenSubquestList(int fieldObjectCode, std::function<void()> callback) {
    auto copy = CopyUnderHud(SubquestListTemplate);
    auto list = copy ? copy->GetComponent<SubquestListController>() : nullptr;
    if (!list) {
        if (copy) Platform::Destroy(copy);
        Platform::Log::Warning("[FieldUIManager] no sub-quest list in this HUD");
        return nullptr;
    }
    auto weak = Weak();
    Platform::Ref<Platform::SceneObject> ref(copy);
    list->initilize(fieldObjectCode, [weak, ref, callback] {
        auto hud = weak.lock();
        auto o = ref.get();
        // With the HUD or the list gone there is nothing to animate or to run the coroutine, so
        // the caller's callback is skipped too.
        if (!hud || hud->destroyed() || !o) return;
        // The list's closing animation first, then the caller and the list's end.
        (void)hud->StartCoroutine(Shared::Window::EndAnimationController::EndAnimatorActionForMultipleStates(
            o, "SubStory_out", [ref, callback] {
                // Runs while the list still exists. The Ref is asked again afterwards, because the
                // callback may itself have led to the list's end.
                if (callback) callback();
                if (auto gone = ref.get()) Platform::Destroy(gone);
            }));
    });
    Tap();
    return copy;
}

// Works like OpenSubquestList, but closes without an animation and has no callback for the caller.
std::shared_ptr<Platform::SceneObject> FieldUIManager::OpenShopWindow(std::shared_ptr<VO::ShopVO> shop) {
    auto copy = CopyUnderHud(ShopControllerTemplate);
    auto controller = copy ? copy->GetComponent<ShopController>() : nullptr;
    if (!controller) {
        if (copy) Platform::Destroy(copy);
        Platform::Log::Warning("[FieldUIManager] no shop window in this HUD");
        return nullptr;
    }
    Platform::Ref<Platform::SceneObject> ref(copy);
    controller->ShowShop(std::move(shop), [ref] {
        if (auto o = ref.get()) Platform::Destroy(o);
    });
    Tap();
    return copy;
}

std::shared_ptr<Platform::SceneObject> FieldUIManager::OpenMissionWindow(std::shared_ptr<VO::MissionVO> mission) {
    auto copy = CopyUnderHud(MissionWindowTemplate);
    auto window = copy ? copy->GetComponent<Mission::MissionWindowManager>() : nullptr;
    if (!window) {
        if (copy) Platform::Destroy(copy);
        Platform::Log::Warning("[FieldUIManager] no mission window in this HUD");
        return nullptr;
    }
    Platform::Ref<Platform::SceneObject> ref(copy);
    // Closing removes the window and then refreshes the quest board list, as the player may have
    // changed a mission's state in it.
    window->Initialize(std::move(mission), [ref] {
        if (auto o = ref.get()) Platform::Destroy(o);
        if (auto panel = DailyMissionListController::Instance()) panel->UpdateQuestBoardList();
    });
    Tap();
    return copy;
}

void FieldUIManager::OnClickAutoBattle() {
    if (auto* controller = FieldAlias::autoBattleController()) controller->ChangeAutoMode();
}

bool FieldUIManager::autoWhistleCheck() { return AutoBattleController::AutoMode(); }

// Ignored during a chase. A WhistleController on the button takes over the whole click; without
// one the click switches auto battle directly.
void FieldUIManager::OnClickWhistle() {
    if (Chasing()) return;
    if (Platform::IsAlive(whistleButtonObject))
        if (auto whistle = whistleButtonObject->GetComponent<WhistleController>()) {
            whistle->onClickWhistle();
            return;
        }
    // Read before the switch, because afterwards it would give the new mode. If auto mode was on,
    // the click turns it off and plays the cancel sound; if it was off, the decide sound.
    const bool wasOn = AutoBattleController::AutoMode();
    OnClickAutoBattle();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) wasOn ? se->PlaySECancel() : se->PlaySEDecide();
}

// Does nothing during a chase. Otherwise the sound plays even when there is no window to display.
void FieldUIManager::OnClickBattleSkipButton() {
    if (Chasing()) return;
    if (auto skip = BattleSkipWindowController::Instance())
        skip->Display();
    else
        Platform::Log::Warning("[FieldUIManager] no battle-skip window on the canvas");
    Decide();
}

// The sound answers the tap at once, while the window has to wait for the server's list of
// channels.
void FieldUIManager::OnClickOpenChannelListWindow() {
    Decide();
    if (mainMenuState()) return;
    auto weak = Weak();
    Proxy::FieldProxy().ListCh([weak](std::vector<std::shared_ptr<VO::FieldChListVO>> rows) {
        auto self = weak.lock();
        if (!self || self->destroyed() || !Platform::IsAlive(self->channelListWindowTemplate)) return;
        // Read when the reply arrives and not at the click, so that the window shows the field and
        // channel of that moment. Both may be missing by then, and null and an empty string stand
        // in for them.
        auto field = FieldAlias::currentFieldVO();
        auto made = Platform::Instantiate(self->channelListWindowTemplate->object());
        auto window = made ? made->GetComponent<ChannelListWindow>() : nullptr;
        if (!window) return;
        window->Initialize(field ? field->masterVO : nullptr, std::move(rows), field ? field->channel : std::string());
        Shared::Window::WindowManager::OpenWithModal(window, true);
    });
}

// Opens the window in which the owner calls for helpers. Its answer goes to setRecruitInfo, which
// swaps the button for the countdown panel or back.
void FieldUIManager::OnClickWantedHelper() {
    Decide();
    if (!FieldAlias::currentField() || !Platform::IsAlive(RaidRecruitWindowTemplate)) return;
    auto made = Platform::Instantiate(RaidRecruitWindowTemplate->object());
    auto window = made ? made->GetComponent<RaidRecruitWindow>() : nullptr;
    if (!window) return;
    auto weak = Weak();
    window->Initialize([weak](bool recruiting) {
        if (auto hud = weak.lock(); hud && !hud->destroyed()) hud->setRecruitInfo(recruiting);
    });
    Shared::Window::WindowManager::OpenWithModal(window, true);
}

// Keeps the recruit button and the recruitment panel opposite to each other. True hides the button
// and shows the panel, but only once a recruitment is stored; false hides the panel and gives the
// button back to the field's owner alone.
void FieldUIManager::setRecruitInfo(bool isRecruiting) {
    auto& matching = NetEnvironment::Instance().matching;
    if (isRecruiting) {
        // Not stored yet: the push that stores it shows the panel (OnCurrentMatchingChanged).
        if (!matching || !matching->CurrentMatchingVO()) return;
        if (Platform::IsAlive(RaidRecruitButton)) RaidRecruitButton->SetActive(false);
        if (Platform::IsAlive(RaidRecruitInfo)) {
            auto weak = Weak();
            // The panel reports back to this same function, so its false on running out brings the
            // button back.
            RaidRecruitInfo->Setup([weak](bool recruiting) {
                if (auto hud = weak.lock(); hud && !hud->destroyed()) hud->setRecruitInfo(recruiting);
            });
            if (auto o = RaidRecruitInfo->object()) o->SetActive(true);
        }
    } else {
        // Run out or cleared: the owner may call again.
        auto field = FieldAlias::currentFieldVO();
        auto me = VO::PlayerState::MyPlayer();
        if (Platform::IsAlive(RaidRecruitButton)) RaidRecruitButton->SetActive(field && me && field->owner_id == me->id);
        if (Platform::IsAlive(RaidRecruitInfo))
            if (auto o = RaidRecruitInfo->object()) o->SetActive(false);
    }
}

// Reached from Setup and from each change in the matching store. It only ever opens the panel;
// hiding it is left to setRecruitInfo(false).
void FieldUIManager::OnCurrentMatchingChanged() {
    auto& matching = NetEnvironment::Instance().matching;
    auto current = matching ? matching->CurrentMatchingVO() : nullptr;
    auto field = FieldAlias::currentFieldVO();
    auto me = VO::PlayerState::MyPlayer();
    // The recruitment must be the player's own and for this very field. With player 7 in field 12,
    // one with owner 7 and field 12 passes, while owner 7 with field 13 or owner 8 with field 12
    // is ignored.
    if (!current || !field || !me || current->owner_id != me->id || current->field_id != field->id) return;
    auto panel = Platform::IsAlive(RaidRecruitInfo) ? RaidRecruitInfo->object() : nullptr;
    if (panel && panel->activeSelf()) return;  // already counting this one down
    setRecruitInfo(true);
}

// Called from Setup when a chase is already running and through FieldServices otherwise. A HUD
// without the button skips it.
void FieldUIManager::SetUpChaiseButton() {
    if (!Platform::IsAlive(_chaiseCancelButton) || !_chaiseCancelButton->object()) return;
    _chaiseCancelButton->object()->SetActive(true);
    Platform::Ref<Platform::Button> button = _chaiseCancelButton;
    _cancelClick = _chaiseCancelButton->onClick.Subscribe([button] {
        if (auto b = button.get(); b && b->object()) b->object()->SetActive(false);
        // Passes -1 where a player's id would stand, to end the chase.
        ChaiseController::Instance().SetChaise(-1);
    });
}

// Switches the HUD for a tutorial step. The notice follows the step's description and not the
// argument, so it can show while the buttons are hidden.
void FieldUIManager::SetTutorialFieldUI(bool activate) {
    auto row = GameEnvironment::Root().TutorialVO().master();
    if (Platform::IsAlive(fieldNoticeObject)) {
        const bool notice = row && !row->description.empty();
        fieldNoticeObject->SetActive(notice);
        if (notice) UpdateTutorialNotice(row);
    }
    auto field = FieldAlias::currentFieldVO();
    // Both conditions count: activate on the home field still gives false, and so does any field
    // without activate.
    GameEnvironment::Home().SetMainMenuButtonShown(activate && !(field && field->IsHome()));
    // Sets the buttons without asking who owns the field or whether it is encoutable, as Setup
    // does; whichever of the two runs last decides what is visible.
    for (const auto& o : {channelButton, whistleButtonObject, RaidRecruitButton, battleSkipButtonObject, skillInfoObject})
        if (Platform::IsAlive(o)) o->SetActive(activate);
    if (activate) {
        GameEnvironment::Home().MainMenuButtonFocus();
        if (row) GameEnvironment::Home().SetMainMenuTutorial(row->menu_button);
    }
}

void FieldUIManager::UpdateTutorialNotice(const std::shared_ptr<VO::TutorialMasterVO>& row) {
    if (!Platform::IsAlive(fieldNoticeObject)) return;
    if (auto band = fieldNoticeObject->GetComponent<NoticeController>()) band->SetUpTutorial(row);
}

// Works as a toggle: with a window open, the call closes it and the new callback is not used.
// Otherwise the window comes from the template, or is built in code when there is none.
void FieldUIManager::CreateEmotionWindow(std::function<void(int)> callback) {
    if (IsEmotionWindow()) {
        HideEmotionWindow();
        return;
    }
    auto layer = Platform::IsAlive(playerInfoLayer) ? playerInfoLayer : object();
    if (!layer) return;
    std::shared_ptr<FieldEmotionWindow> window;
    if (Platform::IsAlive(EmotionWindow)) {
        if (auto copy = Platform::Instantiate(EmotionWindow, layer)) window = copy->GetComponent<FieldEmotionWindow>();
    } else {
        window = FieldEmotionWindow::Build(layer);
    }
    if (!window) return;
    // Remembered so that the next call finds the window open and closes it.
    emotionWindowGO = window->object();
    window->SetWindow(std::move(callback));
    window->ViewWindw();
}

void FieldUIManager::HideEmotionWindow() {
    if (Platform::IsAlive(emotionWindowGO)) Platform::Destroy(emotionWindowGO);
    // Cleared even if the window was already gone, so that IsEmotionWindow() answers false right
    // away and the next call opens a new one.
    emotionWindowGO = nullptr;
}

bool FieldUIManager::IsEmotionWindow() const { return Platform::IsAlive(emotionWindowGO); }

}  // namespace Quillmere::Voranth2::Scenes::Field
