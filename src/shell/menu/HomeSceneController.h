#pragma once

#include "field/FieldSceneController.h"
#include "model/field/FieldVO.h"

namespace Quillmere::Voranth2::Scenes {

// The home: the field scene whose main menu opens by itself and stays open, where the
// bulk-download question is asked and the tutorial's menu highlight is placed.
class HomeSceneController : public FieldSceneController {
public:
    std::string sceneName() const override { return "Home"; }
    // The argument is not used.
    static void LoadScene(bool isLogin);
    // The home field as the master data has it; null (and logged) without a home row.
    static std::shared_ptr<VO::FieldVO> BuildHomeField();

    void Dispose() override {}
    void OnPause(bool pause) override {}

protected:
    void Awake() override;
    void CheckNetwork() override {}
    void SetupUI_Enter() override;
    void BeforeReadyTutorialStory_Enter() override;
};

}  // namespace Quillmere::Voranth2::Scenes
