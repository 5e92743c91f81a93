// The content that a field visit loads by address: the town's and the quest field's maps,
// their minimaps, the shared field effects and the enemy-symbol models, each found at the
// address the field's master row leads to and holding what the field code looks for.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <sstream>

#include "actors/Actor.h"
#include "actors/ActorFixture.h"
#include "actors/SceneEffects.h"
#include "core/assets/AssetAddressPaths.h"
#include "field/players/CameraControl.h"
#include "field/scene/ChildColliderTrigger.h"
#include "field/scene/Gimmick.h"
#include "field/ui/MiniMap.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneSearch.h"
#include "root/AppMain.h"

using Quillmere::Core::AssetAddressPaths;

namespace {

// The stand-in's master row of the first field of that kind.
boost::json::object FieldMaster(int kind) {
    // The whole file is read and parsed again on every call. If it can't be opened, the text stays
    // empty, and parsing an empty text throws, so the test fails with an exception instead of
    // running on without data.
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/masters.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto masters = boost::json::parse(text.str());
    for (const auto& row : masters.at("field_masters").as_array())
        if (row.at("kind").to_number<int>() == kind) return row.as_object();
    // Reached only when no row has that kind. The failure is recorded without stopping the test;
    // the empty object then makes the caller's first `at("asset_name")` throw. The row goes back
    // as a copy, so it outlives the parsed document it came from.
    ADD_FAILURE() << "no field master of kind " << kind;
    return {};
}

// Sets up a "Field" scene holding one object, and lets a test load maps next to it. A map loaded
// through LoadMap stays in `maps` until the test unloads it and clears the list; whatever is still
// listed when a test ends early is unloaded by TearDown.
class FieldMapFixturesTest : public ActorTest::ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // Done before any asset is loaded, because the tests expect the instantiated templates and
        // maps to carry game components such as CameraControl, Gimmick and UnitActor.
        Quillmere::Voranth2::AppMain::RegisterTemplateTypes();
        Platform::SceneManager::Instance().Register("Field", [](Platform::Scene&) {
            Platform::SceneObject::Create("FieldSceneController");
        });
        // Loaded first and not additively, so that "Field" is the active scene when a map arrives.
        // The first test checks that it stays the active one.
        Platform::SceneManager::Instance().LoadScene("Field");
    }
    void TearDown() override {
        // Runs before the base fixture is torn down. A test that has unloaded its map itself
        // clears `maps`, otherwise the same scene would be unloaded a second time here.
        for (const auto& scene : maps) Platform::SceneManager::Instance().UnloadScene(scene);
        ActorFixture::TearDown();
    }
    // Starts the load, runs one step and expects the load to be complete by then. A failed load is
    // recorded but not fatal, since a fatal assertion can't be used in a function that returns a
    // value; callers therefore assert on the pointer before using it. Each call takes a hold on
    // the asset that the model, minimap and effect tests give back with Release.
    std::shared_ptr<Platform::TemplateAsset> Load(const std::string& address) {
        auto op = Platform::AssetSystem::Instance().LoadAssetAsync<Platform::TemplateAsset>(address);
        Step();
        EXPECT_EQ(op.Status(), Platform::AsyncOperationStatus::Succeeded) << address << ": " << op.Error();
        return op.Result();
    }
    // The map as the field scene loads it: additively, next to the field scene.
    std::shared_ptr<Platform::Scene> LoadMap(const std::string& address) {
        // Both ways of failing, no asset or an asset that isn't a scene, end in a null return, so
        // callers need just one check.
        auto asset = Load(address);
        if (!asset || !asset->isScene()) {
            ADD_FAILURE() << address << " is not a scene";
            return nullptr;
        }
        // Named by its address, so a load by address finds it once registered.
        EXPECT_EQ(asset->sceneName(), address);
        // Registration has to come before LoadScene, which is given only the scene's name and not
        // the asset.
        asset->RegisterScene();
        auto scene = Platform::SceneManager::Instance().LoadScene(asset->sceneName(), Platform::LoadSceneMode::Additive);
        if (scene) maps.push_back(scene);
        return scene;
    }
    // Compares only the scene's top-level objects, not their children, and returns all matches
    // instead of the first. That lets a caller notice a duplicate as well as a missing object.
    static std::vector<std::shared_ptr<Platform::SceneObject>> Roots(const std::shared_ptr<Platform::Scene>& scene,
                                                                     const std::string& name) {
        std::vector<std::shared_ptr<Platform::SceneObject>> found;
        for (const auto& root : scene->rootObjects())
            if (root->name() == name) found.push_back(root);
        return found;
    }

    std::vector<std::shared_ptr<Platform::Scene>> maps;
};

