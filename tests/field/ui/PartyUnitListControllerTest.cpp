/*
 * Drives a party panel of three rows of four unit icons through the platform loop, and checks
 * which icons show, when the panel rebuilds and how its gauges follow the units. The fixture
 * readies a town field, registers units and parties, and only then adds the panel and runs its
 * first frame. Tests write to the unit VOs or move the avatar directly and then step the loop,
 * because the panel picks up such changes on a frame, not at the write. The long-press test puts
 * its own home into the shared game environment and has to put the former one back.
 */
#include "field/ui/PartyUnitListController.h"

#include "../FieldFixture.h"

#include "field/ui/FieldIconUnitController.h"
#include "game/GameEnvironment.h"
#include "game/QuietHome.h"
#include "model/units/PartyVOs.h"
#include "model/units/UnitVOs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace {

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::FieldIconUnitController;
using Quillmere::Voranth2::Scenes::Field::PartyUnitListController;
using Platform::SceneObject;

// The home as the icons reach it: only the unit screen's openings are looked at.
struct RecordingHome : VoranthTest::QuietHome {
    std::vector<int> opened;
    // A null unit is recorded as -1, so an opening without a unit still shows up in the list and
    // fails the comparison instead of crashing.
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>& unit) override { opened.push_back(unit ? unit->id : -1); }
};

// The panel as the HUD template has it, over a ready town field with its own avatar, and
// main parties 0 and 1 of three and four units.
class PartyUnitListControllerTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        ReadyField(State::TownStart);
        // Just party 1's units are made here. Units 5, 9 and 12 of party 0 must already exist
        // after the two calls above, since Health() uses all seven without a null check.
        for (int id = 21; id <= 24; ++id)
            VO::UnitVOs::CreateAndUpdate(boost::json::object{{"id", id}, {"unit_code", 1010}, {"level", 3}, {"exp", 0},
                                                            {"grade", 1}, {"unit_grade_code", 1},
                                                            {"unit_hair_color_code", 0}, {"bookmark_flg", false}});
        // The place in the list becomes unit_index, counted from 0: {5, 9, 12} gives 5 the index 0
        // and 12 the index 2, and leaves the fourth slot without an entry.
        auto slots = [](std::vector<int> ids) {
            boost::json::array units;
            for (size_t i = 0; i < ids.size(); ++i)
                units.push_back({{"unit_id", ids[i]}, {"unit_index", static_cast<int>(i)}});
            return units;
        };
        // Party 1 is given before party 0 on purpose for the row checks: rows filled in order of
        // arrival would show four icons in Party1 instead of three.
        VO::PartyVOs::Create(boost::json::array{
            {{"kind", 0}, {"index", 1}, {"party_units", slots({21, 22, 23, 24})}},
            {{"kind", 0}, {"index", 0}, {"party_units", slots({5, 9, 12})}},
        });
        auto root = SceneObject::Create("FieldPartyInfo");
        // No frame runs between adding the panel and the Step() at the end, so the rows and the
        // button are wired before its first frame.
        panel = root->AddComponent<PartyUnitListController>();
        panel->Party1 = Row("Party1", root);
        panel->Party2 = Row("Party2", root);
        panel->Party3 = Row("Party3", root);
        auto button = SceneObject::Create("PartyButton", root)->AddComponent<Platform::Button>();
        panel->SetPartyButton(button);
        partyButton = button;
        Step();
    }
    // The fixture's own references go first, so they do not keep the panel and button alive while
    // the base takes the field down.
    void TearDown() override {
        panel.reset();
        partyButton.reset();
        FieldFixture::TearDown();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }
    // The object names matter, as parts are found by name. Both gauges are called "Gauge" and
    // differ just by their root, and the controller is added after its children so that they exist
    // when it arrives.
    static std::shared_ptr<SceneObject> Row(const std::string& name, const std::shared_ptr<SceneObject>& parent) {
        auto row = SceneObject::Create(name, parent);
        for (int k = 1; k <= 4; ++k) {
            auto icon = SceneObject::Create("FieldIconUnit" + std::to_string(k), SceneObject::Create("Frame", row));
            SceneObject::Create("IconChara", icon)->AddComponent<Platform::RawImage>();
            SceneObject::Create("PositionCircle", icon)->AddComponent<Platform::RawImage>();
            SceneObject::Create("Gauge", SceneObject::Create("HpGaugeRoot", icon))->AddComponent<Platform::Image>();
            SceneObject::Create("Gauge", SceneObject::Create("MpGaugeRoot", icon))->AddComponent<Platform::Image>();
            icon->AddComponent<FieldIconUnitController>();
        }
        return row;
    }
    // The search has to reach icons that are switched off too: Shown() calls activeSelf() on the
    // result without a null check, and Party3 has all four icons off.
    static std::shared_ptr<SceneObject> Icon(const std::shared_ptr<SceneObject>& row, int k) {
        return SceneObjectExtensions::FindDeep(row, "FieldIconUnit" + std::to_string(k), true);
    }
    static std::vector<bool> Shown(const std::shared_ptr<SceneObject>& row) {
        std::vector<bool> shown;
        for (int k = 1; k <= 4; ++k) shown.push_back(Icon(row, k)->activeSelf());
        return shown;
    }
    // The root is looked up before the gauge, because a search for "Gauge" from the icon itself
    // could not tell HP from MP.
    static float Fill(const std::shared_ptr<SceneObject>& icon, const char* root) {
        auto holder = SceneObjectExtensions::FindDeep(icon, root, true);
        return SceneObjectExtensions::FindDeep(holder, "Gauge", true)->GetComponent<Platform::Image>()->fillAmount();
    }
    static std::vector<std::shared_ptr<VO::UnitVO>> Listed() {
        std::vector<std::shared_ptr<VO::UnitVO>> units;
        for (int id : {5, 9, 12, 21, 22, 23, 24}) units.push_back(VO::UnitVOs::FindById(id));
        return units;
    }
    // The product is cut to an int: a maximum of 101 at 0.5 gives 50, while 1.0 gives the maximum
    // itself, which counts as full.
    static void Health(double hp, double mp) {
        for (const auto& unit : Listed()) {
            unit->real_hp = static_cast<int>(unit->max_hp() * hp);
            unit->real_mp = static_cast<int>(unit->max_mp() * mp);
        }
    }
    glm::vec3& AvatarAt() { return avatarAt; }
    // Writes the position straight into the avatar's transform, so the panel sees a move without
    // any walking being simulated. It needs the player that the ready field provides.
    void MoveAvatar(const glm::vec3& to) {
        FieldPlayers::GetMyFieldPlayer()->fieldActor->object()->transform().setLocalPosition(to);
    }

    std::shared_ptr<PartyUnitListController> panel;
    std::shared_ptr<Platform::Button> partyButton;
    glm::vec3 avatarAt{0.0f};
};

