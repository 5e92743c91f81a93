/*
 * Covers the unit actor from its address lists to its destruction. A creation turns model, weapon
 * and role into an ordered list of addresses, loads them and assembles the parts by their place in
 * that list. PlayAnimation then sets the animator's parameters, chooses the equipment to show and
 * keeps a completion that runs when the motion ends. Completions rely on state names registered in
 * static storage, which SetUp fills for each test. Later tests cover hair colour, facial
 * expressions and weapon changes on a finished actor.
 */
#include "actors/UnitActor.h"

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "model/master/MasterVO.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Common;
using ActorTest::Address;
using Platform::SceneObject;
using S = UnitConstants::AnimState;

namespace {

// A component type of its own, as the field's walking model derives from the unit actor.
class WalkingActor : public Platform::Cloneable<WalkingActor, UnitActor> {};

class UnitActorTest : public ActorTest::ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // Registers each unit state's name; without this the completions given to PlayAnimation
        // would not run.
        UnitConstants::EntryAnimation(Torv::ActorUtil::AddStateHash);
    }
    std::shared_ptr<UnitActor> Player(const std::string& wp = "wp_1010", VO::Role role = VO::Role::sword) {
        return Await(UnitActor::Create("pc_1010", wp, role, 0));
    }
    // A part that was never made and one that is switched off both count as not shown.
    static bool Shown(const Platform::Ref<SceneObject>& o) { return o && o->activeSelf(); }
    // Lists the visible equipment in a fixed order, for example "R+L", or "bare" if nothing shows.
    // It looks at objects and not at weapon names: a sword actor's left hand holds the bare_hand
    // object, and that still counts as "L" while it is active.
    static std::string Held(const UnitActor& a) {
        std::string held;
        auto add = [&](const char* what, const Platform::Ref<SceneObject>& o) {
            if (Shown(o)) held += held.empty() ? what : std::string("+") + what;
        };
        add("R", a.WeaponR);
        add("L", a.WeaponL);
        add("pickax", a.ToolPickAx);
        add("rod", a.ToolFishingRod);
        add("ax", a.ToolAx);
        add("parasol", a.ToolParasol);
        return held.empty() ? "bare" : held;
    }
};

TEST_F(UnitActorTest, TheWeaponRulePutsEachRolesWeaponInItsHands) {
    // An empty name gives bare hands whatever the role. Twin swords and knuckles fill both hands,
    // a bow only the left, and the sword and spear only the right. For wp_1040 a two-handed role
    // adds _R and _L, while the spear row keeps the plain name; wp_2010 is used unchanged in both
    // hands.
    struct Case {
        std::string wp;
        VO::Role role;
        std::string right, left;
    } const cases[] = {
        {"", VO::Role::sword, "bare_hand", "bare_hand"},
        {"", VO::Role::twin_sword, "bare_hand", "bare_hand"},
        {"wp_1010", VO::Role::sword, "wp_1010", "bare_hand"},
        {"wp_1040", VO::Role::twin_sword, "wp_1040_R", "wp_1040_L"},
        {"wp_1040", VO::Role::knuckle, "wp_1040_R", "wp_1040_L"},
        {"wp_2010", VO::Role::twin_sword, "wp_2010", "wp_2010"},
        {"wp_6010", VO::Role::bow, "bare_hand", "wp_6010"},
        {"wp_1040", VO::Role::spear, "wp_1040", "bare_hand"},
    };
    for (const auto& c : cases) {
        std::string r, l;
        UnitActor::GetWeaponNameLR(c.wp, c.role, r, l);
        EXPECT_EQ(r, c.right) << c.wp << " role " << static_cast<int>(c.role);
        EXPECT_EQ(l, c.left) << c.wp << " role " << static_cast<int>(c.role);
    }
}

