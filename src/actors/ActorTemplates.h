#pragma once

namespace Quillmere::Voranth2::Common {

// Lets model templates and scenes carry the actors' components ("UnitActor", "ActorFace",
// "AnimStateEvent", the footprints, the shadows, the follow camera and rotator, and the
// small scene effects). Idempotent.
struct ActorTemplates {
    static void Register();
};

}  // namespace Quillmere::Voranth2::Common
