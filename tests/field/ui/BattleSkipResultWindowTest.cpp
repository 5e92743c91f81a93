/*
 * Checks the window that lists what a run of skipped battles has won. Initialize takes the battle
 * results and fills a list of totals, summed per item, and one row per battle with its own icons
 * and experience. A tap on an icon opens the item popup, which belongs to the skip controller and
 * not to this window, and the popup has a background of its own to close it. A tap on the window's
 * background closes the window and gives back one lock of the input passed to Initialize.
 */
#include "field/ui/BattleSkipResultWindow.h"

#include "../FieldFixture.h"

#include "field/ui/BattleSkipWindow.h"
#include "model/player/ItemResourceVO.h"
#include "platform/ui/EventSystem.h"
#include "scenes/CanvasModal.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ItemIconPictures.h"
#include "windows/icons/ProductionItemDetail.h"

namespace {

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::BattleSkipResultPanel;
using Quillmere::Voranth2::Scenes::Field::BattleSkipResultWindow;
using Quillmere::Voranth2::Scenes::Field::BattleSkipWindowController;
using Platform::SceneObject;
namespace json = boost::json;

// Items of the sample masters: A 団子, B 花簪, C 魂の欠片.
constexpr int A = 10001, B = 10002, C = 10004;

// The result window in the skip controller's built layout, with the field input.
class BattleSkipResultWindowTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // The window is taken from the controller's full layout rather than made alone, because
        // its icons open a popup that hangs on the controller.
        controller = BattleSkipWindowController::Build(nullptr);
        window = controller->_battleSkipResultWindow;
        // The modal canvas outlives a single test, and a blocker still catching rays would take
        // the taps meant for the window.
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
        Platform::Loop::Instance().Step();
    }
    void TearDown() override {
        // The controller goes before the base fixture is torn down, and only if it is still alive.
        if (controller && !controller->destroyed()) Platform::DestroyImmediate(controller->object());
        FieldFixture::TearDown();
    }
    // A battle with this experience and these (item code, count) rows; none: no item_resource.
    static std::shared_ptr<VO::BattleSkipResultVO> Battle(int exp, std::optional<std::vector<std::pair<int, int>>> items) {
        // The result is made from a JSON row, so the tests go through the model's own Create
        // instead of setting fields by hand.
        json::object row{{"unit_exp", exp}};
        // Two ways of winning nothing: nullopt leaves item_resource out altogether, an empty list
        // gives one with empty results. The "no items won" case uses one of each.
        if (items) {
            json::array results;
            for (auto [code, num] : *items) results.push_back({{"item_code", code}, {"num", num}, {"result", json::object{}}});
            row["item_resource"] = json::object{{"results", results}};
        }
        return VO::BattleSkipResultVO::Create(row);
    }
    // "code×count" of the icons under a list's content, in order.
    static std::vector<std::string> Icons(const std::shared_ptr<Platform::ScrollRect>& list) {
        std::vector<std::string> shown;
        for (const auto& child : list->content.get()->object()->children()) {
            // Copies are told from other children of the content by "Clone" in their name.
            // Children already destroyed can still be listed after the window is filled a second
            // time, so they are passed over.
            if (child->destroyed() || child->name().find("Clone") == std::string::npos) continue;
            auto icon = child->GetComponent<Quillmere::Voranth2::Scenes::Shared::ItemIconManager>();
            // An icon without a master shows up as code 0, so a mismatch is reported as text and
            // not as a crash.
            shown.push_back(std::to_string(icon->masterVO() ? icon->masterVO()->code : 0) + "×" + std::to_string(icon->num()));
        }
        return shown;
    }
    std::vector<std::shared_ptr<BattleSkipResultPanel>> Rows() const {
        // Taken in child order, so rows[0] is the first battle; the tests compare by that index.
        std::vector<std::shared_ptr<BattleSkipResultPanel>> rows;
        for (const auto& child : window->_battleDetailList->content.get()->object()->children())
            if (!child->destroyed() && child->name().find("Clone") != std::string::npos)
                rows.push_back(child->GetComponent<BattleSkipResultPanel>());
        return rows;
    }

    std::shared_ptr<BattleSkipWindowController> controller;
    std::shared_ptr<BattleSkipResultWindow> window;
};

