#include "platform/director/PlayableDirector.h"

#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "platform/anim/Animator.h"

using namespace Platform;

namespace {

std::shared_ptr<PlayableAsset> Show(double seconds) {
    auto a = std::make_shared<PlayableAsset>();
    a->name = "skill1";
    a->duration = seconds;
    a->outputs = {{"UnitAnimation", "Animation"}, {"Camera", "Camera"}};
    return a;
}

class DirectorFixture : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Loop::Instance().setFrameSeconds(0.1);
        rig = SceneObject::Create("soroCameraDirection");
        rig->SetActive(false);
        director = rig->AddComponent<PlayableDirector>();
        director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
        sub = director->stopped.Subscribe([this](const std::shared_ptr<PlayableDirector>& d) {
            stops.push_back(d == director ? "own" : "other");
        });
    }
    ObjectPtr rig;
    std::shared_ptr<PlayableDirector> director;
    HookHandle sub;
    std::vector<std::string> stops;
};

}  // namespace

TEST_F(DirectorFixture, AShowStartsOnActivationAndStopsAfterItsLengthWhileTheGameIsStopped) {
    Loop::Instance().setTimeScale(0.0f);
    director->playableAsset = Show(1.0);
    rig->SetActive(true);
    EXPECT_TRUE(director->isPlaying());
    Loop::Instance().Step(5);
    EXPECT_NEAR(director->time(), 0.5, 1e-6);
    EXPECT_TRUE(stops.empty());
    Loop::Instance().Step(5);
    EXPECT_EQ(stops, std::vector<std::string>{"own"});
    EXPECT_FALSE(director->isPlaying());
    EXPECT_EQ(director->time(), 0.0);
    Loop::Instance().Step(5);
    EXPECT_EQ(stops.size(), 1u) << "stopped once";

    // On game time the same show waits for time to move.
    director->timeUpdateMode = DirectorUpdateMode::GameTime;
    director->Play();
    Loop::Instance().Step(20);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(director->time(), 0.0);
}

TEST_F(DirectorFixture, WrapModesPauseAndStop) {
    struct Case {
        const char* name;
        DirectorWrapMode wrap;
        bool playing;
        double time;
        size_t stops;
    };
    const Case cases[] = {
        {"none stops", DirectorWrapMode::None, false, 0.0, 1},
        {"hold stays on the last frame", DirectorWrapMode::Hold, true, 1.0, 0},
        {"loop starts over", DirectorWrapMode::Loop, true, 0.3, 0},
    };
    director->playOnAwake = false;
    rig->SetActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stops.clear();
        director->extrapolationMode = c.wrap;
        director->Play(Show(1.0));
        Loop::Instance().Step(13);
        EXPECT_EQ(director->isPlaying(), c.playing);
        EXPECT_NEAR(director->time(), c.time, 1e-6);
        EXPECT_EQ(stops.size(), c.stops);
        director->Stop();
    }
    stops.clear();
    director->extrapolationMode = DirectorWrapMode::None;
    director->Play(Show(1.0));
    Loop::Instance().Step(3);
    director->Pause();
    Loop::Instance().Step(10);
    EXPECT_NEAR(director->time(), 0.3, 1e-6);
    director->Resume();
    Loop::Instance().Step(7);
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_FALSE(director->isPlaying());

    // Leaving the hierarchy stops a show under way.
    director->Play();
    rig->SetActive(false);
    EXPECT_EQ(stops.size(), 2u);
}

TEST_F(DirectorFixture, StreamsBindByNameAndABoundObjectMayGo) {
    auto model = SceneObject::Create("DirectionModel");
    auto animator = model->AddComponent<Animator>();
    auto asset = Show(2.0);
    ASSERT_NE(asset->FindOutput("UnitAnimation"), nullptr);
    EXPECT_EQ(asset->FindOutput("Missing"), nullptr);
    director->playableAsset = asset;
    director->SetGenericBinding("UnitAnimation", animator);
    director->SetGenericBinding("Camera", rig);
    EXPECT_EQ(director->GetGenericBinding("UnitAnimation"), animator);
    EXPECT_EQ(director->GetObjectBinding("Camera"), rig);
    EXPECT_EQ(director->GetGenericBinding("Other"), nullptr);
    DestroyImmediate(model);
    EXPECT_EQ(director->GetGenericBinding("UnitAnimation"), nullptr);
    // A listener that destroys the director's object at the stop ends nothing else.
    auto kill = director->stopped.Subscribe([this](const auto&) { DestroyImmediate(rig); });
    rig->SetActive(true);
    Loop::Instance().Step(25);
    EXPECT_TRUE(rig->destroyed());
    EXPECT_EQ(stops, std::vector<std::string>{"own"});
    Loop::Instance().Step(2);
}
