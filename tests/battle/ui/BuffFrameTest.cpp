/*
 * Checks the battle's row of buff icons, the catalogue that supplies their pictures and labels,
 * and two touch controls of the battle HUD. The row tests send start and end notices straight to a
 * BattleBuffFrame and read back which icons are active, moving game time by hand. The catalogue
 * tests fill a static dictionary and query it directly. The HUD tests build their own root and
 * drive it with simulated input, one loop step at a time. The asset list and the dictionary
 * outlive a single test, so the fixture empties both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleAssets.h"
#include "battle/flow/CameraManager.h"
#include "battle/ui/BattleBuffFrame.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/ui/BuffDebuffInfo.h"
#include "battle/ui/GaugeButton.h"
#include "platform/ui/EventSystem.h"
#include "battle/ui/ScreenButton.h"
#include "model/player/PlayerTest.h"
#include "model/story/TutorialVO.h"
#include "platform/input/Input.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace Quillmere::Voranth2;
using namespace Scenes::Battle;

class BuffFrameTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        auto& assets = BattleAssets::Instance().buffDebuffAssets;
        assets.clear();
        // Each asset's label and icon names are built from its type number, so a test can tell by
        // text alone which asset an icon came from: type 30 gives 効果30, icon_up_30 and
        // icon_down_30.
        for (int type : {1, 2, 3, 4, 5, 6, 8, 30})
            assets.push_back({"効果" + std::to_string(type), static_cast<EffectType>(type), "", "", false,
                              "icon_up_" + std::to_string(type), "icon_down_" + std::to_string(type), 0});
        layer = Platform::SceneObject::Create("BuffLayer");
        frame = std::make_unique<BattleBuffFrame>(layer);
    }
    void TearDown() override {
        frame.reset();
        Platform::DestroyImmediate(layer);
        BattleAssets::Instance().buffDebuffAssets.clear();
        BuffDebuffInfo::ResetDictionary();
        BattleAlias::Reset();
        PlayerTest::TearDown();
    }
    // Builds a notice that a buff starts or ends. The defaults describe an upward buff of value 10
    // in group 1, so a test spells out only what differs.
    static std::shared_ptr<Buff> Notice(int type, bool start, int value = 10, int group = 1, bool up = true) {
        auto b = std::make_shared<Buff>();
        b->effect_type = static_cast<EffectType>(type);
        b->start = start;
        b->value = value;
        b->buff_group = group;
        b->buff = up;
        return b;
    }
    // Which icons show, by their place in the row.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < frame->buffIconList().size(); ++i)
            if (frame->buffIconList()[i]->object()->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // Frames of game time, the frame's own update running each.
    void Run(double seconds) {
        // Rounds to whole frames of a sixtieth of a second: Run(1.02) turns 61.2 into 61 frames,
        // Run(1.0) makes exactly 60.
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) {
            Platform::Loop::Instance().Advance(1.0 / 60.0);
            frame->Update();
        }
    }

    std::shared_ptr<Platform::SceneObject> layer;
    std::unique_ptr<BattleBuffFrame> frame;
};

TEST_F(BuffFrameTest, SevenBuffsPageInThreesEverySecondOfGameTimeAndStandStillWhilePaused) {
    for (int type : {1, 2, 3, 4, 5, 6, 8}) frame->BuffNotify(Notice(type, true));
    ASSERT_EQ(frame->buffIconList().size(), 7u);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    frame->Update();
    // The extra 0.02 adds one frame to the sixty, so the first page turn does not depend on sixty
    // rounded fractions adding up to exactly 1.
    Run(1.02);
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5}));
    Run(1.0);
    EXPECT_EQ(Shown(), (std::vector<int>{6}));
    // Paused: game time stands still, and so do the pages.
    Platform::Time::setTimeScale(0.0f);
    // Update still runs 180 times here, so a page timer that counted calls instead of scaled game
    // time would turn pages and fail.
    Run(3.0);
    EXPECT_EQ(Shown(), (std::vector<int>{6}));
    Platform::Time::setTimeScale(1.0f);
    Run(1.0);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    // Any notice, start or end, shows the first page again.
    Run(1.0);
    ASSERT_EQ(frame->currentShowIndex, 1);
    // Type 8 is the seventh icon, so its end leaves six, and the index goes from 1 back to 0.
    frame->BuffNotify(Notice(8, false));
    EXPECT_EQ(frame->currentShowIndex, 0);
    EXPECT_EQ(frame->buffIconList().size(), 6u);
}

TEST_F(BuffFrameTest, TheSameTypeAndGroupOnlyChangesTheValueAndAnotherGroupAddsAnIcon) {
    frame->BuffNotify(Notice(30, true, 10, 1));
    ASSERT_EQ(frame->buffIconList().size(), 1u);
    auto icon = frame->buffIconList()[0];
    EXPECT_EQ(icon->valueText->text, "10%");
    EXPECT_EQ(icon->info, "効果30アップ");
    frame->BuffNotify(Notice(30, true, 20, 1));
    ASSERT_EQ(frame->buffIconList().size(), 1u);
    EXPECT_EQ(icon->valueText->text, "20%");
    EXPECT_EQ(icon->buff.value, 10) << "the icon keeps the buff it was made for";
    // Group 2 gets an icon of its own beside the first. As a downward buff it takes the down
    // picture, and its value of 0 leaves the icon visible without a number.
    frame->BuffNotify(Notice(30, true, 0, 2, false));
    ASSERT_EQ(frame->buffIconList().size(), 2u);
    auto second = frame->buffIconList()[1];
    EXPECT_FALSE(second->valueText->object()->activeSelf()) << "a value of 0 hides the text";
    EXPECT_TRUE(second->object()->activeSelf());
    EXPECT_EQ(second->image->texture->name, "icon_down_30");
    // An end of a buff without an icon does nothing; an end of the first removes only it.
    frame->BuffNotify(Notice(99, false));
    EXPECT_EQ(frame->buffIconList().size(), 2u);
    // The end notice carries value 0 although the icon was made with 10 and now reads 20%, so the
    // value plays no part in finding the icon to remove. Group 1 picks the first icon, and the
    // group 2 icon of the same type moves up to place 0.
    frame->BuffNotify(Notice(30, false, 0, 1));
    ASSERT_EQ(frame->buffIconList().size(), 1u);
    EXPECT_EQ(frame->buffIconList()[0], second);
    frame->Clear();
    EXPECT_TRUE(frame->buffIconList().empty());
}

TEST_F(BuffFrameTest, TheCatalogueHoldsEveryEffectTypeWithItsIconsAndLabels) {
    // The labels below come from this call and not from the fixture's assets: type 30 reads スピード
    // here, where the fixture named it 効果30.
    BuffDebuffInfo::CreateDictionary();
    const auto& catalogue = BuffDebuffInfo::EffectTypeToBuffDebuffInfo();
    EXPECT_EQ(catalogue.size(), 60u);
    auto speed = catalogue.at(EffectType::Speed);
    EXPECT_EQ(speed->fx_name, "e_1020401");
    EXPECT_EQ(speed->fx_down, "e_1020601");
    EXPECT_TRUE(speed->hasUpDown);
    auto regene = catalogue.at(EffectType::HpRegene);
    EXPECT_EQ(regene->fx_down, "e_1030301") << "one effect for both sides";
    EXPECT_EQ(regene->icon_down, "icon_regene_hp");
    auto skin = catalogue.at(EffectType::Skin);
    EXPECT_TRUE(skin->loop);
    auto stun = catalogue.at(EffectType::Stun);
    EXPECT_TRUE(stun->icon_up.empty());
    EXPECT_FALSE(stun->hasUpDown);
    EXPECT_EQ(catalogue.at(EffectType::FireDot)->additionalDamageType, 55);
    EXPECT_EQ(catalogue.at(EffectType::ResistanceBlow)->additionalDamageTypeName, "ResistanceBlowDown");
    auto down = Notice(30, true, 10, 1, false);
    std::string info;
    BuffDebuffInfo::GetIcon(*down, info);
    EXPECT_EQ(info, "スピードダウン");
    // The label comes back through the second argument, apart from the returned picture, so the
    // stance can have a text while the return value is empty.
    auto stance = Notice(900, true);
    EXPECT_FALSE(BuffDebuffInfo::GetIcon(*stance, info));
    EXPECT_EQ(info, "構え技状態");
}

TEST_F(BuffFrameTest, TheCatalogueMakesAnIconForTheSideItHasAPictureFor) {
    BuffDebuffInfo::CreateDictionary();
    auto speed = BuffDebuffInfo::EffectTypeToBuffDebuffInfo().at(EffectType::Speed);
    auto picture = std::make_shared<Platform::Texture>();
    picture->name = "icon_speed_up";
    // Writing through the catalogue's pointer changes the entry itself, so CreateBattleBuffIcon
    // below finds this picture for up and none for down.
    speed->icon_up_tex = picture;
    speed->icon_down_tex = nullptr;  // not arrived

    auto icon = BuffDebuffInfo::CreateBattleBuffIcon(*Notice(30, true, 15));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->image->texture, picture);
    EXPECT_EQ(icon->info, "スピードアップ");
    EXPECT_EQ(icon->buff.effect_type, EffectType::Speed);
    EXPECT_EQ(icon->valueText->text, "15%");
    EXPECT_TRUE(icon->valueText->object()->activeSelf());
    Platform::DestroyImmediate(icon->object());

    EXPECT_FALSE(BuffDebuffInfo::CreateBattleBuffIcon(*Notice(30, true, 15, 1, false))) << "no picture for a down";
    EXPECT_FALSE(BuffDebuffInfo::CreateBattleBuffIcon(*Notice(900, true))) << "the stance has no icon";
    BuffDebuffInfo::ResetDictionary();
    EXPECT_FALSE(BuffDebuffInfo::CreateBattleBuffIcon(*Notice(30, true))) << "an empty catalogue";
}

TEST_F(BuffFrameTest, ATwoFingerTwistOnTheScreenTurnsTheDollyByItsRotation) {
    VO::TutorialVO().UpdateTutorial(VO::TutorialCode::Finish);
    auto root = Platform::SceneObject::Create("BattleUI");
    root->AddComponent<Platform::Canvas>();
    auto hud = BattleUIManager::Build(root);
    Platform::Loop::Instance().Step();
    hud->SetVisible(true);
    auto gesture = hud->screenButton->object()->GetComponent<Platform::TransformGesture>();
    ASSERT_TRUE(gesture);
    float turned = 0.0f;
    auto watch = gesture->transformed.Subscribe([&](const Platform::TransformStep& step) { turned += step.deltaRotation; });
    auto& camera = CameraManager::Instance();
    // The camera manager is a singleton whose position need not start at zero, so only the change
    // is compared.
    const float before = camera.dollyPosition;
    const glm::vec2 centre{600.0f, 300.0f};
    // Two fingers sit opposite each other, 100 away from the centre, and turn from 0 to 40 degrees
    // in steps of 10. Their midpoint and distance stay the same, so each step is a pure rotation.
    // Only the first frame is a Began; ids 1 and 2 then carry on as Moved.
    for (int i = 0; i <= 4; ++i) {
        const float a = glm::radians(10.0f * static_cast<float>(i));
        const glm::vec2 arm{100.0f * std::cos(a), 100.0f * std::sin(a)};
        const auto phase = i == 0 ? Platform::TouchPhase::Began : Platform::TouchPhase::Moved;
        Platform::Input::SetTouches({{1, centre - arm, phase}, {2, centre + arm, phase}});
        Platform::Loop::Instance().Step();
    }
    Platform::Input::SetTouches({});
    Platform::Loop::Instance().Step();
    // Without this check the comparison below would also pass when nothing turned, since both
    // sides would be 0. A total of 40, for example, has to move the dolly by 0.4.
    ASSERT_GT(std::fabs(turned), 1.0f);
    EXPECT_NEAR(camera.dollyPosition - before, turned / 100.0f, 1e-4f);
    Platform::DestroyImmediate(root);
}

TEST_F(BuffFrameTest, AGaugeButtonBouncesOnlyWhileItsButtonTakesTaps) {
    VO::TutorialVO().UpdateTutorial(VO::TutorialCode::Finish);
    auto root = Platform::SceneObject::Create("BattleUI");
    root->AddComponent<Platform::Canvas>();
    auto hud = BattleUIManager::Build(root);
    Platform::Loop::Instance().Step();
    hud->SetVisible(true);
    Platform::Loop::Instance().Step();
    auto bounce = hud->cameraButton->object()->GetComponent<GaugeButton>();
    ASSERT_TRUE(bounce);
    int pressed = 0, released = 0, ended = 0;
    // The counters separate three stages: the press, the release, and the end of the bounce, which
    // is checked later than the release itself.
    bounce->onPressed = [&] { ++pressed; };
    bounce->onReleased = [&] { ++released; };
    bounce->endReleased = [&] { ++ended; };
    auto& events = Platform::EventSystem::Current();
    events.PointerDown(hud->cameraButton->object());
    Platform::Loop::Instance().Step();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(bounce->bouncing());
    events.PointerUp();
    Platform::Loop::Instance().Step();
    EXPECT_EQ(released, 1);
    // The bounce still has to run out after the release; 0.4 seconds are enough for it to end with
    // the scale back at 1.
    Platform::Loop::Instance().Advance(0.4);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(bounce->bouncing());
    EXPECT_FLOAT_EQ(hud->cameraButton->object()->transform().localScale().x, 1.0f);
    // Not interactable: neither a bounce nor its actions.
    hud->cameraButton->interactable = false;
    events.PointerDown(hud->cameraButton->object());
    Platform::Loop::Instance().Step();
    events.PointerUp();
    Platform::Loop::Instance().Step();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(bounce->bouncing());
    Platform::DestroyImmediate(root);
}

}  // namespace
