#pragma once

#include "platform/scene/Component.h"

namespace Quillmere::Core::LocalDebug {

// Reveals the children of its object in development builds; elsewhere they keep the state
// they were authored with.
class ForDebug : public Platform::Cloneable<ForDebug> {
protected:
    void Start() override;
};

}  // namespace Quillmere::Core::LocalDebug
