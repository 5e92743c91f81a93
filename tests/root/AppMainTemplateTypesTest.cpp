// The content components that the client's start-up lets templates carry, read from a
// template naming each, as the asset system hands templates over.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "actors/Actor.h"
#include "actors/CameraControl.h"
#include "actors/SceneEffects.h"
#include "actors/UnitInfo.h"
#include "core/util/SortingLayer.h"
#include "field/ui/ResidentTemplates.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateAsset.h"
#include "platform/content/TemplateJson.h"
#include "platform/loop/Loop.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "root/AppMain.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Voranth2;
using Common::AutoDestroyMaterials;
using Platform::SceneObject;
using ObjectPtr = std::shared_ptr<SceneObject>;

namespace {

// The tests below feed JSON text through the template reader and look at the objects that come
// out. Google Test builds a new fixture for each test, so the registration in SetUp runs again
// before each one.
class AppMainTemplateTypesTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Registration has to come before the first Build, because a template names its components
        // by a "type" string and the reader for that string must already be known.
        AppMain::RegisterTemplateTypes();
    }
    // Parsing and instantiating happen in one call, so an expectation wrapped around Build covers
    // an error from either step.
    static ObjectPtr Build(const std::string& json) { return Platform::TemplateAsset::Parse(json)->Instantiate(); }
    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }
};

// A template "Root" with a child "Child" (a renderer and a projector on it), the component
// under test on the root.
std::string WithComponent(const std::string& component) {
    // The component text is pasted in unchanged, so it must be a complete JSON object without a
    // trailing comma. Passing {"type": "BillBoard"} gives "components": [{"type": "BillBoard"}].
    // The child is there so that a reference such as "target": "Child" has an object to find, with
    // a renderer and a projector for the components that need one.
    return R"({"name": "Root", "components": [)" + component + R"(], "children": [
        {"name": "Child", "components": [{"type": "MeshRenderer", "sortingLayerName": "Far", "sortingOrder": 3},
                                         {"type": "Projector", "orthographicSize": 0.7}]}]})";
}

