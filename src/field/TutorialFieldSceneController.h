#pragma once

#include "platform/loop/RoutineRunner.h"

#include "field/scene/FieldSceneController.h"
#include "model/field/FieldPlayerVO.h"

namespace Quillmere::Voranth2::Scenes {

// The tutorial field: the field scene built on the device from the tutorial's field row,
// without network checks or pause handling. It enters through its own start step and sets
// its interface up without the header, the main menu and the chat button. What it shows
// follows the tutorial code (3 to 7); its avatar is its own, outside the field's players.
class TutorialFieldSceneController : public Field::FieldSceneController {
public:
    // The tutorial code whose field opens with the quest's story before entering.
    static constexpr int kEnterStoryTutorialCode = 3;

    std::string sceneName() const override { return "TutorialField"; }
    static void LoadScene();

    void Dispose() override {}
    void OnPause(bool) override {}
    void CheckNetwork() override {}

    std::shared_ptr<FieldPlayer> MyFieldPlayer() override;
    Platform::Promise<void> TutorialBoss(int enemy_group_code) override;
    Platform::Promise<void> UpdateTutorialFieldObjects() override;

    // The own avatar's data, reused for every avatar made.
    std::shared_ptr<VO::FieldPlayerVO> vo = std::make_shared<VO::FieldPlayerVO>();
    // The favourite unit the avatar was last made for.
    int favorite_unit_code = 0;

    // Where the avatar starts at the current code: the 100002 object at 5 and 6, the 100003
    // object at 7, the first `start` object otherwise; null when that object is missing.
    static std::shared_ptr<VO::FieldObjectVO> FindStartPosition();

protected:
    void Awake() override;
    void TutorialFieldStart_Enter() override;
    void CreateFieldObject_Enter() override;
    void SetupUI_Enter() override;
    void BeforeEnterFieldStory_Enter() override;
    void BeforeReadyTutorialStory_Enter() override;
    void Ready_Update() override;

private:
    // Steps 1 to 3 of both story states; true when a story fetch was started.
    bool EnterTutorialStep(bool atEntry);
    // Fetches and plays the step's story with the input locked; a failed fetch gives the
    // input back and, once the player has answered the sender's window, fetches it once more
    // or, after a second failure, goes on without it.
    void FetchStepStory(int storyCode, bool atEntry, bool retried = false);
    Platform::Routine AfterStoryFailed(int storyCode, bool atEntry, bool retried);
    Platform::RoutineRunner _storyRetry;
    void CreateAvatar();
    void RemoveAvatar();

    std::shared_ptr<FieldPlayer> fieldPlayer;
};

}  // namespace Quillmere::Voranth2::Scenes