TEST_F(PartyUnitListControllerTest, StartsFoldedWithEachPartyInItsRowAndColoursByPosition) {
    EXPECT_FALSE(panel->shown);
    EXPECT_EQ(Shown(panel->Party1), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(Shown(panel->Party2), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Shown(panel->Party3), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Icon(panel->Party2, 4)->GetComponent<FieldIconUnitController>()->Unitvo()->id, 24);
    EXPECT_EQ(Icon(panel->Party1, 1)->GetComponent<FieldIconUnitController>()->Unitvo()->id, 5);

    const Platform::Color blue{47 / 255.0f, 92 / 255.0f, 147 / 255.0f, 1}, red{162 / 255.0f, 46 / 255.0f, 46 / 255.0f, 1},
        green{67 / 255.0f, 106 / 255.0f, 41 / 255.0f, 1};
    // Colours go by slot, not by unit: index 0 is blue, 1 and 2 are red, and 3 is green, seen here
    // on the one row with four units.
    const Platform::Color expected[] = {blue, red, red, green};
    for (int k = 1; k <= 4; ++k) {
        auto circle = SceneObjectExtensions::FindDeep(Icon(panel->Party2, k), "PositionCircle", true);
        EXPECT_EQ(circle->GetComponent<Platform::RawImage>()->color, expected[k - 1]) << k;
    }

    partyButton->onClick.Invoke();
    EXPECT_TRUE(panel->shown);
    // A second press on the same button folds the panel again, so the handler has to toggle and
    // not just show.
    partyButton->onClick.Invoke();
    EXPECT_FALSE(panel->shown);
}

TEST_F(PartyUnitListControllerTest, RebuildsOnlyWhileTheAvatarStandsWithEveryUnitShortOfFull) {
    panel->FadeIn();
    Health(0.5, 0.5);
    Step();
    struct Case {
        const char* name;
        bool walk;
        double hp, mp;
        bool rebuilds;
    } cases[] = {
        {"standing, every unit short", false, 0.5, 0.5, true},
        {"walking", true, 0.5, 0.5, false},
        {"standing, full HP but not MP", false, 1.0, 0.5, true},
    };
    for (const auto& c : cases) {
        Health(c.hp, c.mp);
        Step();  // the avatar's position settles
        // Read after the settling frame, so a rebuild in that frame is not counted. Three more
        // frames then give a difference of exactly 3 or 0.
        const int before = panel->rebuilds();
        for (int frame = 1; frame <= 3; ++frame) {
            // The avatar moves before each frame, to x = 0.1, 0.2 and 0.3, so no frame finds it
            // where the last one did.
            if (c.walk) MoveAvatar({0.1f * static_cast<float>(frame), 0.0f, 0.0f});
            Step();
        }
        EXPECT_EQ(panel->rebuilds() - before, c.rebuilds ? 3 : 0) << c.name;
    }

    // One unit at full HP and MP stops the rebuilds; the gauges still follow every frame.
    Health(0.5, 0.5);
    auto full = VO::UnitVOs::FindById(22);
    // Both values have to be raised: the third case above shows that full HP with MP still short
    // does not stop the rebuilds.
    full->real_hp = full->max_hp();
    full->real_mp = full->max_mp();
    Step();
    const int before = panel->rebuilds();
    auto unit = VO::UnitVOs::FindById(5);
    // An integer quarter may fall a little under 0.25, for example 12 of 50 is 0.24, hence the
    // tolerance in the check below.
    unit->real_hp = unit->max_hp() / 4;
    Step(2);
    EXPECT_EQ(panel->rebuilds(), before);
    EXPECT_NEAR(Fill(Icon(panel->Party1, 1), "HpGaugeRoot"), 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(Fill(Icon(panel->Party2, 2), "MpGaugeRoot"), 1.0f);

    // A folded panel neither rebuilds nor refreshes.
    panel->FadeOut();
    // A refresh would now empty the gauge, so the 0.25 still found below proves that the folded
    // panel left it alone.
    unit->real_hp = 0;
    Step(2);
    EXPECT_EQ(panel->rebuilds(), before);
    EXPECT_NEAR(Fill(Icon(panel->Party1, 1), "HpGaugeRoot"), 0.25f, 0.02f);
}

TEST_F(PartyUnitListControllerTest, AnEmptyMaximumGivesAnEmptyGauge) {
    // A plain float division would give infinity for 5/0 and NaN for 0/0. The 3/4 case also rules
    // out an integer division, which would give 0.
    EXPECT_EQ(PartyUnitListController::Fraction(5, 0), 0.0f);
    EXPECT_EQ(PartyUnitListController::Fraction(0, 0), 0.0f);
    EXPECT_EQ(PartyUnitListController::Fraction(3, 4), 0.75f);
}

TEST_F(PartyUnitListControllerTest, OnlyAPressHeldBeyondHalfASecondOpensTheUnitScreenOnce) {
    auto home = std::make_shared<RecordingHome>();
    auto installed = Quillmere::Voranth2::GameEnvironment::Instance().home;
    Quillmere::Voranth2::GameEnvironment::Instance().home = home;
    auto& loop = Platform::Loop::Instance();
    // With frames of 0.05 s the step counts below are times: 8 frames are 0.4 s, 40 frames are 2
    // s.
    loop.setFrameSeconds(0.05);
    auto icon = Icon(panel->Party1, 2)->GetComponent<FieldIconUnitController>();

    icon->PressDown();
    loop.Step(8);  // 0.4 s
    icon->PressUp();
    // Another full second passes after the release, so a hold timer that PressUp() had failed to
    // stop would fire here.
    loop.Step(20);
    EXPECT_TRUE(home->opened.empty()) << "released after 0.4 s";

    icon->PressDown();
    loop.Step(40);
    EXPECT_EQ(home->opened, (std::vector<int>{9})) << "held for 2 s: once";
    // The press has ended by itself once the screen opened, without a PressUp(); that is also why
    // 2 s of holding give one opening and not several.
    EXPECT_FALSE(icon->isPressing());
    // The environment outlives the test. The checks above are EXPECTs, which go on after a
    // failure, so the former home is put back even then.
    Quillmere::Voranth2::GameEnvironment::Instance().home = installed;
}

}  // namespace
