#pragma once

#include "field/scene/FieldSceneController.h"

namespace Quillmere::Voranth2::Scenes {

// The tutorial field: the field scene built on the device from the tutorial's field row,
// without network checks or pause handling. It enters through its own start step and sets
// its interface up without the header, the main menu and the chat button.
class TutorialFieldSceneController : public Field::FieldSceneController {
public:
    // The tutorial code whose field opens with the quest's story before entering.
    static constexpr int kEnterStoryTutorialCode = 3;

    std::string sceneName() const override { return "TutorialField"; }
    static void LoadScene();

    void Dispose() override {}
    void OnPause(bool) override {}
    void CheckNetwork() override {}

protected:
    void Awake() override;
    void TutorialFieldStart_Enter() override;
    void SetupUI_Enter() override;
};

}  // namespace Quillmere::Voranth2::Scenes