TEST_F(AppMainTemplateTypesTest, EachContentComponentLoadsFromATemplateNamingIt) {
    // One row of the table: the type name, a template that uses it, and a check on the built root.
    // The checks are lambdas returning void, so a failed ASSERT inside one leaves just that
    // lambda; the loop still destroys the root and goes on to the next row.
    struct Case {
        const char* type;
        std::string template_;
        std::function<void(const ObjectPtr& root)> check;
    };
    const Case cases[] = {
        {"BillBoard", WithComponent(R"({"type": "BillBoard"})"),
         [](const ObjectPtr& r) { EXPECT_TRUE(r->GetComponent<Common::BillBoard>()); }},
        {"FXRotation", WithComponent(R"({"type": "FXRotation", "xRotation": 1, "yRotation": 2.5, "zRotation": -3})"),
         [](const ObjectPtr& r) {
             auto f = r->GetComponent<Common::FXRotation>();
             ASSERT_TRUE(f);
             // The three values mix a whole number, a fraction and a negative, and differ from one
             // another, so swapped axes or a lost sign would show.
             EXPECT_EQ(glm::vec3(f->xRotation, f->yRotation, f->zRotation), glm::vec3(1.0f, 2.5f, -3.0f));
         }},
        {"simbol_A_rotate", WithComponent(R"({"type": "simbol_A_rotate"})"),
         [](const ObjectPtr& r) { EXPECT_TRUE(r->GetComponent<Common::simbol_A_rotate>()); }},
        {"simbol_B_rotate", WithComponent(R"({"type": "simbol_B_rotate"})"),
         [](const ObjectPtr& r) { EXPECT_TRUE(r->GetComponent<Common::simbol_B_rotate>()); }},
        {"UVScroll", WithComponent(R"({"type": "UVScroll", "scrollSpeed_u": 0.25})"),
         [](const ObjectPtr& r) {
             auto u = r->GetComponent<Common::UVScroll>();
             ASSERT_TRUE(u);
             EXPECT_FLOAT_EQ(u->scrollSpeed_u, 0.25f);
             EXPECT_FLOAT_EQ(u->scrollSpeed_v, 0.5f);  // absent: the default
         }},
        {"DissolveController", WithComponent(R"({"type": "DissolveController", "color": [1, 0, 0, 1], "_CutOff": 0.3, "_Width": 0.05})"),
         [](const ObjectPtr& r) {
             auto d = r->GetComponent<Common::DissolveController>();
             ASSERT_TRUE(d);
             EXPECT_EQ(d->color, glm::vec4(1, 0, 0, 1));
             EXPECT_FLOAT_EQ(d->_CutOff, 0.3f);
             EXPECT_FLOAT_EQ(d->_Width, 0.05f);
         }},
        {"AutoDestroyMaterials", WithComponent(R"({"type": "AutoDestroyMaterials"})"),
         [](const ObjectPtr& r) {
             auto a = r->GetComponent<AutoDestroyMaterials>();
             ASSERT_TRUE(a);
             // The template says nothing about IsRoot, so a component loaded from content has to
             // come up as the root form by itself.
             EXPECT_TRUE(a->IsRoot);
             // The root form hands a non-root one to the renderer's object on its first frame.
             Step();
             // WithComponent gives the child just a MeshRenderer and a Projector, so an
             // AutoDestroyMaterials found here was added while the frame ran. Looking before the
             // Step would be too early.
             auto child = r->FindChild("Child")->GetComponent<AutoDestroyMaterials>();
             ASSERT_TRUE(child);
             EXPECT_FALSE(child->IsRoot);
         }},
        {"TargetHolder", WithComponent(R"({"type": "TargetHolder", "target": "Child"})"),
         [](const ObjectPtr& r) {
             auto h = r->GetComponent<Common::TargetHolder>();
             ASSERT_TRUE(h);
             // The JSON holds a path as text, while the field holds the object it leads to.
             // Comparing pointers proves it is this very child and not another object of the same
             // name.
             EXPECT_EQ(h->target.get(), r->FindChild("Child"));
         }},
        {"ButtonEvent", WithComponent(R"({"type": "ButtonEvent"})"),
         [](const ObjectPtr& r) { EXPECT_TRUE(r->GetComponent<Common::ButtonEvent>()); }},
        {"shadow_pc", WithComponent(R"({"type": "shadow_pc", "target": "Child", "offset": [0, 0.1, 0.2]})"),
         [](const ObjectPtr& r) {
             auto s = r->GetComponent<Common::shadow_pc>();
             ASSERT_TRUE(s);
             EXPECT_EQ(s->target.get(), r->FindChild("Child"));
             // This comparison is exact, so the numbers read from JSON must become the same floats
             // as the literals 0.1f and 0.2f.
             EXPECT_EQ(s->offset, glm::vec3(0.0f, 0.1f, 0.2f));
         }},
        {"UnitShadow", WithComponent(R"({"type": "UnitShadow", "projector": "Child"})"),
         [](const ObjectPtr& r) {
             auto s = r->GetComponent<Common::UnitShadow>();
             ASSERT_TRUE(s);
             // The child's projector is read after the root's components.
             EXPECT_EQ(s->projector.get(), r->FindChild("Child")->GetComponent<Platform::Projector>());
         }},
        {"FollowCamera", WithComponent(R"({"type": "FollowCamera", "fixedPosition": true, "height": 1.5, "pitch": 20, "yaw": 90,
                             "distance": 4, "target": "Child"})"),
         [](const ObjectPtr& r) {
             auto f = r->GetComponent<Common::FollowCamera>();
             ASSERT_TRUE(f);
             EXPECT_TRUE(f->fixedPosition);
             // Four fields are packed into one vector in the order height, pitch, yaw, distance.
             // Exact equality is fine here, as 1.5, 20, 90 and 4 are all represented exactly in a
             // float.
             EXPECT_EQ(glm::vec4(f->height, f->pitch, f->yaw, f->distance), glm::vec4(1.5f, 20.0f, 90.0f, 4.0f));
             EXPECT_EQ(f->target.get(), r->FindChild("Child"));
         }},
        {"SceneObjectRotator", WithComponent(R"({"type": "SceneObjectRotator", "Enabled": false, "Target": "Child"})"),
         [](const ObjectPtr& r) {
             auto s = r->GetComponent<Common::SceneObjectRotator>();
             ASSERT_TRUE(s);
             EXPECT_FALSE(s->Enabled);
             EXPECT_EQ(s->Target(), r->FindChild("Child"));
         }},
        {"SortingLayer", WithComponent(R"({"type": "SortingLayer", "layerName": "Near", "sortingOrder": 4})"),
         [](const ObjectPtr& r) {
             auto s = r->GetComponent<Quillmere::Core::Util::SortingLayer>();
             ASSERT_TRUE(s);
             // No frame has run yet, so this checks just the fields as read. Their effect on a
             // renderer has its own test further down.
             EXPECT_EQ(s->layerName, "Near");
             EXPECT_EQ(s->sortingOrder, 4);
         }},
        {"UnscaledTimeParticle", WithComponent(R"({"type": "UnscaledTimeParticle"})"),
         [](const ObjectPtr& r) { EXPECT_TRUE(r->GetComponent<Common::UnscaledTimeParticle>()); }},
        {"PostEffect", WithComponent(R"({"type": "PostEffect", "sepia": {"name": "Sepia", "shader": "Hidden/Sepia"}})"),
         [](const ObjectPtr& r) {
             auto p = r->GetComponent<Common::PostEffect>();
             ASSERT_TRUE(p && p->sepia);
             EXPECT_EQ(p->sepia->name(), "Sepia");
         }},
        {"PostEffectNoise", WithComponent(R"({"type": "PostEffectNoise", "noise": {"name": "Noise", "floats": {"_OffsetX": 0}}})"),
         [](const ObjectPtr& r) {
             auto p = r->GetComponent<Common::PostEffectNoise>();
             ASSERT_TRUE(p && p->noise);
             // The property is given the value 0, so the check asks whether it exists and not
             // whether it is non-zero.
             EXPECT_TRUE(p->noise->HasProperty("_OffsetX"));
         }},
        {"FootPrintEmitter", WithComponent(R"({"type": "FootPrintEmitter", "footPrintTemplate": "Child"})"),
         [](const ObjectPtr& r) {
             auto f = r->GetComponent<Common::FootPrintEmitter>();
             ASSERT_TRUE(f);
             EXPECT_EQ(f->footPrintTemplate.get(), r->FindChild("Child"));
         }},
        {"ResidentTemplates", R"({"name": "Root", "components": [{"type": "ResidentTemplates", "shadowTemplate": "Child"}], "children": [
             {"name": "Child", "active": false, "components": [{"type": "UnitShadow", "projector": "Child/Projector"}],
              "children": [{"name": "Projector", "components": [{"type": "Projector"}]}]}]})",
         [](const ObjectPtr& r) {
             auto h = r->GetComponent<Scenes::Field::ResidentTemplates>();
             ASSERT_TRUE(h);
             // The shadow template is inactive and must still be found, both by the reference and
             // by FindChild. Its own projector path, "Child/Projector", starts below the
             // template's root and not at the object carrying the component.
             EXPECT_EQ(h->ShadowTemplate, r->FindChild("Child"));
             // Loading a holder from content also makes it the one that Instance returns.
             EXPECT_EQ(Scenes::Field::ResidentTemplates::Instance(), h);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Asking for the name separately tells a type that was never registered apart from one
        // whose reader fails on the data.
        EXPECT_TRUE(Platform::ComponentReaders::Knows(c.type));
        // Declared ahead of the assertion because ASSERT_NO_THROW puts its statement in a block of
        // its own, and a variable declared there would be gone afterwards.
        ObjectPtr root;
        ASSERT_NO_THROW(root = Build(c.template_));
        ASSERT_TRUE(root);
        c.check(root);
        // The root goes at once, since the loop itself runs no frame between rows. The next row
        // then starts without this root, which matters for a type with a shared instance such as
        // ResidentTemplates.
        Platform::DestroyImmediate(root);
    }
}

