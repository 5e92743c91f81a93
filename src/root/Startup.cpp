/*
 * Brings up the root and fills the service slots through which the lower libraries call upward.
 * Start builds the layout, the story side and the scene registrations around one set of service
 * objects, which it puts into the environment singletons. ReadPackagedSounds is a separate step,
 * since it depends on the asset root in AppMain's settings. MissingServices reads the slots back,
 * so it is only meaningful after Start.
 */
#include "root/Startup.h"

#include <memory>

#include "battle/flow/BattleSceneController.h"
#include "core/CoreEnvironment.h"
#include "core/sound/PackagedSounds.h"
#include "core/sound/SESoundAssets.h"
#include "field/scene/FieldNetEvents.h"
#include "game/GameEnvironment.h"
#include "model/ModelEnvironment.h"
#include "net/NetEnvironment.h"
#include "root/AppMain.h"
#include "root/GameServices.h"
#include "home/MainMenuServices.h"
#include "home/CanvasManager.h"
#include "root/RootMatching.h"
#include "root/RootSockets.h"
#include "root/StoryStage.h"
#include "home/ProxyMenuServices.h"
#include "root/RootLayout.h"
#include "startup/StartupScenes.h"
#include "story/StoryManager.h"
#include "startup/AssetDownloadSceneController.h"
#include "windows/core/WindowLayout.h"
#include "windows/core/WindowManager.h"
#include "windows/core/WindowServices.h"
#include "windows/dialogs/GetItemDialogs.h"

namespace Quillmere::Voranth2 {

void Startup::Start() {
    // First: the root's and the screens' own set-up already calls through the hub.
    InstallGameServices();
    auto root = AppMain::Instance();
    Scenes::RootLayout::Build(root->object());
    // Without a canvas the whole story set-up is skipped and the services below are still
    // installed.
    if (auto canvas = Scenes::CanvasManager::Instance()) {
        // Built only when there is none yet, so a manager that already exists is kept and the
        // stage is installed on it.
        if (!StoryManager::Instance()) StoryManager::Build(canvas->object());
        StoryStage::Install(StoryManager::Instance());
        canvas->mainMenu();
    }
    Scenes::StartupScenes::Register();
    // One object serves the core, net and model slots, so window requests from all three end in
    // the same place.
    auto windows = std::make_shared<Scenes::Shared::Window::WindowServices>();
    Core::CoreEnvironment::Instance().windows = windows;
    NetEnvironment::Instance().windows = windows;
    NetEnvironment::Instance().itemDialogs = std::make_shared<Scenes::Shared::Window::ItemDialogService>();
    NetEnvironment::Instance().fieldSockets = std::make_shared<RootFieldSockets>();
    NetEnvironment::Instance().push = std::make_shared<RootPush>();
    NetEnvironment::Instance().matching = std::make_shared<RootMatching>();
    // The same object fills two slots, the main menu and the push screens; replacing one later
    // does not change the other.
    auto menuServices = std::make_shared<Scenes::MainMenuServices>();
    NetEnvironment::Instance().mainMenu = menuServices;
    NetEnvironment::Instance().pushScreens = menuServices;
    NetEnvironment::Instance().battle = std::make_shared<Scenes::Battle::BattleNetBridge>();
    Scenes::Battle::BattleSceneController::RegisterScene();
    NetEnvironment::Instance().field = std::make_shared<Scenes::Field::FieldNetEvents>();
    auto& model = ModelEnvironment::Instance();
    model.windows = windows;
    // The master download, the click actions and the application services are the
    // root's own (its creation installs them).
    Scenes::AssetDownloadSceneController::RegisterScene();
    Menu::InstallMenuServices();
    Scenes::InstallHomeMenuServices();
}

void Startup::ReadPackagedSounds() {
    Core::Sound::PackagedSounds::SetRoot(AppMain::assetSystemSettings().assetRoot);
    // The root is set before this read. With no sound-effect instance, only the root is set and
    // nothing is read.
    if (auto* effects = Core::Sound::SESoundAssets::Instance()) effects->ReadPackagedSystemSet();
}

// Only reports and installs nothing. Labels come in the order of the checks: with just the push
// and browser slots empty, the result is "net push", "model browser".
std::vector<std::string> Startup::MissingServices() {
    std::vector<std::string> missing;
    if (!Core::CoreEnvironment::Instance().windows) missing.push_back("core windows");
    auto& net = NetEnvironment::Instance();
    if (!net.windows) missing.push_back("net windows");
    // Start's own body does not assign this slot, so a gap here points to the root's creation.
    if (!net.app) missing.push_back("net application");
    if (!net.battle) missing.push_back("net battle");
    if (!net.mainMenu) missing.push_back("net main menu");
    if (!net.pushScreens) missing.push_back("net push screens");
    if (!net.itemDialogs) missing.push_back("net item dialogs");
    if (!net.fieldSockets) missing.push_back("net field sockets");
    if (!net.push) missing.push_back("net push");
    if (!net.matching) missing.push_back("net matching");
    if (!net.field) missing.push_back("net field");
    auto& model = ModelEnvironment::Instance();
    if (!model.gameProxyMasters) missing.push_back("model master download");
    if (!model.windows) missing.push_back("model windows");
    if (!model.openWebview) missing.push_back("model web view");
    if (!model.openBrowser) missing.push_back("model browser");
    if (!model.tutorialBattleServer) missing.push_back("model tutorial battle mode");
    // These entries are the game environment's own slot names, added as they come.
    for (auto& slot : GameEnvironment::Instance().Missing()) missing.push_back(slot);
    // Installed windows without their layer or a template would drop windows without a trace.
    for (auto& slot : Scenes::Shared::Window::WindowLayout::MissingTemplates()) missing.push_back(slot);
    return missing;
}

}  // namespace Quillmere::Voranth2
