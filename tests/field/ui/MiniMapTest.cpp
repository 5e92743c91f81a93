/*
 * Drives a mini map built on a bare canvas through the platform loop and checks its picture, its
 * icons, the quest preview and the tap zoom. Catalog templates take the place of map pictures, and
 * the map reads the spawned objects through a callback into the fixture's vector. A test therefore
 * fills that vector, calls Setup, and steps the loop before it looks at anything, since pictures
 * and icons appear on later frames. Row and Spawn make the input, while Icon and At read back what
 * the map made of it.
 */
#include "field/ui/MiniMap.h"

#include <gtest/gtest.h>

#include "../TemplateCatalog.h"
#include "core/assets/AssetAddressPaths.h"
#include "platform/input/Input.h"
#include "platform/loop/Loop.h"
#include "platform/ui/EventSystem.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneLoader.h"

namespace {

using namespace Quillmere::Voranth2;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Voranth2::Scenes::Field::IconEnemy;
using Quillmere::Voranth2::Scenes::Field::IconGimmick;
using Quillmere::Voranth2::Scenes::Field::MiniMap;
using Platform::SceneObject;
using Kind = VO::FieldObjectKind;

// A quest of 0 marks an object common to the field; the preview test passes 5 for one row and
// expects no icon for it.
std::shared_ptr<VO::FieldObjectMasterVO> Row(int code, Kind kind, float x, float z, int quest = 0) {
    auto row = std::make_shared<VO::FieldObjectMasterVO>();
    row->code = code;
    row->kind = kind;
    row->quest_code = quest;
    row->pos_x = x;
    row->pos_z = z;
    row->scale = 1;
    return row;
}

// The id repeats the row's code, and Icon looks icons up by that number, so codes must differ
// within a test. The row is shared with the object, not copied.
std::shared_ptr<VO::FieldObjectVO> Spawn(const std::shared_ptr<VO::FieldObjectMasterVO>& row, bool shown = true) {
    auto vo = std::make_shared<VO::FieldObjectVO>();
    vo->id = row->code;
    vo->active_flg = true;
    vo->display_flg = shown;
    row->MakeTransformInfo();
    vo->master = row;
    return vo;
}

class MiniMapTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Setup takes the bare picture name, but the catalog and IsLoaded take the full address,
        // so both forms are needed: "bg_02002_d" for the map, folder + "bg_02002_d" for the rest.
        const std::string folder = AssetAddressPaths::AssetRootPath() + "/Textures/MiniMap/";
        town = folder + "bg_02002_d";
        fallback = folder + "bg_02001_d_01";
        wide = folder + "bg_wide";
        catalog = std::make_unique<FieldTest::TemplateCatalog>(std::vector<std::string>{town, fallback, wide});
        // The two sizes fix the scales expected below: 100 gives 1 and 200 gives 0.5. The fallback
        // picture gets no size here, and the unknown-map test relies on that.
        catalog->WriteFile(town, R"({"name": "bg_02002_d", "components": [{"type": "MiniMapImage", "mapSize": 100}]})");
        catalog->WriteFile(wide, R"({"name": "bg_wide", "components": [{"type": "MiniMapImage", "mapSize": 200}]})");
        auto app = SceneObject::Create("App");
        loader = SceneObject::Create("SceneLoader", app)->AddComponent<Scenes::SceneLoader>();
        hud = SceneObject::Create("Hud");
        hud->AddComponent<Platform::Canvas>();
        map = MiniMap::Build(hud);
        // Returns the vector as it stands at the moment of the call, so a test may fill it after
        // SetUp has run.
        map->spawnedObjects = [this] { return spawned; };
    }
    void TearDown() override {
        loader.reset();
        map.reset();
        catalog.reset();
        LoopTest::TearDown();
    }
    // Two steps are enough for the picture and its icons to exist; tests that read whether an icon
    // is active take a third.
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }
    // Uses find because operator[] would add an empty entry to the map's own table when a code has
    // no icon.
    std::shared_ptr<SceneObject> Icon(int code) const {
        auto it = map->gimmickIcons.find(code);
        return it == map->gimmickIcons.end() ? nullptr : it->second;
    }
    static glm::vec2 At(const std::shared_ptr<SceneObject>& icon) {
        return icon->GetComponent<Platform::RectTransform>()->anchoredPosition;
    }

    std::string town, fallback, wide;
    std::unique_ptr<FieldTest::TemplateCatalog> catalog;
    std::shared_ptr<Scenes::SceneLoader> loader;
    std::shared_ptr<SceneObject> hud;
    std::shared_ptr<MiniMap> map;
    std::vector<std::shared_ptr<VO::FieldObjectVO>> spawned;
};

