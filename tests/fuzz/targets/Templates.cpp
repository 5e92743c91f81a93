// A content template as the asset system hands it over: read, then built into the scene
// (an object tree under the active scene, or a scene of its own loaded by name) and run
// for a few frames. A template that does not read builds nothing and leaves nothing.
// The game's own component types are read by the game; here they are taken as given, so
// the templates that name them still reach their platform components.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateAsset.h"
#include "platform/content/TemplateJson.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"

namespace {

void TakeGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* type : {"UnitActor", "ActorFace", "AnimStateEvent", "FootPrintController", "FieldObjectBlink",
                             "CircleRolling", "CameraControl"})
        if (!Platform::ComponentReaders::Knows(type))
            Platform::ComponentReaders::Register(
                type, [](Platform::SceneObject&, const boost::json::object&, const Platform::TemplateContext&) {});
}

}  // namespace

VORANTH2_FUZZ_TARGET(templates) {
    TakeGameTypes();
    Platform::Loop::Reset();
    Platform::SceneManager::Reset();
    auto& scenes = Platform::SceneManager::Instance();
    const std::string text(reinterpret_cast<const char*>(data.data()), data.size());
    std::shared_ptr<Platform::TemplateAsset> asset;
    try {
        asset = Platform::TemplateAsset::Parse(text);
    } catch (const Platform::TemplateError&) {
        return;
    }
    VoranthFuzz::Check(asset != nullptr, "a template read as nothing");
    if (asset->isScene()) {
        asset->RegisterScene();
        try {
            auto scene = scenes.LoadScene(asset->sceneName());
            VoranthFuzz::Check(scene != nullptr && scenes.activeSceneName() == asset->sceneName(),
                               "a registered scene did not load");
        } catch (const Platform::TemplateError&) {
            VoranthFuzz::Check(scenes.activeSceneName() != asset->sceneName(), "a scene that did not build is active");
        }
    } else {
        const size_t before = scenes.AllRoots().size();
        try {
            auto root = asset->Instantiate();
            VoranthFuzz::Check(root != nullptr, "a template built nothing");
        } catch (const Platform::TemplateError&) {
            VoranthFuzz::Check(scenes.AllRoots().size() == before, "a template that did not build left objects");
            return;
        }
    }
    for (int i = 0; i < 3; ++i) Platform::Loop::Instance().Step();
    Platform::SceneManager::Reset();
    Platform::Loop::Reset();
}