TEST_F(UnitActorTest, EachCreationLoadsItsAddressesInPathIndexOrder) {
    // Index 0 is the model, 1 and 2 are the right and left hand, 3 is the attack effect and 4 to 7
    // are the tools. Assembly depends on these places, so a new entry must not move the others.
    EXPECT_EQ(UnitActor::PcAddresses("pc_1010", "wp_1040", VO::Role::twin_sword),
              (std::vector<std::string>{Address("pc", "pc_1010"), Address("wp", "wp_1040_R"), Address("wp", "wp_1040_L"),
                                        Address("fx", "e_1040103"), Address("wp", "wp_0010"), Address("wp", "wp_0020"),
                                        Address("wp", "wp_0030"), Address("wp", "wp_0100")}));
    // This list has an effect but no tools. The model's address need not bear the name asked for:
    // en_pc_2070 is loaded from en_01_0001.
    EXPECT_EQ(UnitActor::EnLumivaneAddresses("en_pc_2070", "", VO::Role::knuckle),
              (std::vector<std::string>{Address("en", "en_01_0001"), Address("wp", "bare_hand"), Address("wp", "bare_hand"),
                                        Address("fx", "e_1040107")}));
    // Ordinary enemies and NPCs stop after the two hands, with neither effect nor tools.
    EXPECT_EQ(UnitActor::EnemyAddresses("en_01_0001", "wp_1010"),
              (std::vector<std::string>{Address("en", "en_01_0001"), Address("wp", "wp_1010"), Address("wp", "bare_hand")}));
    EXPECT_EQ(UnitActor::NpcAddresses("np_01_001"),
              (std::vector<std::string>{Address("np", "np_02_002"), Address("wp", "bare_hand"), Address("wp", "bare_hand")}));
}

TEST_F(UnitActorTest, ARoleOutsideTheEffectTableTakesTheDefaultEffectAndKeepsTheOrder) {
    // Neither value has a row in the effect table.
    for (auto role : {VO::Role::all, static_cast<VO::Role>(0)}) {
        const auto addresses = UnitActor::PcAddresses("pc_1010", "", role);
        ASSERT_EQ(addresses.size(), 8u);
        // The default effect fills index 3. If the entry were left out, the tools would slide down
        // and the first one would be taken for the effect.
        EXPECT_EQ(addresses[3], Address("fx", "NullEffect"));
        EXPECT_EQ(addresses[4], Address("wp", "wp_0010"));
    }
    auto actor = Player("", VO::Role::all);
    ASSERT_TRUE(actor);
    ASSERT_TRUE(actor->AttackEffect);
    EXPECT_EQ(actor->AttackEffect->name(), "NullEffect");
}

TEST_F(UnitActorTest, CreateAssemblesThePlayerAndResolvesTheFrameAfter) {
    auto p = UnitActor::Create("pc_1010", "wp_1040", VO::Role::twin_sword, 0);
    int frames = 0;
    // The limit ends the loop even if the promise never settles, and the assertion below then
    // reports it.
    while (p.IsPending() && frames < 20) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(p.IsResolved());
    auto actor = p.Value();
    // Loaded on the first frame, assembled there and left inactive, shown on the next.
    EXPECT_EQ(frames, 2);
    ASSERT_TRUE(actor && actor->object()->activeSelf());
    EXPECT_EQ(actor->WeaponR->name(), "wp_1040_R");
    EXPECT_EQ(actor->WeaponL->name(), "wp_1040_L");
    EXPECT_EQ(actor->WeaponR->parent()->name(), "SwordHandR");
    EXPECT_EQ(actor->WeaponL->parent()->name(), "SwordHandL");
    // The weapon sits exactly on its hand bone, so it follows the hand without an offset.
    EXPECT_EQ(actor->WeaponR->transform().localPosition(), glm::vec3(0.0f));
    ASSERT_TRUE(actor->AttackEffect);
    EXPECT_EQ(actor->AttackEffect->name(), "e_1040103");
    EXPECT_EQ(actor->AttackEffect->parent(), actor->object());
    // The effect hangs on the actor but stays off until a normal attack plays.
    EXPECT_FALSE(actor->AttackEffect->activeSelf());
    // The tools share the right hand with the weapon, so they must start hidden or they would show
    // through it.
    for (const auto* tool : {&actor->ToolPickAx, &actor->ToolFishingRod, &actor->ToolAx, &actor->ToolParasol}) {
        ASSERT_TRUE(*tool);
        EXPECT_EQ((*tool)->parent()->name(), "SwordHandR");
        EXPECT_FALSE((*tool)->activeSelf());
    }
    ASSERT_TRUE(actor->LookAt);
    EXPECT_EQ(actor->LookAt->transform().localPosition(), glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(Held(*actor), "R+L");
    // The actor is inactive between assembly and display, and its animator must keep its state
    // across that.
    EXPECT_TRUE(actor->animator()->keepAnimatorStateOnDisable);
}

TEST_F(UnitActorTest, EnemiesAndNpcsLoadThreeAddressesAndNoTools) {
    auto enemy = Await(UnitActor::CreateEnemy("en_06_0003", "wp_1010"));
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->object()->name(), "en_01_0001");
    // Parts that a kind of unit does not load stay empty, so code that handles every kind must
    // check them before use.
    EXPECT_FALSE(enemy->AttackEffect);
    EXPECT_FALSE(enemy->ToolPickAx);
    EXPECT_EQ(enemy->WeaponR->name(), "wp_1010");
    auto npc = Await(UnitActor::CreateNpc("np_01_001"));
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->WeaponR->name(), "bare_hand");
    EXPECT_EQ(npc->WeaponL->name(), "bare_hand");
    auto lumivane = Await(UnitActor::CreateEnLumivane("en_pc_2070", "", VO::Role::knuckle));
    ASSERT_TRUE(lumivane);
    EXPECT_EQ(lumivane->AttackEffect->name(), "e_1040107");
    EXPECT_FALSE(lumivane->ToolAx);
}

