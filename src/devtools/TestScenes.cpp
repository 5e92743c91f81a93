/*
 * Builds the development scenes in code, one builder function per scene. RegisterTestScenes ties
 * each builder to a scene name, and the builder runs when the scene manager loads that scene.
 * Where a component needs its fields filled first, its panel is switched off, wired and switched
 * on again. Unit models and master data arrive later through callbacks, which hold the panel and
 * the component weakly, since the scene may be gone by then.
 */
#include "devtools/TestScenes.h"

#include <glm/gtc/quaternion.hpp>

#include "actors/UnitActor.h"
#include "devtools/DevelopmentAssets.h"
#include "devtools/SequenceTest.h"
#include "devtools/SmallTestComponents.h"
#include "model/master/MasterDataLoader.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Development {

namespace {

using Platform::SceneObject;

// The scene's own asset loader: what it loaded is given back with the scene.
class SceneLoader : public Platform::Component {
public:
    Core::AssetLoader loader;
};

// Returns the named child, not the canvas above it, so a builder can switch the panel off and on
// while the canvas stays active.
std::shared_ptr<SceneObject> Panel(const std::string& name) {
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto o = SceneObject::Create(name, canvas);
    o->AddComponent<Platform::RectTransform>();
    return o;
}

// The size is fixed at 200 by 60, so two buttons at x -150 and 150 leave a gap of 100 between
// them. The Image gives a button or dropdown on the same object its area.
std::shared_ptr<SceneObject> Element(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = {200.0f, 60.0f};
    o->AddComponent<Platform::Image>();
    return o;
}

// A button that calls `action` on the component while it lives.
template <class T>
void BindButton(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at,
                const std::shared_ptr<T>& component, void (T::*action)()) {
    // The button does not keep the component alive. destroyed() is asked as well, because a
    // destroyed component can still be held by another shared pointer, and the lock alone would
    // then succeed.
    std::weak_ptr<T> weak = component;
    Element(name, parent, at)->AddComponent<Platform::Button>()->onClick.AddListener([weak, action] {
        if (auto c = weak.lock(); c && !c->destroyed()) ((*c).*action)();
    });
}

// The first unit model of the asset files, handed to `then` once it stands.
void LoadUnit(const std::string& scene, std::function<void(const std::shared_ptr<Common::UnitActor>&)> then) {
    EnsureAssetSystem();
    Common::UnitActor::Create("pc_1010", "wp_1010", VO::Role::sword, 0)
        .Done(
            [then = std::move(then)](std::shared_ptr<Common::UnitActor> actor) {
                // `then` gets only an actor that has its object, so the callbacks below use
                // actor->object() unchecked. An actor without one ends here silently; a failed
                // load logs a warning instead.
                if (actor && actor->object()) then(actor);
            },
            [scene](std::exception_ptr) { Platform::Log::Warning("[" + scene + "] the unit model could not be loaded"); });
}

void BuildSequenceTest() {
    EnsureAssetSystem();
    auto panel = Panel("SequenceTest");
    // The panel sleeps until camera, videos, models and buttons are in place, so the component
    // does not wake with empty fields.
    panel->SetActive(false);
    auto test = panel->AddComponent<SequenceTest>();
    auto camera = SceneObject::Create("Main Camera");
    test->mainCamera = camera->AddComponent<Platform::Camera>();
    // Each pair joins an object name to the address of the field that receives it, so the loop
    // fills the component's fields directly.
    for (auto [name, slot] : {std::pair{"Video1", &test->video1}, std::pair{"Video2", &test->video2}}) {
        *slot = SceneObject::Create(name, panel)->AddComponent<Platform::VideoPlayer>();
    }
    // The models are created without a parent: they stand in the scene itself, outside the UI
    // panel, and switching the panel does not touch them.
    for (auto [name, slot] : {std::pair{"AttackerModel", &test->attackerModel}, std::pair{"TargetModel", &test->targetModel}}) {
        auto model = SceneObject::Create(name);
        model->AddComponent<Platform::Animator>();
        *slot = model;
    }
    BindButton("SequenceButton1", panel, {-150.0f, -300.0f}, test, &SequenceTest::OnClick);
    BindButton("SequenceButton2", panel, {150.0f, -300.0f}, test, &SequenceTest::OnClick2);
    panel->SetActive(true);
}

void BuildBoot() {
    auto panel = Panel("BootTest");
    panel->SetActive(false);
    auto sequence = SceneObject::Create("Sequence", panel);
    // The sequence object has its own switch and stays off when the panel is turned on at the end.
    sequence->SetActive(false);
    panel->AddComponent<Boot>()->sequence = sequence;
    panel->SetActive(true);
}

void BuildFacialTest() {
    auto panel = Panel("FacialTest");
    auto test = panel->AddComponent<FacialTest>();
    std::weak_ptr<SceneObject> weakPanel = panel;
    std::weak_ptr<FacialTest> weakTest = test;
    LoadUnit("FacialTest", [weakPanel, weakTest](const std::shared_ptr<Common::UnitActor>& actor) {
        auto panel = weakPanel.lock();
        auto test = weakTest.lock();
        // If the scene went away during the load, nobody else here takes the finished model, so it
        // is destroyed at once instead of being left standing in whatever scene is open.
        if (!panel || !test || test->destroyed()) {
            Platform::Destroy(actor->object());
            return;
        }
        // get() passes on no ownership: the pointer is good only as long as the actor keeps its
        // face.
        test->target = actor->actorFace.get();
        // The buttons are made only now, so they cannot be pressed before the target is set.
        BindButton("Face1Button", panel, {-150.0f, -300.0f}, test, &FacialTest::ChangeFace1);
        BindButton("Face2Button", panel, {150.0f, -300.0f}, test, &FacialTest::ChangeFace2);
    });
}

void BuildFadeTest() {
    auto panel = Panel("FadeTest");
    panel->SetActive(false);
    auto test = panel->AddComponent<FadeTest>();
    test->group = panel->AddComponent<Platform::CanvasGroup>();
    auto image = Element("FadeImage", panel, {0.0f, 100.0f});
    test->image = image->GetComponent<Platform::Image>();
    // The picture lets taps through, so it does not take presses from the button.
    test->image->raycastTarget = false;
    // Opaque red and opaque blue, far enough apart to tell the two colours at a glance.
    test->color1 = {1.0f, 0.0f, 0.0f, 1.0f};
    test->color2 = {0.0f, 0.0f, 1.0f, 1.0f};
    test->fade = SceneObject::Create("Fade", panel)->AddComponent<Quillmere::Core::Fade>();
    BindButton("FadeButton", panel, {0.0f, -300.0f}, test, &FadeTest::Fadeout);
    panel->SetActive(true);
}

void BuildMiniMapTest() {
    EnsureAssetSystem();
    auto panel = Panel("MiniMapTest");
    // Unlike in the other builders, the panel is still off when this function returns; one of the
    // two load callbacks at the end wakes it.
    panel->SetActive(false);
    auto test = panel->AddComponent<MiniMapTest>();
    auto dropdownObject = Element("QuestDropdown", panel, {300.0f, 300.0f});
    auto caption = SceneObject::Create("Label", dropdownObject);
    caption->AddComponent<Platform::RectTransform>();
    auto list = SceneObject::Create("Template", dropdownObject);
    list->AddComponent<Platform::RectTransform>();
    // The list template is a pattern for the opened list and must not show by itself.
    list->SetActive(false);
    test->dropdown = dropdownObject->AddComponent<Platform::Dropdown>();
    test->dropdown->captionText = caption->AddComponent<Platform::Text>();
    test->dropdown->listTemplate = list;
    test->miniMap = Scenes::Field::MiniMap::Build(panel);
    // The map may be missing, so both steps are checked. Its own switch is turned on here, yet it
    // shows only once the panel wakes.
    if (auto map = test->miniMap ? test->miniMap->object() : nullptr) map->SetActive(true);
    // The quest list comes from the master data of the asset files: the test wakes with it.
    auto& loader = SceneObject::Create("MasterData")->AddComponent<SceneLoader>()->loader;
    std::weak_ptr<SceneObject> weak = panel;
    VO::MasterDataLoader::LoadMasterFromAsset(
        loader,
        [weak] {
            if (auto p = weak.lock(); p && !p->destroyed()) p->SetActive(true);
        },
        [weak](const std::string& why) {
            // A failed load still wakes the panel, so the scene opens without the quest data
            // instead of staying blank.
            Platform::Log::Warning("[MiniMapTest] no master data: " + why);
            if (auto p = weak.lock(); p && !p->destroyed()) p->SetActive(true);
        });
}

void BuildSoundTest() {
    EnsureAssetSystem();
    auto panel = Panel("SoundTest");
    auto test = panel->AddComponent<SoundTest>();
    BindButton("PlayBGMButton", panel, {-150.0f, -300.0f}, test, &SoundTest::PlayBGM);
    BindButton("PlayVoiceButton", panel, {150.0f, -300.0f}, test, &SoundTest::PlayVoice);
}

void BuildTutorialMaskTest() { Panel("TutorialMaskTest")->AddComponent<TutorialMaskTest>(); }

void BuildVisibleTest() {
    auto panel = Panel("VisibleTest");
    auto test = panel->AddComponent<VisibleTest>();
    std::weak_ptr<SceneObject> weakPanel = panel;
    std::weak_ptr<VisibleTest> weakTest = test;
    LoadUnit("VisibleTest", [weakPanel, weakTest](const std::shared_ptr<Common::UnitActor>& actor) {
        auto panel = weakPanel.lock();
        auto test = weakTest.lock();
        // As in the facial test, a model that arrives after its scene has gone is destroyed here.
        if (!panel || !test || test->destroyed()) {
            Platform::Destroy(actor->object());
            return;
        }
        test->actor = std::static_pointer_cast<Common::Actor>(actor);
        BindButton("VisibleButton", panel, {-150.0f, -300.0f}, test, &VisibleTest::OnClick);
        BindButton("PauseOffButton", panel, {150.0f, -300.0f}, test, &VisibleTest::PauseOff);
    });
}

}  // namespace

