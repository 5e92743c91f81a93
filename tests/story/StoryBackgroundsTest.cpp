// The story's background and pop-up pictures: cross-fades, hiding and completion by a tap.
#include "story/StoryFixture.h"

#include "platform/assets/TextureAsset.h"

namespace {

using namespace StoryTest;
using Quillmere::Voranth2::StoryBackgroundManager;

// The texture gets nothing but a name, which is enough to tell from outside which picture an image
// holds.
std::shared_ptr<Platform::TextureAsset> Picture(const std::string& name) {
    auto t = std::make_shared<Platform::TextureAsset>();
    t->texture.name = name;
    return t;
}
// A missing image and an image without a texture both read as "(none)".
std::string NameOf(const std::shared_ptr<Platform::RawImage>& image) {
    return image && image->texture ? image->texture->name : std::string("(none)");
}

class StoryBackgroundsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        backgrounds = manager->BackgroundManager();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use these pointers without checking them again.
        ASSERT_TRUE(backgrounds && backgrounds->backgroundImage && backgrounds->prevBackgroundImage &&
                    backgrounds->popUpImage);
    }
    float Alpha(const std::shared_ptr<Platform::RawImage>& image) const { return StoryBackgroundManager::Alpha(image); }
    std::shared_ptr<StoryBackgroundManager> backgrounds;
};

TEST_F(StoryBackgroundsTest, TheFirstPictureShowsAtOnceLaterOnesCrossFadeAndHidingFadesOut) {
    auto& b = *backgrounds;
    // The second argument hides the background, the third skips the fade, so the alpha is already
    // 1 before a frame has passed.
    b.SetBackGround(Picture("a"), false, true);
    EXPECT_EQ(NameOf(b.backgroundImage), "a");
    EXPECT_FLOAT_EQ(Alpha(b.backgroundImage), 1.0f);
    EXPECT_FALSE(b.isFading());

    // The old picture moves to the image behind and stays opaque while the new one rises from 0
    // over 1 s: about 0.5 after 0.5 s, and 1 after 1.05 s.
    b.SetBackGround(Picture("b"), false, false);  // over "a"
    EXPECT_EQ(NameOf(b.backgroundImage), "b");
    EXPECT_EQ(NameOf(b.prevBackgroundImage), "a");
    EXPECT_TRUE(b.prevBackgroundImage->object()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(b.prevBackgroundImage), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(b.backgroundImage), 0.0f);
    Advance(0.5);
    EXPECT_NEAR(Alpha(b.backgroundImage), 0.5f, 0.05f);
    EXPECT_TRUE(b.isFading());
    Advance(0.55);
    EXPECT_FLOAT_EQ(Alpha(b.backgroundImage), 1.0f);
    EXPECT_FALSE(b.isFading());

    // Hidden: the previous picture goes at once, the shown one fades out over 1 s.
    b.SetBackGround(nullptr, true, false);
    EXPECT_EQ(NameOf(b.prevBackgroundImage), "(none)");
    EXPECT_FALSE(b.prevBackgroundImage->object()->activeSelf());
    Advance(1.05);
    EXPECT_FLOAT_EQ(Alpha(b.backgroundImage), 0.0f);
    // Fading out keeps the texture and changes only the alpha. The next picture therefore pushes
    // "b" back together with its alpha of 0, so the hidden picture does not flash up again.
    EXPECT_EQ(NameOf(b.backgroundImage), "b");
    // A later picture fades in over the transparent old one.
    b.SetBackGround(Picture("c"), false, false);
    EXPECT_EQ(NameOf(b.prevBackgroundImage), "b");
    EXPECT_FLOAT_EQ(Alpha(b.prevBackgroundImage), 0.0f);
    // No picture and not hidden: nothing changes.
    b.FinishBackGround();
    // The fade of "c" was finished just before, so a fade seen after this call could only have
    // been started by it.
    b.SetBackGround(nullptr, false, false);
    EXPECT_EQ(NameOf(b.backgroundImage), "c");
    EXPECT_FALSE(b.isFading());
}

TEST_F(StoryBackgroundsTest, ATapDuringAFadeInCompletesItAndThePopUpFadesInAndOut) {
    Play(Story(5, R"([{"content": "one", "background_asset_name": "bg_a"}, {"content": "two", "background_asset_name": "fx_b"}])"));
    auto& b = *backgrounds;
    EXPECT_FLOAT_EQ(Alpha(b.backgroundImage), 1.0f);  // the first line's at once
    TapStory();
    // A single frame starts the fade but leaves it near the beginning, so the jump to 1 after the
    // tap is clearly the tap's doing.
    Step(1);
    ASSERT_TRUE(b.isFading());
    EXPECT_LT(Alpha(b.backgroundImage), 0.5f);
    ASSERT_EQ(Platform::Tap(player->object()), Platform::PointerResult::Delivered);  // still typing: completes
    EXPECT_FLOAT_EQ(Alpha(b.backgroundImage), 1.0f);
    EXPECT_FALSE(b.isFading());

    b.SetPopUp(Picture("p"), false);
    EXPECT_TRUE(b.popUpImage->object()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(b.popUpImage), 0.0f);
    Advance(1.05);
    EXPECT_FLOAT_EQ(Alpha(b.popUpImage), 1.0f);
    // Hiding runs the same 1 s fade downwards, which puts the alpha near 0.5 halfway.
    b.SetPopUp(nullptr, true);
    Advance(0.5);
    EXPECT_NEAR(Alpha(b.popUpImage), 0.5f, 0.05f);
    // Finishing jumps to the end of whichever fade is running. Here that is a fade-out, so the
    // result is 0 and not full alpha.
    b.FinishPopUp();
    EXPECT_FLOAT_EQ(Alpha(b.popUpImage), 0.0f);
    b.Dispose();
    // Disposing has to let go of the textures and switch off all three images, including the
    // pop-up that had already faded out.
    for (const auto& image : {b.backgroundImage, b.prevBackgroundImage, b.popUpImage}) {
        EXPECT_EQ(image->texture, nullptr);
        EXPECT_FALSE(image->object()->activeSelf());
    }
}

}  // namespace
