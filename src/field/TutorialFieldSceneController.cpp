#include "field/TutorialFieldSceneController.h"

#include "model/field/FieldVO.h"
#include "model/master/MasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/log/Log.h"
#include "shell/app/AppMain.h"
#include "shell/scenes/CanvasManager.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes {

void TutorialFieldSceneController::LoadScene() {
    auto master = VO::MasterVO::GetFieldMasterVO(VO::TutorialMasterVO::TUTORIAL_FIELD_CODE);
    if (!master) {
        Platform::Log::Error("[TutorialField] no field row for the tutorial field");
        return;
    }
    auto field = std::make_shared<VO::FieldVO>();
    field->masterVO = master;
    AppMain::CurrentFieldVO() = field;
    initState() = State::TutorialFieldStart;
    if (auto canvas = CanvasManager::Instance()) canvas->ShowLoadingScene(nullptr);
    if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync("TutorialField", false);
}

}  // namespace Quillmere::Voranth2::Scenes
