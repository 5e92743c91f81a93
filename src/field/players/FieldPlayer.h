#pragma once

#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Field {

// An avatar on the field. Here only what the field scene waits for: the avatar being ready.
class FieldPlayer : public Platform::Cloneable<FieldPlayer> {
public:
    bool IsReady() const { return _ready; }
    void SetReady(bool ready) { _ready = ready; }

private:
    bool _ready = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