TEST_F(AppMainTemplateTypesTest, AReferenceThatNamesTheWrongObjectRefusesTheWholeTemplate) {
    // Each template breaks one rule in otherwise well-formed JSON, so the refusal comes from the
    // component's data and not from the syntax.
    const std::string cases[] = {
        // No projector on the child.
        R"({"name": "Root", "components": [{"type": "UnitShadow", "projector": "Child"}], "children": [{"name": "Child"}]})",
        // A shadow template without its follower.
        R"({"name": "Root", "components": [{"type": "ResidentTemplates", "shadowTemplate": "Child"}], "children": [{"name": "Child"}]})",
        // A path to nothing, and a path that is not text.
        R"({"name": "Root", "components": [{"type": "shadow_pc", "target": "Nobody"}]})",
        R"({"name": "Root", "components": [{"type": "FollowCamera", "target": 3}]})",
        R"({"name": "Root", "components": [{"type": "SortingLayer", "layerName": 5}]})",
    };
    auto& scenes = Platform::SceneManager::Instance();
    for (const auto& json : cases) {
        SCOPED_TRACE(json);
        // The count is taken before the failed build and compared after it. A root created before
        // the bad reference was noticed and then left behind would make it one higher.
        const size_t before = scenes.AllRoots().size();
        EXPECT_THROW(Build(json), Platform::TemplateError);
        EXPECT_EQ(scenes.AllRoots().size(), before);
    }
}

