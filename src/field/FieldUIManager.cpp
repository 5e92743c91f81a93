#include "field/FieldUIManager.h"

#include "core/sound/SESoundAssets.h"
#include "field/ChaiseController.h"
#include "field/players/FieldPlayer.h"
#include "field/ui/ProductionController.h"
#include "field/scene/FieldAlias.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/FieldEmotionWindow.h"
#include "field/ui/QuestResultUIManager.h"
#include "model/field/FieldNotificationVO.h"
#include "net/proxies/PlayerProxy.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "game/GameEnvironment.h"
#include "model/player/PlayerState.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/PlayerInfoWindow.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
Platform::Ref<FieldUIManager>& Current() {
    static Platform::Ref<FieldUIManager> current;
    return current;
}

void SetChildText(const std::shared_ptr<Platform::SceneObject>& root, const std::string& child,
                  const std::string& text) {
    auto o = root->FindChild(child);
    if (!o) return;
    auto t = o->GetComponent<Platform::Text>();
    if (t && t->text != text) t->text = text;
}
}  // namespace

std::shared_ptr<FieldUIManager> FieldUIManager::Instance() { return Current().get(); }

bool& FieldUIManager::mainMenuState() {
    static bool state = false;
    return state;
}

FieldUIManager::FieldUIManager(const FieldUIManager& o)
    : Platform::Cloneable<FieldUIManager>(o),
      _chaiseCancelButton(o._chaiseCancelButton),
      playerInfoLayer(o.playerInfoLayer),
      playerInfoTemplate(o.playerInfoTemplate),
      EmotionWindow(o.EmotionWindow),
      questResultUIManager(o.questResultUIManager),
      NowPositionInfoText(o.NowPositionInfoText),
      channelButton(o.channelButton),
      whistleButtonObject(o.whistleButtonObject),
      battleSkipButtonObject(o.battleSkipButtonObject),
      RaidRecruitButton(o.RaidRecruitButton),
      skillInfoObject(o.skillInfoObject),
      fieldNoticeObject(o.fieldNoticeObject),
      ProductionControllerTemplate(o.ProductionControllerTemplate) {}

void FieldUIManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_chaiseCancelButton);
    map.Remap(playerInfoLayer);
    map.Remap(playerInfoTemplate);
    map.Remap(EmotionWindow);
    map.Remap(questResultUIManager);
    map.Remap(NowPositionInfoText);
    map.Remap(channelButton);
    map.Remap(whistleButtonObject);
    map.Remap(battleSkipButtonObject);
    map.Remap(RaidRecruitButton);
    map.Remap(skillInfoObject);
    map.Remap(fieldNoticeObject);
    map.Remap(ProductionControllerTemplate);
}

void FieldUIManager::OpenProductionWindow(std::function<void()> callback) {
    if (!ProductionControllerTemplate) return;
    auto copy = Platform::Instantiate(ProductionControllerTemplate->object(), object(), false);
    auto hub = copy ? copy->GetComponent<ProductionController>() : nullptr;
    if (!hub) return;
    std::weak_ptr<Platform::SceneObject> weak = copy;
    hub->ShowProduction([callback, weak] {
        if (callback) callback();
        if (auto o = weak.lock()) Platform::Destroy(o);
    });
    copy->SetActive(true);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETap();
}

void FieldUIManager::Awake() { Current() = std::static_pointer_cast<FieldUIManager>(shared_from_this()); }

void FieldUIManager::Setup() {
    auto field = FieldAlias::currentFieldVO();
    const bool encoutable = field && field->Encoutable();
    if (Platform::IsAlive(channelButton)) {
        // A field that a player owns has no channels.
        const bool shared = !field || field->owner_id <= 0;
        channelButton->SetActive(shared);
        if (auto texts = channelButton->GetComponentsInChildren<Platform::Text>(true); !texts.empty())
            texts.front()->text = shared ? "CH : " + (field ? field->channel : std::string()) : "---";
    }
    if (Platform::IsAlive(whistleButtonObject)) {
        auto button = whistleButtonObject->GetComponent<Platform::Button>();
        if (encoutable && button) {
            Platform::Ref<FieldUIManager> self = std::static_pointer_cast<FieldUIManager>(shared_from_this());
            _whistleClick = button->onClick.Subscribe([self] {
                if (auto hud = self.get()) hud->OnClickWhistle();
            });
        } else {
            whistleButtonObject->SetActive(false);
        }
    }
    if (Platform::IsAlive(battleSkipButtonObject)) battleSkipButtonObject->SetActive(encoutable);
    if (Platform::IsAlive(RaidRecruitButton)) {
        auto me = VO::PlayerState::MyPlayer();
        RaidRecruitButton->SetActive(field && me && field->owner_id == me->id);
    }
    mainMenuState() = false;
    if (!field || !field->IsHome()) GameEnvironment::Home().SetMainMenuButtonShown(true);
    if (NowPositionInfoText && field) NowPositionInfoText->text = field->name();
    GameEnvironment::Home().CloseMainMenu();
    if (ChaiseController::Instance().isChaise()) {
        SetUpChaiseButton();
    } else if (Platform::IsAlive(_chaiseCancelButton) && _chaiseCancelButton->object()) {
        _chaiseCancelButton->object()->SetActive(false);
    }
    // The mission panel follows the player's achievements as the field opens.
    if (auto panel = DailyMissionListController::Instance()) panel->UpdateDailyMissionList();
}

