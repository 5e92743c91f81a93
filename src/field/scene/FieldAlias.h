#pragma once

#include <memory>

#include "model/field/FieldVO.h"

namespace Quillmere::Core {
class AssetLoader;
}

namespace Quillmere::Voranth2::Proxy::WebSocket {
class FieldWSProxy;
}

namespace Quillmere::Voranth2::Scenes::Field {

class FieldSceneController;
class InputController;
class FieldUIManager;
class EnemySymbolManager;
class AutoBattleController;

// How the field code reaches the running field.
struct FieldAlias {
    static std::shared_ptr<FieldSceneController> currentField();
    static std::shared_ptr<VO::FieldVO> currentFieldVO();
    static std::shared_ptr<InputController> inputController();
    // The real socket in a town or a normal field; the one that sends nothing elsewhere.
    static Proxy::WebSocket::FieldWSProxy& fieldWSProxy();
    // The scene loader's asset loader, which the scene change releases; null without one.
    static Core::AssetLoader* assetLoader();
    static std::shared_ptr<FieldUIManager> fieldUIManager();
    // The running field's companions; null outside a field.
    static EnemySymbolManager* enemySymbolManager();
    static AutoBattleController* autoBattleController();
};

}  // namespace Quillmere::Voranth2::Scenes::Field
