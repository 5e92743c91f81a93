#pragma once

#include <string>
#include <vector>

namespace Quillmere::Voranth2::Development {

// Every test component's scene that the development executable's `scene NAME` loads.
const std::vector<std::string>& TestSceneNames();

// The scenes "SequenceTest" (buttons "SequenceButton1" and "SequenceButton2"), "Boot",
// "FacialTest" ("Face1Button", "Face2Button" once the unit model stands), "FadeTest"
// ("FadeButton"), "MiniMapTest" (the dropdown "QuestDropdown" once the master data is read),
// "SoundTest" ("PlayBGMButton", "PlayVoiceButton"), "TutorialMaskTest" (the secondary mouse
// button) and "VisibleTest" ("VisibleButton", "PauseOffButton" once the unit model stands).
void RegisterTestScenes();

}  // namespace Quillmere::Voranth2::Development