void FieldUIManager::UpdateFieldNotifications(const boost::json::value& json) {
    VO::FieldNotificationVOs::Update(json);
    UpdateFieldNotifications();
}

std::shared_ptr<Platform::SceneObject> FieldUIManager::CreatePlayerInfo(
    const std::shared_ptr<Voranth2::FieldPlayer>& player) {
    auto layer = Platform::IsAlive(playerInfoLayer) ? playerInfoLayer : object();
    if (!layer) return nullptr;
    std::shared_ptr<Platform::SceneObject> plate;
    if (Platform::IsAlive(playerInfoTemplate)) {
        plate = Platform::Instantiate(playerInfoTemplate, layer);
    } else {
        plate = Platform::SceneObject::Create("PlayerInfo", layer);
        plate->AddComponent<Platform::RectTransform>();
        Platform::SceneObject::Create("Name", plate)->AddComponent<Platform::Text>();
        Platform::SceneObject::Create("Rank", plate)->AddComponent<Platform::Text>();
    }
    if (!plate) return nullptr;
    if (player && player->fieldPlayerVO) {
        SetChildText(plate, "Name", player->fieldPlayerVO->name);
        SetChildText(plate, "Rank", std::to_string(player->fieldPlayerVO->rank));
    }
    plate->SetActive(true);
    return plate;
}

void FieldUIManager::OpenConfirmJoinBattle(const std::string& name, std::function<void()> onConfirm) {
    auto window = Shared::Window::YesNoWindow::Build("参戦！", name + "のバトルに参加しますか？", std::move(onConfirm),
                                                     nullptr, "はい", "いいえ", true, false);
    if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
}

void FieldUIManager::OpenPlayerProfileWindow(int playerId) {
    Proxy::PlayerProxy().LoadOther(
        playerId, [](std::shared_ptr<VO::PlayerVO> player, std::vector<std::shared_ptr<VO::GuildVO>> guilds) {
            auto window = Shared::Window::PlayerInfoWindow::Build();
            if (!window) {
                Platform::Log::Warning("[FieldUIManager] no player profile window in this scene");
                return;
            }
            window->playerVO(std::move(player));
            if (!guilds.empty()) window->guildVO(guilds.front());
            Shared::Window::WindowManager::OpenWithModal(window, true);
        });
}

void FieldUIManager::OpenQuestResult(std::shared_ptr<VO::QuestAchieveVO> vo, std::function<void()> onClosed) {
    if (!Platform::IsAlive(questResultUIManager)) {
        auto screen = Platform::SceneObject::Create("QuestResult", object());
        auto rect = screen->AddComponent<Platform::RectTransform>();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        questResultUIManager = screen->AddComponent<QuestResultUIManager>();
    }
    questResultUIManager->Initialize(std::move(vo), std::move(onClosed));
}

void FieldUIManager::CloseMainMenu() {
    mainMenuState() = false;
    GameEnvironment::Home().CloseMainMenuWithNaviKo();
}

void FieldUIManager::OnClickAutoBattle() {
    if (auto* controller = FieldAlias::autoBattleController()) controller->ChangeAutoMode();
}

bool FieldUIManager::autoWhistleCheck() { return AutoBattleController::AutoMode(); }

void FieldUIManager::OnClickWhistle() {
    if (ChaiseController::Instance().isChaise()) return;
    const bool wasOn = AutoBattleController::AutoMode();
    OnClickAutoBattle();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) wasOn ? se->PlaySECancel() : se->PlaySEDecide();
}

void FieldUIManager::SetUpChaiseButton() {
    if (!Platform::IsAlive(_chaiseCancelButton) || !_chaiseCancelButton->object()) return;
    _chaiseCancelButton->object()->SetActive(true);
    Platform::Ref<Platform::Button> button = _chaiseCancelButton;
    _cancelClick = _chaiseCancelButton->onClick.Subscribe([button] {
        if (auto b = button.get(); b && b->object()) b->object()->SetActive(false);
        ChaiseController::Instance().SetChaise(-1);
    });
}

void FieldUIManager::SetTutorialFieldUI(bool activate) {
    auto row = GameEnvironment::Root().TutorialVO().master();
    if (Platform::IsAlive(fieldNoticeObject)) {
        const bool notice = row && !row->description.empty();
        fieldNoticeObject->SetActive(notice);
        if (notice) UpdateTutorialNotice(row);
    }
    auto field = FieldAlias::currentFieldVO();
    GameEnvironment::Home().SetMainMenuButtonShown(activate && !(field && field->IsHome()));
    for (const auto& o : {channelButton, whistleButtonObject, RaidRecruitButton, battleSkipButtonObject, skillInfoObject})
        if (Platform::IsAlive(o)) o->SetActive(activate);
    if (activate && row) GameEnvironment::Home().SetMainMenuTutorial(row->menu_button);
}

void FieldUIManager::UpdateTutorialNotice(const std::shared_ptr<VO::TutorialMasterVO>&) {
    // The band writes the step with its notice controller, which does not stand yet.
}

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
    emotionWindowGO = window->object();
    window->SetWindow(std::move(callback));
    window->ViewWindw();
}

void FieldUIManager::HideEmotionWindow() {
    if (Platform::IsAlive(emotionWindowGO)) Platform::Destroy(emotionWindowGO);
    emotionWindowGO = nullptr;
}

bool FieldUIManager::IsEmotionWindow() const { return Platform::IsAlive(emotionWindowGO); }

}  // namespace Quillmere::Voranth2::Scenes::Field
