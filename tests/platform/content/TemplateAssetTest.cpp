/*
 * Loads object templates from the test content or from inline JSON, builds them and inspects the
 * result. There are two stages: a template is parsed into an asset, by address through the asset
 * system or directly with Parse, and Instantiate then builds live objects from it. Scene templates
 * instead go through RegisterScene and are loaded by name. The tests also pin down that references
 * are counted per load, that built objects outlive the asset, and that a refused template leaves
 * nothing in the scene.
 */
#include "platform/content/TemplateAsset.h"

#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSystem.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/FreeLook.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateJson.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneSearch.h"

using namespace Platform;

namespace {

class TemplateFixture : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The asset system is one shared instance, so what an earlier test loaded has to go before
        // Initialize is called.
        AssetSystem::Reset();
        AssetSystemSettings s;
        s.settingsRoot = VoranthTest::SourceDir() / "content/settings";
        s.assetRoot = VoranthTest::SourceDir() / "content/assets";
        s.cacheFolder = cache.path();
        std::string error;
        // A fatal failure in SetUp keeps the test body from running against an asset system that
        // did not start.
        ASSERT_TRUE(AssetSystem::Instance().Initialize(s, &error)) << error;
        // Has to happen before the first Load, which asks the asset system for a TemplateAsset.
        TemplateAsset::RegisterImporter(AssetSystem::Instance());
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the assets go first, then the scene they were used in.
        AssetSystem::Reset();
        SceneFixture::TearDown();
    }
    // One loop step must be enough to finish the load. A failure is recorded but does not stop the
    // caller, so tests check the returned pointer where they need it. Each call takes a reference
    // that is given back with Release.
    std::shared_ptr<TemplateAsset> Load(const std::string& address) {
        auto op = AssetSystem::Instance().LoadAssetAsync<TemplateAsset>(address);
        Loop::Instance().Step();
        EXPECT_EQ(op.Status(), AsyncOperationStatus::Succeeded) << address << ": " << op.Error();
        return op.Result();
    }
    // Being a member, the folder is destroyed after TearDown, so it still exists while the asset
    // system shuts down.
    VoranthTest::TempDir cache;
};

}  // namespace