TEST_F(BattleSkipResultWindowTest, TotalsSumPerItemInFirstOrderAndEachBattleHasItsRow) {
    using Won = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<VO::BattleSkipResultVO>> battles;
        // Items stand in the order they were first won: A×2, B×1 and then B×3, C×1 give A×2, B×4,
        // C×1.
        std::vector<std::string> totals;
        // Rows are not summed: A won as 1 and again as 2 in one battle stays two icons there,
        // while the totals show a single A×3.
        std::vector<std::vector<std::string>> rowIcons;
        // The number and the experience of a row joined by a space, with battles counted from 1.
        std::vector<std::string> rowTexts;
        std::string exp;
    } cases[] = {
        {"two battles",
         {Battle(20, Won{{A, 2}, {B, 1}}), Battle(30, Won{{B, 3}, {C, 1}})},
         {"10001×2", "10002×4", "10004×1"},
         {{"10001×2", "10002×1"}, {"10002×3", "10004×1"}},
         {"1回目 +20", "2回目 +30"},
         "+50"},
        {"one item twice in a battle",
         {Battle(5, Won{{A, 1}, {A, 2}})},
         {"10001×3"},
         {{"10001×1", "10001×2"}},
         {"1回目 +5"},
         "+5"},
        {"no items won", {Battle(0, std::nullopt), Battle(0, Won{})}, {}, {{}, {}}, {"1回目 +0", "2回目 +0"}, "+0"},
        {"no battles", {}, {}, {}, {}, "+0"},
    };
    // The cases share one window and end with empty ones, so icons or rows left from an earlier
    // case would fail the later comparisons.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each opening shows only its own results.
        window->Initialize(c.battles);
        EXPECT_TRUE(window->object()->activeSelf());
        EXPECT_EQ(Icons(window->_acquiredItemList), c.totals);
        auto rows = Rows();
        // Stops the test on a wrong count, because the loop below indexes rowIcons and rowTexts by
        // row.
        ASSERT_EQ(rows.size(), c.rowIcons.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Icons(rows[i]->_acquiredItemList), c.rowIcons[i]);
            EXPECT_EQ(rows[i]->_battleNum->text + " " + rows[i]->_experience->text, c.rowTexts[i]);
            EXPECT_TRUE(rows[i]->object()->activeSelf());
        }
        EXPECT_EQ(window->_totalExperience->text, c.exp);
    }
}

TEST_F(BattleSkipResultWindowTest, TheIconsHideNameFramesAndOpenTheDetailOnATap) {
    // No input is passed here, so opening and closing leave the locks alone.
    window->Initialize({Battle(20, std::vector<std::pair<int, int>>{{A, 2}})});
    auto first = window->_acquiredItemList->content.get()->object()->children();
    std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::ItemIconManager> icon;
    // The last match is kept, but there is just one: the battle won a single kind of item and the
    // window was filled once.
    for (const auto& child : first)
        if (child->name().find("Clone") != std::string::npos) icon = child->GetComponent<Quillmere::Voranth2::Scenes::Shared::ItemIconManager>();
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->itemName->object()->activeSelf());
    EXPECT_FALSE(icon->selectFrame->activeSelf());
    EXPECT_TRUE(icon->itemNum->object()->activeSelf()) << "the count stays";
    ASSERT_TRUE(Platform::IsAlive(controller->_itemDetailWindow));
    EXPECT_FALSE(controller->_itemDetailWindow->activeSelf());
    ASSERT_EQ(Platform::Tap(icon->object()), Platform::PointerResult::Delivered);
    // Active in the hierarchy, not just itself: the popup would stay unseen if a parent were still
    // switched off.
    EXPECT_TRUE(controller->_itemDetailWindow->activeInHierarchy());
}

