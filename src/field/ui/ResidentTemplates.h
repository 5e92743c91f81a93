#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The shared template objects that avatars, enemies and NPCs copy: the blob shadow. A holder
// registers itself as the instance when it is created and clears it when destroyed.
class ResidentTemplates : public Platform::Component {
public:
    // The registered holder; without one, one kept across scene loads is made.
    static std::shared_ptr<ResidentTemplates> Instance();

    // A blob shadow: a UnitShadow on the root and its projector on a child. Hidden, so a
    // copy starts hidden until its owner shows it. Made when the holder is not given one.
    std::shared_ptr<Platform::SceneObject> ShadowTemplate;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