TEST_F(TemplateFixture, EveryTemplateLoadsByAddressOncePerAsset) {
    struct Case {
        const char* address;
        const char* root;
        // Runs on both copies built from a template, so anything the first build used up would be
        // missing in the second. An ASSERT in here leaves just the lambda; the releases and
        // destruction after it still run.
        std::function<void(const ObjectPtr&)> check;
    };
    const Case cases[] = {
        {"Game/Models/pc/pc_template", "pc_template", [](const ObjectPtr& o) {
             EXPECT_EQ(o->tag(), "Player");
             EXPECT_EQ(o->layer(), 10);
             auto animator = o->GetComponent<Animator>();
             ASSERT_TRUE(animator);
             ASSERT_TRUE(animator->rootBone());
             EXPECT_EQ(animator->rootBone()->name(), "Reference");
             EXPECT_EQ(animator->GetLayerIndex("Ofs"), 1);
             EXPECT_TRUE(animator->HasParameter("moving", AnimatorControllerParameterType::Bool));
             EXPECT_TRUE(animator->HasState(0, StringToHash("Attack")));
             EXPECT_TRUE(o->FindChild("Armature/Reference/Hips/Spine/Head"));
             auto body = o->FindChild("Body")->GetComponent<SkinnedMeshRenderer>();
             ASSERT_TRUE(body && body->sharedMaterial());
             EXPECT_EQ(body->sharedMaterial()->shader()->name(), "Character/Toon");
             EXPECT_TRUE(body->sharedMaterial()->IsKeywordEnabled("RIM_ON"));
             EXPECT_EQ(body->sharedMaterial()->GetTexture("_MainTex")->name, "pc_body_d");
             EXPECT_EQ(o->GetComponent<CapsuleCollider>()->height, 1.6f);
             EXPECT_TRUE(o->GetComponent<NavMeshAgent>());
         }},
        {"Game/Models/enemy/en_template", "en_template", [](const ObjectPtr& o) {
             EXPECT_EQ(o->GetComponent<Animator>()->cullingMode, Animator::CullingMode::CullCompletely);
             EXPECT_TRUE(o->FindChild("Reference"));
         }},
        {"Game/Models/npc/npc_template", "npc_template", [](const ObjectPtr& o) {
             EXPECT_TRUE(o->GetComponent<Animator>()->HasState(0, StringToHash("Talk")));
         }},
        {"Game/Effects/e_template", "e_template", [](const ObjectPtr& o) {
             // The order of the result matters: index 0 is the system that must already be
             // playing, and index 1 the one with the 0.2 s delay.
             auto systems = o->GetComponentsInChildren<ParticleSystem>();
             ASSERT_EQ(systems.size(), 2u);
             EXPECT_TRUE(systems[0]->isPlaying()) << "plays on awake";
             EXPECT_EQ(systems[1]->startDelay, 0.2f);
             EXPECT_EQ(systems[1]->scalingMode, ParticleSystemScalingMode::Hierarchy);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        auto asset = Load(c.address);
        ASSERT_TRUE(asset);
        // The second Load returns the same asset but still adds a reference. That is why the count
        // is 2 and two releases are needed to reach 0.
        EXPECT_EQ(Load(c.address), asset) << "asked twice, one asset";
        EXPECT_EQ(AssetSystem::Instance().RefCount(c.address), 2);
        auto first = asset->Instantiate();
        auto second = asset->Instantiate();
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->name(), c.root);
        EXPECT_NE(first, second);
        c.check(first);
        c.check(second);
        AssetSystem::Instance().Release(asset);
        AssetSystem::Instance().Release(asset);
        EXPECT_EQ(AssetSystem::Instance().RefCount(c.address), 0);
        // The built objects do not depend on the released asset.
        EXPECT_TRUE(IsAlive(first));
        DestroyImmediate(first);
        DestroyImmediate(second);
    }
}

TEST_F(TemplateFixture, AnEffectFinishesByItself) {
    auto asset = Load("Game/Effects/e_template");
    auto effect = asset->Instantiate();
    auto root = effect->GetComponent<ParticleSystem>();
    // The effect must still be alive at 1.0 s and over by 1.6 s, with nothing telling it to stop.
    Loop::Instance().Advance(1.0);
    EXPECT_TRUE(root->IsAlive(true));
    Loop::Instance().Advance(0.6);
    EXPECT_FALSE(root->IsAlive(true));
}

TEST_F(TemplateFixture, TheFieldLoadsAdditivelyWithItsSurfaceGroundAndColliders) {
    // A scene has to be active before the field arrives; otherwise there would be no telling
    // whether the additive load left the active scene alone.
    SceneManager::Instance().Register("Home", [](Scene&) { SceneObject::Create("menu"); });
    SceneManager::Instance().LoadScene("Home");
    auto asset = Load("Game/Fields/field_template");
    ASSERT_TRUE(asset->isScene());
    // Makes the template known to the scene manager, which the load by name on the next line
    // depends on.
    asset->RegisterScene();
    auto field = SceneManager::Instance().LoadScene("field_template", LoadSceneMode::Additive);
    ASSERT_TRUE(field);
    EXPECT_EQ(SceneManager::Instance().activeSceneName(), "Home");
    EXPECT_EQ(NavMesh::surfaceCount(), 1);

    NavMeshPath path;
    // The straight way from z = 2 to z = 18 at x = 10 runs through the rock, so the path has to go
    // round: start, two corners, end.
    ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 2}, {10, 0, 18}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.corners.size(), 4u) << "round a corner of the rock at each end";

    RaycastHit hit;
    // The mask lets through layer 8 alone, so whatever lies on other layers cannot be the hit. The
    // later ray uses the default layers and meets the rock's top at height 3.
    ASSERT_TRUE(Physics::Raycast(Ray({5, 10, 5}, {0, -1, 0}), hit, 100.0f, 1 << 8));
    EXPECT_EQ(hit.collider->object()->name(), "Ground");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
    ASSERT_TRUE(Physics::Raycast(Ray({10, 10, 10}, {0, -1, 0}), hit, 100.0f, Physics::kDefaultRaycastLayers));
    EXPECT_EQ(hit.collider->object()->name(), "Rock");
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-4f);

    // The second argument includes inactive objects. The plane is loaded switched off, so the same
    // search with false must not find it.
    auto footprint = FindObjectByName("FootPrintPlane", true);
    ASSERT_TRUE(footprint);
    EXPECT_FALSE(footprint->activeSelf());
    EXPECT_EQ(FindObjectByName("FootPrintPlane", false), nullptr);

    // Replacing a camera collider's mesh collider takes the mesh again from its filter.
    const auto colliders = FindObjectsByTag("CameraCollider", false);
    ASSERT_EQ(colliders.size(), 2u);
    for (const auto& o : colliders) {
        // Removed at once, so that the object has no mesh collider left when the new one is added
        // on the next line.
        DestroyImmediate(o->GetComponent<MeshCollider>());
        auto again = o->AddComponent<MeshCollider>();
        EXPECT_FALSE(again->triangles.empty()) << o->name();
    }
    // Filled triangles alone do not prove that physics knows the new colliders, so a ray is sent
    // against one.
    ASSERT_TRUE(Physics::Raycast(Ray({4, 2, 10}, {0, 0, 1}), hit, 100.0f));
    EXPECT_EQ(hit.collider->object()->name(), "CameraCollider");

    auto camera = FindObjectByName("FieldCamera", false);
    ASSERT_TRUE(camera && camera->GetComponent<CameraBrain>());
    EXPECT_FALSE(camera->GetComponent<Camera>()->ShowsLayer(14));
    ASSERT_TRUE(FindObjectByName("FreeLookRig", false)->GetComponent<FreeLook>());
    EXPECT_EQ(FindObjectByName("FreeLookRig", false)->GetComponent<FreeLook>()->xAxis.inputAxisName, "Yaw");

    ASSERT_TRUE(SceneManager::Instance().UnloadScene(field));
    // Checked without a loop step in between, so unloading has to remove the surface right away.
    EXPECT_EQ(NavMesh::surfaceCount(), 0) << "the surface goes with its scene";
}

