#include <gtest/gtest.h>

#include "core/util/AspectController.h"
#include "core/util/AtlasImage.h"
#include "core/util/Fade.h"
#include "core/util/LookAtTarget.h"
#include "platform/device/Device.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;

namespace {

class ViewComponentsTest : public VoranthTest::LoopTest {
protected:
    void TearDown() override {
        Platform::Device::Configure(Platform::Device::BuildDefaults());
        VoranthTest::LoopTest::TearDown();
    }
    Platform::Loop& loop() { return Platform::Loop::Instance(); }
};

TEST_F(ViewComponentsTest, AspectControllerLetterboxesTheCamera) {
    struct Case {
        int width, height;
        glm::vec4 rect;
    };
    const std::vector<Case> cases = {
        {2400, 1080, {0.1f, 0.0f, 0.8f, 1.0f}},      // wider: bars left and right
        {1280, 720, {0.0f, 0.0f, 1.0f, 1.0f}},       // the game's own shape
        {1024, 768, {0.0f, 0.125f, 1.0f, 0.75f}},    // taller: bars above and below
    };
    for (const auto& c : cases) {
        Platform::Device::Mutable().screenWidth = c.width;
        Platform::Device::Mutable().screenHeight = c.height;
        auto o = SceneObject::Create("Camera");
        auto camera = o->AddComponent<Platform::Camera>();
        o->AddComponent<AspectController>();
        loop().Step();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(camera->rect[i], c.rect[i], 1e-5f) << c.width << "x" << c.height;
    }
}

TEST_F(ViewComponentsTest, AtlasImageTakesItsSpriteByName) {
    auto atlas = std::make_shared<Platform::SpriteAtlas>();
    auto star = std::make_shared<Platform::Sprite>(Platform::Sprite{"star", 10, 10});
    auto moon = std::make_shared<Platform::Sprite>(Platform::Sprite{"moon", 10, 10});
    atlas->Add("star", star);
    atlas->Add("moon", moon);
    auto o = SceneObject::Create("Icon");
    auto image = o->AddComponent<AtlasImage>();
    image->spriteName("star");
    EXPECT_EQ(image->sprite, nullptr);  // no atlas yet
    image->atlas(atlas);
    EXPECT_EQ(image->sprite, nullptr);  // the atlas alone changes nothing
    image->spriteName("star");
    EXPECT_EQ(image->sprite, star);
    image->atlas(std::make_shared<Platform::SpriteAtlas>());
    image->atlas(atlas);
    image->spriteName("moon");
    o->SetActive(false);
    image->sprite = nullptr;
    o->SetActive(true);  // enabling takes it again
    EXPECT_EQ(image->sprite, moon);
}

class RecordingFade : public Platform::Cloneable<RecordingFade>, public IFade {
public:
    float Range() const override { return range; }
    void Range(float value) override {
        range = value;
        ++writes;
    }
    float range = -1.0f;
    int writes = 0;
};

TEST_F(ViewComponentsTest, FadeDrivesTheGraphicAndCallsBackOnceAtTheEnd) {
    auto o = SceneObject::Create("Fade");
    auto graphic = o->AddComponent<RecordingFade>();
    auto fade = o->AddComponent<Fade>();
    loop().Step();
    EXPECT_EQ(graphic->range, 0.0f);  // the current value is pushed once
    int done = 0;
    fade->FadeIn(1.0f, [&] { ++done; });
    loop().Advance(0.5);
    EXPECT_GT(graphic->range, 0.0f);
    EXPECT_LT(graphic->range, 1.0f);
    EXPECT_EQ(done, 0);
    loop().Advance(0.6);
    EXPECT_EQ(graphic->range, 1.0f);
    EXPECT_EQ(done, 1);
    // A new fade stops the running one, whose action never runs.
    int first = 0, second = 0;
    fade->FadeOut(1.0f, [&] { ++first; });
    loop().Advance(0.3);
    fade->FadeOut(0.5f, [&] { ++second; });
    loop().Advance(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(graphic->range, 0.0f);
}

TEST_F(ViewComponentsTest, LookAtTargetTurnsTowardsTheTargetAtItsOwnHeight) {
    auto actor = SceneObject::Create("Actor");
    auto look = actor->AddComponent<Util::LookAtTarget>();
    auto target = SceneObject::Create("Target");
    target->transform().setPosition({10.0f, 5.0f, 0.0f});
    auto handle = look->StartCoroutine(look->SetLookAtTarget(target));
    loop().Advance(0.7);
    EXPECT_EQ(look->endPosition, glm::vec3(10.0f, 0.0f, 0.0f));
    const glm::vec3 forward = actor->transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
    // After a turn the same position turns again.
    EXPECT_TRUE(std::isinf(look->lookAtPosition.x));
    // Without a target nothing turns and the routine ends.
    auto idle = look->StartCoroutine(look->SetLookAtTarget(nullptr));
    loop().Step(2);
    EXPECT_NEAR(actor->transform().forward().x, 1.0f, 1e-3f);
}

}  // namespace