TEST_F(UnitActorTest, ADerivedTypeCarriesTheTemplatesValues) {
    auto walker = Await(UnitActor::Create<WalkingActor>("pc_1010", "", VO::Role::sword, 0));
    ASSERT_TRUE(walker);
    // The query also matches derived types, so a count of one means that the walking actor took
    // the place of the template's own component and was not added next to it.
    EXPECT_EQ(walker->object()->GetComponents<UnitActor>().size(), 1u);
    // These values are set on the template's component and would be lost if the derived one
    // started from its defaults.
    EXPECT_FLOAT_EQ(walker->baseOffset, 0.25f);
    EXPECT_TRUE(walker->useFootPrint);
    EXPECT_FLOAT_EQ(walker->ShadowSize, 0.6f);
    EXPECT_FLOAT_EQ(walker->GroupTargetCenter, 0.9f);
    EXPECT_FLOAT_EQ(walker->GroupTargetRadius, 0.7f);
    EXPECT_TRUE(walker->WeaponR);
}

TEST_F(UnitActorTest, IdleTwoPlaysIdleOnTheLayerTheModelHas) {
    auto actor = Player();
    ASSERT_TRUE(actor);
    // Without motions on the Normal layer, idle2 falls back to the Ofs layer and the weapons stay
    // in hand.
    actor->HasNormalLayerMotion = false;
    actor->PlayAnimation(S::idle2);
    Step(10);
    auto animator = actor->animator();
    EXPECT_EQ(actor->currentLayerName, "Ofs");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(animator->GetLayerIndex("Ofs")).IsName("idle"));
    EXPECT_EQ(Held(*actor), "R+L");

    actor->HasNormalLayerMotion = true;
    actor->PlayAnimation(S::idle2);
    Step(10);
    EXPECT_EQ(actor->currentLayerName, "Normal");
    // The layers swap weights completely; if both kept some weight, the two poses would mix.
    EXPECT_EQ(animator->GetLayerWeight(animator->GetLayerIndex("Normal")), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(animator->GetLayerIndex("Ofs")), 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(animator->GetLayerIndex("Normal")).IsName("idle"));
    // The Normal layer is the unarmed stance, so the same state now puts the weapons away.
    EXPECT_EQ(Held(*actor), "bare");
    // The face shows the Normal layer's texture.
    ASSERT_TRUE(actor->actorFace && actor->actorFace->faceMaterial());
    EXPECT_EQ(actor->actorFace->faceMaterial()->GetTexture("_MainTex")->name, "pc_1010_face_normal");
}

