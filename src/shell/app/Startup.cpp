/*
 * Connects the core, net and model layers to the application root by filling the service slots of
 * their environments. Start builds the root's layout first and then installs the services.
 * MissingServices, called afterwards, lists by name the slots that are still empty.
 */
#include "shell/app/Startup.h"

#include <memory>

#include "battle/flow/BattleSceneController.h"
#include "core/CoreEnvironment.h"
#include "model/ModelEnvironment.h"
#include "net/NetEnvironment.h"
#include "shell/app/AppMain.h"
#include "shell/app/RootSockets.h"
#include "shell/scenes/RootLayout.h"
#include "windows/core/WindowManager.h"
#include "windows/core/WindowServices.h"
#include "windows/dialogs/GetItemDialogs.h"

namespace Quillmere::Voranth2 {

namespace {
// The master download the data model asks for goes to the root's game proxy.
class RootGameMasters : public GameProxyMasters {
public:
    // The proxy is looked up at each call, so this object holds no reference that
    // AppMain::ResetStatics could leave behind.
    void Masters(std::function<void()> callback) override { AppMain::GameProxy().Masters(std::move(callback)); }
};
}  // namespace

void Startup::Start() {
    // Instance makes the object "App" if there is none, and the layout is built on that object.
    auto root = AppMain::Instance();
    Scenes::RootLayout::Build(root->object());
    // One object serves core, net and model alike, so all three reach windows through the same
    // service.
    auto windows = std::make_shared<Scenes::Shared::Window::WindowServices>();
    Core::CoreEnvironment::Instance().windows = windows;
    NetEnvironment::Instance().windows = windows;
    NetEnvironment::Instance().itemDialogs = std::make_shared<Scenes::Shared::Window::ItemDialogService>();
    NetEnvironment::Instance().fieldSockets = std::make_shared<RootFieldSockets>();
    NetEnvironment::Instance().push = std::make_shared<RootPush>();
    NetEnvironment::Instance().battle = std::make_shared<Scenes::Battle::BattleNetBridge>();
    Scenes::Battle::BattleSceneController::RegisterScene();
    auto& model = ModelEnvironment::Instance();
    model.windows = windows;
    model.gameProxyMasters = std::make_shared<RootGameMasters>();
}

// An empty result means that each slot checked here is filled. Some of them, such as net.app and
// model.openBrowser, are not assigned in Start itself and are reported until they are set.
std::vector<std::string> Startup::MissingServices() {
    std::vector<std::string> missing;
    if (!Core::CoreEnvironment::Instance().windows) missing.push_back("core windows");
    auto& net = NetEnvironment::Instance();
    if (!net.windows) missing.push_back("net windows");
    if (!net.app) missing.push_back("net application");
    if (!net.battle) missing.push_back("net battle");
    if (!net.itemDialogs) missing.push_back("net item dialogs");
    if (!net.fieldSockets) missing.push_back("net field sockets");
    if (!net.push) missing.push_back("net push");
    auto& model = ModelEnvironment::Instance();
    if (!model.gameProxyMasters) missing.push_back("model master download");
    if (!model.windows) missing.push_back("model windows");
    if (!model.openWebview) missing.push_back("model web view");
    if (!model.openBrowser) missing.push_back("model browser");
    if (!model.tutorialBattleServer) missing.push_back("model tutorial battle mode");
    // Installed windows without their layer would drop every window without a trace.
    using Scenes::Shared::Window::WindowManager;
    // One missing template is enough for the entry, which is added once even if all three are
    // missing.
    if (!WindowManager::yesNoWindowTemplate() || !WindowManager::confirmWindowTemplate() ||
        !WindowManager::fullscreenModalTemplate())
        missing.push_back("window layer");
    return missing;
}

}  // namespace Quillmere::Voranth2
