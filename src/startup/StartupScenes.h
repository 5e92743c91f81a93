#pragma once

namespace Quillmere::Voranth2::Scenes {

// The scenes of the start-up and the home, built in code and registered by name:
// "Initialize", "Title", "Prologue", "Home" and "TutorialField".
struct StartupScenes {
    static void Register();
};

}  // namespace Quillmere::Voranth2::Scenes
