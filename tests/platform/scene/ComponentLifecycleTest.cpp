/*
 * Checks when the scene calls a component's lifecycle methods and in what order. The tests make
 * objects, attach recorders that write lines such as "a.Awake" to a shared log, step the Loop and
 * compare what Take returns, which also empties the log for the next check. Activation and
 * enabling act at once, whereas Start waits for a frame and Destroy for the end of one. The last
 * tests cover replacing the whole loop and exceptions thrown from a lifecycle call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "SceneTestSupport.h"
#include "platform/loop/RecordedErrors.h"
#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;
using SceneTest::Log;

class ComponentLifecycle : public SceneTest::SceneFixture {};

TEST_F(ComponentLifecycle, RunsEachCallInFrameOrderOnAnActiveObject) {
    auto o = SceneObject::Create("a");
    auto r = Record(o, "a");
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    // Awake and OnEnable have already run without a frame; Start waits for this first one and
    // comes before its FixedUpdate.
    Loop::Instance().Step();
    EXPECT_EQ(Take(), (Log{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Loop::Instance().Step();
    EXPECT_EQ(Take(), (Log{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    // Pause and resume are told straight away, with no frame in between.
    Loop::Instance().SetApplicationPaused(true);
    Loop::Instance().SetApplicationPaused(false);
    EXPECT_EQ(Take(), (Log{"a.Pause", "a.Resume"}));
    o->SetActive(false);
    Loop::Instance().Step();
    EXPECT_EQ(Take(), (Log{"a.OnDisable"}));
    // Waking again calls OnEnable but repeats neither Awake nor Start.
    o->SetActive(true);
    Loop::Instance().Step();
    EXPECT_EQ(Take(), (Log{"a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    // Marks the object without calling anything yet. It still gets one full frame, after which
    // OnDisable and OnDestroy run.
    Destroy(o);
    EXPECT_TRUE(Take().empty());
    Loop::Instance().Step();
    EXPECT_EQ(Take(), (Log{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    Loop::Instance().Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ComponentLifecycle, InactiveObjectsWaitForActivationBeforeAwake) {
    auto parent = SceneObject::Create("parent");
    parent->SetActive(false);
    auto child = SceneObject::Create("child", parent);
    Record(child, "child");
    Loop::Instance().Step();
    EXPECT_TRUE(Take().empty());
    // The child's own flag stays true; the inactive parent alone holds it back, so activating the
    // parent wakes the child at once.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Log{"child.Awake", "child.OnEnable"}));
    // An inactive object never woken is destroyed without OnDestroy.
    auto sleeper = SceneObject::Create("sleeper");
    sleeper->SetActive(false);
    Record(sleeper, "sleeper");
    DestroyImmediate(sleeper);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ComponentLifecycle, DisabledComponentIsAwakeButStartsOnlyOnceEnabled) {
    auto o = SceneObject::Create("a");
    o->SetActive(false);
    auto added = Record(o, "a");
    // Disabled before the object is first activated, so activation brings Awake but no OnEnable.
    added->setEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (Log{"a.Awake"}));
    Loop::Instance().Step(2);
    EXPECT_TRUE(Take().empty());
    added->setEnabled(true);
    EXPECT_EQ(Take(), (Log{"a.OnEnable"}));
    // Switching off and on before the first frame must neither lose the pending Start nor run it
    // twice.
    added->setEnabled(false);
    added->setEnabled(true);
    Loop::Instance().Step();
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    added->setEnabled(false);
    added->setEnabled(true);
    Loop::Instance().Step();
    // Start runs once only.
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

namespace {
// Adds a component to another object from inside its own Update.
class Spawner : public Component {
public:
    // Handed on to the new Recorder, so it has to be set before the first frame runs Update.
    std::shared_ptr<Log> log;
    std::shared_ptr<SceneObject> target;

protected:
    void Update() override {
        // The GetComponent check makes this happen once; without it a further Recorder would be
        // added in each frame.
        if (target && !target->GetComponent<SceneTest::Recorder>()) target->AddComponent<SceneTest::Recorder>(log, "late");
    }
};
}  // namespace

TEST_F(ComponentLifecycle, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
    auto spawner = SceneObject::Create("spawner")->AddComponent<Spawner>();
    spawner->log = log;
    spawner->target = SceneObject::Create("target");
    Loop::Instance().Step();
    // Woken at once, but neither updated nor started in the frame it was added.
    EXPECT_EQ(Take(), (Log{"late.Awake", "late.OnEnable"}));
    Loop::Instance().Step();
    EXPECT_EQ(Take(), (Log{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(ComponentLifecycle, ComponentDestroyRunsItsCallsAndLeavesTheObject) {
    auto o = SceneObject::Create("a");
    auto r = Record(o, "a");
    Loop::Instance().Step();
    Take();
    Destroy(r);
    // Destroy on a single component is delayed in the same way as on an object, so r stays usable
    // until the end of the next frame.
    EXPECT_FALSE(r->destroyed());
    Loop::Instance().Step();
    EXPECT_EQ(Take(), (Log{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(r->destroyed());
    // The test's pointer keeps the component itself in memory, but it no longer leads back to its
    // object, which lives on without it.
    EXPECT_EQ(r->object(), nullptr);
    EXPECT_EQ(o->GetComponent<SceneTest::Recorder>(), nullptr);
    EXPECT_TRUE(IsAlive(o));
}

TEST_F(ComponentLifecycle, StopListenersFireWhenTheObjectLeavesTheActiveHierarchyOrIsDestroyed) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child", parent);
    auto r = Record(child, "c");
    int stops = 0;
    // The returned handle must be kept, since resetting it removes the listener.
    auto listen = [&] { return r->AddStopListener([&] { ++stops; }); };

    auto h1 = listen();
    r->setEnabled(false);  // only the component: work tied to it goes on
    EXPECT_EQ(stops, 0);
    r->setEnabled(true);
    parent->SetActive(false);
    EXPECT_EQ(stops, 1);
    parent->SetActive(true);
    auto h2 = listen();
    auto dropped = listen();
    dropped.Reset();
    // h2 fires here and brings stops to 2. h1 already fired when the parent was deactivated and
    // does not fire again, and dropped was removed before the destruction.
    DestroyImmediate(parent);
    EXPECT_EQ(stops, 2);
}

TEST_F(ComponentLifecycle, AFreshLoopStartsAnEmptyWorld) {
    auto o = SceneObject::Create("old");
    Record(o, "old");
    scenes().Register("S", [](Scene&) {});
    // Replacing the loop also ends the old world: its objects are destroyed even though o still
    // points to one, and the registered scene is forgotten.
    Loop::Reset();
    Loop::Instance().setFrameSeconds(0.02);
    EXPECT_EQ(scenes().Find("old"), nullptr);
    EXPECT_TRUE(o->destroyed());
    EXPECT_FALSE(scenes().IsRegistered("S"));
    // Discards whatever the old object logged while it was torn down, so the next check sees the
    // new world alone.
    Take();
    Loop::Instance().Step();
    EXPECT_TRUE(Take().empty());
}

namespace {
// Logs like a Recorder, and throws from the one call it is told to.
class Thrower : public SceneTest::Recorder {
public:
    using Recorder::Recorder;
    // Name of the call that throws, such as "Update"; while empty, none of the four checked calls
    // throws.
    std::string throwIn;

protected:
    // Writes the line before throwing, so a failing call still shows up in the log.
    void Check(const std::string& call) const {
        Write(call);
        if (call == throwIn) throw std::runtime_error(label + " failed in " + call);
    }
    void Start() override { Check("Start"); }
    void FixedUpdate() override { Check("FixedUpdate"); }
    void Update() override { Check("Update"); }
    void LateUpdate() override { Check("LateUpdate"); }
};
}  // namespace

TEST_F(ComponentLifecycle, OneThrowingCallIsReportedAndEveryOtherComponentStillRuns) {
    for (const std::string call : {"Start", "FixedUpdate", "Update", "LateUpdate"}) {
        SCOPED_TRACE(call);
        // Made anew in each round, so messages starts empty and holds the errors of this call
        // alone.
        VoranthTest::RecordedErrors errors(&UnhandledError::SetHandler);
        auto first = SceneObject::Create("first");
        // Added before recorder "a" on the same object and before the second object, so components
        // that come after the throwing one are covered in both places.
        auto thrower = first->AddComponent<Thrower>(log, "bad");
        thrower->throwIn = call;
        Record(first, "a");
        auto second = SceneObject::Create("second");
        Record(second, "b");
        // Drops the Awake and OnEnable lines, which come before the frame under test.
        Take();
        Loop::Instance().Step();
        const Log firstFrame = Take();
        for (const std::string label : {"a", "b"})
            for (const std::string c : {"Start", "FixedUpdate", "Update", "LateUpdate"})
                EXPECT_NE(std::find(firstFrame.begin(), firstFrame.end(), label + "." + c), firstFrame.end())
                    << label << "." << c;
        // Compared before the next step, because a thrower set to fail in Update throws again in
        // the second frame.
        EXPECT_EQ(errors.messages, (std::vector<std::string>{"bad failed in " + call}));
        // The thrower keeps its later frames, as do the others.
        Loop::Instance().Step();
        const Log secondFrame = Take();
        for (const std::string label : {"bad", "a", "b"})
            EXPECT_NE(std::find(secondFrame.begin(), secondFrame.end(), label + ".Update"), secondFrame.end()) << label;
        // A Start that threw counts as done and is not tried again in the next frame.
        EXPECT_EQ(std::count(secondFrame.begin(), secondFrame.end(), "bad.Start"), 0);
        // Both objects go before the next round, so their lines cannot mix with those of the new
        // pair that reuses the same labels.
        DestroyImmediate(first);
        DestroyImmediate(second);
        Take();
    }
}
