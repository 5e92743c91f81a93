/*
 * Builds small scenes and checks the state their render components report. Materials are followed
 * through sharing, instancing and cloning, while visibility and particle playback are checked both
 * by polling and through the messages sent to components on the same object. Those messages land
 * in a vector local to the test, so their order and number can be compared exactly. Frames come
 * from stepping the loop by hand, except where a particle system is simulated straight to a point
 * in time.
 */
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

using namespace Platform;

namespace {

// Records three kinds of message by name, in the order they arrive. Anything else returns false
// and leaves no entry, so unrelated messages cannot upset the comparison.
class VisibilityLog : public Cloneable<VisibilityLog> {
public:
    // Borrowed from the test and null by default. It has to be set before the first recorded
    // message, because OnMessage writes through it unchecked.
    std::vector<std::string>* log = nullptr;

protected:
    bool OnMessage(const std::string& method, const std::any&) override {
        if (method != "OnBecameVisible" && method != "OnBecameInvisible" && method != "OnParticleSystemStopped") return false;
        log->push_back(method);
        return true;
    }
};

class RenderFixture : public SceneTest::SceneFixture {};

}  // namespace

TEST_F(RenderFixture, MaterialInstancesAreTheRenderersOwn) {
    Shader::Declare("Custom/Outline");
    EXPECT_EQ(Shader::Find("Custom/Missing"), nullptr);
    auto shared = std::make_shared<Material>(Shader::Find("Custom/Outline"));
    shared->SetFloat("_Strength", 0.5f);
    shared->SetColor("_Color", {1, 0, 0, 1});
    auto texture = std::make_shared<Texture>(Texture{"face_01", 64, 64});
    shared->SetTexture("_MainTex", texture);
    shared->EnableKeyword("OUTLINE_ON");

    auto a = SceneObject::Create("a")->AddComponent<SkinnedMeshRenderer>();
    auto b = SceneObject::Create("b")->AddComponent<SkinnedMeshRenderer>();
    a->setMaterial(shared);
    b->setMaterial(shared);
    EXPECT_FALSE(a->hasMaterialInstance());
    EXPECT_EQ(a->material(), shared);
    // The first request makes a copy for this renderer alone. From then on material() returns that
    // copy, while b still uses the shared one.
    auto mine = a->materialInstance();
    EXPECT_NE(mine, shared);
    EXPECT_EQ(a->materialInstance(), mine) << "asked twice, one instance";
    EXPECT_EQ(a->material(), mine);
    EXPECT_EQ(mine->shader()->name(), "Custom/Outline");
    mine->SetFloat("_Strength", 1.0f);
    mine->SetTextureOffset("_MainTex", {0.25f, 0.5f});
    mine->DisableKeyword("OUTLINE_ON");
    // The three edits above went to the instance only: the shared strength is still 0.5 although
    // the instance now holds 1.0.
    EXPECT_EQ(shared->GetFloat("_Strength"), 0.5f);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    EXPECT_TRUE(shared->IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_EQ(b->sharedMaterial(), shared);
    // The instance copies the property table but points at the same texture object.
    EXPECT_EQ(mine->GetTexture("_MainTex"), texture);
    EXPECT_EQ(mine->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    // A property that was never set gives an empty optional, not a default colour.
    EXPECT_FALSE(mine->GetColor("_Other").has_value());
    EXPECT_TRUE(mine->HasProperty("_MainTex"));
    EXPECT_FALSE(mine->HasProperty("_Other"));

    // Several slots: each gets its own instance.
    auto second = std::make_shared<Material>("outline");
    b->setSharedMaterials({shared, second});
    auto both = b->materialInstances();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0], shared);
    EXPECT_NE(both[1], second);
    EXPECT_EQ(both[1]->name(), "outline (Instance)");
    EXPECT_EQ(b->material(), both[0]);
    EXPECT_EQ(b->materialInstances(), both) << "made once";
    // With no material assigned there is nothing to copy, so asking for an instance gives null
    // too.
    auto empty = SceneObject::Create("empty")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty->material(), nullptr);
    EXPECT_EQ(empty->materialInstance(), nullptr);

    // The source already has its own instance here, yet the clone starts again from the shared
    // material.
    auto copy = Instantiate(a->object());
    auto copied = copy->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(copied->sharedMaterial(), shared);
    EXPECT_NE(copied->materialInstance(), mine) << "a copied renderer makes its own instance";
}

