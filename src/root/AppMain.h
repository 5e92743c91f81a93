#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetLoader.h"
#include "core/save/LoginKey.h"
#include "game/GameRoot.h"
#include "model/player/MyPlayerVO.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "model/story/TutorialVO.h"
#include "net/proxies/CurrentData.h"
#include "net/proxies/GameProxy.h"
#include "net/proxies/GuildProxy.h"
#include "net/proxies/HomeProxy.h"
#include "net/proxies/InventoryProxy.h"
#include "net/proxies/LoginBonusProxy.h"
#include "net/proxies/MissionProxy.h"
#include "net/proxies/NoticeIconProxy.h"
#include "net/proxies/PartyProxy.h"
#include "net/proxies/QuestProxy.h"
#include "net/proxies/UnitProxy.h"
#include "net/proxies/WorldMapProxy.h"
#include "net/proxies/PlayerCreationProxy.h"
#include "net/proxies/PlayerProxy.h"
#include "net/proxies/StoryProxy.h"
#include "net/proxies/UserProxy.h"
#include "platform/assets/AssetSystem.h"
#include "platform/async/Task.h"
#include "net/push/FayeEndpointProxy.h"
#include "net/push/FayeProxy.h"
#include "net/sockets/BattleWSProxy.h"
#include "net/sockets/FieldWSProxy.h"
#include "net/sockets/HomeWSProxy.h"
#include "platform/async/Promise.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "scenes/Tips.h"
#include "social/chat/ChatProxy.h"

namespace Quillmere::Voranth2 {

namespace Scenes {
class WebViewManager;
}
namespace VO {
struct FieldVO;
}

// The application root: the component on the persistent object "App". It holds the
// process-wide state, runs the request routines so they outlive scene changes, and pumps
// the frame.
class AppMain : public Platform::Component {
public:
    static constexpr const char* AAPlatform = "Android";
    static constexpr const char* BUNDLE_ID = "com.quillmere.voranth2";
    static const char* STORE_URL();

    enum class OS_TYPE { EDITOR = 0, IOS = 1, ANDROID = 2, WEB_GL = 3 };

    // The cached root, else the one on the object "App", else a new object "App" with one.
    static std::shared_ptr<AppMain> Instance();

    // --- process-wide state (made together on first use; ResetStatics for tests) --------
    static Proxy::GameProxy& GameProxy();
    static Proxy::UserProxy& UserProxy();
    static Proxy::PlayerProxy& PlayerProxy();
    static Proxy::PlayerCreationProxy& PlayerCreationProxy();
    static Proxy::HomeProxy& HomeProxy();
    static Proxy::PartyProxy& PartyProxy();
    static Proxy::UnitProxy& UnitProxy();
    static Proxy::InventoryProxy& InventoryProxy();
    static Proxy::WorldMapProxy& WorldMapProxy();
    static Proxy::QuestProxy& QuestProxy();
    static Proxy::MissionProxy& MissionProxy();
    static Proxy::NoticeIconProxy& NoticeIconProxy();
    static Proxy::LoginBonusProxy& LoginBonusProxy();
    static Proxy::StoryProxy& StoryProxy();
    static Proxy::GuildProxy& GuildProxy();
    static Proxy::ChatProxy& ChatProxy() { return Proxy::ChatProxy::Instance(); }
    static Proxy::FayeEndpointProxy& FayeEndpointProxy();
    static Proxy::FayeProxy& FayeProxy();
    // One socket of each kind for the whole run, reused for every battle and field.
    static Proxy::WebSocket::BattleWSProxy& BattleWSProxy();
    static Proxy::WebSocket::FieldWSProxy& FieldWSProxy();
    static Proxy::WebSocket::HomeWSProxy& HomeWSProxy();
    static Core::AssetLoader& AssetLoader();
    // The tutorial progress over its saved record.
    static VO::TutorialVO& TutorialVO();
    static const std::shared_ptr<VO::MyPlayerVO>& MyPlayerVO();
    // The field and the battle the server has put the player into; the proxies replace them.
    static std::shared_ptr<VO::FieldVO>& CurrentFieldVO() { return Proxy::CurrentData::CurrentFieldVO(); }
    static std::shared_ptr<VO::BattleVO>& CurrentBattleVO() { return Proxy::CurrentData::CurrentBattleVO(); }
    static Core::LocalSaveData::LoginKey& LoginKey();
    // The loading-tips picker.
    static ::Quillmere::Voranth2::Tips& Tips();
    // Unscaled real seconds since start-up, refreshed at the start of the root's frame step.
    static double RealtimeSinceStartup();

    // What the frame step pumps after refreshing the real time, in this order: every queued
    // push message, then at most one battle message and the battle resend check, then the
    // same for the field socket. They pump FayeProxy, BattleWSProxy and FieldWSProxy
    // (the home socket is never pumped); a test may replace a slot, empty slots are skipped.
    struct MessagePumps {
        std::function<void()> faye;
        std::function<void()> battle;
        std::function<void()> field;
        std::function<void()> home;
    };
    static MessagePumps& messagePumps();
    static void ResetStatics();
    // The game's component types that content templates name: the actors' (with the small
    // scene effects), the sorting layer, the field objects' with the shadow holder, and the
    // field camera's control (it sits on a field map's camera).
    static void RegisterTemplateTypes();