TEST_F(UnitActorTest, StatesSetTheMovementParametersAndTheHeldEquipment) {
    auto actor = Player();
    ASSERT_TRUE(actor);
    auto animator = actor->animator();
    // moving stays true for idle, with speed 0: walk, run and idle form one group that the speed
    // tells apart. Work states swap the weapons for their tool, and cheer empties the hands.
    struct Case {
        S state;
        bool moving;
        float speed;
        std::string held;
    } const cases[] = {
        {S::walk, true, 0.3f, "R+L"},  {S::run, true, 1.0f, "R+L"},     {S::idle, true, 0.0f, "R+L"},
        {S::fish, false, 0.0f, "rod"}, {S::mine, false, 0.0f, "pickax"}, {S::fell, false, 0.0f, "ax"},
        {S::umbrella_lp, false, 0.0f, "parasol"}, {S::cheer, false, 0.0f, "bare"}, {S::win, false, 0.0f, "R+L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(UnitConstants::ToStringQuickly(c.state));
        actor->PlayAnimation(c.state);
        // Read before any step, so parameters and equipment must change within the call itself.
        EXPECT_EQ(animator->GetBool("moving"), c.moving);
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), c.speed);
        EXPECT_EQ(Held(*actor), c.held);
        // Lets the motion begin, so that the next case starts from a playing state.
        Step(10);
    }
}

TEST_F(UnitActorTest, TheAttackEffectShowsOnlyWhileTheNormalAttackPlays) {
    auto actor = Player();
    ASSERT_TRUE(actor);
    int done = 0;
    actor->PlayAnimation(S::attack_normal, [&] { ++done; });
    Step(2);
    EXPECT_TRUE(actor->AttackEffect->activeSelf());
    // 90 frames are 1.5 s, long enough for the attack to end. The count of one also shows that the
    // completion does not run again once idle plays.
    Step(90);  // the motion hands back to idle
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(actor->AttackEffect->activeSelf());
    EXPECT_EQ(Held(*actor), "R+L");
}

TEST_F(UnitActorTest, AFishingMotionHandsTheWeaponsBackWhenItEnds) {
    auto actor = Player();
    ASSERT_TRUE(actor);
    int done = 0;
    actor->PlayAnimation(S::fish, [&] { ++done; });
    // The rod replaces both weapons at once, before the first frame of the motion.
    EXPECT_EQ(Held(*actor), "rod");
    Step(90);
    EXPECT_EQ(done, 1);
    // Back in "idle": the completion switched the equipment for it.
    EXPECT_EQ(Held(*actor), "R+L");
}

TEST_F(UnitActorTest, ACompletionForAStateOutsideTheRegistryNeverRuns) {
    auto actor = Player();
    ASSERT_TRUE(actor);
    // Undoes the registration made in SetUp.
    Torv::ActorUtil::ResetStatics();  // as if the root had not registered the unit states
    int done = 0;
    actor->PlayAnimation(S::attack_1, [&] { ++done; });
    Step(90);
    EXPECT_EQ(done, 0);
    // One name is enough, as the registry is consulted state by state. The first request's
    // completion is not made up for later, so the count ends at 1 and not 2.
    Torv::ActorUtil::AddStateHash("attack_1");
    actor->PlayAnimation(S::attack_1, [&] { ++done; });
    Step(90);
    EXPECT_EQ(done, 1);
}

TEST_F(UnitActorTest, ADestroyedActorIgnoresRequestsAndReleasesWhatItMade) {
    auto actor = Player();
    ASSERT_TRUE(actor);
    // Kept apart from the actor so that the weapon's state can still be read after the actor is
    // gone.
    auto weapon = actor->WeaponR.get();
    int done = 0;
    actor->PlayAnimation(S::attack_1, [&] { ++done; });
    Platform::DestroyImmediate(actor->object());
    EXPECT_TRUE(actor->IsDestroyed);
    // The count must stay at zero for two reasons: the completion already waiting is dropped, and
    // this new request is ignored.
    actor->PlayAnimation(S::attack_1, [&] { ++done; });
    Step(90);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(weapon->destroyed());
}