// Three points that describe one map's walkable surface. They have to agree with the map's
// content: moving the ground or the island in the map means changing the row here too.
struct MapCase {
    int kind;
    glm::vec3 arrival;    // where the stand-in puts the player
    glm::vec3 walkable;   // a point a path reaches
    glm::vec3 island;     // on the surface, but no path leads there
};

// The kind selects the row of the master data, and its asset name selects the map. In the first
// row a walk from the origin reaches (15, 0, -15), while (33, 0, 0) lies on ground cut off from
// it.
const MapCase kMaps[] = {
    {2, {0, 0, 0}, {15, 0, -15}, {33, 0, 0}},
    {10, {0, 0, 0}, {0, 0, 40}, {-23, 0, 13}},
};

}  // namespace

TEST_F(FieldMapFixturesTest, EachFieldMapHasItsSurfaceGroundCollidersAndCamera) {
    for (const auto& c : kMaps) {
        const auto master = FieldMaster(c.kind);
        const std::string name(master.at("asset_name").as_string());
        SCOPED_TRACE(name);
        const std::string address = AssetAddressPaths::GetFieldSceneAssetAddress(name);
        EXPECT_EQ(address, std::string(BuildSettings::kAssetRootPath) + "/Scenes/Field/" + name)
            << "the field's own map, not the default";
        auto scene = LoadMap(address);
        ASSERT_TRUE(scene);
        EXPECT_EQ(Platform::SceneManager::Instance().activeSceneName(), "Field") << "loaded beside the field scene";
        // Exactly one also means that the surface of the previous map in the loop is gone. With
        // two surfaces loaded, the path checks below could be answered by the wrong map.
        EXPECT_EQ(Platform::NavMesh::surfaceCount(), 1);

        Platform::NavMeshPath path;
        // A true return only says that some path was found; the island below gets true as well,
        // with a partial path. So the status and the last corner are checked separately, the
        // corner to within 1 unit of the goal.
        ASSERT_TRUE(Platform::NavMesh::CalculatePath(c.arrival, c.walkable, Platform::NavMesh::kAllAreas, path));
        EXPECT_EQ(path.status, Platform::NavMeshPathStatus::PathComplete);
        EXPECT_LT(glm::distance(path.corners.back(), c.walkable), 1.0f);

        // The island is walkable ground that no path reaches: a walk there ends short of it,
        // so an avatar sent there is teleported.
        Platform::NavMeshHit onIsland;
        // The small search distance of 0.1 keeps the sample from snapping to the main ground: the
        // island point itself must lie on the surface. Without this, a point in empty space would
        // pass the partial-path check for the wrong reason.
        ASSERT_TRUE(Platform::NavMesh::SamplePosition(c.island, onIsland, 0.1f));
        ASSERT_TRUE(Platform::NavMesh::CalculatePath(c.arrival, c.island, Platform::NavMesh::kAllAreas, path));
        EXPECT_EQ(path.status, Platform::NavMeshPathStatus::PathPartial);
        EXPECT_GT(glm::distance(path.corners.back(), c.island), 1.0f);

        // The drag ray finds the ground (layer 8) over the plaza and over the island.
        for (const auto& p : {c.arrival, c.walkable, c.island}) {
            Platform::RaycastHit hit;
            // The ray starts 20 above the point and runs 100 down, so for a point at height 0 it
            // covers 20 to -80. The mask 1 << 8 has only the bit of layer 8 set, so colliders on
            // other layers can't be what it hits.
            ASSERT_TRUE(Platform::Physics::Raycast(Platform::Ray(p + glm::vec3(0, 20, 0), {0, -1, 0}), hit, 100.0f, 1 << 8));
            EXPECT_EQ(hit.collider->object()->name(), "Ground");
            EXPECT_EQ(hit.collider->object()->layer(), 8);
        }

        // The field objects of the field's master stand on the walkable surface.
        for (const auto& o : master.at("field_object_masters").as_array()) {
            const glm::vec3 at(o.at("pos_x").to_number<float>(), o.at("pos_y").to_number<float>(),
                               o.at("pos_z").to_number<float>());
            Platform::NavMeshHit hit;
            EXPECT_TRUE(Platform::NavMesh::SamplePosition(at, hit, 0.1f)) << "object " << o.at("code");
            // The object must be reachable from the arrival point and not merely stand on the
            // surface: one placed on the island would pass the sample above and fail here with a
            // partial path.
            ASSERT_TRUE(Platform::NavMesh::CalculatePath(c.arrival, at, Platform::NavMesh::kAllAreas, path));
            EXPECT_EQ(path.status, Platform::NavMeshPathStatus::PathComplete) << "object " << o.at("code");
        }

        // Looked up among the roots of this map only, so an object of the same name in the field
        // scene or deeper in the map isn't counted.
        const auto footprint = Roots(scene, "FootPrintPlane");
        ASSERT_EQ(footprint.size(), 1u) << "one root footprint template";
        EXPECT_FALSE(footprint.front()->activeSelf()) << "a template, not shown";

        const auto colliders = Platform::FindObjectsByTag("CameraCollider", true);
        ASSERT_GE(colliders.size(), 2u);
        for (const auto& o : colliders) {
            SCOPED_TRACE(o->name());
            ASSERT_TRUE(o->GetComponent<Platform::MeshCollider>());
            // The field scene replaces each mesh collider; the new one takes the mesh again.
            Platform::DestroyImmediate(o->GetComponent<Platform::MeshCollider>());
            EXPECT_FALSE(o->AddComponent<Platform::MeshCollider>()->triangles.empty());
        }

        const auto cameras = Platform::FindObjectsByTag("FieldCamera", true);
        ASSERT_EQ(cameras.size(), 1u);
        auto camera = cameras.front()->GetComponent<Platform::Camera>();
        ASSERT_TRUE(camera);
        EXPECT_FALSE(camera->ShowsLayer(14)) << "models outside the view are not drawn";
        EXPECT_TRUE(camera->ShowsLayer(10) && camera->ShowsLayer(11)) << "the avatars are";
        EXPECT_TRUE(cameras.front()->GetComponent<Quillmere::Voranth2::Scenes::Field::CameraControl>())
            << "the field camera carries its control";

        // Asserted before the list is cleared: if the unload fails, the test stops here with the
        // scene still listed, and TearDown tries again.
        ASSERT_TRUE(Platform::SceneManager::Instance().UnloadScene(scene));
        maps.clear();
        EXPECT_EQ(Platform::NavMesh::surfaceCount(), 0) << "the surface goes with its map";
    }
}