TEST_F(RenderFixture, RenderersHearWhenTheyEnterAndLeaveTheView) {
    auto camObject = SceneObject::Create("camera");
    auto cam = camObject->AddComponent<Camera>();
    // Every layer bit is set except 14, so moving the model to that layer hides it from this
    // camera.
    cam->cullingMask = ~(1 << 14);
    auto model = SceneObject::Create("model");
    model->transform().setPosition({0, 0, 10});
    std::vector<std::string> log;
    model->AddComponent<VisibilityLog>()->log = &log;
    auto renderer = model->AddComponent<MeshRenderer>();
    int raised = 0;
    auto sub = renderer->onBecameVisible.Subscribe([&] { ++raised; });
    struct Step {
        const char* name;
        std::function<void()> change;
        bool visible;
    };
    // The changes build on each other: each step starts from the state the previous one left, so
    // reordering them changes what is visible.
    const Step steps[] = {
        {"in front", [] {}, true},
        {"behind the camera", [&] { model->transform().setPosition({0, 0, -10}); }, false},
        {"back in front", [&] { model->transform().setPosition({0, 0, 10}); }, true},
        {"its layer not shown", [&] { model->setLayer(14); }, false},
        {"shown again", [&] { model->setLayer(0); }, true},
        {"renderer disabled", [&] { renderer->setEnabled(false); }, false},
        {"enabled", [&] { renderer->setEnabled(true); }, true},
        {"camera gone", [&] { camObject->SetActive(false); }, false},
    };
    std::vector<std::string> want;
    // A renderer counts as unseen before its first frame, which is why the first step already
    // expects a message.
    bool was = false;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        Loop::Instance().Step();
        EXPECT_EQ(renderer->isVisible(), s.visible);
        // Only a change of state is expected to send a message; a frame that leaves visibility as
        // it was adds nothing.
        if (s.visible != was) want.push_back(s.visible ? "OnBecameVisible" : "OnBecameInvisible");
        was = s.visible;
    }
    // The disabled renderer's object is still active, so it hears its own change.
    EXPECT_EQ(log, want);
    // Four steps turn the model visible: in front, back in front, shown again and enabled. The
    // event fires for those and not for the four that hide it.
    EXPECT_EQ(raised, 4);
}

TEST_F(RenderFixture, ParticleSystemsRunTheirDelayDurationAndLifetime) {
    auto effect = SceneObject::Create("effect");
    std::vector<std::string> log;
    effect->AddComponent<VisibilityLog>()->log = &log;
    auto p = effect->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 1.0f;
    p->startDelay = 0.5f;
    p->startLifetime = 0.5f;
    p->rateOverTime = 10.0f;
    auto child = SceneObject::Create("sparks", effect)->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    child->loop = true;
    child->duration = 0.3f;
    child->startLifetime = 0.2f;

    struct Case {
        float at;
        float time;
        bool emitting;
        int count;
        bool alive;
    };
    // Time is the elapsed time less the 0.5 s delay, held between 0 and the 1 s duration. Counts
    // are the particles still within their 0.5 s lifetime: at 0.75 s, 0.25 s of emission at 10 per
    // second gives 2.5, so 2; at 1.75 s only those emitted in the last 0.25 s remain, again 2.
    const Case cases[] = {
        {0.25f, 0.0f, false, 0, true},   // in the delay
        {0.75f, 0.25f, true, 2, true},
        {1.25f, 0.75f, true, 5, true},   // a full lifetime's worth
        {1.75f, 1.0f, false, 2, true},   // emission over, the last ones fading
        {2.25f, 1.0f, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        // The argument is a point in time, not a step: the second call leaves elapsed() at 0.75,
        // not at 0.25 + 0.75.
        p->Simulate(c.at, false);
        EXPECT_NEAR(p->time(), c.time, 1e-4f);
        EXPECT_NEAR(p->elapsed(), c.at, 1e-4f);
        EXPECT_EQ(p->isEmitting(), c.emitting);
        EXPECT_EQ(p->particleCount(), c.count);
        EXPECT_EQ(p->IsAlive(false), c.alive);
    }
    // Five simulations give a single stop message, as only the last case reaches the end of the
    // effect.
    EXPECT_EQ(log, std::vector<std::string>{"OnParticleSystemStopped"});

    // Played by the frame loop, with the looping child.
    log.clear();
    // Playing the parent starts its child systems as well.
    p->Play();
    EXPECT_TRUE(child->isPlaying());
    Loop::Instance().setFrameSeconds(0.1);
    Loop::Instance().Step(10);
    EXPECT_NEAR(child->time(), 0.1f, 1e-3f) << "1.0 s into passes of 0.3 s";
    EXPECT_TRUE(p->IsAlive(true));
    // This brings the total to 2.0 s, exactly delay + duration + lifetime (0.5 + 1.0 + 0.5), so
    // the parent has just run out.
    Loop::Instance().Step(10);
    EXPECT_FALSE(p->IsAlive(false));
    EXPECT_TRUE(p->IsAlive(true)) << "the looping child still plays";
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(p->IsAlive(true));
    EXPECT_TRUE(child->isStopped());

    // On unscaled time it keeps going while the game is stopped.
    Loop::Instance().setTimeScale(0.0f);
    child->useUnscaledTime = true;
    p->useUnscaledTime = false;
    p->Play();
    Loop::Instance().Step(3);
    EXPECT_NEAR(p->elapsed(), 0.0f, 1e-6f);
    // Three frames of 0.1 s, the frame length set earlier, count in full here, while the scaled
    // parent stays at 0.
    EXPECT_NEAR(child->elapsed(), 0.3f, 1e-4f);
}
