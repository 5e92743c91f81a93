/*
 * Holds the process-wide proxies, loaders and settings in one lazily built struct behind S(), and
 * keeps a single AppMain component on the persistent object "App". The static accessors reach the
 * struct without needing a root object, while routines, the web view and the access point address
 * go through Instance(). Awake hooks this root into the net and model environments and registers
 * template readers and animation states; Update then stamps the clock and runs the message pumps.
 * ResetStatics empties the struct, so the next accessor call builds a new one and references taken
 * earlier no longer hold.
 */
#include "root/AppMain.h"

#include <algorithm>

#include "actors/ActorTemplates.h"
#include "core/util/SortingLayer.h"
#include "actors/ActorUtil.h"
#include "actors/UnitActor.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/save/DebugStatus.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/TagName.h"
#include "model/master/MasterVO.h"
#include "model/units/UnitConstants.h"

#include "BuildSettings.h"
#include "actors/UnitActor.h"
#include "model/ModelEnvironment.h"
#include "model/master/MasterDataLoader.h"
#include "core/analytics/AttributionManager.h"
#include "model/player/PlayerState.h"
#include "net/NetEnvironment.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "root/OpenWebview.h"
#include "model/field/FieldVO.h"
#include "home/MainMenuScreenController.h"
#include "home/WebViewManager.h"
#include "startup/TitleSceneController.h"
#include "field/scene/GimmickTemplates.h"
#include "field/ChaiseController.h"
#include "field/players/CameraControl.h"
#include "platform/content/ComponentReaders.h"
#include "field/FieldUIManager.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/NoticeController.h"
#include "field/ui/WhistleController.h"