TEST_F(MiniMapTest, FieldPointsShowScaledByTheHalfSideThePictureSpans) {
    // The field's x and z become the map's x and y; at scale 1 the point (50, -30) stays as it is.
    spawned = {Spawn(Row(7, Kind::shop, 50, -30))};
    map->Setup("bg_02002_d", nullptr);
    EXPECT_FALSE(map->mapObject) << "loads complete on a later frame";
    Step(2);
    ASSERT_TRUE(map->mapObject);
    EXPECT_EQ(map->mapObject->parent(), map->mapRoot->object());
    EXPECT_EQ(map->mapObject->siblingIndex(), 0) << "drawn below the icon layers";
    EXPECT_FLOAT_EQ(map->mapScale, 1.0f);
    ASSERT_TRUE(Icon(7));
    EXPECT_EQ(Icon(7)->parent(), map->gimmickLayer.get());
    EXPECT_EQ(At(Icon(7)), glm::vec2(50.0f, -30.0f));
    EXPECT_FLOAT_EQ(Icon(7)->transform().localScale().x, 1.0f / 3.0f);
    EXPECT_TRUE(loader->IsLoaded(town));

    // Set up again on a picture twice as wide: a new picture and new icons at half the scale.
    auto firstPicture = map->mapObject;
    // Holding the old picture and icon keeps them readable after the second Setup, so destroyed()
    // can be asked of them.
    auto firstIcon = Icon(7);
    map->Setup("bg_wide", nullptr);
    Step(2);
    EXPECT_TRUE(firstPicture->destroyed());
    EXPECT_TRUE(firstIcon->destroyed());
    EXPECT_FLOAT_EQ(map->mapScale, 0.5f);
    ASSERT_TRUE(Icon(7));
    EXPECT_EQ(At(Icon(7)), glm::vec2(25.0f, -15.0f));
    // The height of 3 is dropped and the other two are halved: 50 × 0.5 = 25 and -30 × 0.5 = -15.
    EXPECT_EQ(map->ToMap({50.0f, 3.0f, -30.0f}), glm::vec2(25.0f, -15.0f));
    // One child proves the old icon has left the layer and does not lie under the new one.
    EXPECT_EQ(map->gimmickLayer->childCount(), 1);
}

TEST_F(MiniMapTest, AnUnknownMapFallsBackAndAMissingModelLeavesTheMapEmpty) {
    map->Setup("no_such_map", nullptr);
    Step(2);
    ASSERT_TRUE(map->mapObject);
    EXPECT_EQ(map->mapObject->name(), "bg_02001_d_01") << "the folder's default stands in";
    EXPECT_FLOAT_EQ(map->mapScale, 1.0f) << "a picture without a size keeps the unit scale";

    auto other = MiniMap::Build(hud);
    // Unlike the unknown name above, this address was given to the catalog and only its file is
    // gone. No fallback picture is expected in that case.
    catalog->RemoveFile(town);
    other->Setup("bg_02002_d", nullptr);
    Step(2);
    EXPECT_FALSE(other->mapObject);
    EXPECT_FALSE(other->loadedModel);
}

TEST_F(MiniMapTest, AMapDestroyedBeforeItsModelArrivesIsLeftAlone) {
    map->Setup("bg_02002_d", nullptr);
    // The destruction falls between the request and its completion. The load still finishes, but
    // its result must not be attached to the dead map; the fixture's pointer keeps the component
    // readable.
    Platform::DestroyImmediate(map->object());
    Step(2);
    EXPECT_TRUE(loader->IsLoaded(town));
    EXPECT_FALSE(map->mapObject);
}

