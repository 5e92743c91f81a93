#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace {

// A window-like component: its own routine closes it by destroying its object.
class Closer : public Component {
public:
    bool tapped = false;
};

// Another owner whose routine awaits the closer's.
class Awaiting : public Component {};

enum class How { Immediately, AtEndOfFrame, FromTweenCallback, FromButtonClick, FromOutside };

struct Probe {
    std::shared_ptr<int> token = std::make_shared<int>(0);  // captured by every wait; shows leftover holders
    std::vector<std::string> log;
    std::weak_ptr<SceneObject> button;
};

// Waits for the tap, then destroys its own owner's object in the way asked, and goes on.
Routine CloseOwnObject(std::weak_ptr<Closer> weak, How how, Probe& probe) {
    auto tapped = [weak, token = probe.token] {
        auto c = weak.lock();
        return !c || c->destroyed() || c->tapped;
    };
    co_await WaitUntil(std::move(tapped));
    std::weak_ptr<SceneObject> object;
    if (auto self = weak.lock()) object = self->object();
    switch (how) {
        case How::Immediately:
            DestroyImmediate(object.lock());
            break;
        case How::AtEndOfFrame:
            Destroy(object.lock());
            break;
        case How::FromTweenCallback: {
            auto value = std::make_shared<float>(0.0f);
            auto tween = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.2f);
            tween->OnComplete([object] { DestroyImmediate(object.lock()); });
            auto finished = [tween, token = probe.token] { return !tween->IsActive(); };
            co_await WaitUntil(std::move(finished));
            break;
        }
        case How::FromButtonClick:
            if (Tap(probe.button.lock()) == PointerResult::Delivered) probe.log.push_back("tap delivered");
            break;
        case How::FromOutside:
            break;
    }
    co_await NextFrame();
    probe.log.push_back("closer next frame");
}

Routine AwaitClose(Routine closing, Probe& probe) {
    co_await closing;
    probe.log.push_back("awaiter went on");
}

class AwaitedOwner : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TweenEngine::Reset();
        Loop::Instance().setFrameSeconds(0.1);
    }
    void TearDown() override {
        TweenEngine::Reset();
        SceneFixture::TearDown();
    }
};

int Count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

}  // namespace

// A routine destroys its own owner's object while a routine of another owner awaits it:
// nothing freed is touched, the awaiter goes on once, and every capture and the closed
// component are released. One started on its owner ends with it; a nested one runs on
// with its awaiter.
TEST_F(AwaitedOwner, AnAwaitedRoutineMayDestroyItsOwnersObject) {
    struct Case {
        const char* name;
        How how;
        bool nested;  // awaited without being started
    };
    const std::vector<Case> cases = {
        {"started on its owner, destroyed at once", How::Immediately, false},
        {"started on its owner, destroyed at the end of the frame", How::AtEndOfFrame, false},
        {"started on its owner, destroyed from a tween callback", How::FromTweenCallback, false},
        {"started on its owner, destroyed by a button click", How::FromButtonClick, false},
        {"started on its owner, destroyed from outside while it waits", How::FromOutside, false},
        {"nested, destroyed at once", How::Immediately, true},
        {"nested, destroyed from a tween callback", How::FromTweenCallback, true},
        {"nested, destroyed by a button click", How::FromButtonClick, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        auto canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
        auto window = SceneObject::Create("window", canvasObject);
        window->AddComponent<RectTransform>();
        std::weak_ptr<Closer> closer = window->AddComponent<Closer>();
        auto button = SceneObject::Create("close", window);
        button->AddComponent<RectTransform>()->sizeDelta = {100.0f, 40.0f};
        button->AddComponent<Image>();
        std::weak_ptr<SceneObject> weakWindow = window;
        button->AddComponent<Button>()->onClick.AddListener([weakWindow] { DestroyImmediate(weakWindow.lock()); });
        probe.button = button;
        auto manager = SceneObject::Create("manager");
        auto awaiter = manager->AddComponent<Awaiting>();
        window.reset();
        button.reset();

        Routine closing = CloseOwnObject(closer, c.how, probe);
        if (!c.nested) closer.lock()->StartCoroutine(closing);
        awaiter->StartCoroutine(AwaitClose(closing, probe));
        Loop::Instance().Step();
        closer.lock()->tapped = true;
        Loop::Instance().Step();
        if (c.how == How::FromOutside) DestroyImmediate(weakWindow.lock());
        Loop::Instance().Step(5);

        EXPECT_TRUE(weakWindow.expired());
        EXPECT_TRUE(closer.expired());
        EXPECT_TRUE(closing.done());
        EXPECT_EQ(Count(probe.log, "awaiter went on"), 1);
        EXPECT_EQ(Count(probe.log, "closer next frame"), c.nested ? 1 : 0);
        EXPECT_EQ(Count(probe.log, "tap delivered"), c.how == How::FromButtonClick ? 1 : 0);
        closing = Routine();
        // Every wait's capture was let go exactly once, whichever way the routine ended.
        EXPECT_EQ(probe.token.use_count(), 1);
        DestroyImmediate(manager);
        DestroyImmediate(canvasObject);
    }
}