// The map's own footprint template, as the field scene hands it to an avatar's model: each
// print fades and goes back to the pool, so a long walk leaves prints long after the
// twentieth.
TEST_F(FieldMapFixturesTest, EachMapsFootprintsFadeAndGoBackSoALongWalkKeepsLeavingThem) {
    for (const auto& c : kMaps) {
        const auto master = FieldMaster(c.kind);
        const std::string name(master.at("asset_name").as_string());
        SCOPED_TRACE(name);
        // The pool keeps static state, so it is reset before each map. Prints pooled for the first
        // map would otherwise count towards the second one's limit.
        Quillmere::Core::Pool::ResetStatics();
        auto scene = LoadMap(AssetAddressPaths::GetFieldSceneAssetAddress(name));
        ASSERT_TRUE(scene);
        const auto footprint = Roots(scene, "FootPrintPlane");
        ASSERT_EQ(footprint.size(), 1u);
        ASSERT_TRUE(footprint.front()->GetComponent<Quillmere::Voranth2::Common::FootPrintController>());
        auto walker = Platform::SceneObject::Create("walker");
        auto actor = walker->AddComponent<Quillmere::Voranth2::Common::Actor>();
        auto emitter = walker->AddComponent<Quillmere::Voranth2::Common::FootPrintEmitter>();
        // The emitter gets the object inside the loaded map itself, not a copy, so the map has to
        // stay loaded for as long as the walker lays prints.
        emitter->footPrintTemplate = footprint.front();
        // Six seconds at full speed: a print every 0.15 s, each gone after two seconds.
        const float perFrame = actor->moveSpeed / 60.0f;
        for (int i = 0; i < 360; ++i) {
            walker->transform().setPosition(walker->transform().position() + glm::vec3(0, 0, perFrame));
            Step();
        }
        ASSERT_TRUE(emitter->pool());
        // One print per 0.15 s gives about 40 in six seconds, so 30 leaves some slack yet is well
        // above the pool's limit of 20. Only prints that are used again can take the count that
        // far.
        EXPECT_GT(emitter->laid(), 30);
        EXPECT_LE(emitter->pool()->pooledObjects().size(), 20u);
        // Counts the prints that are active now. With a life of two seconds and one print per 0.15
        // s, about 13 show at a time; a full 20 would mean that none had been returned.
        int shown = 0;
        for (const auto& print : emitter->pool()->pooledObjects()) shown += print->activeSelf() ? 1 : 0;
        EXPECT_LT(shown, 20) << "the oldest have gone back";
        // The walker goes first, then the pool's host object if there is one, then the map that
        // holds the template, so neither the emitter nor the pooled prints are left behind when
        // the next map is loaded.
        Platform::DestroyImmediate(walker);
        if (auto host = Platform::FindObjectByName(Quillmere::Core::Pool::kHostName, true))
            Platform::DestroyImmediate(host);
        ASSERT_TRUE(Platform::SceneManager::Instance().UnloadScene(scene));
        maps.clear();
    }
    Quillmere::Core::Pool::ResetStatics();
}

