#include "field/ui/MiniMap.h"

#include <gtest/gtest.h>

#include "../TemplateCatalog.h"
#include "core/assets/AssetAddressPaths.h"
#include "platform/loop/Loop.h"
#include "scenes/SceneLoader.h"

namespace {

using namespace Quillmere::Voranth2;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Voranth2::Scenes::Field::MiniMap;
using Platform::SceneObject;

class MiniMapTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        const std::string folder = AssetAddressPaths::AssetRootPath() + "/Textures/MiniMap/";
        town = folder + "bg_02002_d";
        fallback = folder + "bg_02001_d_01";
        catalog = std::make_unique<FieldTest::TemplateCatalog>(std::vector<std::string>{town, fallback});
        auto app = SceneObject::Create("App");
        loader = SceneObject::Create("SceneLoader", app)->AddComponent<Scenes::SceneLoader>();
        map = SceneObject::Create("MiniMap")->AddComponent<MiniMap>();
    }
    void TearDown() override {
        loader.reset();
        map.reset();
        catalog.reset();
        LoopTest::TearDown();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

    std::string town, fallback;
    std::unique_ptr<FieldTest::TemplateCatalog> catalog;
    std::shared_ptr<Scenes::SceneLoader> loader;
    std::shared_ptr<MiniMap> map;
};

TEST_F(MiniMapTest, TheFieldsMinimapModelLoadsThroughTheScenesCacheAndHangsUnderTheMap) {
    EXPECT_EQ(AssetAddressPaths::GetMiniMapAssetAddress("bg_02002_d"), town);
    auto master = std::make_shared<VO::FieldMasterVO>();
    map->Setup("bg_02002_d", master);
    EXPECT_FALSE(map->mapObject) << "loads complete on a later frame";
    Step(2);
    ASSERT_TRUE(map->mapObject);
    EXPECT_EQ(map->mapObject->parent(), map->object());
    EXPECT_EQ(map->mapObject->name(), "bg_02002_d");
    EXPECT_EQ(map->fieldMasterVO, master);
    EXPECT_TRUE(loader->IsLoaded(town));

    // A second set-up (a reload of the field) takes the cached model and replaces the view.
    auto first = map->mapObject;
    map->Setup("bg_02002_d", nullptr);
    Step();
    ASSERT_TRUE(map->mapObject);
    EXPECT_NE(map->mapObject, first);
    EXPECT_EQ(Platform::AssetSystem::Instance().RefCount(town), 1);
    Step();
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(map->object()->childCount(), 1);
}

TEST_F(MiniMapTest, AnUnknownMapFallsBackAndAMissingModelLeavesTheMapEmpty) {
    map->Setup("no_such_map", nullptr);
    Step(2);
    ASSERT_TRUE(map->mapObject);
    EXPECT_EQ(map->mapObject->name(), "bg_02001_d_01") << "the folder's default stands in";

    auto other = SceneObject::Create("MiniMap2")->AddComponent<MiniMap>();
    catalog->RemoveFile(town);
    other->Setup("bg_02002_d", nullptr);
    Step(2);
    EXPECT_FALSE(other->mapObject);
    EXPECT_FALSE(other->loadedModel);
}

TEST_F(MiniMapTest, AMapDestroyedBeforeItsModelArrivesIsLeftAlone) {
    map->Setup("bg_02002_d", nullptr);
    Platform::DestroyImmediate(map->object());
    Step(2);
    EXPECT_TRUE(loader->IsLoaded(town));
    EXPECT_FALSE(map->mapObject);
}

TEST_F(MiniMapTest, ShowAndHide) {
    map->Hide();
    EXPECT_FALSE(map->IsShown());
    map->Show();
    EXPECT_TRUE(map->IsShown());
}

}  // namespace
