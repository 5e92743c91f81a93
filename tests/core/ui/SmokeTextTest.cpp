#include "core/ui/SmokeText.h"

#include <gtest/gtest.h>

#include "core/ui/MotionEventReceiver.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;

namespace {

// Stands in for the characters subsystem's animation-event receiver.
class FakeEventRegister : public Platform::Cloneable<FakeEventRegister>, public MotionEventReceiver {
public:
    void SetCallback(std::function<void(const std::string&)> callback) override { this->callback = std::move(callback); }
    void OnMotionFinish(const std::string& label) {
        if (callback) callback(kMotionFinishPrefix + label);
    }
    std::function<void(const std::string&)> callback;
};

TEST(SmokeText, CaptionShowsItsTextAndGoesWhenTheMotionFinishes) {
    Platform::Loop::Reset();
    Platform::Log::SetStderrEnabled(false);
    auto canvas = SceneObject::Create("Canvas");
    auto templates = SceneObject::Create("Templates");
    auto caption = SceneObject::Create("Caption", templates);
    SceneObject::Create("Label", caption)->AddComponent<Platform::Text>();
    caption->AddComponent<FakeEventRegister>();
    templates->SetActive(false);
    SmokeText configured;
    configured.canvas = canvas;
    configured.templateSmokeText = caption;
    auto smoke = SceneObject::Create("Smoke")->AddComponent<SmokeText>(configured);

    int finished = 0;
    auto shown = smoke->Show("WIN!", [&] { ++finished; }, false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->parent(), canvas);
    EXPECT_EQ(shown->FindChild("Label")->GetComponent<Platform::Text>()->text, "WIN!");
    auto receiver = shown->GetComponent<FakeEventRegister>();
    receiver->callback("Other:event");
    Platform::Loop::Instance().Step();
    EXPECT_FALSE(shown->destroyed());
    receiver->OnMotionFinish("SmokeText");
    Platform::Loop::Instance().Step();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(shown->destroyed());
    Platform::Log::Reset();
    Platform::Loop::Reset();
}

}  // namespace
