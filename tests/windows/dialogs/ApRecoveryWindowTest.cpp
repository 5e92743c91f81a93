/*
 * Runs the AP refill window from its display to the purchase, sending real requests to a test
 * server and using the dialogs of the started application. The fixture builds the window's
 * controls by hand, sets the player's AP and currency, and shows the window so that it reads them.
 * A tap on the execute button then sends the request, and the tests pump until the reply has
 * closed the window. A second, parameterised suite repeats this with a failing first reply and
 * checks that nothing was lost and that the button can be used again.
 */
#include <gtest/gtest.h>

#include "core/CoreEnvironment.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/ModelEnvironment.h"
#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "net/support/NetFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "root/AppMain.h"
#include "root/Startup.h"
#include "scenes/FailingReplies.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/ApRecoveryWindow.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Scenes::Shared::Window;
using Platform::SceneObject;

namespace {

// The header's refill window against the stand-in server, with the executable's windows.
class ApRecoveryWindowTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // State left in statics by an earlier test has to go before Startup builds its own.
        Clear();
        Startup::Start();
        VO::MasterVO::Instance()->BuildMasters(SampleMasters());
        auto canvas = SceneObject::Create("HeaderCanvas");
        canvas->AddComponent<Platform::Canvas>();
        o = Element("ApRecoveryWindow", canvas, {0, 0}, {600, 400});
        // Switched off before the component is added, so the window's fields are all filled by the
        // time Show first enables it.
        o->SetActive(false);
        window = o->AddComponent<ApRecoveryWindow>();
        window->_bg = Element("Bg", o, {0, 0}, {600, 400})->AddComponent<Platform::Button>();
        o->FindChild("Bg")->AddComponent<Platform::Image>();
        window->_cancelButton = Button("Cancel", {-150, -150});
        window->_executeButton = Button("Execute", {150, -150});
        window->_executeText = Label("ExecuteText", window->_executeButton->object());
        // These five labels can share one name, because the tests reach them through the window's
        // fields.
        for (auto* t : {&window->_cautionText, &window->_currentStone, &window->_afterStone, &window->_currentAP,
                        &window->_afterAP})
            *t = Label("Text", o);
    }
    void TearDown() override {
        // The fixture's own references are dropped first, then the singletons are reset, and the
        // base fixture is torn down last, in reverse of SetUp.
        o.reset();
        window.reset();
        Clear();
        VO::MasterVO::ResetInstance();
        NetTest::TearDown();
    }
    // Used on both sides of a test. The masters are not included: TearDown resets them separately.
    static void Clear() {
        NetEnvironment::Reset();
        Quillmere::Core::CoreEnvironment::Reset();
        ModelEnvironment::Reset();
        AppMain::ResetStatics();
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        Quillmere::Core::Sound::SESoundAssets::ResetInstance();
    }
    // Position and size matter even in a test, since taps are aimed at the element's rectangle.
    static std::shared_ptr<SceneObject> Element(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                                glm::vec2 position, glm::vec2 size) {
        auto e = SceneObject::Create(name, parent);
        auto rect = e->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return e;
    }
    // Parents the button to the window object, so `o` must already exist when this is called.
    std::shared_ptr<Platform::Button> Button(const std::string& name, glm::vec2 position) {
        auto b = Element(name, o, position, {200, 80});
        b->AddComponent<Platform::Image>();
        return b->AddComponent<Platform::Button>();
    }
    static std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent) {
        auto t = SceneObject::Create(name, parent)->AddComponent<Platform::Text>();
        // The caption lies over its button and would otherwise be a target for the tap meant for
        // the button.
        t->raycastTarget = false;
        return t;
    }
    static void Player(int ap, int power) {
        auto& p = *VO::PlayerState::MyPlayer();
        p.ap = ap;
        p.free_power = power;
        // With the paid part at zero, power() equals the number passed in.
        p.paid_power = 0;
    }
    void Show() {
        // Switching off first makes sure that the window is enabled anew even if it was already
        // showing, so it picks up the player's current values.
        o->SetActive(false);
        o->SetActive(true);
    }
    std::shared_ptr<SceneObject> o;
    std::shared_ptr<ApRecoveryWindow> window;
};

