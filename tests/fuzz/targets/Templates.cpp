// A content template as the asset system hands it over: read, then built into the scene
// (an object tree under the active scene, or a scene of its own loaded by name) and run
// for a few frames. A template that does not read builds nothing and leaves nothing.
// The game's own component readers (the actors', the field objects', the camera's, the
// battle's and the minimap's) are registered as the running client registers them, over
// the executable's start-up.
#include <string>

#include "battle/direction/Presentation.h"
#include "battle/flow/BossIntroduction.h"
#include "field/ui/MiniMap.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameHarness.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateAsset.h"
#include "platform/content/TemplateJson.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"

namespace {

void RegisterGameReaders() {
    // The start-up registers the actors', field objects' and camera's; these register
    // when their screens first need them.
    Quillmere::Voranth2::Scenes::Field::MiniMapImage::Register();
    Quillmere::Voranth2::Scenes::Battle::BossIntroductionAssets::Register();
    Quillmere::Voranth2::Scenes::Battle::Units::LimitBreakController::RegisterReaders();
}

}  // namespace

VORANTH2_FUZZ_TARGET(templates) {
    VoranthFuzz::GameHarness game;
    RegisterGameReaders();
    for (const char* type : {"UnitActor", "Gimmick", "EnemyGimmick", "CameraControl", "MiniMapImage"})
        VoranthFuzz::Check(Platform::ComponentReaders::Knows(type), "a game component type has no reader");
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
}