TEST_F(MiniMapTest, EachKindTakesItsPicturesAndAKindTheTableLacksTakesNone) {
    struct Case {
        Kind kind;
        MiniMap::MarkSpriteNo mark;
        MiniMap::DetailSpriteNo detail;
    };
    using M = MiniMap::MarkSpriteNo;
    using D = MiniMap::DetailSpriteNo;
    // Three kinds take NoImage, yet only start and ornament are also kept inactive. The
    // enemy_symbol icon is active and merely has the empty pictures.
    const Case cases[] = {
        {Kind::start, M::NoImage, D::NoImage},          {Kind::treasure_box, M::TreasureBox, D::TreasureBox},
        {Kind::mining, M::SearchPoint, D::Deposits},    {Kind::harvesting, M::SearchPoint, D::Bush},
        {Kind::felling, M::SearchPoint, D::Tree},       {Kind::fishing, M::SearchPoint, D::FishingSpot},
        {Kind::bazaar, M::Shop, D::Shop},               {Kind::shop, M::Shop, D::Shop},
        {Kind::production_pot, M::ProductionPot, D::ProductionPot}, {Kind::mission, M::Shop, D::Shop},
        {Kind::quest_group, M::Quest, D::Quest},        {Kind::ornament, M::NoImage, D::NoImage},
        {Kind::enemy_pop, M::SmallShrine, D::SmallShrine}, {Kind::enemy_symbol, M::NoImage, D::NoImage},
    };
    // Codes follow the table's order from 1, so mining, the third case, has code 3. The count
    // starts again at 1 before the second loop to meet the same icons.
    int code = 1;
    for (const auto& c : cases) spawned.push_back(Spawn(Row(code++, c.kind, 0, 0)));
    map->Setup("bg_02002_d", nullptr);
    Step(3);
    code = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const auto sprites = MiniMap::IconSpriteOf(c.kind);
        EXPECT_EQ(sprites.MarkSpriteInt, static_cast<int>(c.mark));
        EXPECT_EQ(sprites.DetailSpriteInt, static_cast<int>(c.detail));
        auto icon = Icon(code++);
        ASSERT_TRUE(icon);
        auto c2 = icon->GetComponent<IconGimmick>();
        ASSERT_TRUE(c2);
        // The enum value is used as an index into the map's sprite list, so the order of the enum
        // and that of the list must agree.
        EXPECT_EQ(c2->markImage->spriteAddress(), map->markSprites[static_cast<size_t>(c.mark)]->address);
        EXPECT_EQ(c2->detailImage->spriteAddress(), map->detailSprites[static_cast<size_t>(c.detail)]->address);
        EXPECT_FALSE(c2->detailImage->object()->activeSelf()) << "the small view shows no detail";
        // The start point and ornaments never show, whatever their state.
        const bool never = c.kind == Kind::start || c.kind == Kind::ornament;
        EXPECT_EQ(icon->activeSelf(), !never);
    }
}

TEST_F(MiniMapTest, AnIconShowsWhileItsObjectIsActiveAndOnlyObjectsSpawnedInTimeGetOne) {
    // The test keeps this pointer because the map holds the same object: changing its fields must
    // reach the icon on the next step, without another Setup.
    auto shop = Spawn(Row(1, Kind::shop, 10, 10));
    spawned = {shop};
    map->Setup("bg_02002_d", nullptr);
    Step(3);
    ASSERT_TRUE(Icon(1));
    EXPECT_TRUE(Icon(1)->activeSelf());
    shop->repop_sec = 5;  // waiting to pop again
    Step();
    EXPECT_FALSE(Icon(1)->activeSelf());
    shop->repop_sec = 0;
    Step();
    EXPECT_TRUE(Icon(1)->activeSelf());
    shop->display_flg = false;
    Step();
    EXPECT_FALSE(Icon(1)->activeSelf());

    // The callback would now return this object too, but icons are made once, together with the
    // picture.
    spawned.push_back(Spawn(Row(2, Kind::mining, 0, 0)));
    Step();
    EXPECT_FALSE(Icon(2)) << "spawned after the picture arrived";
}

