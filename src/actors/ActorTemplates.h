#pragma once

namespace Quillmere::Voranth2::Common {

// Lets model templates carry the actors' components ("UnitActor", "ActorFace",
// "AnimStateEvent", "FootPrintController" and the small scene effects). Idempotent.
struct ActorTemplates {
    static void Register();
};

}  // namespace Quillmere::Voranth2::Common