    // Where the asset system finds its catalogues, files and cache (a setting of the
    // executable; the profile comes from the server). The catalogue step uses it.
    static Platform::AssetSystemSettings& assetSystemSettings();
    // The key-value entry through which the asset system finds its catalogue settings file.
    static constexpr const char* kAssetSettingsPathKey = "AssetCatalogSettingsPath";
    static constexpr const char* kAssetRuntimePath = "aa";

    // --- login chains ------------------------------------------------------------------
    // Each returns at once; the steps run over later frames. `onFinish` runs when the chain
    // completes; `onFailed` when a step's request or subscription failed and the chain
    // ended (not when it went on to player creation, and not for a chain made stale by a
    // return to the title, which ends quietly).
    static void UuidLoginStart(std::function<void()> onFinish = nullptr, std::function<void()> onFailed = nullptr);
    static void PrologueStart(std::function<void()> onFinish = nullptr, std::function<void()> onFailed = nullptr);
    static void CreatePlayer(const std::string& host, std::function<void()> onFailed = nullptr);
    // The chains' failure handler: a missing player starts player creation (which takes
    // `onFailed` for its own failure).
    static void OnError(std::exception_ptr ex, std::function<void()> onFailed = nullptr);
    // Ends every chain started before now, quietly: their waiting steps are cancelled and
    // a step that completes later goes no further. The return to the title runs it.
    static void EndStaleChains();
    // The end of player creation: the prologue scene, then the loading screen hidden.
    static void OnPlayerCreationReady();
    // The first scene after a completed login: the tutorial's place, a battle or field the
    // player is still in, or the home.
    static void OnInitializeComplete();
    // The one orderly way back to the title.
    static void ReturnToTitle();
    // Counts returns to the title; a chain started under an older count ends quietly.
    static uint64_t chainGeneration();
    // Every chat message received, with its room; the field's HUD turns the field room's
    // into balloons.
    static Platform::Subject<GameRoot::ChatRoomMessage>& OnChatMessageAsObservable();

    // The steps, each an awaitable task that completes when its operation calls back and
    // fails when its request (or subscription) fails.
    static Platform::Task<void> UuidLogin();
    static Platform::Task<void> LoadServerConfig();
    static Platform::Task<void> InitializeAssetSystem();
    static Platform::Task<void> CheckPlayerCreated();
    static Platform::Task<void> GameMasters();
    static Platform::Task<void> PcModels();
    static Platform::Task<void> PlayerLogin();
    static Platform::Task<void> LoadSelfParties();
    static Platform::Task<void> LoadSelfUnits();
    static Platform::Task<void> LoadInventory();
    static Platform::Task<void> LoadWorldMap();
    static Platform::Task<void> LoadQuest();
    static Platform::Task<void> LoadPlayerMission();
    static Platform::Task<void> LoadGuild();
    static Platform::Task<void> LoadNoticeIcon();
    static Platform::Task<void> LoadLoginBonusFlg();
    static Platform::Task<void> InitializePush();
    static Platform::Task<void> InitializeChat();
    static Platform::Task<void> FirstDownload();
    // How long the push step waits for its three subscriptions.
    static double& pushStepTimeoutSeconds();
    // The login's preloading: the character model of every unit master row into the unit
    // actors' shared loader; resolves once all are in (a missing model loads its default).
    static Platform::Promise<void> LoadAllPcModel();
    static std::vector<std::string> AllPcModelAddresses();

    static AppLoader& loader() { return AppLoader::Instance(); }
    static ServerConfig& serverConfig() { return ServerConfig::Instance(); }
    static OS_TYPE OSType() { return OS_TYPE::ANDROID; }
    static const char* OSTypeKey() { return "ANDROID"; }
    static std::string deviceModel();
    bool IsDevelopmentBuild() const;
    static std::string AccessPointURL() { return Instance()->accessPointURL; }
    // Nothing for an empty address or one that is not http or https; the external
    // browser when asked, otherwise the in-app web view.
    static void OpenURL(const std::string& site_url, bool isBrowserOpen = false);
    // A field is current and its socket open.
    static bool IsFieldJoined();
    // The in-app web view window on the root (made with its layout on first use).
    std::shared_ptr<Scenes::WebViewManager> webView();

    // For development layouts, which alone call them: the root's "MenuCamera" and the two
    // development buttons turned off, and the saved socket log switches of DebugStatus given
    // to the field and battle sockets.
    void DisableMenuCamera();
    void DisableCacheClearButton();
    void DisableLoggerButton();
    static void ChangeFieldWsLogMode();
    static void ChangeBattleWsLogMode();

    // The site base on which the access point is asked.
    std::string accessPointURL;
    // Development buttons a development layout sets; the two operations above hide them.
    Platform::Ref<Platform::SceneObject> cacheClearButton;
    Platform::Ref<Platform::SceneObject> loggerButton;
    bool _isLoadedMasters = false;
    bool isExistingUser = false;
    int _current_state = 0;

    AppMain();

    // One awaited operation: `start` gets the completion to call. Requests made inside
    // `start` report their failures to the step.
    using StepStart = std::function<void(std::function<void()> done)>;
    static Platform::Task<void> Step(std::string name, StepStart start);
    // The same for an operation that reports its own failure through `fail`.
    using FallibleStepStart = std::function<void(std::function<void()> done, std::function<void()> fail)>;
    static Platform::Task<void> FallibleStep(std::string name, FallibleStepStart start);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Quillmere::Voranth2
