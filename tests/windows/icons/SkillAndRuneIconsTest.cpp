/*
 * Drives the skill, passive, detail window, rune, hair colour and quest area icons through their
 * public calls and checks the resulting scene state. Each test builds the scene objects by hand,
 * assigns them to the controller's fields and steps the loop before making the first call.
 * Pictures are told apart by texture name, and taps are sent to the real button objects, with
 * callbacks recording what was reported. Faces and skill pictures load asynchronously, so the loop
 * is stepped before those are checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/player/RuneVO.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "windows/icons/HairColorIconController.h"
#include "windows/icons/IconTestSupport.h"
#include "windows/icons/PassiveIconController.h"
#include "windows/icons/QuestIconController.h"
#include "windows/icons/RuneIconController.h"
#include "windows/icons/SkillDetailController.h"
#include "windows/icons/SkillIconController.h"

namespace {

using namespace Quillmere::Voranth2::Scenes::Shared;
using Quillmere::Voranth2::VO::ActiveAbilityMasterVO;
using Quillmere::Voranth2::VO::PassiveAbilityMasterVO;
using IconTest::NameOf;
using Platform::SceneObject;
namespace json = boost::json;

void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

class SkillIconsTest : public IconTest::IconFixture {
protected:
    // The Image is added next to the Button to give it a graphic; the 80 by 80 size matches the
    // icons it is placed in.
    std::shared_ptr<SceneObject> Button(const std::string& name, std::shared_ptr<SceneObject> parent) {
        auto o = TopLeft(name, {80, 80}, parent);
        o->AddComponent<Platform::Image>();
        o->AddComponent<Platform::Button>();
        return o;
    }
    // Builds a fully wired icon and returns it after one loop step. The normal and limit sides
    // each get their own root, picture and button, so a test can tell which side a call switched
    // on.
    std::shared_ptr<SkillIconController> Skill() {
        auto o = TopLeft("Skill", {80, 80});
        o->SetActive(false);  // parts are set before the object is created, as in a loaded scene
        auto normalRoot = SceneObject::Create("Normal", o);
        auto limitRoot = SceneObject::Create("Limit", o);
        auto normalPicture = SceneObject::Create("NormalPicture", normalRoot)->AddComponent<Platform::RawImage>();
        auto limitPicture = SceneObject::Create("LimitPicture", limitRoot)->AddComponent<Platform::RawImage>();
        auto normalButton = Button("NormalButton", normalRoot);
        auto limitButton = Button("LimitButton", limitRoot);
        auto stars = SceneObject::Create("Stars", o);
        // Four stars are enough because level 5 has its own root. They are created after the
        // buttons, and raycastTarget is turned off so that they do not compete with the buttons
        // for taps; the recast fill below gets the same treatment.
        for (int i = 0; i < 4; ++i)
            SceneObject::Create("Star", stars)->AddComponent<Platform::RawImage>()->raycastTarget = false;
        auto icon = o->AddComponent<SkillIconController>();
        icon->_nomalAbilityRoot = normalRoot;
        icon->_limitAbilityRoot = limitRoot;
        icon->_normalAbilityButton = normalButton->GetComponent<Platform::Button>();
        icon->_limitAbilityButton = limitButton->GetComponent<Platform::Button>();
        icon->_normalAbilityImage = normalPicture;
        icon->_limitAbilityImage = limitPicture;
        icon->_starRoot = stars;
        icon->_star5Root = SceneObject::Create("Star5", o);
        icon->_n_star = IconTest::Named("nstar");
        icon->_l_star = IconTest::Named("lstar");
        icon->_emptyImage = IconTest::Named("empty");
        icon->_recastFill = SceneObject::Create("Recast", o)->AddComponent<Platform::Image>();
        icon->_recastFill->raycastTarget = false;
        // Activation has to come after the last field assignment, so that the controller first
        // runs with its parts in place.
        o->SetActive(true);
        Step();
        return icon;
    }
    static std::shared_ptr<ActiveAbilityMasterVO> Active(int level, bool limit) {
        auto m = std::make_shared<ActiveAbilityMasterVO>();
        m->level = level;
        m->limit_flg = limit;
        m->asset_name = "sk";
        return m;
    }
    // Returns the active flag of each star in child order, so one comparison covers both how many
    // stars are lit and which ones.
    static std::vector<bool> StarsShown(const SkillIconController& icon) {
        std::vector<bool> shown;
        for (auto& s : icon._starRoot->children()) shown.push_back(s->activeSelf());
        return shown;
    }
};

TEST_F(SkillIconsTest, StarsFollowTheLevel) {
    auto icon = Skill();
    // Level 3 lights the first three of the four stars and leaves the fourth off. Level 5, further
    // down, lights none of them one by one: the whole star root is hidden and the separate
    // five-star object takes its place.
    icon->SetIconMaster(Active(3, false), nullptr, 0, 1.0f);
    EXPECT_TRUE(icon->_starRoot->activeSelf());
    EXPECT_FALSE(icon->_star5Root->activeSelf());
    EXPECT_EQ(StarsShown(*icon), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(NameOf(icon->_starRoot->GetChild(0)->GetComponent<Platform::RawImage>()->texture), "nstar");
    icon->SetIconMaster(Active(5, false), nullptr, 0, 1.0f);
    EXPECT_FALSE(icon->_starRoot->activeSelf());
    EXPECT_TRUE(icon->_star5Root->activeSelf());
}

TEST_F(SkillIconsTest, LimitBreakUsesItsRootPictureAndStar) {
    auto icon = Skill();
    icon->SetLimitBreakIcon(Active(2, true), nullptr);
    EXPECT_TRUE(icon->_limitAbilityRoot->activeSelf());
    EXPECT_FALSE(icon->_nomalAbilityRoot->activeSelf());
    // SetLimitBreakIcon takes no index, so the icon reports -1 instead of a position.
    EXPECT_EQ(icon->index(), -1);
    // Child 1 is the second star, the last one lit at level 2, and it must carry the limit star
    // picture rather than the normal one.
    EXPECT_EQ(NameOf(icon->_starRoot->GetChild(1)->GetComponent<Platform::RawImage>()->texture), "lstar");
    // Gives the picture request time to fail. The picture object stays active even though no
    // texture arrives.
    Step(3);
    EXPECT_TRUE(icon->_limitAbilityImage->object()->activeSelf());
    EXPECT_EQ(icon->_limitAbilityImage->texture, nullptr) << "the icon address is not catalogued here";
}

TEST_F(SkillIconsTest, NoSkillShowsTheEmptyPictureAndNoStars) {
    auto icon = Skill();
    // A null skill still switches to the normal side, and hides both star displays. The empty
    // picture is set directly, so no loop step is needed before checking it.
    icon->SetIcon(nullptr, nullptr, 2, 1.0f);
    EXPECT_EQ(NameOf(icon->_normalAbilityImage->texture), "empty");
    EXPECT_TRUE(icon->_normalAbilityImage->object()->activeSelf());
    EXPECT_TRUE(icon->_nomalAbilityRoot->activeSelf());
    EXPECT_FALSE(icon->_limitAbilityRoot->activeSelf());
    EXPECT_FALSE(icon->_starRoot->activeSelf());
    EXPECT_FALSE(icon->_star5Root->activeSelf());
}

TEST_F(SkillIconsTest, TapsScaleGaugeAndAlpha) {
    auto icon = Skill();
    std::vector<int> taps;
    icon->SetIconMaster(Active(1, false), [&](int i) { taps.push_back(i); }, 4, 1.0f);
    EXPECT_EQ(icon->transform().localScale(), glm::vec3(1.0f));
    Platform::Tap(icon->_normalAbilityButton->object());
    EXPECT_EQ(taps, std::vector<int>{4});
    // The scale applies to x and y only, while z stays at 1. Passing a null callback also replaces
    // the earlier one: the next tap is still delivered to the button, but the recorded list keeps
    // its single entry.
    icon->SetIconMaster(Active(1, false), nullptr, 4, 0.8f);
    EXPECT_EQ(icon->transform().localScale(), glm::vec3(0.8f, 0.8f, 1.0f));
    EXPECT_EQ(Platform::Tap(icon->_normalAbilityButton->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(taps.size(), 1u);
    // Pairs of given and shown gauge values. Fills are held between 0 and 1, so 1.5 shows as 1 and
    // -1 as 0; NaN, which an ordinary comparison would let through, must show as 0.
    const std::pair<float, float> fills[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}};
    for (const auto& [given, shown] : fills) {
        icon->SetGauge(given);
        EXPECT_FLOAT_EQ(icon->_recastFill->fillAmount(), shown) << given;
    }
    // A colour with three different channels shows that SetAlpha changes the alpha alone and
    // leaves red, green and blue as they were.
    icon->_normalAbilityImage->color = {0.2f, 0.3f, 0.4f, 1.0f};
    icon->SetAlpha(0.5f);
    EXPECT_EQ(icon->_normalAbilityImage->color, Platform::Color(0.2f, 0.3f, 0.4f, 0.5f));
    icon->DisableRaycastTarget();
    EXPECT_FALSE(icon->_normalAbilityImage->raycastTarget);
}

TEST_F(SkillIconsTest, PassiveIconFramesStarsAndSilentTaps) {
    auto o = TopLeft("Passive", {80, 80});
    o->SetActive(false);
    auto picture = SceneObject::Create("Picture", o)->AddComponent<Platform::RawImage>();
    auto frame = SceneObject::Create("Frame", o)->AddComponent<Platform::RawImage>();
    auto button = Button("Button", o);
    auto stars = SceneObject::Create("Stars", o);
    // These stars carry no picture, since this test only looks at whether they are active.
    for (int i = 0; i < 4; ++i) SceneObject::Create("Star", stars);
    auto icon = o->AddComponent<PassiveIconController>();
    icon->_normalAbilityButton = button->GetComponent<Platform::Button>();
    icon->_normalAbilityImage = picture;
    icon->_frame = frame;
    icon->_starRoot = stars;
    icon->_star5Root = SceneObject::Create("Star5", o);
    icon->_lifeFrame = IconTest::Named("life");
    icon->_passiveFrame = IconTest::Named("passive");
    icon->_emptyImage = IconTest::Named("empty");
    o->SetActive(true);
    Step();
    auto ability = std::make_shared<PassiveAbilityMasterVO>();
    ability->level = 2;
    // At level 2, child 1 is the last star lit and child 2 the first one hidden. The frame has two
    // candidate pictures, and this ability gets the passive one.
    icon->SetIcon(ability, nullptr, 1, 1.0f);
    EXPECT_EQ(NameOf(icon->_frame->texture), "passive");
    EXPECT_TRUE(stars->GetChild(1)->activeSelf());
    EXPECT_FALSE(stars->GetChild(2)->activeSelf());
    EXPECT_EQ(Platform::Tap(button), Platform::PointerResult::Delivered) << "no callback: nothing happens";
    std::vector<int> taps;
    // With no ability the empty picture is shown, yet the button keeps working and reports the
    // index it was given, 6.
    icon->SetIcon(nullptr, [&](int i) { taps.push_back(i); }, 6, 1.0f);
    EXPECT_EQ(NameOf(icon->_normalAbilityImage->texture), "empty");
    Platform::Tap(button);
    EXPECT_EQ(taps, std::vector<int>{6});
}

TEST_F(SkillIconsTest, DetailWindowClosesOnItsBackgroundAndMayBeDestroyedByItsAction) {
    auto o = TopLeft("Detail", {400, 300});
    auto detail = o->AddComponent<SkillDetailController>();
    detail->_skillName = SceneObject::Create("Name", o)->AddComponent<Platform::Text>();
    detail->_description = SceneObject::Create("Description", o)->AddComponent<Platform::Text>();
    auto background = Button("Background", o);
    detail->_backGround = background->GetComponent<Platform::Button>();
    // The two icon objects are alternatives: showing an active skill turns the passive one off and
    // the active one on.
    detail->_passiveSkillIcon = SceneObject::Create("PassiveIcon", o);
    detail->_activeSkillIcon = SceneObject::Create("ActiveIcon", o);
    Step();
    auto ability = Active(1, false);
    ability->name = "烈風斬";
    ability->description = "前方の敵を斬る";
    int closed = 0;
    detail->SetIcon(ability, [&] { ++closed; });
    detail->SetIcon(ability, [&] { ++closed; });  // still one handler
    EXPECT_EQ(detail->_skillName->text, "烈風斬");
    EXPECT_FALSE(detail->_passiveSkillIcon->activeSelf());
    EXPECT_TRUE(detail->_activeSkillIcon->activeSelf());
    // Two SetIcon calls came before this tap, so a count of 1 shows that the second replaced the
    // first handler instead of adding to it. The tap also hides the window itself.
    Platform::Tap(background);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(o->activeSelf());
    // The previous tap left the window inactive, so it must be shown again before it can be
    // tapped.
    o->SetActive(true);
    // The close action destroys the window while its own button is still handling the tap. The
    // controller must therefore not rely on its own objects once the action has run.
    detail->SetIcon(std::make_shared<PassiveAbilityMasterVO>(), [&] { Platform::DestroyImmediate(o); });
    Platform::Tap(background);
    EXPECT_TRUE(o->destroyed());
}

class RuneAndOtherIconsTest : public IconTest::IconFixture {};

// Follows one rune through two states: first levelled up and held by a unit, then back at level 1
// with no holder. The second pass reuses the same icon, so it also shows that leftovers from the
// first are cleared.
TEST_F(RuneAndOtherIconsTest, RuneAdditionRarityPositionAndHolder) {
    const int kind = Quillmere::Voranth2::VO::ItemMasterVO::ITEM_KIND::RUNE;
    // The 700 here matches the code in the rune row and the rune_code of the rune below; that link
    // is how the item's name reaches the label.
    Table("item_masters").push_back(VoranthTest::ItemMaster(9700, kind, 700));
    Table("item_masters").back().as_object()["name"] = "力のルーン";
    masters["rune_masters"] = json::array{json::object{{"code", 700}, {"rune_position", 2}, {"level_group", 1},
                                                       {"break_item_code", 0}, {"break_item_num", 0}}};
    Load();
    // Unit 7 is the holder named by the rune's unit_id, and the 2 shows up again in the expected
    // face address, pc_2.
    Own(7, 2);
    auto o = TopLeft("Rune", {80, 80});
    auto icon = o->AddComponent<RuneIconController>();
    // Rune positions count from 1, so rune_position 2 picks the second entry, p_offense.
    icon->_runeIcon = {IconTest::Named("hp"), IconTest::Named("p_offense")};
    icon->_rarityIcon = {IconTest::Named("r1"), IconTest::Named("r2")};
    icon->_chara_icon = SceneObject::Create("Picture", o);
    icon->_chara_icon->AddComponent<Platform::RawImage>();
    icon->_name = SceneObject::Create("Name", o)->AddComponent<Platform::Text>();
    icon->_selectFrame = SceneObject::Create("Frame", o);
    icon->charaIconCircle = SceneObject::Create("Circle", o);
    icon->iconChara = SceneObject::Create("Face", icon->charaIconCircle)->AddComponent<Platform::RawImage>();
    icon->additionRoot = SceneObject::Create("Addition", o);
    icon->additionNum = SceneObject::Create("AdditionNum", icon->additionRoot)->AddComponent<Platform::Text>();
    icon->rareRoot = SceneObject::Create("Rare", o);
    icon->rareRoot->AddComponent<Platform::RawImage>();
    Step();
    auto rune = Quillmere::Voranth2::VO::RuneVO::CreateAndUpdate(
        json::object{{"id", 1}, {"rune_code", 700}, {"level", 3}, {"unit_id", 7}}, nullptr);
    icon->Initilize(rune, nullptr, 0);
    EXPECT_EQ(icon->_name->text, "力のルーン");
    EXPECT_EQ(NameOf(icon->_chara_icon->GetComponent<Platform::RawImage>()->texture), "p_offense");
    // The addition shown is the level less one: level 3 gives +2, and level 1, later on, hides the
    // addition altogether.
    EXPECT_EQ(icon->additionNum->text, "+2");
    EXPECT_TRUE(icon->rareRoot->activeSelf());
    EXPECT_EQ(NameOf(icon->rareRoot->GetComponent<Platform::RawImage>()->texture), "r1");
    EXPECT_TRUE(icon->charaIconCircle->activeSelf());
    // The holder's face is loaded asynchronously, unlike the rune and rarity pictures checked
    // above without a step.
    Step(3);
    EXPECT_EQ(NameOf(icon->iconChara->texture), IconTest::FaceAddress("pc_2"));

    // Passing the existing rune updates it in place. A unit_id of 0 means nobody holds it, which
    // must hide the face circle.
    Quillmere::Voranth2::VO::RuneVO::CreateAndUpdate(json::object{{"level", 1}, {"unit_id", 0}}, rune);
    icon->_runeIcon.resize(1);  // a position without a picture
    icon->Initilize(rune, nullptr, 0);
    EXPECT_FALSE(icon->additionRoot->activeSelf());
    EXPECT_FALSE(icon->rareRoot->activeSelf());
    EXPECT_FALSE(icon->charaIconCircle->activeSelf());
    // Position 2 now points past the single remaining picture, so the old p_offense texture has to
    // be cleared rather than left showing.
    EXPECT_EQ(icon->_chara_icon->GetComponent<Platform::RawImage>()->texture, nullptr);
}

// A rune whose item row the master data lacks: a blank name, its position picture, no throw.
TEST_F(RuneAndOtherIconsTest, RuneWithoutItsItemRowShowsABlankName) {
    masters["rune_masters"] = json::array{json::object{{"code", 701}, {"rune_position", 1}, {"level_group", 1},
                                                       {"break_item_code", 0}, {"break_item_num", 0}}};
    Load();
    auto o = TopLeft("Rune", {80, 80});
    auto icon = o->AddComponent<RuneIconController>();
    // Only the picture and name parts are wired, so the no-throw check also covers Initilize with
    // the addition, rarity, holder and frame parts unset.
    icon->_runeIcon = {IconTest::Named("hp")};
    icon->_chara_icon = SceneObject::Create("Picture", o);
    icon->_chara_icon->AddComponent<Platform::RawImage>();
    icon->_name = SceneObject::Create("Name", o)->AddComponent<Platform::Text>();
    // Starting from a non-empty text proves that the blank name was really written.
    icon->_name->text = "earlier";
    Step();
    auto rune = Quillmere::Voranth2::VO::RuneVO::CreateAndUpdate(
        json::object{{"id", 1}, {"rune_code", 701}, {"level", 1}, {"unit_id", 0}}, nullptr);
    ASSERT_NO_THROW(icon->Initilize(rune, nullptr, 0));
    EXPECT_EQ(icon->_name->text, "");
    EXPECT_EQ(NameOf(icon->_chara_icon->GetComponent<Platform::RawImage>()->texture), "hp");
}

TEST_F(RuneAndOtherIconsTest, HairColourNameCountAndSwatch) {
    // The colour name is what follows the first full-width colon. Without a colon the whole name
    // is returned, and later colons stay in the result, so "a：b：c" gives "b：c".
    EXPECT_EQ(HairColorIconController::ColorName("髪染め：紅"), "紅");
    EXPECT_EQ(HairColorIconController::ColorName("髪染め"), "髪染め");
    EXPECT_EQ(HairColorIconController::ColorName("a：b：c"), "b：c");
    auto o = TopLeft("Hair", {80, 80});
    auto icon = o->AddComponent<HairColorIconController>();
    icon->_name = SceneObject::Create("Name", o)->AddComponent<Platform::Text>();
    icon->_numText = SceneObject::Create("Num", o)->AddComponent<Platform::Text>();
    icon->_iconColor = SceneObject::Create("Swatch", o)->AddComponent<Platform::Image>();
    icon->_selectFrame = SceneObject::Create("Frame", o);
    auto button = TopLeft("Button", {80, 80}, o);
    button->AddComponent<Platform::Image>();
    icon->_button = button->AddComponent<Platform::Button>();
    Step();
    Quillmere::Voranth2::VO::ItemMasterVO item;
    item.name = "髪染め：蒼";
    std::vector<int> taps;
    // The 3 is the count, shown as "×3", and the 2 is the index handed to the callback. The select
    // frame is off after this call and comes on with the tap.
    icon->SetIcon(item, {0.1f, 0.2f, 0.9f, 1.0f}, 3, [&](int i) { taps.push_back(i); }, 2);
    EXPECT_EQ(icon->_name->text, "蒼");
    EXPECT_EQ(icon->_numText->text, "×3");
    EXPECT_EQ(icon->_iconColor->color, Platform::Color(0.1f, 0.2f, 0.9f, 1.0f));
    EXPECT_FALSE(icon->_selectFrame->activeSelf());
    Platform::Tap(button);
    EXPECT_EQ(taps, std::vector<int>{2});
    EXPECT_TRUE(icon->_selectFrame->activeSelf());
}

TEST_F(RuneAndOtherIconsTest, AreaButtonReportsItsFieldUntilDisabled) {
    auto o = TopLeft("Area", {80, 80});
    auto icon = o->AddComponent<QuestIconController>();
    icon->_title = SceneObject::Create("Title", o)->AddComponent<Platform::Text>();
    icon->_selectFrame = SceneObject::Create("Frame", o);
    // Hidden by the test beforehand, so that finding it active later can only come from the tap.
    icon->_selectFrame->SetActive(false);
    auto button = TopLeft("Button", {80, 80}, o);
    button->AddComponent<Platform::Image>();
    icon->_button = button->AddComponent<Platform::Button>();
    Step();
    auto field = std::make_shared<Quillmere::Voranth2::VO::FieldMasterVO>();
    field->name = "翠風の森";
    std::vector<std::string> picked;
    // The callback receives the field object itself rather than an index, so its name identifies
    // what was picked.
    icon->Initilize(field, [&](std::shared_ptr<Quillmere::Voranth2::VO::FieldMasterVO> f) { picked.push_back(f->name); });
    EXPECT_EQ(icon->_title->text, "翠風の森");
    Platform::Tap(button);
    EXPECT_EQ(picked, std::vector<std::string>{"翠風の森"});
    EXPECT_TRUE(icon->_selectFrame->activeSelf());
    // Switching the object off drops the handler, and switching it back on does not restore it:
    // the tap that follows leaves the list at one entry.
    o->SetActive(false);
    o->SetActive(true);
    Platform::Tap(button);
    EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