TEST_F(UnitActorTest, TheSameHairColourTwiceAppliesOnce) {
    auto actor = Player();
    ASSERT_TRUE(actor);
    ASSERT_FALSE(actor->adjustMaterials.empty());
    auto hair = actor->adjustMaterials.front();
    // Right after creation the code 0 changes nothing, so the material has no adjustment value
    // yet.
    actor->UpdateHairColor(0);
    EXPECT_FALSE(hair->GetFloat("_AdjustColor").has_value());
    // Sets a colour directly, without touching the colour code that UpdateHairColor remembers.
    actor->SetHairColor({1, 0, 0, 1});
    EXPECT_TRUE(hair->IsKeywordEnabled("ADJUST_COLOR"));
    // A new code, so it is applied: the adjustment goes off and -1 is remembered.
    actor->UpdateHairColor(-1);
    EXPECT_EQ(hair->GetFloat("_AdjustColor"), 0.0f);
    EXPECT_FALSE(hair->IsKeywordEnabled("ADJUST_COLOR"));
    // Switches the adjustment on again, so that a repeated -1 would be noticed if it were applied.
    actor->SetHairColor({1, 0, 0, 1});
    actor->UpdateHairColor(-1);  // the same code again: nothing
    EXPECT_TRUE(hair->IsKeywordEnabled("ADJUST_COLOR"));
    // Only the hair material takes part; the template's own material is untouched.
    EXPECT_NE(hair, actor->object()->FindChild("Body")->GetComponent<Platform::Renderer>()->sharedMaterial());
}

TEST_F(UnitActorTest, FacesFollowTheAnimatorUnlessAnExpressionIsLocked) {
    auto actor = Player();
    ASSERT_TRUE(actor);
    auto face = actor->actorFace.get();
    ASSERT_TRUE(face && face->faceMaterial());
    auto animator = actor->animator();
    // Offsets snap to the nearest quarter: 0.37 becomes 0.25 and -0.62 becomes -0.5. The face
    // texture is a grid of expressions, and a value in between would show parts of two.
    animator->SetFloat("FaceOffsetU", 0.37f);
    animator->SetFloat("FaceOffsetV", -0.62f);
    Step();
    EXPECT_EQ(face->faceMaterial()->GetTextureOffset("_MainTex"), glm::vec2(0.25f, -0.5f));

    // Locks the expression: the offset becomes (0.25, -0.25) and the texture the normal one,
    // whatever the animator says.
    actor->SetFacial(UnitConstants::Facial::sad);
    EXPECT_EQ(face->faceMaterial()->GetTexture("_MainTex")->name, "pc_1010_face_normal");
    animator->SetFloat("FaceOffsetU", 0.9f);
    // Puts in a foreign texture to show that a locked face sets its own again on the next frame.
    face->SetTexture(std::make_shared<Platform::Texture>(Platform::Texture{"other", 0, 0}));
    Step();
    EXPECT_EQ(face->faceMaterial()->GetTextureOffset("_MainTex"), glm::vec2(0.25f, -0.25f));
    EXPECT_EQ(face->faceMaterial()->GetTexture("_MainTex")->name, "pc_1010_face_normal");

    // Unlocks the face. It follows the animator again, where U is still 0.9 and snaps to 1.0, and
    // V gives -0.5 as before.
    actor->SetFacial(UnitConstants::Facial::normal);
    Step();
    EXPECT_EQ(face->faceMaterial()->GetTextureOffset("_MainTex"), glm::vec2(1.0f, -0.5f));
    EXPECT_EQ(face->faceMaterial()->GetTexture("_MainTex")->name, "pc_1010_face_ofs");
}

TEST_F(UnitActorTest, AWeaponChangeReplacesBothHands) {
    auto actor = Player("wp_1010", VO::Role::sword);
    ASSERT_TRUE(actor);
    auto old = actor->WeaponR.get();
    // The role must change first, because it decides how the name is split between the hands. As a
    // sword, wp_1040 would go to the right hand alone under its plain name.
    actor->role = VO::Role::twin_sword;
    auto p = actor->ChangeWeaponModel("wp_1040");
    for (int i = 0; i < 10 && p.IsPending(); ++i) Step();
    ASSERT_TRUE(p.IsResolved());
    // The old weapon must be destroyed and not just replaced, or it would stay attached to the
    // hand.
    EXPECT_TRUE(old->destroyed());
    EXPECT_EQ(actor->WeaponR->name(), "wp_1040_R");
    EXPECT_EQ(actor->WeaponL->parent()->name(), "SwordHandL");
}

}  // namespace
