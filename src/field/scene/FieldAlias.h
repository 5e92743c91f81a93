#pragma once

#include <memory>

#include "model/field/FieldVO.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {
class FieldWSProxy;
}

namespace Quillmere::Voranth2::Scenes::Field {

class FieldSceneController;
class InputController;

// How the field code reaches the running field.
struct FieldAlias {
    static std::shared_ptr<FieldSceneController> currentField();
    static std::shared_ptr<VO::FieldVO> currentFieldVO();
    static std::shared_ptr<InputController> inputController();
    // The real socket in a town or a normal field; the one that sends nothing elsewhere.
    static Proxy::WebSocket::FieldWSProxy& fieldWSProxy();
};

}  // namespace Quillmere::Voranth2::Scenes::Field
