/*
 * Drives the transition cover's Close and Open routines and checks the picture shown, the sounds
 * played and the mode left behind. Run starts a routine and returns a flag that turns true at its
 * end; Advance then stops shortly before and after the expected moment. Open acts on the mode set
 * by the preceding Close, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "scenes/BattleStart.h"
#include "scenes/SceneTestSupport.h"

using namespace ShellTest;
using namespace Quillmere::Voranth2;
using Scenes::Transition;

namespace {

class BattleStartTest : public SceneFixture {
protected:
    std::shared_ptr<Transition> Cover() { return Canvas()->Transition(); }
    bool Shown(const std::shared_ptr<Scenes::BattleStart>& b) { return b->object()->activeSelf(); }
    // Runs a routine on the root and tells when it has ended.
    std::shared_ptr<bool> Run(Platform::Routine routine) {
        auto done = std::make_shared<bool>(false);
        // The lambda captures nothing: parameters are copied into the coroutine's frame, while
        // captures would vanish with the temporary lambda. The flag is shared, so a caller may
        // ignore the result.
        Loader()->StartCoroutine([](Platform::Routine r, std::shared_ptr<bool> d) -> Platform::Routine {
            co_await r;
            *d = true;
        }(std::move(routine), done));
        return done;
    }
};

TEST_F(BattleStartTest, IntoABattleAndBackOut) {
    auto cover = Cover();
    ASSERT_TRUE(cover);
    auto closed = Run(cover->Close(Transition::Mode::Battle));
    Step();
    EXPECT_TRUE(Shown(cover->battleStart));
    EXPECT_EQ(Plays("se_encount"), 1);
    // Still closing after 1.1 seconds and finished after 1.25, which brackets the closing time.
    Advance(1.1);
    EXPECT_FALSE(*closed);
    Advance(0.15);
    EXPECT_TRUE(*closed);
    EXPECT_EQ(cover->currentMode, Transition::Mode::Battle);

    auto opened = Run(cover->Open());
    Step();
    EXPECT_EQ(Plays("se_battlein"), 1);
    // The opening is bracketed the same way, between 2.9 and 3.05 seconds.
    Advance(2.9);
    EXPECT_TRUE(Shown(cover->battleStart));
    Advance(0.15);
    EXPECT_TRUE(*opened);
    EXPECT_FALSE(Shown(cover->battleStart));
    EXPECT_EQ(cover->currentMode, Transition::Mode::None);

    // Leaving a battle uses the battleEnd picture, and each direction ends within 1.05 seconds.
    auto back = Run(cover->Close(Transition::Mode::Field));
    Advance(1.05);
    EXPECT_TRUE(*back);
    EXPECT_TRUE(Shown(cover->battleEnd));
    auto home = Run(cover->Open());
    Advance(1.05);
    EXPECT_TRUE(*home);
    EXPECT_FALSE(Shown(cover->battleEnd));
}

TEST_F(BattleStartTest, OpenWithoutACloseAndResetDuringAnOpen) {
    auto cover = Cover();
    // With no mode set there is nothing to uncover: the routine ends within two frames and plays
    // no sound.
    auto opened = Run(cover->Open());
    Step(2);
    EXPECT_TRUE(*opened);
    EXPECT_EQ(cover->currentMode, Transition::Mode::None);
    EXPECT_EQ(Plays("se_battlein"), 0);

    Run(cover->Close(Transition::Mode::Battle));
    Advance(1.3);
    auto reopened = Run(cover->Open());
    Advance(0.5);
    // Reset comes half a second into the opening. The routine must still end, or whoever awaits it
    // would hang, and must not show the picture again.
    cover->battleStart->Reset();
    EXPECT_FALSE(Shown(cover->battleStart));
    Advance(3.0);
    EXPECT_TRUE(*reopened);
    EXPECT_FALSE(Shown(cover->battleStart));

    Run(cover->Close(Transition::Mode::Field));
    Step();
    cover->Reset();
    EXPECT_FALSE(Shown(cover->battleEnd));
    EXPECT_EQ(cover->currentMode, Transition::Mode::None);
}

TEST_F(BattleStartTest, AZeroDurationOpenHidesOnTheNextFrame) {
    auto start = Cover()->battleStart;
    // Closing first puts the picture up, so that the opening of zero length has something to hide.
    auto closed = Run(start->CloseField(0.0f));
    Step(2);
    ASSERT_TRUE(*closed);
    auto opened = Run(start->OpenBattle("BattleStart_Battle", 0.0f));
    Step(2);
    EXPECT_TRUE(*opened);
    EXPECT_FALSE(Shown(start));
}

}  // namespace
