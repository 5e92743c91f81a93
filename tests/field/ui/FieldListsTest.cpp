/*
 * Runs the field's drop and monster lists against a real scroll bar and checks which icon pictures
 * the rows end up with. The fixture fills the shared master data, an asset catalog and a canvas; a
 * test then takes a list from Make, gives it a row template, calls Initialize with a field, and
 * steps the loop so that the icon loads can arrive. Shown reads the result back from the scroll
 * bar's views. The last test needs none of this and checks the item result comparer, both directly
 * and as the functor of a hash set.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetTestCatalog.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/ui/DropItemListCreate.h"
#include "field/ui/ItemResourceResultVOComparer.h"
#include "field/ui/MonsterListCreate.h"
#include "model/field/FieldTestData.h"
#include "model/master/MasterVO.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/SceneLoader.h"

namespace {

using namespace Quillmere::Voranth2;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Core::RecycleItemScrollBar;
using Scenes::Field::DropItemListCreate;
using Scenes::Field::ItemResourceResultVOComparer;
using Scenes::Field::MonsterListCreate;
using Platform::SceneObject;
namespace json = boost::json;

class FieldListsTest : public VoranthTest::LoopTest {
protected:
    // The order matters: ItemIcon looks up asset names in the master data, so BuildMasters has to
    // run before the catalog's list of addresses is put together.
    void SetUp() override {
        LoopTest::SetUp();
        auto masters = VoranthTest::SampleMasters();
        // Units 1 and 4 share the model en_a, which lets the monster test tell one row per model
        // from one row per unit. No group below holds unit 5, so en_d is asked for only where a
        // test puts that unit in by hand.
        masters["enemy_unit_masters"] = json::array{VoranthTest::EnemyUnit(1, "en_a"), VoranthTest::EnemyUnit(2, "en_b"),
                                                    VoranthTest::EnemyUnit(3, "en_c"), VoranthTest::EnemyUnit(4, "en_a"),
                                                    VoranthTest::EnemyUnit(5, "en_d")};
        // Item 10001 drops in both groups. The drop test can thus tell merging by group, which
        // happens, from merging by item, which does not.
        masters["enemy_group_masters"] = json::array{
            VoranthTest::EnemyGroup(10, {1, 2}, {VoranthTest::Drop(10, 10001, 500, 1), VoranthTest::Drop(10, 10002, 500, 2)}),
            VoranthTest::EnemyGroup(11, {4, 3}, {VoranthTest::Drop(11, 10001, 100, 3)})};
        VO::MasterVO::ResetInstance();
        VO::MasterVO::Instance()->BuildMasters(masters);
        catalog = std::make_unique<VoranthTest::AssetTestCatalog>(std::vector<std::string>{
            ItemIcon(10001), ItemIcon(10002), EnemyIcon("en_a"), EnemyIcon("en_b"), EnemyIcon("en_c"), EnemyIcon("en_d")});
        loader = SceneObject::Create("SceneLoader", SceneObject::Create("App"))->AddComponent<Scenes::SceneLoader>();

        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        auto view = SceneObject::Create("List", canvas);
        view->AddComponent<Platform::RectTransform>();
        view->AddComponent<Platform::ScrollRect>();
        auto content = SceneObject::Create("Content", view);
        content->AddComponent<Platform::RectTransform>();
        scroll = content->AddComponent<RecycleItemScrollBar>();
        Step();
    }
    // The scene objects and the catalog go before the master data is reset and the base fixture
    // shuts down. Resetting a pointer that a test has already emptied does nothing.
    void TearDown() override {
        canvas.reset();
        scroll.reset();
        loader.reset();
        catalog.reset();
        VO::MasterVO::ResetInstance();
        LoopTest::TearDown();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }
    // The item row is dereferenced without a check, so the code must exist in the current master
    // data.
    static std::string ItemIcon(int code) {
        return AssetAddressPaths::ItemIconAssetPath() + "/" + VO::MasterVO::GetItemMasterVO(code)->asset_name;
    }
    static std::string EnemyIcon(const std::string& asset) { return AssetAddressPaths::EnemyIconAssetPath() + "/" + asset; }

    // A row as the list templates have it: the icon deep under a holder.
    std::shared_ptr<SceneObject> Row(const std::string& holder) {
        auto row = SceneObject::Create("Row", canvas);
        row->AddComponent<Platform::RectTransform>()->sizeDelta = {300.0f, 80.0f};
        auto frame = SceneObject::Create("Frame", SceneObject::Create(holder, row));
        SceneObject::Create("ItemIcon", frame)->AddComponent<Platform::RawImage>();
        return row;
    }
    // Only the scroll bar is wired here. Each test sets the row template itself before Initialize,
    // because that call creates the views at once.
    template <class List>
    std::shared_ptr<List> Make() {
        auto list = SceneObject::Create("Provider", canvas)->template AddComponent<List>();
        list->_scrollContent = scroll;
        return list;
    }
    // Hands the views back as the list itself does, through a provider the scroll bar does not own.
    template <class List>
    void Reshow(const std::shared_ptr<List>& list, int count) {
        // Going straight to the scroll bar skips the list's own Initialize, which would fill its
        // rows from the field again and undo a unit that a test has just swapped in.
        scroll->Initialize(std::make_shared<Quillmere::Core::WeakScrollContentDataProvider<List>>(list), count);
    }
    // Gives one name per view in view order. A missing icon, a missing image and a picture that
    // has not arrived all read as "(none)", so the result always has as many entries as there are
    // views.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& view : scroll->itemViews()) {
            auto icon = ::SceneObjectExtensions::FindDeep(view->object(), "ItemIcon", true);
            auto image = icon ? icon->GetComponent<Platform::RawImage>() : nullptr;
            names.push_back(image && image->texture ? image->texture->name : "(none)");
        }
        return names;
    }
    static std::shared_ptr<VO::FieldMasterVO> FieldOf(json::array encounts) {
        return VO::FieldMasterVO::Create(VoranthTest::Field(7, 10, {}, std::move(encounts)));
    }

    std::unique_ptr<VoranthTest::AssetTestCatalog> catalog;
    std::shared_ptr<Scenes::SceneLoader> loader;
    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<RecycleItemScrollBar> scroll;
};

TEST_F(FieldListsTest, DropsAreListedOncePerGroupAndOncePerDropRow) {
    auto list = Make<DropItemListCreate>();
    list->_DropItemIcon = Row("IconItem(Clone)");
    // Group 10 comes twice, and 404 has no row in the master data. The four encounters therefore
    // give drops 1 and 2 from group 10 and drop 3 from group 11, while 404 is still recorded among
    // the group codes.
    list->Initialize(FieldOf({VoranthTest::Encount(1, 7, 10, 1), VoranthTest::Encount(2, 7, 10, 1),
                              VoranthTest::Encount(3, 7, 11, 1), VoranthTest::Encount(4, 7, 404, 1)}));

    std::vector<int> ids;
    for (const auto& drop : list->drop_item_list) ids.push_back(drop->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})) << "group 10 met twice lists its drops once; 10001 of both groups twice";
    EXPECT_EQ(list->enemy_group_code_list, (std::set<int>{10, 11, 404}));
    ASSERT_EQ(scroll->itemViews().size(), 3u);
    // The 80 is the height that Row gives its template.
    EXPECT_FLOAT_EQ(list->GetItemScale(2), 80.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>(3, "(none)"))) << "views come at once, pictures later";
    Step(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{ItemIcon(10001), ItemIcon(10002), ItemIcon(10001)}));

    // A field without encounters leaves the list view as it was.
    auto views = scroll->itemViews();
    list->Initialize(FieldOf({}));
    EXPECT_TRUE(list->drop_item_list.empty());
    EXPECT_EQ(scroll->itemViews(), views);
}

TEST_F(FieldListsTest, MonstersAreTheFieldsEncounterUnitsOnePerModel) {
    auto list = Make<MonsterListCreate>();
    list->_MonsterIcon = Row("IconEnemy(Clone)");
    // The groups name units 1, 2, 4, 3 in that order, with models en_a, en_b, en_a, en_c. Unit 4
    // is passed over, so the rows keep the order of first appearance.
    list->Initialize(FieldOf({VoranthTest::Encount(1, 7, 10, 1), VoranthTest::Encount(2, 7, 11, 1)}));
    ASSERT_EQ(list->DataCount(), 3) << "unit 4 shares unit 1's model";
    Step(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{EnemyIcon("en_a"), EnemyIcon("en_b"), EnemyIcon("en_c")}));

    auto views = scroll->itemViews();
    list->Initialize(FieldOf({}));
    EXPECT_EQ(list->DataCount(), 0);
    EXPECT_EQ(scroll->itemViews(), views) << "no units: the list view is left alone";
}

TEST_F(FieldListsTest, AReusedRowKeepsItsPictureUntilTheLastAskedLoadArrives) {
    auto list = Make<MonsterListCreate>();
    list->_MonsterIcon = Row("IconEnemy(Clone)");
    const auto a = EnemyIcon("en_a"), b = EnemyIcon("en_b"), c = EnemyIcon("en_c");
    list->Initialize(FieldOf({VoranthTest::Encount(1, 7, 10, 1)}));
    Step(2);
    ASSERT_EQ(Shown(), (std::vector<std::string>{a, b}));

    // The same count hands both views back: row 0 now asks for en_c, not loaded yet.
    auto unitC = VO::MasterVO::GetEnemyUnitMasterVO(3);
    ASSERT_TRUE(unitC);
    // Writing into the list's own units changes what row 0 asks for while the count stays at two.
    list->enemy_units[0] = unitC;
    Reshow(list, 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{a, b})) << "the previous picture stays until the load arrives";
    Step(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{c, b}));

    // Row 0 asks for en_d, then for en_a (already loaded, shown at once) before en_d
    // arrives: the older answer is dropped.
    list->enemy_units[0] = VO::MasterVO::GetEnemyUnitMasterVO(5);
    Reshow(list, 2);
    list->enemy_units[0] = VO::MasterVO::GetEnemyUnitMasterVO(1);
    Reshow(list, 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{a, b}));
    // These steps give the en_d load time to arrive. Without them the last check would pass even
    // if a late answer overwrote en_a.
    Step(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{a, b}));
}

TEST_F(FieldListsTest, TheScrollBarDoesNotKeepItsListAlive) {
    auto list = Make<MonsterListCreate>();
    list->_MonsterIcon = Row("IconEnemy(Clone)");
    list->Initialize(FieldOf({VoranthTest::Encount(1, 7, 10, 1)}));
    ASSERT_EQ(scroll->itemViews().size(), 2u);
    std::weak_ptr<MonsterListCreate> weakList = list;
    std::weak_ptr<RecycleItemScrollBar> weakScroll = scroll;

    // The canvas owns the list's and the scroll bar's objects, so it is destroyed first; the two
    // resets then drop the test's own pointers. Anything still alive after that is held by a
    // reference between the two.
    Platform::DestroyImmediate(canvas);
    list.reset();
    scroll.reset();
    EXPECT_TRUE(weakList.expired()) << "the list and its scroll bar held each other";
    EXPECT_TRUE(weakScroll.expired());
}

TEST(ItemResourceResultVOComparerTest, ResultsOfOneItemAreEqualWhateverTheirCounts) {
    auto result = [](int code, int num) {
        auto r = std::make_shared<VO::ItemResourceResultVO>();
        r->item_code = code;
        r->num = num;
        return r;
    };
    ItemResourceResultVOComparer comparer;
    // The null rows check both sides: two nulls are equal, and one null never equals a result,
    // whichever side it is on.
    struct Case {
        std::shared_ptr<VO::ItemResourceResultVO> x, y;
        bool equal;
    } cases[] = {
        {result(5, 1), result(5, 30), true},
        {result(5, 1), result(6, 1), false},
        {nullptr, nullptr, true},
        {result(5, 1), nullptr, false},
        {nullptr, result(5, 1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(comparer.Equals(c.x, c.y), c.equal);
    // Equal results must hash alike, or a hash set would keep both of them.
    EXPECT_EQ(comparer.GetHashCode(result(5, 1)), comparer.GetHashCode(result(5, 99)));

    // The comparer is passed twice, once as the hash and once as the equality.
    std::unordered_set<std::shared_ptr<VO::ItemResourceResultVO>, ItemResourceResultVOComparer, ItemResourceResultVOComparer>
        totals;
    // Codes 5, 6 and 5 go in; the second 5 counts as a duplicate despite its other count, which
    // leaves two entries.
    for (auto r : {result(5, 1), result(6, 2), result(5, 3)}) totals.insert(r);
    EXPECT_EQ(totals.size(), 2u);
}

}  // namespace
