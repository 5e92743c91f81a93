/*
 * Records which component hooks the loop calls in a frame, and in what order. The update order is
 * compared with an independent walk of the scene tree after a series of changes to it, then with
 * fixed lists when components are destroyed, disabled or enabled in the middle of a pass.
 * Components write labels into one shared log, which is emptied before a measured frame. A newly
 * added component gets an unmeasured frame first, so that its start does not blur the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;
using SceneTest::Log;

namespace {

// Writes "<label>" into a shared log on each Update and runs an optional action there.
class Ticker : public Cloneable<Ticker> {
public:
    Ticker() = default;
    Ticker(std::shared_ptr<Log> log, std::string label) : log(std::move(log)), label(std::move(label)) {}
    std::shared_ptr<Log> log;
    std::string label;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // Logged before the action runs, so a ticker that destroys itself in the action still
        // appears in that frame.
        log->push_back(label);
        // Calls a copy, because the action may replace onUpdate or destroy this component, and the
        // running closure must outlive both.
        if (auto action = onUpdate) action();
    }
};

// Hooks overridden at different depths and with different access.
class LateOnly : public Cloneable<LateOnly> {
public:
    std::shared_ptr<Log> log;

protected:
    void LateUpdate() override { log->push_back("late"); }
};
// Overrides the hook publicly and has no copy support of its own; the leaf below adds that and
// inherits the hook without overriding it again. Together they show that an override is found when
// it sits in a base class.
class FixedBase : public Component {
public:
    std::shared_ptr<Log> log;
    void FixedUpdate() override { log->push_back("fixed"); }
};
class FixedLeaf : public Cloneable<FixedLeaf, FixedBase> {};
// Overrides no hook, so it must add nothing to the log.
class Quiet : public Cloneable<Quiet> {};

class FramePhases : public SceneTest::SceneFixture {
protected:
    // Clears first, so the result holds this one step and nothing left over from setup or earlier
    // frames.
    Log Frame() {
        log->clear();
        Loop::Instance().Step();
        return Take();
    }
    // What a walk of the hierarchy says the update order is: every ticker live in the
    // loaded scenes in load order, then the persistent one, each object before its children.
    static Log HierarchyOrder() {
        Log order;
        for (const auto& root : SceneManager::Instance().AllRoots())
            for (const auto& t : root->GetComponentsInChildren<Ticker>())
                if (t->isActiveAndEnabled()) order.push_back(t->label);
        return order;
    }
};

}  // namespace

TEST_F(FramePhases, UpdatesFollowTheHierarchyAfterEveryChangeToIt) {
    std::map<std::string, std::shared_ptr<SceneObject>> objects;
    std::map<std::string, std::shared_ptr<Ticker>> tickers;
    // Creates an object with a ticker of the same name and files both under that name, so the
    // cases below can reach them. A null parent makes a top-level object.
    auto add = [&](const std::string& name, const std::shared_ptr<SceneObject>& parent) {
        auto o = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
        objects[name] = o;
        tickers[name] = o->AddComponent<Ticker>(log, name);
        return o;
    };
    auto a = add("a", nullptr);
    add("a1", a);
    add("a2", a);
    auto b = add("b", nullptr);
    add("b1", b);
    add("c", nullptr);
    Loop::Instance().Step();

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The changes build on one another and are not undone, so their order matters. From a, a1, a2,
    // b, b1, c the first gives a, a2, b, b1, a1, c, and the second then puts c in front.
    const Case cases[] = {
        {"a child moved to another parent", [&] { objects["a1"]->SetParent(objects["b1"]); }},
        {"a top-level object moved first", [&] { objects["c"]->SetAsFirstSibling(); }},
        {"a child moved to the top level", [&] { objects["b1"]->SetParent(nullptr); }},
        {"a second component on an earlier object", [&] { objects["a"]->AddComponent<Ticker>(log, "a+"); }},
        {"a subtree switched off", [&] { objects["b"]->SetActive(false); }},
        {"a subtree switched on again", [&] { objects["b"]->SetActive(true); }},
        {"a component disabled", [&] { tickers["a2"]->setEnabled(false); }},
        {"a component enabled after a frame away", [&] { tickers["a2"]->setEnabled(true); }},
        {"an object kept across loads", [&] { SceneManager::Instance().DontDestroyOnLoad(objects["a"]); }},
        {"a copy of a subtree", [&] { Instantiate(objects["b"], objects["c"]); }},
        {"an object destroyed", [&] { DestroyImmediate(objects["b1"]); }},
        {"a component destroyed", [&] { DestroyImmediate(tickers["c"]); }},
        {"a child moved back under the first", [&] { objects["a2"]->SetSiblingIndex(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        Frame();  // what is new starts here
        EXPECT_EQ(Frame(), HierarchyOrder());
    }
}

TEST_F(FramePhases, ChangesMadeDuringAPassTakeEffectAsTheyDid) {
    auto first = SceneObject::Create("first")->AddComponent<Ticker>(log, "first");
    auto victim = SceneObject::Create("victim")->AddComponent<Ticker>(log, "victim");
    auto paused = SceneObject::Create("paused")->AddComponent<Ticker>(log, "paused");
    auto woken = SceneObject::Create("woken")->AddComponent<Ticker>(log, "woken");
    auto self = SceneObject::Create("self")->AddComponent<Ticker>(log, "self");
    auto last = SceneObject::Create("last")->AddComponent<Ticker>(log, "last");
    Loop::Instance().Step();
    // Must be off before the measured pass, so that first can switch it on in the middle of one.
    woken->setEnabled(false);
    EXPECT_EQ(Frame(), (Log{"first", "victim", "paused", "self", "last"}));

    // Weak handles watch the components without keeping them alive, so the last checks can tell
    // whether the loop still holds them.
    std::weak_ptr<Ticker> gone = victim;
    std::weak_ptr<Ticker> selfGone = self;
    std::weak_ptr<SceneObject> victimObject = victim->object();
    // Runs at the start of the pass, before the others have had their turn, so each change hits a
    // component still waiting to be updated.
    first->onUpdate = [&, victimObject] {
        DestroyImmediate(victimObject.lock());
        paused->setEnabled(false);
        woken->setEnabled(true);
    };
    // Captures itself weakly. A strong pointer stored in its own onUpdate would form a cycle and
    // keep the component alive for good.
    self->onUpdate = [selfGone] {
        if (auto s = selfGone.lock()) DestroyImmediate(s->object());
    };
    // Drops the test's own strong pointers; otherwise the weak ones could not expire whatever the
    // loop does.
    victim.reset();
    self.reset();
    // Destroyed and disabled ones are passed over; one enabled in the pass waits for the next.
    EXPECT_EQ(Frame(), (Log{"first", "self", "last"}));
    // Without this the action would run again in the next frame and repeat its changes.
    first->onUpdate = nullptr;
    // The woken ticker takes its place in hierarchy order between first and last, and is not
    // appended at the end.
    EXPECT_EQ(Frame(), (Log{"first", "woken", "last"}));
    // Nothing holds the destroyed ones once the frame is over.
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(selfGone.expired());
}

TEST_F(FramePhases, EachHookRunsWhereverItIsOverridden) {
    auto o = SceneObject::Create("o");
    o->AddComponent<LateOnly>()->log = log;
    o->AddComponent<FixedLeaf>()->log = log;
    o->AddComponent<Quiet>();
    // The copy shares the log pointer, so both objects write into the same list.
    auto copy = Instantiate(o);
    Loop::Instance().Step();
    // Both objects finish the fixed phase before either enters the late one: the calls are grouped
    // by phase, not by object.
    EXPECT_EQ(Frame(), (Log{"fixed", "fixed", "late", "late"}));
    DestroyImmediate(copy);
    EXPECT_EQ(Frame(), (Log{"fixed", "late"}));
}