const std::vector<std::string>& TestSceneNames() {
    // Naming a scene here does not register it. "LBNum" and "Timer", for instance, are registered
    // by RegisterTestComponentScenes, so a new test needs both its name in this list and a
    // registration.
    static const std::vector<std::string> names{"LBNum",         "Timer",      "ATB",        "ScrollController",
                                                "VideoPlayerTest", "SequenceTest", "Boot",     "FacialTest",
                                                "FadeTest",      "MiniMapTest", "SoundTest", "TutorialMaskTest",
                                                "VisibleTest"};
    return names;
}

void RegisterTestScenes() {
    auto& scenes = Platform::SceneManager::Instance();
    const std::pair<const char*, void (*)()> builders[] = {
        {"SequenceTest", BuildSequenceTest}, {"Boot", BuildBoot},           {"FacialTest", BuildFacialTest},
        {"FadeTest", BuildFadeTest},         {"MiniMapTest", BuildMiniMapTest}, {"SoundTest", BuildSoundTest},
        {"TutorialMaskTest", BuildTutorialMaskTest}, {"VisibleTest", BuildVisibleTest}};
    // The lambda copies the function pointer, so it stays valid after the local table is gone.
    for (const auto& [name, build] : builders) scenes.Register(name, [build](Platform::Scene&) { build(); });
}

}  // namespace Quillmere::Voranth2::Development