// Goes through the objects listed in the master data, so an object added to one of these two
// fields is covered without a change here.
TEST_F(FieldMapFixturesTest, EveryFieldObjectOfTheFieldsHasAModelWithItsTrigger) {
    for (int kind : {2, 10}) {
        const auto master = FieldMaster(kind);
        for (const auto& o : master.at("field_object_masters").as_array()) {
            const std::string name(o.at("asset_name").as_string());
            SCOPED_TRACE(name);
            // The object's own model, or the folder's default one: either must load, or the
            // field's preloading fails.
            const std::string address = AssetAddressPaths::GetObModelAssetAddress(name);
            auto asset = Load(address);
            ASSERT_TRUE(asset);
            auto model = asset->Instantiate();
            ASSERT_TRUE(model);
            auto trigger = model->FindChild("TriggerCollider");
            ASSERT_TRUE(trigger);
            auto capsule = trigger->GetComponent<Platform::CapsuleCollider>();
            ASSERT_TRUE(capsule);
            EXPECT_TRUE(capsule->isTrigger);
            EXPECT_GT(capsule->radius, 0.0f);
            // Searched through the whole model, since the obstacle may sit on a child. The trigger
            // only reports avatars; the obstacle is a separate component.
            EXPECT_FALSE(model->GetComponentsInChildren<Platform::NavMeshObstacle>().empty());
            // A field object, whose trigger tells it of the avatars walking in and out.
            EXPECT_TRUE(model->GetComponent<Quillmere::Voranth2::Scenes::Field::Gimmick>());
            EXPECT_TRUE(trigger->GetComponent<Quillmere::Voranth2::Scenes::Field::ChildColliderTrigger>());
            // The instance is destroyed before the asset it was made from is released. The other
            // tests that instantiate an asset keep the same order.
            Platform::DestroyImmediate(model);
            Platform::AssetSystem::Instance().Release(asset);
        }
    }
}