TEST_F(AppMainTemplateTypesTest, ASortingLayerWithoutANameKeepsTheRenderersLayerButSetsItsOrder) {
    // The layerName is pasted into the template as raw JSON, so a text value carries its own
    // quotes and null stands bare. The other two members are what the renderer should end up with.
    struct Case {
        const char* layerName;  // the JSON value
        const char* layer;
        int order;
    };
    // The plate starts on layer "Far". The first case replaces it with "UI" and order 2; the
    // second names no layer, so "Far" stays while the order still becomes 7.
    for (const auto& c : {Case{R"("UI")", "UI", 2}, Case{"null", "Far", 7}}) {
        SCOPED_TRACE(c.layerName);
        auto plate = Build(std::string(R"({"name": "Plate", "components": [{"type": "MeshRenderer", "sortingLayerName": "Far"},
            {"type": "SortingLayer", "layerName": )") + c.layerName + R"(, "sortingOrder": )" + std::to_string(c.order) + "}]}");
        // The renderer is read after a frame, which gives the SortingLayer component its chance to
        // pass its values on.
        Step();
        auto renderer = plate->GetComponent<Platform::Renderer>();
        EXPECT_EQ(renderer->sortingLayerName, c.layer);
        EXPECT_EQ(renderer->sortingOrder, c.order);
    }
}

TEST_F(AppMainTemplateTypesTest, ACopiedTemplatesFollowersPointIntoTheCopy) {
    auto original = Build(R"({"name": "Npc", "components": [
        {"type": "shadow_pc", "target": "Body"}, {"type": "TargetHolder", "target": "Body"},
        {"type": "FollowCamera", "target": "Body"}, {"type": "SceneObjectRotator", "Target": "Body"}],
        "children": [{"name": "Body"}]})");
    // The original stays alive beside the copy, and both have a child called "Body". A reference
    // copied as it stood would therefore still be valid but lead to the original's body, which is
    // why the checks below compare pointers and not names.
    auto copy = Platform::Instantiate(original);
    auto body = copy->FindChild("Body");
    ASSERT_TRUE(body);
    EXPECT_EQ(copy->GetComponent<Common::shadow_pc>()->target.get(), body);
    EXPECT_EQ(copy->GetComponent<Common::TargetHolder>()->target.get(), body);
    EXPECT_EQ(copy->GetComponent<Common::FollowCamera>()->target.get(), body);
    EXPECT_EQ(copy->GetComponent<Common::SceneObjectRotator>()->Target(), body);
}

