#pragma once

#include "field/scene/FieldSceneController.h"
#include "model/field/FieldVO.h"

namespace Quillmere::Voranth2::Scenes {

// The home: the field scene whose main menu opens by itself and stays open, where the
// bulk-download question is asked and the tutorial's menu highlight is placed.
class HomeSceneController : public Field::FieldSceneController {
public:
    std::string sceneName() const override { return "Home"; }
    // The argument is not used.
    static void LoadScene(bool isLogin);
    // The home field as the master data has it; null (and logged) without a home row.
    static std::shared_ptr<VO::FieldVO> BuildHomeField();

    void Dispose() override {}
    // The home neither reacts to a pause nor watches the network.
    void OnPause(bool) override {}
    void CheckNetwork() override {}

protected:
    void Awake() override;
    void SetupUI_Enter() override;
    void BeforeReadyTutorialStory_Enter() override;
};

}  // namespace Quillmere::Voranth2::Scenes