TEST_F(TemplateFixture, GameCodeAddsItsOwnComponentTypes) {
    struct Plate : Cloneable<Plate> {
        float shadowSize = 0.0f;
        std::string role;
    };
    // "ModelValues" is the name templates use; it need not match the C++ type. Registration must
    // come before Parse, which refuses component types it does not know. The reader adds the
    // component to the object being built and fills it from the JSON fields.
    ComponentReaders::Register("ModelValues", [](SceneObject& o, const boost::json::object& fields, const TemplateContext&) {
        auto p = o.AddComponent<Plate>();
        TemplateJson::Read(fields, "shadowSize", p->shadowSize);
        TemplateJson::Read(fields, "role", p->role);
    });
    auto asset = TemplateAsset::Parse(R"({"name": "unit", "components": [
        {"type": "ModelValues", "shadowSize": 1.5, "role": "sword"},
        {"type": "TapGesture", "distanceLimit": 12}]})");
    auto unit = asset->Instantiate();
    auto plate = unit->GetComponent<Plate>();
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->shadowSize, 1.5f);
    EXPECT_EQ(plate->role, "sword");
}

TEST_F(TemplateFixture, ABrokenTemplateIsRefusedWholeAndLeavesNothingBuilt) {
    struct Case {
        const char* name;
        const char* text;
        // Tells which stage must refuse the text. False means Parse itself throws; true means
        // Parse accepts it and the error appears when Instantiate reads the fields.
        bool parses;
    };
    // Parse catches broken structure: bad JSON, missing names, unknown component types. Values are
    // examined while building: a radius given as text, layer 40 where layers end at 31, a path
    // that leads nowhere, or index 5 with three vertices. By then the object "a" may be partly
    // built, which makes cleaning up the point of these cases.
    const Case cases[] = {
        {"not JSON", "{\"name\": ", false},
        {"a list at the top", "[]", false},
        {"no name", R"({"components": []})", false},
        {"a child without a name", R"({"name": "a", "children": [{"layer": 3}]})", false},
        {"an unknown component type", R"({"name": "a", "components": [{"type": "Teleporter"}]})", false},
        {"a field of the wrong kind", R"({"name": "a", "children": [{"name": "b"}],
            "components": [{"type": "SphereCollider", "radius": "big"}]})", true},
        {"a layer out of range", R"({"name": "a", "layer": 40})", true},
        {"a path to nothing", R"({"name": "a", "components": [{"type": "VirtualCamera", "follow": "Missing"}]})", true},
        {"a polygon naming a missing vertex", R"({"name": "a", "components": [{"type": "NavMeshSurface",
            "vertices": [[0,0,0],[1,0,0],[1,0,1]], "polygons": [[0,1,5]]}]})", true},
        {"a mesh triangle naming a missing vertex", R"({"name": "a", "components": [{"type": "MeshFilter",
            "vertices": [[0,0,0]], "triangles": [0,0,3]}]})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<TemplateAsset> asset;
        if (!c.parses) {
            EXPECT_THROW(TemplateAsset::Parse(c.text), TemplateError);
            continue;
        }
        ASSERT_NO_THROW(asset = TemplateAsset::Parse(c.text));
        EXPECT_THROW(asset->Instantiate(), TemplateError);
        // Gives any destruction put off to the next frame a chance to run before the search.
        Loop::Instance().Step();
        // Inactive objects are included, so a half-built object that was merely switched off would
        // be found too.
        EXPECT_EQ(FindObjectByName("a", true), nullptr) << "nothing left behind";
        EXPECT_EQ(NavMesh::surfaceCount(), 0);
    }
}
