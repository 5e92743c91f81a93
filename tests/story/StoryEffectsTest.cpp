// The story's screen effects: flash, fade, shake and sepia, and names that run nothing.
#include "story/StoryFixture.h"

#include "core/util/RandomGenerator.h"
#include "platform/loop/Loop.h"
#include "platform/ui/RectTransform.h"
#include "story/StoryEffectManager.h"

namespace {

using namespace StoryTest;
using Quillmere::Voranth2::StoryEffectManager;

// Calls the effect manager directly, without playing a story. Plain components take the place of
// the sepia and noise effects, because these tests look only at whether they are enabled.
class StoryEffectsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        effects = manager->EffectManager();
        ASSERT_TRUE(effects && effects->frontMonochrome && effects->backMonochrome);
        sepia = Platform::SceneObject::Create("Sepia")->AddComponent<Platform::Component>();
        noise = Platform::SceneObject::Create("Noise")->AddComponent<Platform::Component>();
        // Both start off, so that a later "on" can only come from the effect under test.
        sepia->setEnabled(false);
        noise->setEnabled(false);
        effects->postEffect = sepia;
        effects->postEffectNoise = noise;
    }
    // Runs the effect of an "effect" line with that name; counts its completions.
    void Run(const std::string& name) {
        // The doubled backslash leaves a JSON line break, so the content is the "/effect" command
        // on one line and the text "a" on the next. The scene is kept in a member, so it outlives
        // this call while the effect runs over later frames.
        line = Quillmere::Voranth2::VO::SceneVO::Create(boost::json::parse("{\"content\": \"/effect " + name + "\\na\"}"), 0);
        // Completions add up across runs; a test that runs several effects sets the count back to
        // 0 in between.
        effects->ActionEffect(line, nullptr, [this] { ++done; });
    }
    std::shared_ptr<StoryEffectManager> effects;
    std::shared_ptr<Platform::Component> sepia, noise;
    std::shared_ptr<Quillmere::Voranth2::VO::SceneVO> line;
    int done = 0;
};

TEST_F(StoryEffectsTest, AFlashGoesToOpaqueWhiteAndBackAndAFadeCoversOrUncovers) {
    Run("flash");
    auto image = effects->effectImage();
    ASSERT_EQ(image, effects->backMonochrome);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    // The peak is near 0.3 s and the end comes by 0.3 + 0.32 = 0.62 s. The tolerance at the peak
    // allows for a frame that does not land on it exactly.
    Advance(0.3);
    EXPECT_NEAR(image->color.a, 1.0f, 0.06f);
    Advance(0.32);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(done, 1);

    struct Case {
        std::string name;
        std::shared_ptr<Platform::RawImage> image;
        float end;
    };
    // "front" in the name picks the front image and otherwise the back one is used; "in" raises
    // the alpha from 0 to 1, and without it the alpha falls from 1 to 0. The start is therefore 1
    // - end: "fade" begins at 1 and ends at 0.
    for (const auto& c : std::vector<Case>{{"fade_in_front", effects->frontMonochrome, 1.0f},
                                           {"fade_front", effects->frontMonochrome, 0.0f},
                                           {"fade", effects->backMonochrome, 0.0f},
                                           {"fade_sepia_in", effects->backMonochrome, 1.0f}}) {
        SCOPED_TRACE(c.name);
        done = 0;
        Run(c.name);
        EXPECT_EQ(effects->effectImage(), c.image);
        EXPECT_FLOAT_EQ(c.image->color.a, 1.0f - c.end);
        // Halfway through a fade of about 1.5 s the alpha is near 0.5 in both directions. The next
        // 0.8 s bring the total to 1.55 s, just past the end.
        Advance(0.75);
        EXPECT_NEAR(c.image->color.a, 0.5f, 0.05f);
        EXPECT_EQ(done, 0);
        Advance(0.8);
        EXPECT_FLOAT_EQ(c.image->color.a, c.end);
        EXPECT_EQ(done, 1);
    }
    EXPECT_FALSE(sepia->enabled());  // a fade with "sepia" in its name is a fade
}

TEST_F(StoryEffectsTest, AShakeMakesSixtyMovesOverThreeAndAHalfSecondsAndEndsAtTheOrigin) {
    // A fixed seed makes the random offsets repeat from run to run; the generator is put back at
    // the end because it is shared.
    Quillmere::Core::Util::RandomGenerator::Install(std::make_shared<Quillmere::Core::Util::DefaultRandomGenerator>(3));
    // The shake moves the parents of the two roots, so the positions are read there.
    auto characters = effects->CharacterRoot->parent()->GetComponent<Platform::RectTransform>();
    auto content = effects->ContentRoot->parent()->GetComponent<Platform::RectTransform>();
    ASSERT_TRUE(characters && content);
    auto& loop = Platform::Loop::Instance();
    const double frame = loop.frameSeconds();
    // Sixty moves in 3.5 s take about 0.058 s each, too short to stop precisely after one with
    // ordinary frames. With 1 ms frames, 0.0595 s falls just past the first move. The loop is
    // shared, so the old frame length is restored below.
    loop.setFrameSeconds(0.001);
    Run("shake");
    Advance(0.0595);
    // The first step (30 modulo 4 = 2): (-20, r) with r in -20..19, the characters first.
    EXPECT_NEAR(characters->anchoredPosition.x, -20.0f, 0.2f);
    EXPECT_GE(characters->anchoredPosition.y, -20.0f);
    EXPECT_LT(characters->anchoredPosition.y, 20.0f);
    EXPECT_EQ(content->anchoredPosition, glm::vec2(0.0f));
    // The shake is still running at 0.0595 + 3.5 = 3.5595 s and has completed by 3.6095 s.
    Advance(3.5);
    EXPECT_EQ(done, 0);
    Advance(0.05);
    EXPECT_EQ(done, 1);
    loop.setFrameSeconds(frame);
    EXPECT_EQ(characters->anchoredPosition, glm::vec2(0.0f));
    EXPECT_EQ(content->anchoredPosition, glm::vec2(0.0f));
    Quillmere::Core::Util::RandomGenerator::Reset();
}

TEST_F(StoryEffectsTest, SepiaTurnsTheImageEffectsOnAtTheWhitePeakOrAtOnceWhenFinished) {
    Run("sepia_in");
    EXPECT_EQ(effects->effectImage(), effects->frontMonochrome);
    // Brackets the white peak: still off at 0.9 s, on by 1.05 s. Completion comes later, by 1.55
    // s, once the white has faded again.
    Advance(0.9);
    EXPECT_FALSE(sepia->enabled());
    Advance(0.15);
    EXPECT_TRUE(sepia->enabled());
    EXPECT_TRUE(noise->enabled());
    Advance(0.5);
    EXPECT_EQ(done, 1);

    done = 0;
    Run("sepia");  // off again, finished by a tap at 0.5 s
    Advance(0.5);
    EXPECT_TRUE(sepia->enabled());
    // Finishing early does at once what was still to come: both effects go off, the completion is
    // called, and the white image is cleared to alpha 0.
    effects->FinishEffect();
    EXPECT_FALSE(sepia->enabled());
    EXPECT_FALSE(noise->enabled());
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(effects->frontMonochrome->color.a, 0.0f);

    done = 0;
    Run("zoom");  // names no effect: nothing runs and nothing completes
    Advance(5.0);
    // A caller that waits for the completion of an unknown name would wait forever, so it has to
    // look at running() instead.
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(effects->running());
}

}  // namespace