// The popup is the common item detail: a tapped icon shows its own item, and the popup's
// background closes it, leaving the results to take taps again.
TEST_F(BattleSkipResultWindowTest, ATappedIconShowsItsItemInThePopupAndItsBackgroundClosesIt) {
    window->Initialize({Battle(20, std::vector<std::pair<int, int>>{{A, 2}, {B, 1}})});
    Platform::Loop::Instance().Step();
    auto detailObject = controller->_itemDetailWindow;
    ASSERT_TRUE(Platform::IsAlive(detailObject));
    EXPECT_EQ(detailObject->name(), "BattleSkipItemDetail");
    auto detail = detailObject->GetComponent<Quillmere::Voranth2::Scenes::Production::ProductionItemDetail>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(Platform::IsAlive(detail->_backGround));
    EXPECT_EQ(detail->_backGround->name(), "BattleSkipItemDetailBackGround");
    std::vector<std::shared_ptr<SceneObject>> icons;
    // Gathers the icons of several lists into one vector, the totals first and then the rows.
    auto under = [&](const std::shared_ptr<Platform::ScrollRect>& list) {
        for (const auto& child : list->content.get()->object()->children())
            if (!child->destroyed() && child->name().find("Clone") != std::string::npos) icons.push_back(child);
    };
    under(window->_acquiredItemList);
    for (const auto& row : Rows()) under(row->_acquiredItemList);
    // Two items in the totals and the same two again in the only battle's row.
    ASSERT_EQ(icons.size(), 4u);
    // Every pass has to leave the popup closed, or its background would lie over the icon that the
    // next pass taps.
    for (const auto& o : icons) {
        auto icon = o->GetComponent<Quillmere::Voranth2::Scenes::Shared::ItemIconManager>();
        const std::string name = icon->masterVO()->name;
        SCOPED_TRACE(name);
        ASSERT_EQ(Platform::Tap(o), Platform::PointerResult::Delivered);
        EXPECT_TRUE(detailObject->activeInHierarchy());
        // Asserted, not expected, because the text is read through this pointer in the next check.
        ASSERT_TRUE(detail->itemName);
        EXPECT_EQ(detail->itemName->text, name);
        EXPECT_TRUE(detail->itemDescriptionObejct->activeInHierarchy());
        ASSERT_EQ(Platform::Tap(detail->_backGround), Platform::PointerResult::Delivered);
        EXPECT_FALSE(detailObject->activeInHierarchy());
        EXPECT_TRUE(window->object()->activeSelf()) << "the results stay";
    }
}

