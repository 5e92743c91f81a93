/*
 * Checks the switch for automatic battles and the driver that feeds the enemy spawner while it is
 * on. The HUD button and ChangeAutoMode flip a static mode, and switching on is refused without
 * AP; each Update of the driver then moves the spawner's passageTimer on, unless low MP holds it.
 * The mode outlives the driver, so the fixture resets it before and after each test. The player's
 * auto_battle_flg is a separate value, which some ways of switching off clear and others keep.
 */
#include "field/ui/AutoBattleController.h"

#include "../FieldFixture.h"

#include "field/FieldUIManager.h"
#include "field/scene/FieldAlias.h"
#include "field/ui/EnemySymbolManager.h"
#include "model/units/PartyVOs.h"
#include "platform/ui/Text.h"

namespace {

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::AutoBattleController;
using Quillmere::Voranth2::Scenes::Field::EnemySymbolManager;
using Quillmere::Voranth2::Scenes::Field::FieldAlias;
using Quillmere::Voranth2::Scenes::Field::FieldUIManager;

// The field's spawner and driver as the field scene holds them, with the window layer, the
// HUD and the scenario's parties.
class AutoBattleControllerTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        AutoBattleController::ResetStatics();
        symbols = std::make_unique<EnemySymbolManager>();
        driver = std::make_unique<AutoBattleController>();
        hud = Platform::SceneObject::Create("FieldHUD")->AddComponent<FieldUIManager>();
        VO::PartyVOs::Create(scenario.at("parties"));
        me = AppMain::MyPlayerVO();
        // AP to start with and a flag already set, so a test that expects a refusal or a cleared
        // flag sees a real change.
        me->ap = 5;
        me->auto_battle_flg = true;
        auto field = std::make_shared<VO::FieldVO>();
        field->masterVO = std::make_shared<VO::FieldMasterVO>();
        field->masterVO->kind = VO::FieldMasterVO::KIND::normal_field;
        field->masterVO->field_encounts.push_back(std::make_shared<VO::FieldEncountMasterVO>());
        AppMain::CurrentFieldVO() = field;
        Platform::Loop::Instance().Step();
    }
    void TearDown() override {
        // The reverse of the order in SetUp: the driver goes before the spawner it drives.
        driver.reset();
        symbols.reset();
        AutoBattleController::ResetStatics();
        FieldFixture::TearDown();
    }
    std::vector<std::string> WindowTexts() {
        std::vector<std::string> texts;
        for (const auto& w : Windows()) {
            if (w->destroyed()) continue;
            auto part = SceneObjectExtensions::FindDeep(w->object(), "MainText", true);
            auto text = part ? part->GetComponent<Platform::Text>() : nullptr;
            texts.push_back(text ? text->text : "<none>");
        }
        return texts;
    }
    // Every unit of the main party at this fraction of its MP (full at 1).
    void MainPartyMp(double fraction) {
        auto party = VO::PartyVOs::GetMainParty();
        ASSERT_TRUE(party);
        // The product is cut to a whole number: of a max_mp of 100, 0.34 leaves 34 and 0.33 leaves
        // 33.
        for (const auto& slot : party->ValidPartyUnitVOs())
            slot->unitVO()->real_mp = static_cast<int>(slot->unitVO()->max_mp() * fraction);
    }

    std::unique_ptr<EnemySymbolManager> symbols;
    std::unique_ptr<AutoBattleController> driver;
    std::shared_ptr<FieldUIManager> hud;
    std::shared_ptr<VO::MyPlayerVO> me;
};

TEST_F(AutoBattleControllerTest, TheHudsButtonTogglesAndSwitchingOnRestartsTheSpawner) {
    // The fixture registers nothing itself; constructing the driver is enough for the alias to
    // return it.
    EXPECT_EQ(FieldAlias::autoBattleController(), driver.get());
    // Neither the untouched 0 nor the 4.0 of a restart, so the checks can tell a restart from a
    // timer left alone.
    symbols->passageTimer = 1.5f;
    hud->OnClickAutoBattle();
    EXPECT_TRUE(AutoBattleController::AutoMode());
    EXPECT_TRUE(FieldUIManager::autoWhistleCheck());
    EXPECT_EQ(symbols->passageTimer, 4.0f);

    hud->OnClickAutoBattle();
    EXPECT_FALSE(AutoBattleController::AutoMode());
    EXPECT_TRUE(me->auto_battle_flg) << "switching off by hand keeps the saved flag";
    // Time for a window to open, so an empty list means that none was asked for.
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_TRUE(WindowTexts().empty());
}

