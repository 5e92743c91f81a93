/*
 * Looks up the running field's objects on each call instead of caching them, so callers follow a
 * scene change without being told.
 */
#include "field/scene/FieldAlias.h"

#include "field/FieldUIManager.h"
#include "field/InputController.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/EnemySymbolManager.h"
#include "field/scene/FieldSceneController.h"
#include "net/sockets/HomeWSProxy.h"
#include "game/GameEnvironment.h"
#include "net/proxies/CurrentData.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Field {

std::shared_ptr<FieldSceneController> FieldAlias::currentField() { return FieldSceneController::Instance(); }
std::shared_ptr<VO::FieldVO> FieldAlias::currentFieldVO() { return Proxy::CurrentData::CurrentFieldVO(); }
std::shared_ptr<InputController> FieldAlias::inputController() { return InputController::Instance(); }

// The pointer refers to a member of the scene loader and is not owned by the caller. Fetch it
// again after a scene change instead of keeping it.
Core::AssetLoader* FieldAlias::assetLoader() {
    auto loader = SceneLoader::Instance();
    return loader ? &loader->AssetLoader() : nullptr;
}

std::shared_ptr<FieldUIManager> FieldAlias::fieldUIManager() { return FieldUIManager::Instance(); }
EnemySymbolManager* FieldAlias::enemySymbolManager() { return EnemySymbolManager::Current(); }
AutoBattleController* FieldAlias::autoBattleController() { return AutoBattleController::Current(); }

Proxy::WebSocket::FieldWSProxy& FieldAlias::fieldWSProxy() {
    auto field = currentFieldVO();
    if (field && (field->IsTown() || field->IsField())) return GameEnvironment::Root().FieldWSProxy();
    return GameEnvironment::Root().HomeWSProxy();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