TEST_F(MiniMapTest, AGoalIconIsLargeOutsideAQuest) {
    spawned = {Spawn(Row(3, Kind::goal, 0, 40)), Spawn(Row(4, Kind::tutorial_npc, 0, 5))};
    map->Setup("bg_02002_d", nullptr);
    Step(3);
    for (int code : {3, 4}) {
        auto icon = Icon(code);
        ASSERT_TRUE(icon);
        auto goal = icon->GetComponent<IconEnemy>();
        ASSERT_TRUE(goal) << "goals take the goal icon, not the kind's";
        EXPECT_TRUE(goal->largeFlag);
        EXPECT_TRUE(goal->largeImage->activeSelf());
        EXPECT_FALSE(goal->smallImage->activeSelf());
    }
}

TEST_F(MiniMapTest, TheQuestPreviewShowsTheCommonObjectsOfTheMasterRowAndNoArrow) {
    auto master = std::make_shared<VO::FieldMasterVO>();
    master->field_objects = {Row(11, Kind::shop, 20, 0), Row(12, Kind::mining, 0, 20, 5), Row(13, Kind::mission, -20, 0)};
    // A live object placed as a decoy: if the preview read the callback, code 99 would get an
    // icon.
    spawned = {Spawn(Row(99, Kind::shop, 0, 0))};
    // Set before Setup, so the map already knows it is a preview when it builds its icons.
    map->IsQuestSelect = true;
    map->Setup("bg_02002_d", master);
    Step(3);
    EXPECT_EQ(map->fieldMasterVO, master);
    EXPECT_TRUE(Icon(11));
    EXPECT_FALSE(Icon(12)) << "a quest's own object";
    EXPECT_TRUE(Icon(13));
    EXPECT_FALSE(Icon(99)) << "the live field plays no part";
    EXPECT_EQ(At(Icon(13)), glm::vec2(-20.0f, 0.0f));
    ASSERT_TRUE(map->playerIcon);
    EXPECT_FALSE(map->playerIcon->activeSelf());
}

TEST_F(MiniMapTest, WithoutAFieldInputTapsZoomWithoutALockAndAfterDisablingDoNothing) {
    map->Setup("bg_02002_d", nullptr);
    Step(3);
    // Measured while the map is small; the same centre serves each later tap on it.
    auto rect = Platform::RectTransform::CanvasRect(*map->mapRoot->object());
    const glm::vec2 centre = rect.center();
    // Press and release fall on separate frames with the same finger id and position, which makes
    // the pair a tap and not a drag.
    auto tap = [&](glm::vec2 at) {
        Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Began}});
        Step();
        Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Ended}});
        Step();
        Platform::Input::SetTouches({});
    };
    tap({1200.0f, 100.0f});  // outside the map
    EXPECT_EQ(map->state, MiniMap::State::Small);
    tap(centre);
    EXPECT_EQ(map->state, MiniMap::State::Large);
    EXPECT_TRUE(map->modal->object()->activeSelf());
    // The state changes with the tap itself while the scale follows over time. Half a second is
    // advanced before the scale is read.
    Platform::Loop::Instance().Advance(0.5);
    Step();
    EXPECT_FLOAT_EQ(map->mapRoot->transform().localScale().x, 3.0f);
    // The backdrop's button reduces as well.
    EXPECT_EQ(Platform::Tap(map->modalButton->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(map->state, MiniMap::State::Small);
    Platform::Loop::Instance().Advance(0.5);
    Step();
    EXPECT_FLOAT_EQ(map->mapRoot->transform().localScale().x, 1.0f);
    EXPECT_FALSE(map->modal->object()->activeSelf()) << "the backdrop goes once it has faded";

    // Disabled while small, so the tap that enlarged the map before must now leave the state
    // unchanged.
    map->DisableMapZoom();
    tap(centre);
    EXPECT_EQ(map->state, MiniMap::State::Small);
}

}  // namespace
