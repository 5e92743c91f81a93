#include "home/HomeSceneController.h"

#include "model/field/FieldObjectVO.h"
#include "model/field/FieldVO.h"
#include "model/master/MasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/log/Log.h"
#include "game/GameEnvironment.h"
#include "net/proxies/CurrentData.h"
#include "home/MainMenuScreenController.h"
#include "home/CanvasManager.h"
#include "scenes/SceneLoader.h"
#include "home/DownloadConfirmationWindow.h"
#include "home/DownloadFiles.h"

namespace Quillmere::Voranth2::Scenes {

std::shared_ptr<VO::FieldVO> HomeSceneController::BuildHomeField() {
    auto homes = VO::MasterVO::GetFieldMasterVOsByKind(VO::FieldMasterVO::KIND::home);
    if (homes.empty() || !homes.front()) {
        Platform::Log::Error("[Home] the master data has no home field");
        return nullptr;
    }
    auto field = std::make_shared<VO::FieldVO>();
    field->masterVO = homes.front();
    for (const auto& master : field->masterVO->field_objects) {
        if (!master) continue;
        auto object = std::make_shared<VO::FieldObjectVO>();
        object->active_flg = true;
        object->display_flg = true;
        object->master = master;
        field->field_objects.push_back(std::move(object));
    }
    return field;
}

void HomeSceneController::LoadScene(bool) {
    // Without a home row there is nowhere to go: refused before anything changes.
    auto home = BuildHomeField();
    if (!home) return;
    _initState() = State::HomeStart;
    auto canvas = CanvasManager::Instance();
    if (canvas) canvas->QuitOverlay();
    if (auto layer = CanvasManager::blackOutInLayer())
        layer->BlackIn([] {
            if (auto c = CanvasManager::Instance()) c->EnterOverlay();
        });
    GameEnvironment::Root().HomeProxy().Enter([] {
        if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync("Home", false);
    });
    Proxy::CurrentData::CurrentFieldVO() = home;
    if (canvas) canvas->EnterUIContent();
}

void HomeSceneController::Awake() {
    FieldSceneController::Awake();
    std::weak_ptr<HomeSceneController> weak = std::static_pointer_cast<HomeSceneController>(shared_from_this());
    onBeforeEnter.Add([weak] {
        if (auto c = CanvasManager::Instance()) c->EnterOverlay();
        if (auto self = weak.lock(); self && !self->destroyed()) self->ChangeState(State::SetupUI);
    });
}

void HomeSceneController::SetupUI_Enter() {
    HideMaskImage();
    // The home has no avatar of its own whose model would take the loading screen away; a
    // road that showed it and ended here (a tutorial field that could not go on) leaves it.
    if (auto canvas = CanvasManager::Instance()) canvas->HideLoadingScene(false);
    auto menu = MainMenuScreenController::Instance();
    if (menu) {
        menu->object()->SetActive(true);
        menu->SetUp();
    }
    auto openMenu = [] {
        auto m = MainMenuScreenController::Instance();
        if (!m) return;
        m->OpenMainMenuWithNaviKo();
        auto& tutorial = GameEnvironment::Root().TutorialVO();
        if (tutorial.is_tutorial())
            if (auto step = tutorial.master()) m->SetTutorial(step->menu_button);
    };
    const auto& info = FirstDownload::DownloadFiles::DownloadInfo::Instance();
    if (!info.made_decision || (info.chose_download && !info.finished_download))
        FirstDownload::DownloadConfirmationWindow::Open(false, openMenu);
    else if (menu)
        menu->OpenMainMenuWithNaviKo();
    if (menu && menu->mainMenuBtn()) menu->mainMenuBtn()->SetActive(false);
    if (GameEnvironment::Root().TutorialVO().is_tutorial()) {
        ChangeState(State::BeforeReadyTutorialStory);
        // The chat and stamp buttons come with the chat screens.
    } else {
        ChangeState(State::BeforeReadyStory);
    }
}

void HomeSceneController::BeforeReadyTutorialStory_Enter() {
    auto& tutorial = GameEnvironment::Root().TutorialVO();
    if (tutorial.is_tutorial())
        if (auto menu = MainMenuScreenController::Instance())
            if (auto step = tutorial.master()) menu->SetTutorial(step->menu_button);
    FieldSceneController::BeforeReadyStory_Enter();
}

}  // namespace Quillmere::Voranth2::Scenes