TEST_F(ApRecoveryWindowTest, TheRefillIsOfferedOnlyBelowTheCeilingAndWithEnoughCurrency) {
    const glm::vec4 white{1, 1, 1, 1}, red{1, 0, 0, 1};
    const float g = 128.0f / 255.0f;
    const glm::vec4 grey{g, g, g, 1};
    // A refill adds 16 AP and costs 100. From 983 AP the result is 999 and allowed; from 984 it is
    // 1000 and refused. With 99 currency the remainder is shown as 0, not -1. The caution text
    // belongs to the AP ceiling alone, while a lack of currency shows in the red remainder and the
    // grey button label.
    struct Case {
        int ap, power;
        bool caution, usable;
        std::string afterAp, afterStone;
        glm::vec4 afterApColour, afterStoneColour, label;
    } cases[] = {
        {983, 100, false, true, "999", "0", white, white, white},
        {984, 100, true, false, "1000", "0", red, white, grey},
        {500, 99, false, false, "516", "0", white, red, grey},
        {984, 99, true, false, "1000", "0", red, red, grey},
    };
    for (const auto& c : cases) {
        // Joins both inputs into one number for failure messages: 983 AP and 100 currency give
        // 983100.
        SCOPED_TRACE(c.ap * 1000 + c.power);
        // Each case starts from white, so a red left by the previous one cannot decide its result.
        // Whether the window itself turns red back to white is checked after the loop.
        window->_afterAP->color = white;
        window->_afterStone->color = white;
        Player(c.ap, c.power);
        Show();
        EXPECT_EQ(window->_cautionText->object()->activeSelf(), c.caution);
        EXPECT_EQ(window->_executeButton->interactable, c.usable);
        EXPECT_EQ(window->_afterAP->text, c.afterAp);
        EXPECT_EQ(window->_afterStone->text, c.afterStone);
        EXPECT_EQ(window->_afterAP->color, c.afterApColour);
        EXPECT_EQ(window->_afterStone->color, c.afterStoneColour);
        EXPECT_EQ(window->_executeText->color, c.label);
    }
    // Red at the ceiling, white again once the refill is allowed.
    Player(990, 200);
    Show();
    EXPECT_EQ(window->_afterAP->color, red);
    Player(100, 200);
    Show();
    EXPECT_EQ(window->_afterAP->color, white);
}

TEST_F(ApRecoveryWindowTest, ExecutingBuysTheRefillClosesAndConfirms) {
    Player(10, 150);
    Show();
    Platform::Tap(window->_executeButton->object());
    // The button is locked as soon as it is tapped, before any reply has come, so a second tap
    // cannot order another refill.
    EXPECT_FALSE(window->_executeButton->interactable);
    ASSERT_TRUE(PumpUntil([&] { return !o->activeSelf(); }));
    EXPECT_EQ(RequestsTo("/api/shops/buy_ap.json").size(), 1u);
    // 10 AP plus 16 gives 26, and 150 currency minus 100 leaves 50.
    EXPECT_EQ(VO::PlayerState::MyPlayer()->ap, 26);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->power(), 50);
    // Keeps the last match, which is the most recently added confirm window.
    std::shared_ptr<ConfirmWindow> done;
    for (const auto& child : WindowManager::instance()->object()->children())
        if (auto w = child->GetComponent<ConfirmWindow>()) done = w;
    ASSERT_TRUE(done);
    auto text = [&](const char* name) {
        return SceneObjectExtensions::FindDeep<Platform::Text>(done->object(), name, true)->text;
    };
    EXPECT_EQ(text("TitleText"), "購入完了");
    EXPECT_EQ(text("MainText"), "封印札を16枚、購入しました。");

    // Once the confirmation is answered, cancel closes without a purchase.
    Platform::Loop::Instance().Advance(0.3);
    // The 0.3 s before this tap let the confirmation finish opening, since it ignores presses
    // until then. The 0.5 s after it let the dialog and its backdrop go, so they no longer cover
    // the cancel button.
    Platform::Tap(SceneObjectExtensions::FindDeep(done->object(), "CloseButton", true));
    Platform::Loop::Instance().Advance(0.5);
    Show();
    Platform::Tap(window->_cancelButton->object());
    EXPECT_FALSE(o->activeSelf());
    // Still the one request from the purchase, so cancelling sent nothing.
    EXPECT_EQ(RequestsTo("/api/shops/buy_ap.json").size(), 1u);
}

}  // namespace

namespace {

// Inherits the whole window set-up and adds the kind of failure as the test parameter.
class ApRecoveryFailureTest : public ApRecoveryWindowTest,
                              public testing::WithParamInterface<FailingReplies::Failure> {};

// A refill that fails leaves the window open with the player's AP and currency as they were
// and its button usable, so the next tap buys the refill.
TEST_P(ApRecoveryFailureTest, AFailedRefillKeepsTheWindowUsableAndTheNextTapBuys) {
    Player(10, 150);
    Show();
    FailingReplies::Script(*server, "/api/shops/buy_ap.json", GetParam());
    ASSERT_EQ(Platform::Tap(window->_executeButton->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(VO::PlayerState::MyPlayer()->ap, 10);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->power(), 150);
    // The displayed AP must match the unchanged player too, not just the stored value.
    EXPECT_EQ(window->_currentAP->text, "10");
    ASSERT_TRUE(window->_executeButton->interactable) << "the button is left dead";

    ASSERT_EQ(Platform::Tap(window->_executeButton->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(PumpUntil([&] { return !o->activeSelf(); }));
    // One request for the failed attempt and one for the successful tap, so the window did not
    // repeat the failed request by itself.
    EXPECT_EQ(RequestsTo("/api/shops/buy_ap.json").size(), 2u);
    // One refill of 16 on top of the original 10: the failed attempt added nothing, even
    // afterwards.
    EXPECT_EQ(VO::PlayerState::MyPlayer()->ap, 26);
}

// Creates one test per failure in the list, with Name supplying the suffix that identifies it in
// the test output.
INSTANTIATE_TEST_SUITE_P(Failures, ApRecoveryFailureTest, testing::ValuesIn(FailingReplies::All()),
                         FailingReplies::Name);

}  // namespace