TEST_F(FieldMapFixturesTest, EachFieldHasItsOwnMinimap) {
    // Makes the component type known before the first minimap is loaded, because the instantiated
    // picture is expected to carry it.
    Quillmere::Voranth2::Scenes::Field::MiniMapImage::Register();
    for (int kind : {2, 10}) {
        // The string copies the name out of the temporary master row, which is gone at the end of
        // this statement.
        const std::string name(FieldMaster(kind).at("asset_name").as_string());
        SCOPED_TRACE(name);
        const std::string address = AssetAddressPaths::GetMiniMapAssetAddress(name);
        EXPECT_EQ(address, std::string(BuildSettings::kAssetRootPath) + "/Textures/MiniMap/" + name);
        auto asset = Load(address);
        ASSERT_TRUE(asset);
        auto map = asset->Instantiate();
        ASSERT_TRUE(map);
        EXPECT_EQ(map->name(), name);
        // The picture says how much of the field it spans.
        auto image = map->GetComponent<Quillmere::Voranth2::Scenes::Field::MiniMapImage>();
        ASSERT_TRUE(image);
        EXPECT_GT(image->MapSize(), 0);
        Platform::DestroyImmediate(map);
        Platform::AssetSystem::Instance().Release(asset);
    }
}

TEST_F(FieldMapFixturesTest, TheSharedFieldEffectsPlayOnceOrLoop) {
    // `loops` is the expected answer to whether the particles are still alive after five seconds.
    struct Case {
        const char* name;
        bool loops;
    };
    const Case cases[] = {{"EntryEffect", false},        {"ExitEffect", false},
                          {"AppearanceEnemy", false},    {"DisappearanceEnemy", false},
                          {"FightingSmokeNoIntrusion", true}, {"FightingSmokeIntrusion", true},
                          {"EntryObject", false},        {"ExitObject", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string address = AssetAddressPaths::GetFxModelAssetAddress(c.name);
        EXPECT_EQ(address, std::string(BuildSettings::kAssetRootPath) + "/Models/fx/" + c.name) << "not the null effect";
        auto asset = Load(address);
        ASSERT_TRUE(asset);
        // The second load must return the very same object, not an equal one. It also takes a
        // second hold on the asset, which is why two releases stand at the end of the loop body.
        EXPECT_EQ(Load(address), asset) << "asked twice, one asset";
        auto effect = asset->Instantiate();
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->name(), c.name);
        auto systems = effect->GetComponentsInChildren<Platform::ParticleSystem>();
        ASSERT_FALSE(systems.empty());
        // Checked before time moves on and without a call to play, so the effect must start by
        // being instantiated.
        EXPECT_TRUE(systems.front()->isPlaying()) << "plays on its own";
        // Five seconds have to outlast the one-shot effects: by then all of their systems must be
        // dead, while all systems of a looping effect are still alive. A one-shot effect made
        // longer than this would fail here.
        Platform::Loop::Instance().Advance(5.0);
        for (const auto& s : systems) EXPECT_EQ(s->IsAlive(true), c.loops);
        Platform::DestroyImmediate(effect);
        Platform::AssetSystem::Instance().Release(asset);
        Platform::AssetSystem::Instance().Release(asset);
    }
}

TEST_F(FieldMapFixturesTest, TheEnemySymbolModelsWalkAsActors) {
    // The four endings complete the model's name, so "gold" asks for "encount_symbol_gold" in the
    // ef folder.
    for (const char* kind : {"normal", "powerful", "fast", "gold"}) {
        const std::string name = std::string("encount_symbol_") + kind;
        SCOPED_TRACE(name);
        const std::string address = AssetAddressPaths::GetEfModelAssetAddress(name);
        EXPECT_EQ(address, std::string(BuildSettings::kAssetRootPath) + "/Models/ef/" + name);
        auto asset = Load(address);
        ASSERT_TRUE(asset);
        auto model = asset->Instantiate();
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->GetComponent<Quillmere::Voranth2::Common::UnitActor>());
        auto animator = model->GetComponent<Platform::Animator>();
        ASSERT_TRUE(animator);
        // The type is checked along with the name: a parameter called "moving" that isn't a Bool
        // fails too. Upper and lower case are kept as they stand, "moving" but "Speed".
        EXPECT_TRUE(animator->HasParameter("moving", Platform::AnimatorControllerParameterType::Bool));
        EXPECT_TRUE(animator->HasParameter("Speed", Platform::AnimatorControllerParameterType::Float));
        EXPECT_TRUE(model->GetComponent<Platform::CapsuleCollider>()) << "bounds for the view test";
        EXPECT_TRUE(model->FindChild("Reference") && model->FindChild("J_Hip")) << "effects sit on these joints";
        Platform::DestroyImmediate(model);
        Platform::AssetSystem::Instance().Release(asset);
    }
}
