// The choice of the first scene after a login, and the return to the title.
#include "battle/flow/BattleSceneController.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "field/TutorialFieldSceneController.h"
#include "field/scene/FieldSceneController.h"
#include "net/http/AppLoader.h"
#include "net/proxies/BattleProxy.h"
#include "platform/async/OperationCanceledException.h"
#include "model/master/TutorialMasterVO.h"
#include "platform/log/Log.h"
#include "root/AppMain.h"
#include "social/ChatController.h"
#include "home/HeaderManager.h"
#include "home/HomeSceneController.h"
#include "home/MainMenuScreenController.h"
#include "home/CanvasManager.h"
#include "scenes/SceneLoader.h"
#include "startup/PrologueSceneController.h"
#include "startup/TitleSceneController.h"
#include "story/StoryManager.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2 {

namespace {

// The title is hidden behind the signed-in screens by now: a battle that cannot be resumed,
// refused by the server (its window answered) or unreadable, goes back to the title, whose
// start signs in again. A failure that went to the title itself never rejects.
void OnBattleReloadFailed(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
        return;
    } catch (const Platform::OperationCanceledException&) {
        return;
    } catch (const AppLoaderException& e) {
        Platform::Log::Warning(std::string("[AppMain] the battle to resume was refused: ") + e.what());
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("[AppMain] the battle to resume could not be read: ") + e.what());
    } catch (...) {
        Platform::Log::Error("[AppMain] the battle to resume could not be read");
    }
    AppMain::ReturnToTitle();
}

}  // namespace

void AppMain::OnPlayerCreationReady() {
    Scenes::PrologueSceneController::LoadScene();
    if (auto canvas = Scenes::CanvasManager::Instance()) canvas->HideLoadingScene(false);
}

void AppMain::OnInitializeComplete() {
    auto& tutorial = TutorialVO();
    if (tutorial.is_tutorial()) {
        auto step = tutorial.master();
        if (!step)
            Platform::Log::Error("[AppMain] no master row for tutorial step " +
                                 std::to_string(tutorial.current_tutorial_code()));
        else if (step->kind == VO::TutorialMasterVO::KIND::Prologue) {
            Scenes::PrologueSceneController::LoadScene();
            return;
        }
        if (!tutorial.finish_tutorial_field()) {
            Scenes::TutorialFieldSceneController::LoadScene();
            return;
        }
    }
    const int state = Instance()->_current_state;
    if (state == 2 || state == 4) {
        // Inside a battle: the server's battle is fetched again and the battle scene resumes it.
        static Proxy::BattleProxy battleProxy;
        battleProxy.Reload().Done([] { Scenes::Battle::BattleSceneController::LoadScene(); },
                                  [](std::exception_ptr error) { OnBattleReloadFailed(error); });
        return;
    }
    if (state == 3) {
        // Still in a field: the field the server has the player in is loaded again.
        Scenes::Field::FieldSceneController::FieldReloadScene();
        return;
    }
    Scenes::HomeSceneController::LoadScene(true);
}

void AppMain::ReturnToTitle() {
    // A chain still waiting from before ends quietly.
    EndStaleChains();
    // Without waiting; the player's connection keeps "/system" and "/matching/list".
    FayeProxy().ReturnToTitle();
    Scenes::Shared::Window::WindowManager::CloseAllWindow();
    if (auto story = StoryManager::Instance()) story->ForceStopStory();
    // A summon cut off here must not leave the music halved.
    if (auto* sound = Core::Sound::SoundManager::Instance())
        if (auto bgm = sound->bgmPlayer()) bgm->setVolumeFactor(1.0f);
    if (auto loader = Scenes::SceneLoader::Instance()) loader->CancelLoadOperetions();
    // Every layer of the last screen goes, also what its scene's destruction would bring back.
    if (auto canvas = Scenes::CanvasManager::Instance()) canvas->ReturnToTitle();
    // What the field kept for the next entry belongs to this sign-in.
    Scenes::Field::FieldSceneController::ForgetForTitle();
    if (IsFieldJoined()) FieldWSProxy().SendSyncStopCommand();
    Scenes::TitleSceneController::Load();
}

}  // namespace Quillmere::Voranth2

namespace Quillmere::Voranth2 {

bool AppMain::IsFieldJoined() { return CurrentFieldVO() && FieldWSProxy().IsOpen(); }

}  // namespace Quillmere::Voranth2
