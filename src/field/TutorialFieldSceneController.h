#pragma once

#include "field/FieldSceneController.h"

namespace Quillmere::Voranth2::Scenes {

// The tutorial field, for now as far as the start-up reaches it: its loader builds the
// current field from the tutorial's field row and switches to its scene. The tutorial's
// own steps in the field come with the field screens.
class TutorialFieldSceneController : public FieldSceneController {
public:
    std::string sceneName() const override { return "TutorialField"; }
    static void LoadScene();
};

}  // namespace Quillmere::Voranth2::Scenes
