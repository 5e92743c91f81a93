#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Field {

class Gimmick;

// On a field object's child collider: hands its trigger events to the object above it.
class ChildColliderTrigger : public Platform::Cloneable<ChildColliderTrigger> {
public:
    ChildColliderTrigger() = default;
    ChildColliderTrigger(const ChildColliderTrigger& o) : Cloneable(o) {}

    std::weak_ptr<Gimmick> gimmick;

protected:
    void Start() override;
    bool OnMessage(const std::string& method, const std::any& argument) override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