// A debug panel as content writes it: its canvas holds the unit it drives, and each button or
// toggle sends its name there when tapped.
TEST_F(AppMainTemplateTypesTest, ADebugPanelFromATemplateSendsItsButtonsNamesToItsTarget) {
    // The two controls are 100 wide and 400 apart, so a tap on one can't land on the other. The
    // button names its canvas as "Panel", a path from the template's root, while the toggle gives
    // none, so both ways of reaching the panel's TargetHolder are covered.
    auto root = Build(R"({"name": "MotionTest", "children": [
        {"name": "Unit", "components": [{"type": "Animator"}, {"type": "UnitActor"}]},
        {"name": "Panel", "components": [{"type": "Canvas"}, {"type": "RectTransform", "sizeDelta": [1280, 720]},
                                         {"type": "TargetHolder", "target": "Unit"}],
         "children": [
            {"name": "Buttons", "components": [{"type": "RectTransform", "sizeDelta": [1280, 720]}], "children": [
                {"name": "skill_1", "components": [{"type": "RectTransform", "anchoredPosition": [-200, 0], "sizeDelta": [100, 50]},
                    {"type": "Image"}, {"type": "Button"}, {"type": "ButtonEvent", "canvas": "Panel"}]},
                {"name": "cheer", "components": [{"type": "RectTransform", "anchoredPosition": [200, 0], "sizeDelta": [100, 50]},
                    {"type": "Image"}, {"type": "Toggle", "isOn": true}, {"type": "ButtonEvent"}]}]}]}]})");
    // The frames let the panel's components start before anything is tapped; the toggle's state
    // below depends on it.
    Step(2);
    // The template lists a UnitActor, which is found here through the Actor type.
    auto actor = root->FindChild("Unit")->GetComponent<Common::Actor>();
    ASSERT_TRUE(actor);
    auto button = root->FindChild("Panel/Buttons/skill_1");
    auto toggleObject = root->FindChild("Panel/Buttons/cheer");
    ASSERT_TRUE(button && toggleObject);
    EXPECT_EQ(button->GetComponent<Common::ButtonEvent>()->canvas.get(), root->FindChild("Panel"));
    // The template sets the toggle on, yet after start-up it reads off.
    EXPECT_FALSE(toggleObject->GetComponent<Platform::Toggle>()->isOn());
    EXPECT_EQ(Platform::Tap(button), Platform::PointerResult::Delivered);
    // The button's object name has travelled from its ButtonEvent through the panel's target to
    // the unit's actor.
    EXPECT_EQ(actor->afterDamageMotion, "skill_1");
    EXPECT_EQ(Platform::Tap(toggleObject), Platform::PointerResult::Delivered);
    // The toggle reads off both before and after the tap, so its state can't show that the tap did
    // anything. The animator's "cheer" flag on the next line does.
    EXPECT_FALSE(toggleObject->GetComponent<Platform::Toggle>()->isOn());
    EXPECT_TRUE(root->FindChild("Unit")->GetComponent<Platform::Animator>()->GetBool("cheer"));
}

TEST_F(AppMainTemplateTypesTest, ASceneGivesTheShadowTemplateWhileItIsLoadedAndOneMadeHolderStandsInBetween) {
    auto& scenes = Platform::SceneManager::Instance();
    // This template describes a scene, so it is registered to be loaded by name instead of being
    // instantiated directly.
    Platform::TemplateAsset::Parse(R"({"scene": "Shadowed", "objects": [{"name": "Holder",
        "components": [{"type": "ResidentTemplates", "shadowTemplate": "SceneShadow"}],
        "children": [{"name": "SceneShadow", "active": false,
                      "components": [{"type": "UnitShadow", "projector": "SceneShadow/Projector"}],
                      "children": [{"name": "Projector", "components": [{"type": "Projector"}]}]}]}]})")
        ->RegisterScene();
    // An empty scene: loading it brings in no holder, so Instance has to fall back on another.
    scenes.Register("Bare", [](Platform::Scene&) {});
    using Holder = Scenes::Field::ResidentTemplates;
    // No scene has supplied a holder at this point, so Instance makes one, complete with a shadow
    // template. The pointer is kept to recognise it later.
    auto made = Holder::Instance();
    ASSERT_TRUE(made && made->ShadowTemplate);
    // The second round shows that the switch to the scene's holder and back works again after that
    // scene has been loaded and left once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        scenes.LoadScene("Shadowed");
        auto given = Holder::Instance();
        ASSERT_TRUE(given && given->ShadowTemplate);
        // The name tells the scene's shadow from the one in the holder made earlier.
        EXPECT_EQ(given->ShadowTemplate->name(), "SceneShadow");
        EXPECT_TRUE(given->ShadowTemplate->GetComponent<Common::UnitShadow>()->projector.get());
        scenes.LoadScene("Bare");
        // The holder made first stands in again: no new one for every scene without its own.
        EXPECT_EQ(Holder::Instance(), made);
    }
}

}  // namespace
