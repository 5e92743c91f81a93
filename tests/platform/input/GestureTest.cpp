#include <gtest/gtest.h>

#include <cmath>

#include "../scene/SceneTestSupport.h"
#include "platform/input/Input.h"
#include "platform/input/TapGesture.h"
#include "platform/input/TransformGesture.h"
#include "platform/input/VirtualJoystick.h"

using namespace Platform;

namespace {

using Frame = std::vector<Touch>;

Touch T(int finger, glm::vec2 at, TouchPhase phase) { return Touch{finger, at, phase}; }

class GestureFixture : public SceneTest::SceneFixture {
protected:
    // Each frame's touches go in before the frame runs, as the device layer would put them.
    void Play(const std::vector<Frame>& frames) {
        for (const auto& f : frames) {
            Input::SetTouches(f);
            Loop::Instance().Step();
        }
        Input::SetTouches({});
        Loop::Instance().Step();
    }
};

}  // namespace

TEST_F(GestureFixture, ATapNeedsOneFingerThatBarelyMoves) {
    auto screen = SceneObject::Create("screen");
    auto tap = screen->AddComponent<TapGesture>();
    tap->screenArea = {0, 0, 1280, 720};
    std::vector<glm::vec2> taps;
    auto sub = tap->tapped.Subscribe([&](const glm::vec2& p) { taps.push_back(p); });
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        bool taps;
    };
    const Case cases[] = {
        {"down and up", {{T(0, {100, 100}, TouchPhase::Began)}, {T(0, {102, 101}, TouchPhase::Ended)}}, true},
        {"held a while without moving",
         {{T(0, {100, 100}, TouchPhase::Began)}, {T(0, {100, 100}, TouchPhase::Stationary)},
          {T(0, {100, 100}, TouchPhase::Stationary)}, {T(0, {100, 100}, TouchPhase::Ended)}}, true},
        {"dragged away", {{T(0, {100, 100}, TouchPhase::Began)}, {T(0, {160, 100}, TouchPhase::Moved)},
                          {T(0, {160, 100}, TouchPhase::Ended)}}, false},
        {"a second finger", {{T(0, {100, 100}, TouchPhase::Began)},
                             {T(0, {100, 100}, TouchPhase::Stationary), T(1, {300, 300}, TouchPhase::Began)},
                             {T(0, {100, 100}, TouchPhase::Ended), T(1, {300, 300}, TouchPhase::Ended)}}, false},
        {"cancelled", {{T(0, {100, 100}, TouchPhase::Began)}, {T(0, {100, 100}, TouchPhase::Canceled)}}, false},
        {"outside its area", {{T(0, {1300, 100}, TouchPhase::Began)}, {T(0, {1300, 100}, TouchPhase::Ended)}}, false},
        {"the finger vanishes from the frame", {{T(0, {100, 100}, TouchPhase::Began)}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        taps.clear();
        Play(c.frames);
        EXPECT_EQ(taps.size(), c.taps ? 1u : 0u);
    }
    taps.clear();
    Play({{T(3, {500, 400}, TouchPhase::Began)}, {T(3, {501, 400}, TouchPhase::Ended)}});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], glm::vec2(501, 400));
    EXPECT_EQ(tap->screenPosition(), glm::vec2(501, 400));

    // Disabled, it hears nothing.
    tap->setEnabled(false);
    taps.clear();
    Play({{T(0, {100, 100}, TouchPhase::Began)}, {T(0, {100, 100}, TouchPhase::Ended)}});
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(Gesture::IsInvalid(Gesture::InvalidPosition()));
}

