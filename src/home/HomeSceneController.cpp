#include "home/HomeSceneController.h"

#include "model/field/FieldObjectVO.h"
#include "model/field/FieldVO.h"
#include "model/master/MasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/log/Log.h"
#include "game/GameEnvironment.h"
#include "net/NetEnvironment.h"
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

namespace {
int& EnterAttempt() {
    static int attempt = 0;
    return attempt;
}

// The home was not entered and the scene stayed where it was. A player who came from a field
// has left it already (its socket is finished), so the town is joined again and they are
// where they were, with the input back; with no field to go back to, the title.
void HomeEnterFailed(int attempt, std::shared_ptr<VO::FieldVO> home, std::shared_ptr<VO::FieldVO> previous) {
    if (attempt != EnterAttempt() || Proxy::CurrentData::CurrentFieldVO() != home) return;
    Platform::Log::Warning("[Home] the home was not entered");
    Proxy::CurrentData::CurrentFieldVO() = previous;
    if (previous && !previous->IsHome()) {
        Field::FieldSceneController::LoadTownField();
        return;
    }
    if (auto& app = NetEnvironment::Instance().app) app->ReturnToTitle();
}
}  // namespace

void HomeSceneController::LoadScene(bool) {
    // Without a home row there is nowhere to go: refused before anything changes.
    auto home = BuildHomeField();
    if (!home) return;
    const int attempt = ++EnterAttempt();
    auto previous = Proxy::CurrentData::CurrentFieldVO();
    _initState() = State::HomeStart;
    auto canvas = CanvasManager::Instance();
    if (canvas) canvas->QuitOverlay();
    if (auto layer = CanvasManager::blackOutInLayer())
        layer->BlackIn([] {
            if (auto c = CanvasManager::Instance()) c->EnterOverlay();
        });
    GameEnvironment::Root().HomeProxy().Enter(
        [] {
            if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync("Home", false);
        },
        false, [attempt, home, previous](const std::string&) { HomeEnterFailed(attempt, home, previous); });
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
        // The tutorial field hid both and its battle brought back only the chat button.
        if (auto canvas = CanvasManager::Instance()) canvas->ShowChatButtons();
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