TEST_F(AutoBattleControllerTest, WithoutApItCannotStartAndSays) {
    me->ap = 0;
    symbols->passageTimer = 1.5f;
    hud->OnClickAutoBattle();
    EXPECT_FALSE(AutoBattleController::AutoMode());
    EXPECT_FALSE(me->auto_battle_flg);
    EXPECT_EQ(symbols->passageTimer, 1.5f) << "the spawner is left alone";
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_EQ(WindowTexts(), std::vector<std::string>{"封印札が「0」の為、自動周回を開始することができません。"});
    auto part = SceneObjectExtensions::FindDeep(Windows().back()->object(), "TitleText", true);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetComponent<Platform::Text>()->text, "注意");

    // On and then out of AP: switching off says nothing.
    me->ap = 3;
    driver->ChangeAutoMode();
    me->ap = 0;
    // Set again so that the cleared flag below can come only from the next call. With AP left, as
    // in the test before, the same switch-off keeps it.
    me->auto_battle_flg = true;
    driver->ChangeAutoMode();
    EXPECT_FALSE(AutoBattleController::AutoMode());
    EXPECT_FALSE(me->auto_battle_flg);
    Platform::Loop::Instance().Advance(0.3);
    // The one window is still the refusal from the start of the test, which was never closed.
    EXPECT_EQ(WindowTexts().size(), 1u);
}

TEST_F(AutoBattleControllerTest, StoppingClearsTheSavedFlag) {
    // AutoMode() gives a reference; writing to it skips the AP check and the timer restart of
    // ChangeAutoMode.
    AutoBattleController::AutoMode() = true;
    driver->StopAutoMode();
    EXPECT_FALSE(AutoBattleController::AutoMode());
    EXPECT_FALSE(me->auto_battle_flg);
}

TEST_F(AutoBattleControllerTest, OffTheDriverDoesNothingOnItRunsTheSpawnerUntilMpIsLow) {
    // Full MP keeps the low-MP hold out of this test, so the mode alone decides whether the timer
    // moves.
    MainPartyMp(1.0);
    driver->Update();
    EXPECT_EQ(symbols->passageTimer, 0.0f) << "off: nothing";

    AutoBattleController::AutoMode() = true;
    const float frame = Platform::Loop::Instance().deltaTime();
    driver->Update();
    EXPECT_FLOAT_EQ(symbols->passageTimer, frame) << "on: the timer runs without walking";
    symbols->PauseIn();
    driver->Update();
    EXPECT_FLOAT_EQ(symbols->passageTimer, 2 * frame) << "pauses do not hold auto battle";
}

TEST_F(AutoBattleControllerTest, LowMpHoldsTheSpawnerUntilEveryUnitIsFull) {
    AutoBattleController::AutoMode() = true;
    struct Step {
        double mp;
        bool low;
        bool runs;
    };
    // The order of the rows matters, because the hold lasts from one row to the next: 0.9 is held
    // since 0.33 came before it, while the lower 0.5 runs since 1.0 has lifted the hold.
    const Step steps[] = {
        {0.34, false, true},
        {0.33, true, false},  // exactly a third counts as low
        {0.9, true, false},   // recovering: not yet full
        {1.0, false, true},
        {0.5, false, true},
    };
    for (const auto& s : steps) {
        MainPartyMp(s.mp);
        // CanUpdateTimer comes first, because it is the call that brings IsLessMpMainParty up to
        // date for the new MP.
        EXPECT_EQ(driver->CanUpdateTimer(), s.runs) << s.mp;
        EXPECT_EQ(driver->IsLessMpMainParty, s.low) << s.mp;
    }
}

}  // namespace