TEST_F(GestureFixture, TransformStepsReportMovementTurnAndSpread) {
    auto screen = SceneObject::Create("screen");
    auto gesture = screen->AddComponent<TransformGesture>();
    std::vector<std::string> log;
    std::vector<TransformStep> steps;
    auto s1 = gesture->transformStarted.Subscribe([&] { log.push_back("started"); });
    auto s2 = gesture->transformed.Subscribe([&](const TransformStep& s) { steps.push_back(s); });
    auto s3 = gesture->transformCompleted.Subscribe([&] { log.push_back("completed"); });
    auto s4 = gesture->cancelled.Subscribe([&] { log.push_back("cancelled"); });

    // One finger: nothing until it has moved the threshold, then every frame's movement.
    Play({{T(0, {100, 100}, TouchPhase::Began)}, {T(0, {104, 100}, TouchPhase::Moved)},
          {T(0, {112, 100}, TouchPhase::Moved)}, {T(0, {120, 110}, TouchPhase::Moved)},
          {T(0, {120, 110}, TouchPhase::Ended)}});
    EXPECT_EQ(log, (std::vector<std::string>{"started", "completed"}));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].deltaPosition, glm::vec2(8, 0));
    EXPECT_EQ(steps[1].deltaPosition, glm::vec2(8, 10));
    EXPECT_EQ(steps[1].activePointers, 1);
    EXPECT_EQ(steps[1].deltaScale, 1.0f);
    EXPECT_EQ(steps[1].deltaRotation, 0.0f);
    EXPECT_EQ(steps[1].screenPosition, glm::vec2(120, 110));

    // Two fingers turning a quarter round their centre while spreading to twice the distance.
    log.clear();
    steps.clear();
    std::vector<Frame> frames;
    const glm::vec2 c(640, 360);
    for (int i = 0; i <= 6; ++i) {
        const float a = glm::radians(15.0f * static_cast<float>(i));
        const float r = 50.0f * std::pow(2.0f, static_cast<float>(i) / 6.0f);
        const glm::vec2 d(std::cos(a) * r, std::sin(a) * r);
        const TouchPhase phase = i == 0 ? TouchPhase::Began : TouchPhase::Moved;
        frames.push_back({T(0, c - d, phase), T(1, c + d, phase)});
    }
    frames.push_back({T(0, c, TouchPhase::Ended), T(1, c, TouchPhase::Ended)});
    Play(frames);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "completed"}));
    float turn = 0.0f, scale = 1.0f;
    for (const auto& s : steps) {
        turn += s.deltaRotation;
        scale *= s.deltaScale;
        EXPECT_EQ(s.activePointers, 2);
        EXPECT_NEAR(glm::length(s.deltaPosition), 0.0f, 1e-3f);
    }
    EXPECT_NEAR(turn, 90.0f, 1e-3f);
    EXPECT_NEAR(scale, 2.0f, 1e-4f);

    // A cancelled touch ends it with the cancel and no completion.
    log.clear();
    Play({{T(0, {100, 100}, TouchPhase::Began)}, {T(0, {130, 100}, TouchPhase::Moved)},
          {T(0, {130, 100}, TouchPhase::Canceled)}});
    EXPECT_EQ(log, (std::vector<std::string>{"started", "cancelled"}));
}

TEST_F(GestureFixture, TheJoystickReadsTheFingerThatHoldsIt) {
    auto pad = SceneObject::Create("joystick")->AddComponent<VirtualJoystick>();
    pad->centre = {150, 150};
    pad->radius = 100;
    struct Case {
        glm::vec2 at;
        glm::vec2 value;
    };
    Input::SetTouches({T(0, {150, 150}, TouchPhase::Began)});
    Loop::Instance().Step();
    EXPECT_TRUE(pad->held());
    for (const Case c : {Case{{200, 150}, {0.5f, 0}}, Case{{150, 50}, {0, -1}}, Case{{450, 550}, {0.6f, 0.8f}},
                         Case{{150, 150}, {0, 0}}}) {
        Input::SetTouches({T(0, c.at, TouchPhase::Moved)});
        Loop::Instance().Step();
        EXPECT_NEAR(glm::length(pad->value() - c.value), 0.0f, 1e-5f) << c.at.x << "," << c.at.y;
    }
    Input::SetTouches({T(0, {200, 200}, TouchPhase::Ended)});
    Loop::Instance().Step();
    EXPECT_FALSE(pad->held());
    EXPECT_EQ(pad->value(), glm::vec2(0.0f));
    // A finger landing away from it does not take it.
    Input::SetTouches({T(1, {600, 150}, TouchPhase::Began)});
    Loop::Instance().Step();
    Input::SetTouches({T(1, {160, 150}, TouchPhase::Moved)});
    Loop::Instance().Step();
    EXPECT_FALSE(pad->held());
    EXPECT_EQ(pad->horizontal(), 0.0f);
}

TEST_F(GestureFixture, NamedAxesReadWhatWasLastSet) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Input::SetAxis("Horizontal", -1.0f);
    Input::SetAxis("Yaw", NAN);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Yaw"), 0.0f) << "a broken value reads as still";
    Loop::Reset();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "a fresh loop starts still";
}

TEST_F(GestureFixture, AFingerDownInAnExclusiveAreaIsThatGesturesAlone) {
    auto screen = SceneObject::Create("screen");
    auto field = screen->AddComponent<TapGesture>();
    auto panel = SceneObject::Create("panel")->AddComponent<TapGesture>();
    panel->screenArea = {0, 500, 200, 200};
    panel->exclusive = true;
    int fieldTaps = 0, panelTaps = 0;
    auto a = field->tapped.Subscribe([&](const glm::vec2&) { ++fieldTaps; });
    auto b = panel->tapped.Subscribe([&](const glm::vec2&) { ++panelTaps; });
    Play({{T(0, {100, 600}, TouchPhase::Began)}, {T(0, {100, 600}, TouchPhase::Ended)}});
    EXPECT_EQ(panelTaps, 1);
    EXPECT_EQ(fieldTaps, 0);
    // Down outside the panel and lifted over it: the field's.
    Play({{T(1, {100, 480}, TouchPhase::Began)}, {T(1, {100, 490}, TouchPhase::Ended)}});
    EXPECT_EQ(panelTaps, 1);
    EXPECT_EQ(fieldTaps, 1);
    // A hidden panel claims nothing.
    panel->object()->SetActive(false);
    Play({{T(2, {100, 600}, TouchPhase::Began)}, {T(2, {100, 600}, TouchPhase::Ended)}});
    EXPECT_EQ(fieldTaps, 2);
}
