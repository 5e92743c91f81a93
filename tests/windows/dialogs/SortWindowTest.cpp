/*
 * Opens the real sort window through the shell's window layer and checks where its keys lie, which
 * one is marked, what a tap saves and how closing behaves. The chosen key lives in the shared
 * SortStatus, which the window reads for its markers and writes before it runs the decision
 * callback. Tests that start from a certain key therefore set SortStatus before opening the
 * window. Taps are sent to the key objects, and the clock is advanced after opening because keys
 * act only while the window is open.
 */
#include <gtest/gtest.h>

#include "core/save/SortStatus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ShellFixture.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/UnitSortWindow.h"

namespace {

using namespace Quillmere::Voranth2::Scenes::Shared::Window;
using Quillmere::Core::LocalSaveData::SortStatus;
using Platform::SceneObject;

// A missing texture gets a name of its own, so that a key without a marker can be told from one
// showing the picture for not chosen.
std::string MarkerOf(const std::shared_ptr<SceneObject>& button) {
    auto t = button->FindChild("Image")->GetComponent<Platform::RawImage>()->texture;
    return t ? t->name : "(none)";
}

// The executable's window layer, whose sort window template has a column of key buttons.
class SortWindowTest : public ShellTest::ShellFixture {
protected:
    // The callback is handed over before the window opens, and the wait lets the opening finish; a
    // tap sent earlier could be ignored.
    std::shared_ptr<UnitSortWindow> Opened(std::function<void()> onDecide) {
        auto window = UnitSortWindow::Build();
        EXPECT_TRUE(window);
        window->Initialize(std::move(onDecide));
        WindowManager::OpenWithModal(window);
        Advance(0.2);
        return window;
    }
};

TEST_F(SortWindowTest, TheKeysStandInAColumnInsideTheWindowAndEachTakesItsTapWhereItLies) {
    std::vector<int> seen;
    auto window = Opened([&] { seen.push_back(SortStatus::Instance().unit_sort_type); });
    const auto& buttons = window->buttons();
    ASSERT_EQ(buttons.size(), 12u);
    const auto box = Platform::RectTransform::CanvasRect(*window->object());
    // Holds the lower edge of the key before, starting with the window's top edge. With y pointing
    // up, a key from 100 down to 80 forces the next one to have its top at 80 or lower, so keys
    // may touch but not overlap.
    float above = box.yMax();
    for (const auto& b : buttons) {
        const auto r = Platform::RectTransform::CanvasRect(*b);
        EXPECT_LE(r.yMax(), above) << b->FindChild("Text")->GetComponent<Platform::Text>()->text << " below the one before";
        EXPECT_GE(r.yMin(), box.yMin()) << "inside the window";
        above = r.yMin();
    }
    // First, middle and last key. The window stays open after each decision, so one window takes
    // all three taps, and the saved number equals the key's index.
    for (int i : {0, 5, 11}) Platform::Tap(buttons[static_cast<size_t>(i)]);
    EXPECT_EQ(seen, (std::vector<int>{0, 5, 11}));
}

TEST_F(SortWindowTest, KeysAreTheLabelsInOrderWithTheSavedOneMarked) {
    // Set before opening, since the markers are put on from this value while the window is set up.
    SortStatus::Instance().unit_sort_type = 4;
    auto window = Opened(nullptr);
    const auto& buttons = window->buttons();
    ASSERT_EQ(buttons.size(), 12u);
    // Made from the layout's key template into its column, inside the window's copy.
    EXPECT_EQ(buttons[0]->parent(), window->_buttonParent);
    // The keys must go into the copy's own column; filling the template's would leave them behind
    // for the next window built from it.
    EXPECT_NE(window->_buttonParent, WindowManager::instance()->unitSortWindowTemplate->_buttonParent);
    EXPECT_EQ(buttons[0]->FindChild("Text")->GetComponent<Platform::Text>()->text, "Lv");
    EXPECT_EQ(buttons[11]->FindChild("Text")->GetComponent<Platform::Text>()->text, "素早さ");
    EXPECT_TRUE(buttons[3]->activeSelf());
    EXPECT_EQ(MarkerOf(buttons[4]), "sort_choice");
    EXPECT_EQ(MarkerOf(buttons[3]), "(none)");
}

TEST_F(SortWindowTest, AKeyClickSavesRunsTheDecisionAndMovesTheMarker) {
    int decided = 0;
    std::vector<int> seen;
    auto window = Opened([&] {
        ++decided;
        seen.push_back(SortStatus::Instance().unit_sort_type);
    });
    EXPECT_EQ(Platform::Tap(window->buttons()[1]), Platform::PointerResult::Delivered);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(seen, std::vector<int>{1}) << "saved before the decision runs";
    EXPECT_EQ(MarkerOf(window->buttons()[1]), "sort_choice");
    // After a click key 0 carries the picture for not chosen, whereas a key that was simply not
    // marked on opening has no texture at all.
    EXPECT_EQ(MarkerOf(window->buttons()[0]), "sort_not_choice");
    // The choice outlives the window: a new run reads it back.
    Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
    EXPECT_EQ(SortStatus::Instance().unit_sort_type, 1);
    // The chosen key again: saved and decided again.
    Platform::Tap(window->buttons()[1]);
    // Tapping the key that is already chosen is not skipped: the callback runs again, so a caller
    // cannot take a decision to mean that the key has changed.
    EXPECT_EQ(decided, 2);
    EXPECT_EQ(MarkerOf(window->buttons()[1]), "sort_choice");
}

TEST_F(SortWindowTest, ADecisionThatClosesTheWindowAndKeysOfAClosingWindow) {
    // Declared ahead of the callback, which captures it by reference and uses it only at tap time,
    // when Opened has already returned and filled it in.
    std::shared_ptr<UnitSortWindow> window;
    int decided = 0;
    window = Opened([&] {
        ++decided;
        window->OnClickCloseButton();
    });
    Platform::Tap(window->buttons()[2]);
    EXPECT_EQ(decided, 1);
    // This tap falls into the closing animation: the key objects still exist, yet the decision
    // must not run a second time.
    Platform::Tap(window->buttons()[2]);
    EXPECT_EQ(decided, 1) << "keys act only while the window is open";
    Advance(0.2);
    EXPECT_TRUE(window->destroyed());
    EXPECT_EQ(SortStatus::Instance().unit_sort_type, 2);
}

TEST_F(SortWindowTest, ADamagedSavedKeyMarksNothing) {
    // Keys are numbered 0 to 11, so 30 matches none; the window must still open and simply mark
    // nothing.
    SortStatus::Instance().unit_sort_type = 30;
    auto window = Opened(nullptr);
    for (auto& b : window->buttons()) EXPECT_EQ(MarkerOf(b), "(none)");
    window->SetCenter();
    EXPECT_EQ(window->transform().position(), glm::vec3(0.0f));
}

}  // namespace
