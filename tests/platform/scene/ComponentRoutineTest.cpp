/*
 * Drives routines that a component owns through manual loop steps, with no real time involved. A
 * single ticking component adds one per frame and raises a flag when its coroutine frame is
 * destroyed, so the tests can tell a routine that was torn down from one that merely paused.
 * Routines follow the active state of their object and the life of their component, not the
 * component's enabled switch, and they can also be ended one by one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Routine.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;
using SceneTest::Log;

namespace {

// Counts frames in a routine until stopped.
class Ticker : public Component {
public:
    int ticks = 0;
    bool frameDestroyed = false;

    Routine Count() {
        // Lives in the coroutine frame. The loop below has no exit, so the destructor runs only
        // when the frame itself is destroyed, which is what the flag reports. It writes through a
        // reference into the component, so the frame must not outlive the ticker.
        struct Guard {
            bool& flag;
            ~Guard() { flag = true; }
        } guard{frameDestroyed};
        for (;;) {
            // Waiting comes before counting, so starting a routine adds no tick by itself and the
            // count equals the number of frames stepped.
            co_await NextFrame();
            ++ticks;
        }
    }
};

}  // namespace

class ComponentRoutines : public SceneTest::SceneFixture {};

TEST_F(ComponentRoutines, RunWhileTheObjectIsActiveAndStopWithIt) {
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<SceneObject>&, const std::shared_ptr<Ticker>&)> end;
        bool stops;
    };
    // Only the disabled component keeps its routine: the object is still active, so ticking goes
    // on.
    const std::vector<Case> cases = {
        {"object deactivated", [](auto& o, auto&) { o->SetActive(false); }, true},
        {"parent deactivated", [](auto& o, auto&) { o->parent()->SetActive(false); }, true},
        {"object destroyed", [](auto& o, auto&) { DestroyImmediate(o); }, true},
        {"component destroyed", [](auto&, auto& t) { DestroyImmediate(t); }, true},
        {"component disabled only", [](auto&, auto& t) { t->setEnabled(false); }, false},
        {"stopped by the component", [](auto&, auto& t) { t->StopAllCoroutines(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = SceneObject::Create("parent");
        auto o = SceneObject::Create("ticker", parent);
        auto ticker = o->AddComponent<Ticker>();
        auto handle = ticker->StartCoroutine(ticker->Count());
        EXPECT_TRUE(handle);
        Loop::Instance().Step(2);
        EXPECT_EQ(ticker->ticks, 2);
        c.end(o, ticker);
        Loop::Instance().Step(2);
        // Two ticks came before the change. A stopped routine stays at 2, while a surviving one
        // gets two more frames and reaches 4.
        EXPECT_EQ(ticker->ticks, c.stops ? 2 : 4);
        EXPECT_EQ(ticker->frameDestroyed, c.stops);
        DestroyImmediate(parent);
    }
}

TEST_F(ComponentRoutines, StartRefusedOnAnInactiveObjectAndWorksAgainAfterReactivation) {
    auto o = SceneObject::Create("ticker");
    auto ticker = o->AddComponent<Ticker>();
    o->SetActive(false);
    EXPECT_FALSE(ticker->StartCoroutine(ticker->Count()));
    o->SetActive(true);
    ticker->StartCoroutine(ticker->Count());
    o->SetActive(false);
    o->SetActive(true);
    // Clears whatever the earlier routines left in the flag, so the final check speaks for the
    // last routine alone.
    ticker->frameDestroyed = false;
    ticker->StartCoroutine(ticker->Count());
    Loop::Instance().Step();
    // A total of 1 rather than 2 shows that switching the object back on does not revive the
    // routine that was stopped with it.
    EXPECT_EQ(ticker->ticks, 1);
    o->SetActive(false);  // stops the routine started after the first stop too
    EXPECT_TRUE(ticker->frameDestroyed);
}

TEST_F(ComponentRoutines, StopOneByHandleOrByRoutine) {
    auto o = SceneObject::Create("ticker");
    auto ticker = o->AddComponent<Ticker>();
    auto first = ticker->StartCoroutine(ticker->Count());
    // Kept in a variable because the same Routine value is used later to name what should stop.
    Routine second = ticker->Count();
    ticker->StartCoroutine(second);
    Loop::Instance().Step();
    // Both routines add to the same counter, so a frame adds 2, then 1 once the first is stopped,
    // then nothing.
    EXPECT_EQ(ticker->ticks, 2);
    ticker->StopCoroutine(first);
    Loop::Instance().Step();
    EXPECT_EQ(ticker->ticks, 3);
    ticker->StopCoroutine(second);
    Loop::Instance().Step();
    EXPECT_EQ(ticker->ticks, 3);
}
