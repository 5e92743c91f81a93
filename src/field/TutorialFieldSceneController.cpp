#include "field/TutorialFieldSceneController.h"

#include "model/field/FieldVO.h"
#include "model/master/MasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/log/Log.h"
#include "shell/app/AppMain.h"
#include "shell/menu/HeaderManager.h"
#include "shell/menu/MainMenuScreenController.h"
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
    _initState() = State::TutorialFieldStart;
    if (auto canvas = CanvasManager::Instance()) canvas->ShowLoadingScene(nullptr);
    if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync("TutorialField", false);
}

void TutorialFieldSceneController::TutorialFieldStart_Enter() {
    // The avatar plays its entrance only in the tutorial's first field step.
    if (AppMain::TutorialVO().current_tutorial_code() != kEnterStoryTutorialCode) IsReload = true;
    ChangeCurrentStateNextFrame(State::FieldInitialize);
}

void TutorialFieldSceneController::SetupUI_Enter() {
    if (auto canvas = CanvasManager::Instance()) {
        if (auto header = canvas->headerManager()) header->HideHeader();
        if (auto menu = MainMenuScreenController::Instance(); menu && menu->object()) menu->object()->SetActive(false);
    }
    // The chat button comes with the chat screens.
    if (AppMain::TutorialVO().current_tutorial_code() == kEnterStoryTutorialCode)
        ChangeState(State::BeforeEnterFieldStory);
    else
        ChangeState(State::BeforeReadyTutorialStory);
}

}  // namespace Quillmere::Voranth2::Scenes
