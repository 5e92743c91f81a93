/*
 * Starts a battle against a given enemy group and loads the battle scene once one of two encounter
 * sources has answered. The caller gets a second promise, settled by hand, so its continuation
 * runs after the LoadScene call.
 */
#include "devtools/DebugBattle.h"

#include "battle/flow/BattleSceneController.h"
#include "devtools/DevelopmentProxies.h"
#include "net/sockets/TutorialBattleProxy.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Development {

Platform::Promise<void> DebugBattle::LoadDebug(int enemy_group_code) {
    using Scenes::Battle::BattleSceneController;
    // Set before the encounter is requested, and it stays set when the request is rejected.
    BattleSceneController::debugBattle() = true;
    auto start = Proxy::TutorialBattleServer::IsLoad()
                     ? Proxy::TutorialBattleProxy::Instance().TutorialEncount(enemy_group_code)
                     : DevelopmentProxy::DebugEncount(enemy_group_code);
    Platform::Promise<void> loaded;
    start.Done(
        [loaded] {
            BattleSceneController::LoadScene();
            loaded.Resolve();
        },
        [loaded](std::exception_ptr error) {
            Platform::Log::Warning("[DebugBattle] the debug encounter failed");
            loaded.Reject(error);
        });
    return loaded;
}

}  // namespace Quillmere::Voranth2::Development