namespace Quillmere::Voranth2 {

namespace {

// Members are built from top to bottom and destroyed in reverse, so a member that needs another
// must stand below it.
struct Statics {
    Proxy::GameProxy gameProxy;
    Proxy::UserProxy userProxy;
    Proxy::PlayerProxy playerProxy;
    Proxy::PlayerCreationProxy playerCreationProxy;
    Proxy::HomeProxy homeProxy;
    Proxy::PartyProxy partyProxy;
    Proxy::UnitProxy unitProxy;
    Proxy::InventoryProxy inventoryProxy;
    Proxy::WorldMapProxy worldMapProxy;
    Proxy::QuestProxy questProxy;
    Proxy::MissionProxy missionProxy;
    Proxy::NoticeIconProxy noticeIconProxy;
    Proxy::LoginBonusProxy loginBonusProxy;
    Proxy::StoryProxy storyProxy;
    Proxy::GuildProxy guildProxy;
    Proxy::FayeEndpointProxy fayeEndpointProxy;
    // Takes the endpoint proxy in its constructor, so fayeEndpointProxy has to stay declared above
    // it.
    Proxy::FayeProxy fayeProxy{fayeEndpointProxy};
    Proxy::WebSocket::BattleWSProxy battleWSProxy;
    Proxy::WebSocket::FieldWSProxy fieldWSProxy;
    Proxy::WebSocket::HomeWSProxy homeWSProxy;
    Core::AssetLoader assetLoader;
    VO::TutorialVO tutorialVO;
    Core::LocalSaveData::LoginKey loginKey;
    ::Quillmere::Voranth2::Tips tips;
    double realtimeSinceStartup = 0.0;
    // The lambdas capture this, so they work only while this Statics object lives at the address
    // where it was built. The unique_ptr in StaticSlot keeps that address fixed.
    AppMain::MessagePumps pumps{[this] { fayeProxy.HandleMessage(); }, [this] { battleWSProxy.HandleMessage(); },
                                [this] { fieldWSProxy.HandleMessage(); }, [this] { homeWSProxy.HandleMessage(); }};
    Platform::AssetSystemSettings assetSettings;
};

// Returns the pointer itself rather than the object, so that ResetStatics can empty the slot and
// S() can fill it again.
std::unique_ptr<Statics>& StaticSlot() {
    static std::unique_ptr<Statics> statics;
    return statics;
}

// Builds the whole set when the slot is empty, on first use or after a reset. The slot is assigned
// only once construction has finished, so no member's constructor may call an accessor backed by
// S(): it would find the slot still empty and begin a second set.
Statics& S() {
    auto& slot = StaticSlot();
    if (!slot) slot = std::make_unique<Statics>();
    return *slot;
}

// The root last found, with the loop generation it was found in. The pointer is weak so that the
// cache does not keep a removed root alive, and a changed generation voids the entry even if the
// object still exists.
struct Cached {
    std::weak_ptr<AppMain> root;
    uint64_t generation = 0;
};
Cached& CachedRoot() {
    static Cached cached;
    return cached;
}

// GameProxy.Masters for the data model's master-data step.
class RootMasters : public GameProxyMasters {
public:
    // Looks the proxy up on each call instead of keeping a reference, so this adapter goes on
    // working after ResetStatics has replaced the shared set.
    void Masters(std::function<void()> callback) override { AppMain::GameProxy().Masters(std::move(callback)); }
};

// What the net library asks of the root: request routines run on the root object.
class RootApplication : public NetApplication {
public:
    void StartRoutine(Platform::Routine routine) override { AppMain::Instance()->StartCoroutine(std::move(routine)); }
    void ReturnToTitle() override { AppMain::ReturnToTitle(); }
    void LoadTitleScene() override { Scenes::TitleSceneController::Load(); }
    // Passing true selects the external browser; the address still has to pass the check in
    // AppMain::OpenURL.
    void OpenBrowser(const std::string& url) override { AppMain::OpenURL(url, true); }
};

}  // namespace

void ResetLoginChains();

const char* AppMain::STORE_URL() { return BuildSettings::kStoreUrl; }

AppMain::AppMain() : accessPointURL(BuildSettings::kWebBaseUrl) {}

// Takes the cached root only if the loop generation matches, the pointer still locks, and the
// component is neither destroyed nor without an object. Otherwise it searches for "App", first at
// the top level and then anywhere. An "App" found without the component is given one, so no second
// object of that name is created.
std::shared_ptr<AppMain> AppMain::Instance() {
    auto& cached = CachedRoot();
    if (cached.generation == Platform::Loop::generation())
        if (auto root = cached.root.lock(); root && !root->destroyed() && root->object()) return root;
    auto& scenes = Platform::SceneManager::Instance();
    auto object = scenes.FindTopLevel("App");
    if (!object) object = scenes.Find("App");
    std::shared_ptr<AppMain> root = object ? object->GetComponent<AppMain>() : nullptr;
    if (!root) {
        if (!object) object = Platform::SceneObject::Create("App");
        root = object->AddComponent<AppMain>();
    }
    // Done for a root that was found as well as for a new one, so either outlives scene changes.
    scenes.DontDestroyOnLoad(object);
    cached.root = root;
    cached.generation = Platform::Loop::generation();
    return root;
}

Proxy::GameProxy& AppMain::GameProxy() { return S().gameProxy; }
Proxy::UserProxy& AppMain::UserProxy() { return S().userProxy; }
Proxy::PlayerProxy& AppMain::PlayerProxy() { return S().playerProxy; }
Proxy::PlayerCreationProxy& AppMain::PlayerCreationProxy() { return S().playerCreationProxy; }
Proxy::HomeProxy& AppMain::HomeProxy() { return S().homeProxy; }
Proxy::PartyProxy& AppMain::PartyProxy() { return S().partyProxy; }
Proxy::UnitProxy& AppMain::UnitProxy() { return S().unitProxy; }
Proxy::InventoryProxy& AppMain::InventoryProxy() { return S().inventoryProxy; }
Proxy::WorldMapProxy& AppMain::WorldMapProxy() { return S().worldMapProxy; }
Proxy::QuestProxy& AppMain::QuestProxy() { return S().questProxy; }
Proxy::MissionProxy& AppMain::MissionProxy() { return S().missionProxy; }
Proxy::NoticeIconProxy& AppMain::NoticeIconProxy() { return S().noticeIconProxy; }
Proxy::LoginBonusProxy& AppMain::LoginBonusProxy() { return S().loginBonusProxy; }
Proxy::StoryProxy& AppMain::StoryProxy() { return S().storyProxy; }
Proxy::GuildProxy& AppMain::GuildProxy() { return S().guildProxy; }
Proxy::FayeEndpointProxy& AppMain::FayeEndpointProxy() { return S().fayeEndpointProxy; }
Proxy::FayeProxy& AppMain::FayeProxy() { return S().fayeProxy; }
Proxy::WebSocket::BattleWSProxy& AppMain::BattleWSProxy() { return S().battleWSProxy; }
Proxy::WebSocket::FieldWSProxy& AppMain::FieldWSProxy() { return S().fieldWSProxy; }
Proxy::WebSocket::HomeWSProxy& AppMain::HomeWSProxy() { return S().homeWSProxy; }
Core::AssetLoader& AppMain::AssetLoader() { return S().assetLoader; }
VO::TutorialVO& AppMain::TutorialVO() { return S().tutorialVO; }
// Comes from PlayerState, not from Statics, so emptying the slot does not by itself drop the
// player.
const std::shared_ptr<VO::MyPlayerVO>& AppMain::MyPlayerVO() { return VO::PlayerState::MyPlayer(); }
Core::LocalSaveData::LoginKey& AppMain::LoginKey() { return S().loginKey; }
::Quillmere::Voranth2::Tips& AppMain::Tips() { return S().tips; }
// The time stamped by the latest Update: 0.0 before the first one, and unchanged between two frame
// steps.
double AppMain::RealtimeSinceStartup() { return S().realtimeSinceStartup; }

// The subject lives outside Statics, so emptying the slot leaves its subscribers connected.
Platform::Subject<GameRoot::ChatRoomMessage>& AppMain::OnChatMessageAsObservable() {
    static Platform::Subject<GameRoot::ChatRoomMessage> subject;
    return subject;
}

// Drops the shared set and then the static state that other classes keep; a class that gains such
// state needs its own line here. The root is only forgotten, not destroyed, so the next Instance()
// picks up an "App" object that is still in the scene.
void AppMain::ResetStatics() {
    StaticSlot().reset();
    Proxy::CurrentData::Reset();
    CachedRoot() = Cached{};
    ResetLoginChains();
    VO::MasterDataLoader::Reset();
    Common::UnitActor::ResetStatics();
    Scenes::Field::ChaiseController::ResetStatics();
    Scenes::Field::AutoBattleController::ResetStatics();
    Scenes::Field::DailyMissionListController::ResetStatics();
    Scenes::Field::NoticeController::ResetStatics();
    Scenes::Field::WhistleController::ResetStatics();
    Scenes::Field::FieldUIManager::mainMenuState() = false;
}

Platform::AssetSystemSettings& AppMain::assetSystemSettings() { return S().assetSettings; }

std::string AppMain::deviceModel() { return Platform::Device::Facts().deviceModel; }

bool AppMain::IsDevelopmentBuild() const { return Platform::Device::Facts().isDevelopmentBuild; }

void AppMain::DisableMenuCamera() {
    if (auto camera = ::SceneObjectExtensions::FindDeep(object(), Core::Util::TagName::MenuCamera, true))
        camera->SetActive(false);
}

void AppMain::DisableCacheClearButton() {
    // The reference is empty when no layout has set the button, and then nothing happens.
    if (auto button = cacheClearButton.get()) button->SetActive(false);
}

void AppMain::DisableLoggerButton() {
    if (auto button = loggerButton.get()) button->SetActive(false);
}

// The saved switch says "disable" while Logger takes "enable", hence the negation:
// FieldWsLogDisable true gives Logger(false). The switch is read only here, so a later change
// needs another call.
void AppMain::ChangeFieldWsLogMode() {
    FieldWSProxy().Logger(!Core::LocalSaveData::DebugStatus::Instance().FieldWsLogDisable);
}

void AppMain::ChangeBattleWsLogMode() {
    BattleWSProxy().Logger(!Core::LocalSaveData::DebugStatus::Instance().BattleWsLogDisable);
}

// The address check covers both routes, so an address that is refused for the web view is refused
// for the browser too.
void AppMain::OpenURL(const std::string& site_url, bool isBrowserOpen) {
    if (site_url.empty() || !Scenes::WebViewManager::IsOpenable(site_url)) return;
    if (isBrowserOpen) {
        Platform::Application::OpenURL(site_url);
        return;
    }
    if (auto view = Instance()->webView()) view->Show(site_url, "");
}

// Prefers a view on the root itself, then a child whose object is named "WebViewManager", and
// builds one only when both are absent. A child view under another name is passed over. Returns
// null when the root has no object.
std::shared_ptr<Scenes::WebViewManager> AppMain::webView() {
    auto o = object();
    if (!o) return nullptr;
    if (auto own = o->GetComponent<Scenes::WebViewManager>()) return own;
    for (const auto& view : o->GetComponentsInChildren<Scenes::WebViewManager>())
        if (view->object() && view->object()->name() == "WebViewManager") return view;
    return Scenes::WebViewManager::Build(o);
}

void AppMain::Awake() {
    // Set first, so the level already applies to whatever the rest of Awake logs.
    Platform::Log::SetFilterLevel(IsDevelopmentBuild() ? Platform::LogType::Log : Platform::LogType::Error);
    if (auto o = object()) Platform::SceneManager::Instance().DontDestroyOnLoad(o);
    Platform::Application::SetNeverSleep(true);
    auto& env = NetEnvironment::Instance();
    // This slot and the guarded ones below are filled only when empty, so an implementation put
    // there earlier stays and a second Awake replaces nothing.
    if (!env.app) env.app = std::make_shared<RootApplication>();
    auto& model = ModelEnvironment::Instance();
    if (!model.gameProxyMasters) model.gameProxyMasters = std::make_shared<RootMasters>();
    if (!model.openWebview) model.openWebview = std::make_shared<Common::OpenWebview>();
    if (!model.openBrowser) model.openBrowser = std::make_shared<Common::OpenBrowser>();
    // Answering the last guild invitation switches the hub's guild badge off.
    if (!Proxy::GuildProxy::onGuildNoticeIcon())
        Proxy::GuildProxy::onGuildNoticeIcon() = [](bool flag) {
            // The menu is looked up when the flag arrives, not when the handler is installed. With
            // no menu on screen the flag is dropped.
            if (auto menu = Scenes::MainMenuScreenController::Instance()) menu->SetGuildNoticeIcon(flag);
        };
    if (!model.tutorialBattleServer) model.tutorialBattleServer = std::make_shared<Proxy::TutorialBattleServerModeView>();
    RegisterTemplateTypes();
    // Before any unit plays: only registered state names can complete.
    Common::UnitConstants::EntryAnimation(Torv::ActorUtil::AddStateHash);
    // Called for its effect: the shared set exists from here on, instead of being built inside the
    // first accessor call.
    S();
}

void AppMain::RegisterTemplateTypes() {
    Common::ActorTemplates::Register();
    Core::Util::SortingLayer::RegisterReader();
    Scenes::Field::GimmickTemplates::Register();
    // Keeps a repeated call from registering this reader twice. The registrations above run on
    // each call, so the early return has to stay below them.
    if (Platform::ComponentReaders::Knows("CameraControl")) return;
    Platform::ComponentReaders::Register(
        "CameraControl", [](Platform::SceneObject& object, const boost::json::object&, const Platform::TemplateContext&) {
            object.AddComponent<Scenes::Field::CameraControl>();
        });
}

// Lists each address once, in master row order. Rows with asset names a, b, a give two addresses,
// because the third is already in the list. Without loaded masters the list is empty.
std::vector<std::string> AppMain::AllPcModelAddresses() {
    std::vector<std::string> addresses;
    auto master = VO::MasterVO::Instance();
    if (!master || !master->UnitMasterVOs) return addresses;
    for (const auto& row : *master->UnitMasterVOs) {
        if (!row) continue;
        auto address = Core::AssetAddressPaths::GetPcModelAssetAddress(row->asset_name);
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
    }
    return addresses;
}

// Needs the masters first: with none loaded the address list is empty, and the promise resolves at
// once with no model loaded. The callback ignores the map it receives, since the call is made to
// fill the unit actors' loader.
Platform::Promise<void> AppMain::LoadAllPcModel() {
    Platform::Promise<void> done;
    auto addresses = AllPcModelAddresses();
    if (addresses.empty()) {
        done.Resolve();
        return done;
    }
    Common::UnitActor::assetLoader().LoadAssets<Platform::TemplateAsset>(
        addresses, [done](const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>&) { done.Resolve(); });
    return done;
}

void AppMain::Start() { Core::AttributionManager::InitializeAttribution(); }

void AppMain::Update() {
    auto& statics = S();
    // Stamped before the pumps, so message handlers read this frame's time.
    statics.realtimeSinceStartup = Platform::Loop::Instance().realtimeSinceStartup();
    // Copies: a pump may replace the slots while it runs.
    auto pumps = statics.pumps;
    if (pumps.faye) pumps.faye();
    if (pumps.battle) pumps.battle();
    if (pumps.field) pumps.field();
    if (pumps.home) pumps.home();
}

// Gives the live slots. Update works on a copy, so a slot replaced during a pump takes effect in
// the next frame, and ResetStatics brings the default pumps back.
AppMain::MessagePumps& AppMain::messagePumps() { return S().pumps; }

}  // namespace Quillmere::Voranth2

namespace Quillmere::Voranth2 {


}  // namespace Quillmere::Voranth2
