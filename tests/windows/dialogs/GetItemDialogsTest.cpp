/*
 * Feeds GetItemDialogManager result lists shaped like a reply, moves the shell's clock on, and
 * inspects what then hangs under the WindowManager object. A single result row leads to a pop-up
 * that ends by itself; several rows, or none, lead to a list that stays until its background is
 * tapped. OpenWithRankUp adds a rank-up popup behind either one when the rank has risen. The
 * sequence keeps a static state and a manager component on the window layer, so several tests also
 * check that both are gone at the end.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemResourceVO.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ShellFixture.h"
#include "windows/dialogs/RankUpManager.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/GetItemDialogs.h"
#include "windows/icons/ItemIconPictures.h"

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Scenes::Shared::Window;

namespace {

// A point near the left edge that must stay off the list's "Background" object, since a tap there
// would close the list.
constexpr glm::vec2 kOutside{40.0f, 360.0f};

class GetItemDialogsTest : public ShellTest::ShellFixture {
protected:
    // The masters are built after the base set-up; the expected names, 団子 for 10001 and 花簪 for
    // 10002, depend on them.
    void SetUp() override {
        ShellFixture::SetUp();
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
    }
    // The sequence state is static and would carry over into the next test, so it is reset while
    // the shell still exists.
    void TearDown() override {
        GetItemDialogManager::Reset();
        ShellFixture::TearDown();
    }
    // Results of (item code, count), read as a reply's item_resource.
    static std::shared_ptr<VO::ItemResourceVO> Results(std::vector<std::pair<int, int>> rows) {
        boost::json::array results;
        // Each pair becomes its own row, repeated codes included, so any summing is left to the
        // dialogs.
        for (auto [code, num] : rows) results.push_back({{"item_code", code}, {"num", num}, {"result", {}}});
        return VO::ItemResourceVO::Create(boost::json::object{{"results", results}});
    }
    // Looks at the direct children of the window layer only. Children already marked destroyed are
    // skipped, because they can still be attached until a later step.
    template <class T>
    static std::vector<std::shared_ptr<T>> Open() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& child : WindowManager::instance()->object()->children())
            if (auto w = child->GetComponent<T>(); w && !child->destroyed()) found.push_back(w);
        return found;
    }
};

TEST_F(GetItemDialogsTest, OneResultShowsThePopUpAndCallsBackAtOnce) {
    bool called = false;
    GetItemDialogManager::Open(Results({{10001, 3}}), [&] { called = true; });
    // No step lies between, so the callback runs inside Open and does not wait for the pop-up to
    // finish.
    EXPECT_TRUE(called);
    auto popups = Open<GetItemDialogWindow>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->_getItemName->text, "団子");
    EXPECT_EQ(popups[0]->_getItemNumber->text, "×3");
    EXPECT_EQ(Plays("se_reward"), 1);
    EXPECT_TRUE(Open<GetMultiItemDialogWindow>().empty());
    // It plays itself out and goes without a tap.
    Advance(5.0);
    EXPECT_TRUE(Open<GetItemDialogWindow>().empty());
}

TEST_F(GetItemDialogsTest, SeveralResultsAreSummedByItemInFirstSeenOrder) {
    struct Case {
        std::vector<std::pair<int, int>> results;
        std::vector<std::string> lines;
    } cases[] = {
        {{{10001, 3}, {10001, 5}}, {"団子×8"}},
        {{{10002, 1}, {10001, 2}, {10002, 4}}, {"花簪×5", "団子×2"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.size());
        GetItemDialogManager::Open(Results(c.results));
        auto lists = Open<GetMultiItemDialogWindow>();
        // Two rows of the same item still open the list and not the pop-up, so the number of rows
        // picks the window, not the number of distinct items. An empty result opens a list without
        // lines.
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0]->Lines(), c.lines);
        // The list has to be gone before the next case, which expects exactly one.
        lists[0]->Close();
        Step();
    }
}

TEST_F(GetItemDialogsTest, EachItemsLineStandsUnderTheOneBefore) {
    GetItemDialogManager::Open(Results({{10002, 1}, {10001, 2}}));
    Step(2);
    auto list = Open<GetMultiItemDialogWindow>().at(0);
    std::vector<Platform::UiRect> lines;
    // Inactive children are left out, so two items must give exactly two rectangles.
    for (const auto& child : SceneObjectExtensions::FindDeep(list->object(), "ContentChild", true)->children())
        if (child->activeSelf()) lines.push_back(Platform::RectTransform::CanvasRect(*child));
    ASSERT_EQ(lines.size(), 2u);
    // Y grows upwards here: the lower line's top may touch the upper line's bottom but not pass
    // it.
    EXPECT_LE(lines[1].yMax(), lines[0].yMin()) << "the second line below the first, not on it";
}

TEST_F(GetItemDialogsTest, TheListClosesOnItsBackgroundNotOnTheBackdrop) {
    GetItemDialogManager::Open(Results({{10001, 1}, {10002, 1}}));
    Step(2);
    auto list = Open<GetMultiItemDialogWindow>().at(0);
    // Sounds are compared with this count, so earlier plays do not matter. The tap outside adds
    // one and leaves the list open; the tap on the background adds the second and closes it.
    const int cancels = Plays("se_cancel");
    Platform::EventSystem::Current().TapAt(kOutside);
    Step(2);
    EXPECT_EQ(Plays("se_cancel"), cancels + 1);
    EXPECT_FALSE(list->destroyed());
    Platform::Tap(SceneObjectExtensions::FindDeep(list->object(), "Background", true));
    Step(2);
    // Any of the three forms of being gone will do. The order matters: the null check on object()
    // guards the last call.
    EXPECT_TRUE(list->destroyed() || !list->object() || list->object()->destroyed());
    EXPECT_EQ(Plays("se_cancel"), cancels + 2);
}

TEST_F(GetItemDialogsTest, RankUpFollowsTwoAndAHalfSecondsLaterOnlyWhenTheRankRose) {
    struct Case {
        int before, after;
        bool rankUp;
    } cases[] = {{3, 4, true}, {3, 3, false}, {4, 3, false}};
    for (const auto& c : cases) {
        // Names the failing case by its ranks, such as 34 for a rise from 3 to 4.
        SCOPED_TRACE(c.before * 10 + c.after);
        GetItemDialogManager::OpenWithRankUp(Results({{10001, 1}}), c.before, c.after);
        Step();
        EXPECT_EQ(Open<GetItemDialogWindow>().size(), 1u);
        // 2.3 s is still short of the 2.5 s delay; the next 0.4 s brings the total to 2.7 s and
        // past it.
        Advance(2.3);
        EXPECT_TRUE(Open<Scenes::Units::RankUpManager>().empty());
        Advance(0.4);
        auto popups = Open<Scenes::Units::RankUpManager>();
        EXPECT_EQ(popups.size(), c.rankUp ? 1u : 0u);
        if (c.rankUp) {
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0]->beforeRank->text, std::to_string(c.before));
            EXPECT_EQ(popups[0]->afterRank->text, std::to_string(c.after));
            EXPECT_TRUE(popups[0]->object()->activeSelf());
            // Taps count once its start has played.
            Advance(1.1);
            Platform::Tap(SceneObjectExtensions::FindDeep(popups[0]->object(), "TapArea", true));
            // Covers the popup's two-second end after the tap.
            Advance(2.2);
            EXPECT_TRUE(Open<Scenes::Units::RankUpManager>().empty());
        }
        Step(2);
        // The sequence has ended and its manager is gone from the layer.
        EXPECT_EQ(GetItemDialogManager::CurrentState(), GetItemDialogManager::State::None);
        EXPECT_EQ(WindowManager::instance()->object()->GetComponent<GetItemDialogManager>(), nullptr);
        // Lets the item pop-up play out as well, so the next case again finds exactly one.
        Advance(5.0);
    }
}

TEST_F(GetItemDialogsTest, WithSeveralResultsTheRankUpWaitsForTheListsTap) {
    GetItemDialogManager::OpenWithRankUp(Results({{10001, 1}, {10002, 2}}), 1, 2);
    Step(2);
    // Twice the usual 2.5 s delay, which shows that no timer brings the rank-up while the list is
    // open. After the tap three steps are enough.
    Advance(5.0);
    EXPECT_TRUE(Open<Scenes::Units::RankUpManager>().empty());
    auto list = Open<GetMultiItemDialogWindow>().at(0);
    Platform::Tap(SceneObjectExtensions::FindDeep(list->object(), "Background", true));
    Step(3);
    EXPECT_EQ(Open<Scenes::Units::RankUpManager>().size(), 1u);
}

TEST_F(GetItemDialogsTest, TheListTheSequenceWaitedOnIsFreedCleanlyOnceClosed) {
    GetItemDialogManager::OpenWithRankUp(Results({{10001, 1}, {10002, 2}}), 1, 2);
    Step(2);
    // Held weakly, because a shared pointer in the test would itself keep the list alive and
    // expired() could never become true. The lock() below lasts for its own statement.
    std::weak_ptr<GetMultiItemDialogWindow> watched = Open<GetMultiItemDialogWindow>().at(0);
    Platform::Tap(SceneObjectExtensions::FindDeep(watched.lock()->object(), "Background", true));
    Step(3);
    // Every holder, weak ones included, let go exactly once: the watcher still reads safely.
    EXPECT_TRUE(watched.expired());
    Step(2);
    EXPECT_TRUE(watched.expired());
}

TEST_F(GetItemDialogsTest, OverlappingSequencesEachShowTheirOwnRankUpOnceInOrder) {
    // Each rank-up popup in the order it first appeared, as "before>after".
    std::vector<std::string> shown;
    // Weak pointers avoid prolonging a popup's life. An expired one locks to null and so never
    // matches a popup that is open now.
    std::vector<std::weak_ptr<Scenes::Units::RankUpManager>> seen;
    auto watch = [&] {
        for (const auto& popup : Open<Scenes::Units::RankUpManager>()) {
            bool known = false;
            for (const auto& w : seen) known = known || w.lock() == popup;
            // Popups are built hidden, so one counts as shown from the first sample in which it is
            // active.
            if (known || !popup->object()->activeSelf()) continue;
            seen.push_back(popup);
            shown.push_back(popup->beforeRank->text + ">" + popup->afterRank->text);
        }
    };
    // Moves on in slices of 0.05 s and looks after each, since one long Advance would show just
    // the final state and lose the order of appearance.
    auto run = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            Advance(0.05);
            watch();
        }
    };
    GetItemDialogManager::OpenWithRankUp(Results({{10001, 1}}), 1, 2);
    run(0.5);
    GetItemDialogManager::OpenWithRankUp(Results({{10002, 1}}), 5, 6);
    // The second sequence starts half a second into the first, while the first pop-up is still
    // open.
    EXPECT_EQ(Open<GetItemDialogWindow>().size(), 2u);
    run(6.0);
    // Neither rank-up is tapped, so a sequence ends once it has opened its popup and does not wait
    // for that popup to close.
    EXPECT_EQ(shown, (std::vector<std::string>{"1>2", "5>6"}));
    // Both sequences have ended and taken their managers with them.
    EXPECT_EQ(GetItemDialogManager::CurrentState(), GetItemDialogManager::State::None);
    EXPECT_EQ(WindowManager::instance()->object()->GetComponent<GetItemDialogManager>(), nullptr);
}

TEST_F(GetItemDialogsTest, ARankUpDueAfterTheSceneSwitchedIsNotShown) {
    Platform::SceneManager::Instance().Register("Elsewhere", [](Platform::Scene&) {});
    GetItemDialogManager::OpenWithRankUp(Results({{10001, 1}}), 1, 2);
    // The scene changes 1 s into the 2.5 s delay. The 3 s after it pass the due time, so the
    // sequence has to drop its popup and still clean up after itself.
    Advance(1.0);
    ASSERT_TRUE(Platform::SceneManager::Instance().LoadScene("Elsewhere"));
    Advance(3.0);
    EXPECT_TRUE(Open<Scenes::Units::RankUpManager>().empty());
    Step(2);
    EXPECT_EQ(GetItemDialogManager::CurrentState(), GetItemDialogManager::State::None);
    EXPECT_EQ(WindowManager::instance()->object()->GetComponent<GetItemDialogManager>(), nullptr);
    // The next sequence on the new scene shows its own.
    GetItemDialogManager::OpenWithRankUp(Results({{10001, 1}}), 2, 3);
    // Just past the 2.5 s delay. A count of one also shows that the dropped popup does not turn up
    // late.
    Advance(2.6);
    EXPECT_EQ(Open<Scenes::Units::RankUpManager>().size(), 1u);
}

TEST_F(GetItemDialogsTest, ThePopUpsIconHasTheBaseOfItsRarityAndTheFrame) {
    GetItemDialogManager::Open(Results({{10001, 3}}), [] {});
    auto popups = Open<GetItemDialogWindow>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(VoranthTest::HasItemIconPictures(popups[0]->_getItemIcon));
}

}  // namespace
