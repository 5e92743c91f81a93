#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "home/CanvasManager.h"
#include "scenes/SceneController.h"
#include "scenes/SceneLoader.h"
#include "scenes/ShellFixture.h"

namespace ShellTest {

using Quillmere::Voranth2::Scenes::SceneController;
using DisplayType = SceneController::DisplayType;

// What the test controllers did, in order, as "what:scene".
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// A controller of any display type that writes its steps to the trace. A battle display
// runs its callback points itself, as battle controllers do.
class TestController : public SceneController {
public:
    DisplayType type = DisplayType::Main;
    std::string scene = "Home";
    std::string music;
    bool ownMusic = false;

    DisplayType displayType() const override { return type; }
    std::string sceneName() const override { return scene; }
    std::string bgmName() const override { return music; }
    void Enter() override {
        Trace().push_back("enter:" + scene);
        if (type != DisplayType::Battle) {
            SceneController::Enter();
            return;
        }
        CallOnBeforeEnter();
        OnEnterCompleteLocal();
        CallOnEnterComplete();
    }
    void Quit() override {
        Trace().push_back("quit:" + scene);
        if (type != DisplayType::Battle) {
            SceneController::Quit();
            return;
        }
        CallOnBeforeQuit();
        CallOnQuitComplete();
        OnQuitCompleteLocal();
    }
    void OnEnterCompleteLocal() override { Trace().push_back("enterLocal:" + scene); }
    void OnQuitCompleteLocal() override { Trace().push_back("quitLocal:" + scene); }

protected:
    bool startsOwnMusic() const override { return ownMusic; }
};

// The executable's start-up plus scenes registered in code, each with one test controller:
// main displays inside the scene's own "Canvas", the others at the top level.
class SceneFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Trace().clear();
        Register("Initialize", DisplayType::Main);
        Register("Title", DisplayType::Main);
        Register("Prologue", DisplayType::Main);
        Register("Home", DisplayType::Field);
        Register("Field", DisplayType::Field);
        Register("Battle", DisplayType::Battle);
        Platform::SceneManager::Instance().LoadScene("Initialize");
        Step();
    }
    void TearDown() override {
        Trace().clear();
        ShellFixture::TearDown();
    }

    static void Register(const std::string& name, DisplayType type, std::string music = {}) {
        Platform::SceneManager::Instance().Register(name, [name, type, music](Platform::Scene&) {
            std::shared_ptr<Platform::SceneObject> holder;
            if (type == DisplayType::Main) {
                auto canvas = Platform::SceneObject::Create("Canvas");
                canvas->AddComponent<Platform::Canvas>();
                holder = Platform::SceneObject::Create("Controller", canvas);
                holder->AddComponent<Platform::CanvasGroup>();
            } else {
                holder = Platform::SceneObject::Create("Controller");
            }
            auto controller = holder->AddComponent<TestController>();
            controller->type = type;
            controller->scene = name;
            controller->music = music;
            controller->ownMusic = name == "Title";
        });
    }

    static std::shared_ptr<Quillmere::Voranth2::Scenes::SceneLoader> Loader() {
        return Quillmere::Voranth2::Scenes::SceneLoader::Instance();
    }
    static std::shared_ptr<Quillmere::Voranth2::Scenes::CanvasManager> Canvas() {
        return Quillmere::Voranth2::Scenes::CanvasManager::Instance();
    }
    static std::shared_ptr<TestController> Current() {
        return std::dynamic_pointer_cast<TestController>(
            Loader()->GetCurrentControllerBySceneName(Loader()->currentSceneName));
    }
    // Switches and runs frames until the new scene has been entered and its fade is over.
    void SwitchTo(const std::string& name) {
        Loader()->LoadSceneAsync(name, nullptr, nullptr, false, false);
        Advance(1.0);
    }
};

}  // namespace ShellTest
