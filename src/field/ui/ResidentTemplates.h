#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The field's shared template objects, kept across scene loads. Only the blob shadow
// stands here so far.
class ResidentTemplates : public Platform::Component {
public:
    // The holder, made on first use (and again when it was destroyed).
    static std::shared_ptr<ResidentTemplates> Instance();

    // A blob shadow: a UnitShadow on the root and its projector on a child. Hidden, so a
    // copy starts hidden until its owner shows it.
    std::shared_ptr<Platform::SceneObject> ShadowTemplate;

protected:
    void Awake() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
