/*
 * Drives the canvas layers (connection overlay, loading screen, black-out layer, content layers)
 * and the tip picker by advancing time in small amounts and reading alpha, active flags and
 * callback counts in between. Fade lengths are bracketed rather than pinned: one check falls
 * before the fade can end and one after it. The objects are reached through Canvas(), and a show
 * or hide takes effect over the following frames, so the order of calls and advances is part of
 * each case. The tip case has no timing and depends on which master data is set.
 */
#include <gtest/gtest.h>

#include "model/master/MasterVO.h"
#include "scenes/BlackOutInLayer.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/Tips.h"
#include "windows/core/ReadyContentController.h"

using namespace ShellTest;
using namespace Quillmere::Voranth2;

namespace {

class CanvasLayersTest : public SceneFixture {
protected:
    std::shared_ptr<HTTPConnectionModal> Overlay() { return Canvas()->httpConnectionModal(); }
    bool Active() { return Overlay()->object()->activeSelf(); }
    float Alpha() { return Overlay()->_canvasGroup->alpha; }
    // Brings the overlay to full alpha, the starting point of the hide cases. A failed ASSERT here
    // returns only from this helper, so the calling test carries on.
    void ShowFully() {
        Overlay()->Show("通信中", true);
        Advance(0.25);
        ASSERT_FLOAT_EQ(Alpha(), 1.0f);
    }
};

TEST_F(CanvasLayersTest, ConnectionOverlayIsHalfBlackAndFadesIn) {
    EXPECT_FALSE(Active());
    Canvas()->ShowHTTPConnectionModal("通信中", true);
    EXPECT_TRUE(Active());
    EXPECT_FALSE(Overlay()->_textTips->activeSelf());
    EXPECT_FALSE(Overlay()->_imageTips->activeSelf());
    EXPECT_FALSE(Overlay()->_textAndImageTips->activeSelf());
    EXPECT_EQ(Overlay()->_backgroundImage->color, (Platform::Color{0.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(Overlay()->_textTipsText->text, "");  // the message is not displayed
    // At 0.1 s the fade must be partway. The further 0.15 s makes 0.25 s in all, by which time it
    // has to be complete.
    Advance(0.1);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    Advance(0.15);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(CanvasLayersTest, DelayedHideWaitsThenFadesAndAShowInsideTheWaitCancelsIt) {
    ShowFully();
    Overlay()->Hide(true);
    // At 0.35 s the hide is still waiting, at 0.45 s alpha has begun to fall, and by 0.70 s the
    // object is inactive. The wait therefore ends between the first two points.
    Advance(0.35);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Active());
    Advance(0.1);
    EXPECT_LT(Alpha(), 1.0f);
    Advance(0.25);
    EXPECT_FALSE(Active());

    ShowFully();
    Overlay()->Hide(true);
    // 0.3 s lies inside the wait measured above, so this show meets a hide that has not begun to
    // fade. The 1.0 s that follows is longer than the 0.70 s a full hide needs, so a hide left
    // pending would show up.
    Advance(0.3);
    Overlay()->Show("通信中", true);
    Advance(1.0);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(CanvasLayersTest, HideWithoutWaitAndAShowDuringItsFadeOut) {
    // On an overlay that is hidden already: a fade on an invisible object, left inactive.
    Overlay()->Hide(false);
    Advance(0.25);
    EXPECT_FALSE(Active());
    // Hide with wait on an inactive overlay does not wait either.
    Overlay()->Hide(true);
    // Read without advancing a frame: the call itself must not leave the overlay marked as hiding.
    EXPECT_FALSE(Overlay()->isHiding());

    ShowFully();
    Overlay()->Hide(false);
    // Alpha has dropped after 0.1 s, which a waiting hide would not allow. The next show therefore
    // interrupts a running fade, and must end active and opaque instead of being switched off by
    // the old fade.
    Advance(0.1);
    EXPECT_LT(Alpha(), 1.0f);
    Overlay()->Show("通信中", true);
    Advance(0.5);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(CanvasLayersTest, LoadingScreenKeepsItsPictureWhenShownAgain) {
    auto screen = Canvas()->loadingScene();
    // Two candidates are needed: with a single one, a second pick would give the same sprite and
    // the comparison below would prove nothing.
    screen->_tipImages = {std::make_shared<Platform::Sprite>(Platform::Sprite{"a", 1, 1}),
                          std::make_shared<Platform::Sprite>(Platform::Sprite{"b", 1, 1})};
    Canvas()->ShowLoadingScene(nullptr);
    auto image = screen->_imageTips->GetComponent<Platform::Image>();
    ASSERT_TRUE(image->sprite);
    // Either sprite may have been picked, so the test remembers the choice instead of expecting a
    // certain one.
    auto picture = image->sprite;
    EXPECT_EQ(screen->_backgroundImage->color, (Platform::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    Advance(0.3);
    Canvas()->HideLoadingScene(false);
    // The second show comes 0.1 s after the hide began, and the sprite must still be the same
    // object.
    Advance(0.1);
    Canvas()->ShowLoadingScene(nullptr);
    EXPECT_EQ(image->sprite, picture);
    Advance(0.3);
    EXPECT_FLOAT_EQ(screen->_canvasGroup->alpha, 1.0f);
    Canvas()->HideLoadingScene(true);
    Advance(0.7);
    EXPECT_FALSE(screen->object()->activeSelf());
}

TEST_F(CanvasLayersTest, BlackOutStartsFromClearEveryTimeAndTheNowaitFormLeavesTheFlag) {
    auto layer = Canvas()->blackOutInLayer();
    auto group = layer->object()->GetComponent<Platform::CanvasGroup>();
    int done = 0;
    // One counter serves all the fades, so it should read 1, 2 and 3 as they finish. The flag is
    // set by the call itself, well before the callback runs.
    layer->BlackOut([&] { ++done; });
    EXPECT_TRUE(layer->IsBlackOut());
    // No callback at 0.25 s and one at 0.35 s puts the end of the fade between the two.
    Advance(0.25);
    EXPECT_TRUE(layer->object()->activeSelf());
    EXPECT_EQ(done, 0);
    Advance(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // Again on a black layer: back to transparent first.
    layer->BlackOut([&] { ++done; });
    // One frame is enough to tell a restart from a layer that stayed black: alpha would otherwise
    // still be 1.
    Step();
    EXPECT_LT(group->alpha, 0.5f);
    Advance(0.35);
    EXPECT_EQ(done, 2);

    layer->BlackIn([&] { ++done; });
    Advance(0.35);
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(layer->object()->activeSelf());
    EXPECT_FALSE(layer->IsBlackOut());
    // Only alpha changes here. The object was switched off when the black-in ended and stays off,
    // so a caller that wants the black to be seen has to activate the layer as well.
    layer->BlackOutNowait();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FALSE(layer->IsBlackOut());
    EXPECT_FALSE(layer->object()->activeSelf());
}

TEST_F(CanvasLayersTest, LayersSwitchOnAndOffAndAFieldDisplayGetsItsMenusOnce) {
    Canvas()->QuitOverlay();
    EXPECT_FALSE(Canvas()->mainOverlayGO()->activeSelf());
    Canvas()->EnterOverlay();
    EXPECT_TRUE(Canvas()->mainOverlayGO()->activeSelf());
    Canvas()->QuitUIContent();
    EXPECT_FALSE(Canvas()->mainUIContentGO()->activeSelf());
    Canvas()->EnterUIContent();
    EXPECT_TRUE(Canvas()->mainUIContentGO()->activeSelf());

    // Templates live in the persistent canvas's layout.
    auto holder = Platform::SceneObject::Create("Templates", Root());
    // With the holder inactive, the templates below it are not active in the hierarchy while they
    // are being set up.
    holder->SetActive(false);
    auto hub = Platform::SceneObject::Create("MainMenu", holder);
    auto ready = Platform::SceneObject::Create("ReadyContent", holder);
    ready->AddComponent<ReadyContentController>();
    Canvas()->_mainMenuObject = hub;
    Canvas()->_dummyObject = ready;
    // Null until a field is displayed; the switch to "Field" is what fills it.
    EXPECT_EQ(Canvas()->dummy(), nullptr);
    SwitchTo("Field");
    ASSERT_TRUE(Canvas()->dummy());
    auto field = Current();
    // The switch has already given the field its menus, so this repeated call must not add a
    // second set.
    Canvas()->SetSceneFront(field.get());
    int hubs = 0, readies = 0;
    // Each comparison adds 0 or 1, so the sums are the number of copies by name. Every child of
    // the layer has to be inactive at this point.
    for (const auto& child : Canvas()->mainUIContentGO()->children()) {
        hubs += child->name() == "MainMenu";
        readies += child->name() == "ReadyContent";
        EXPECT_FALSE(child->activeSelf());
    }
    EXPECT_EQ(hubs, 1);
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Canvas()->SerchObject("MainMenu"));
    EXPECT_FALSE(Canvas()->SerchObject("Other"));
    Canvas()->SetSceneFront(nullptr);
}

TEST_F(CanvasLayersTest, TipsPickImagesOfUnitTipsAndTextTipsOtherwise) {
    Tips tips;
    EXPECT_EQ(tips.NextDownloadImagePath(), "");
    EXPECT_EQ(tips.GetImageTipsVO(), nullptr);
    EXPECT_EQ(tips.Pick()->content, "心躍るような楽しそうな説明/画像。");

    auto master = std::make_shared<VO::MasterVO>();
    auto text = std::make_shared<VO::TipsMasterVO>();
    text->content = "text tip";
    auto picture = std::make_shared<VO::TipsMasterVO>();
    // The picture tip comes first in the list and has an image name, but its kind is not Unit. The
    // pick must pass over it and return the second entry.
    picture->kind = VO::TipsMasterVO::TipsKind::Default;
    picture->image_name = "tip_a";
    master->TipsMasterVOs = std::make_shared<const std::vector<std::shared_ptr<VO::TipsMasterVO>>>(
        std::vector<std::shared_ptr<VO::TipsMasterVO>>{picture, text});
    VO::MasterVO::SetInstance(master);
    // No tip of kind Unit: no image, and the image tip is the first without an image.
    EXPECT_EQ(tips.NextDownloadImagePath(), "");
    EXPECT_EQ(tips.GetImageTipsVO(), text);
    EXPECT_EQ(tips.Pick(), text);

    // The master's list holds this same object through a shared pointer, so changing its kind
    // takes effect without another SetInstance. NextDownloadImagePath() now yields an address,
    // which downloadImagePath() then reports too.
    picture->kind = VO::TipsMasterVO::TipsKind::Unit;
    EXPECT_EQ(tips.NextDownloadImagePath(), TipAddress());
    EXPECT_EQ(tips.downloadImagePath(), TipAddress());
    EXPECT_EQ(tips.GetImageTipsVO(), picture);
}

}  // namespace
