#include "field/TutorialFieldSceneController.h"

#include "model/field/FieldObjectVO.h"
#include "model/field/FieldVO.h"
#include "model/master/MasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/log/Log.h"
#include "game/GameEnvironment.h"
#include "net/proxies/CurrentData.h"
#include "scenes/CanvasLayers.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// The tutorial field as the master data has it, every object shown; null without its row.
std::shared_ptr<VO::FieldVO> BuildTutorialField() {
    // The current step's field; the tutorial's own field when the step names none or an unknown one.
    auto step = GameEnvironment::Root().TutorialVO().master();
    std::shared_ptr<VO::FieldMasterVO> master;
    if (step && step->field_code > 0) master = VO::MasterVO::GetFieldMasterVO(step->field_code);
    if (!master) master = VO::MasterVO::GetFieldMasterVO(VO::TutorialMasterVO::TUTORIAL_FIELD_CODE);
    if (!master) {
        Platform::Log::Error("[TutorialField] no field row for the tutorial field");
        return nullptr;
    }
    auto field = std::make_shared<VO::FieldVO>();
    field->masterVO = master;
    int id = 0;
    for (const auto& row : master->field_objects) {
        if (!row) continue;
        auto object = std::make_shared<VO::FieldObjectVO>();
        object->id = ++id;
        object->active_flg = true;
        object->display_flg = true;
        object->master = row;
        field->field_objects.push_back(std::move(object));
    }
    return field;
}
}  // namespace

void TutorialFieldSceneController::LoadScene() {
    // Without its row there is nowhere to go: refused before anything changes.
    auto field = BuildTutorialField();
    if (!field) return;
    ShowLoadingScene();
    if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync("TutorialField", true);
    _initState() = State::TutorialFieldStart;
    _quest_id() = 0;
    if (auto layer = CanvasLayers::blackOutInLayer())
        layer->BlackIn([] {
            if (auto c = CanvasLayers::Instance()) c->EnterOverlay();
        });
    // The scene change runs over later frames and finds this field.
    Proxy::CurrentData::CurrentFieldVO() = field;
}

void TutorialFieldSceneController::Awake() {
    FieldSceneController::Awake();
    onBeforeEnter.Add([] {
        if (auto c = CanvasLayers::Instance()) c->EnterOverlay();
    });
}

void TutorialFieldSceneController::TutorialFieldStart_Enter() {
    // The avatar plays its entrance only in the tutorial's first field step.
    if (GameEnvironment::Root().TutorialVO().current_tutorial_code() != kEnterStoryTutorialCode) IsReload = true;
    ChangeCurrentStateNextFrame(State::FieldInitialize);
}

void TutorialFieldSceneController::SetupUI_Enter() {
    if (CanvasLayers::Instance()) {
        GameEnvironment::Home().HideHeader();
        GameEnvironment::Home().HideMainMenu();
        GameEnvironment::Chat().HideChatButton();
    }
    if (GameEnvironment::Root().TutorialVO().current_tutorial_code() == kEnterStoryTutorialCode)
        ChangeState(State::BeforeEnterFieldStory);
    else
        ChangeState(State::BeforeReadyTutorialStory);
}

}  // namespace Quillmere::Voranth2::Scenes