// Each battle's row lies under the one before, each icon beside the one before, so every
// icon of the totals and of every row takes its own tap, and the middle of the screen stays
// the background's.
TEST_F(BattleSkipResultWindowTest, TheRowsAndTheirIconsStandApartAndEachIconTakesItsTap) {
    using Won = std::vector<std::pair<int, int>>;
    // The totals come to A 2+1=3, B 1+3=4 and C 1+2=3, which is three icons, while each battle's
    // row has two. The counts checked below rest on this.
    window->Initialize({Battle(20, Won{{A, 2}, {B, 1}}), Battle(30, Won{{B, 3}, {C, 1}}), Battle(10, Won{{A, 1}, {C, 2}})});
    Platform::Loop::Instance().Step();
    auto at = [](const std::shared_ptr<SceneObject>& o) { return Platform::EventSystem::ScreenPositionOf(*o); };
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 1; i < rows.size(); ++i) {
        // Screen y grows upwards, so the earlier row minus the later one is positive when the
        // later one lies below.
        EXPECT_GE(at(rows[i - 1]->object()).y - at(rows[i]->object()).y, 90.0f) << "row " << i + 1 << " under row " << i;
        EXPECT_FLOAT_EQ(at(rows[i - 1]->object()).x, at(rows[i]->object()).x);
    }
    std::vector<std::vector<std::shared_ptr<SceneObject>>> lists;
    auto icons = [](const std::shared_ptr<Platform::ScrollRect>& list) {
        std::vector<std::shared_ptr<SceneObject>> found;
        for (const auto& child : list->content.get()->object()->children())
            if (!child->destroyed() && child->name().find("Clone") != std::string::npos) found.push_back(child);
        return found;
    };
    // The totals go in first; the loop below knows them by lists.front().
    lists.push_back(icons(window->_acquiredItemList));
    for (const auto& row : rows) lists.push_back(icons(row->_acquiredItemList));
    ASSERT_EQ(lists.front().size(), 3u);
    auto detail = controller->_itemDetailWindow->GetComponent<Quillmere::Voranth2::Scenes::Production::ProductionItemDetail>();
    for (const auto& list : lists) {
        // This compares whole vectors of objects, so it holds for the totals list alone: no row
        // shares its icons.
        ASSERT_EQ(list.size(), list == lists.front() ? 3u : 2u);
        // The sign matters as well as the distance: each icon has to be to the right of the one
        // before.
        for (size_t i = 1; i < list.size(); ++i) EXPECT_GE(at(list[i]).x - at(list[i - 1]).x, 80.0f);
        for (const auto& icon : list) {
            // A covered icon would not get its tap. On a failure the name three parents up tells
            // which list the icon belongs to.
            ASSERT_EQ(Platform::Tap(icon), Platform::PointerResult::Delivered) << icon->parent()->parent()->parent()->name();
            ASSERT_TRUE(detail->object()->activeInHierarchy());
            // The popup is closed again at once, so that it does not cover the next icon.
            ASSERT_EQ(Platform::Tap(detail->_backGround), Platform::PointerResult::Delivered);
        }
    }
    // The middle of the screen is the background's, whatever the rows cover.
    ASSERT_EQ(Platform::Tap(window->_background), Platform::PointerResult::Delivered);
    EXPECT_FALSE(window->object()->activeSelf());
}

TEST_F(BattleSkipResultWindowTest, ABackgroundTapClosesAndReleasesExactlyOneLock) {
    input->Lock();
    input->Lock();  // one more held by someone else
    // Passing the input hands one of its two locks to the window; closing should take the count
    // from 2 to 1.
    window->Initialize({Battle(20, std::nullopt)}, input);
    ASSERT_EQ(Platform::Tap(window->_background), Platform::PointerResult::Delivered);
    EXPECT_FALSE(window->object()->activeSelf());
    EXPECT_EQ(input->locks(), 1);
    // Called directly, because a window that is already closed cannot be tapped.
    window->EventClick();
    EXPECT_EQ(input->locks(), 1) << "a second close gives back nothing";
    // The remaining lock is the test's own, given back before the fixture ends.
    input->UnLock();
}

TEST_F(BattleSkipResultWindowTest, TheTotalsAndEachBattlesIconsHaveTheBaseOfTheirRarityAndTheFrame) {
    window->Initialize({Battle(20, std::vector<std::pair<int, int>>{{A, 2}, {C, 1}})});
    std::vector<std::shared_ptr<Platform::SceneObject>> icons;
    auto under = [&](const std::shared_ptr<Platform::ScrollRect>& list) {
        for (const auto& child : list->content.get()->object()->children())
            if (!child->destroyed() && child->name().find("Clone") != std::string::npos) icons.push_back(child);
    };
    under(window->_acquiredItemList);
    for (const auto& row : Rows()) under(row->_acquiredItemList);
    // Two different items, each once in the totals and once in the row.
    ASSERT_EQ(icons.size(), 4u);
    for (const auto& icon : icons) EXPECT_TRUE(VoranthTest::HasItemIconPictures(icon));
}

}  // namespace
