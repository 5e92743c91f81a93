// An NPC standing in the running town: its obstacle, shadow and plate, the balloon that
// opens for whoever comes near, its ring and trigger, and the turn to the avatar on a tap.
#include "field/FieldFixture.h"
#include "field/FieldUIManager.h"
#include "field/scene/Gimmick.h"
#include "field/scene/Gimmicks.h"
#include "field/scene/NpcGimmick.h"
#include "field/scene/SignEffect.h"
#include "field/ui/FieldHudWindows.h"
#include "core/util/LookAtTarget.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Projector.h"

using namespace FieldTest;
namespace F = Quillmere::Voranth2::Scenes::Field;

namespace {

// The fixture keeps the HUD and the NPC's data object as members, so a test can change the data
// after the spawn and see the live NPC answer to it.
class NpcGimmickTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        hud = F::FieldUIManager::Build(nullptr);
    }
    void TearDown() override {
        // The HUD goes before the base fixture is torn down, and is skipped if it was never built
        // or a test has already destroyed it.
        if (hud && !hud->destroyed()) Platform::DestroyImmediate(hud->object());
        FieldFixture::TearDown();
    }
    // The town in Ready with an NPC (a shop keeper) spawned beside its own objects.
    std::shared_ptr<F::NpcGimmick> TownWithNpc() {
        auto field = ReadyField(State::TownStart);
        EXPECT_TRUE(PumpUntil([&] { return input->CurrentState() == InputController::State::Input; }));
        // The town's own six gimmicks must all be listed before the NPC is added. The match is
        // exact, so a town with a different number of them makes this wait fail.
        EXPECT_TRUE(PumpUntil([&] { return F::Gimmicks::List().size() == 6; }));
        auto row = std::make_shared<VO::FieldObjectMasterVO>();
        row->code = 2199;
        row->field_code = 2;
        row->kind = VO::FieldObjectKind::shop;
        row->asset_name = "ob_npc";
        row->display_name = "案内人";
        row->baloon_text = "ようこそ、灯の町へ。";
        row->baloon_text2 = "またおいで。";
        row->pos_x = 10;
        row->pos_z = -4;
        row->scale = 1;
        row->display_flg = true;
        vo = std::make_shared<VO::FieldObjectVO>();
        vo->id = 299;
        // This code, not the id 299, is the key by which GetGimmick finds the NPC below. It
        // matches the code of the master row.
        vo->field_object_code = 2199;
        vo->active_flg = vo->display_flg = true;
        vo->master = row;
        F::Gimmicks::Create({vo}, field->FieldObjectLayer);
        // The new gimmick is polled for by its code, as Create hands nothing back here that could
        // be waited on.
        EXPECT_TRUE(PumpUntil([&] { return F::Gimmicks::GetGimmick(2199) != nullptr; }));
        // The cast gives null if the wait failed or the gimmick is of another type. The EXPECTs
        // above do not stop the helper, so each test asserts the result before using it.
        auto npc = std::dynamic_pointer_cast<F::NpcGimmick>(F::Gimmicks::GetGimmick(2199));
        auto& loop = Platform::Loop::Instance();
        // Frames are fixed at a sixtieth of a second, which is what lets Seconds() turn a time
        // into a number of steps.
        loop.setFrameSeconds(1.0 / 60);
        loop.Step(2);
        return npc;
    }
    void StandAt(const std::shared_ptr<Avatar>& me, const glm::vec3& at) {
        // Warp puts the avatar there at once instead of walking it. The three frames after it let
        // the trigger check and the balloon's animator catch up.
        me->fieldActor->agent->Warp(at);
        Platform::Loop::Instance().Step(3);
    }
    static void Seconds(double s) {
        auto& loop = Platform::Loop::Instance();
        // The frame count is cut down to a whole number: 0.25 s gives 15 steps and 1.2 s gives 72.
        for (int i = 0; i < static_cast<int>(s * 60.0); ++i) loop.Step(1);
    }
    static std::string BalloonState(const std::shared_ptr<F::NpcInfo>& info) {
        auto animator = info->animator.get();
        // An empty string means there is no animator, while "other" means one that is in neither
        // balloon state, so a failed check tells the two apart.
        if (!animator) return {};
        for (const char* name : {F::NpcInfo::BalloonIn, F::NpcInfo::BalloonOut})
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "other";
    }
    static float Radius(const std::shared_ptr<F::Gimmick>& g) {
        auto trigger = SceneObjectExtensions::FindDeep(g->object(), "TriggerCollider", true);
        // This is the collider's radius at this very frame, so callers must first let the ring
        // finish growing or shrinking.
        return trigger->GetComponent<Platform::CapsuleCollider>()->radius;
    }

    std::shared_ptr<F::FieldUIManager> hud;
    std::shared_ptr<VO::FieldObjectVO> vo;
};

TEST_F(NpcGimmickTest, AnNpcStandsWithItsObstacleShadowAndPlateAndItsBalloonOpensForWhoeverComesNear) {
    auto npc = TownWithNpc();
    ASSERT_TRUE(npc && npc->unitActor);
    auto model = npc->unitActor->object();
    auto obstacle = model->GetComponent<Platform::NavMeshObstacle>();
    ASSERT_TRUE(obstacle);
    EXPECT_EQ(obstacle->shape, Platform::NavMeshObstacle::Shape::Capsule);
    EXPECT_FLOAT_EQ(obstacle->radius, 0.25f);
    // With a height of 1 and its centre at 0.5, the capsule reaches from the model's origin up to
    // 1 above it.
    EXPECT_EQ(obstacle->center, glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(obstacle->height, 1.0f);
    EXPECT_TRUE(obstacle->carving);
    EXPECT_TRUE(model->GetComponent<Quillmere::Core::Util::LookAtTarget>());
    EXPECT_FLOAT_EQ(model->transform().localPosition().y, npc->unitActor->baseOffset) << "raised by its offset";
    ASSERT_TRUE(npc->shadow);
    EXPECT_EQ(npc->shadow->parent(), model);
    EXPECT_TRUE(npc->shadow->activeSelf());
    EXPECT_EQ(npc->shadow->GetComponent<Common::UnitShadow>()->targetActor.get(), npc->unitActor);

    auto info = npc->npcInfo.get();
    ASSERT_TRUE(info);
    // The plate hangs in the HUD's layer and not under the NPC, so hiding the NPC's own object
    // would not hide it by itself. The end of this test checks that it does go.
    EXPECT_EQ(info->object()->parent(), hud->playerInfoLayer);
    EXPECT_EQ(info->message->text, "ようこそ、灯の町へ。");
    EXPECT_TRUE(info->nameRoot->activeSelf());
    EXPECT_EQ(SceneObjectExtensions::FindDeep(info->nameRoot.get(), "Name", true)->GetComponent<Platform::Text>()->text,
              "案内人");
    // The name and the balloon stand over the NPC's head, not at its feet.
    auto top = info->topElement.get();
    ASSERT_TRUE(top) << "the plate's copy keeps its top";
    EXPECT_TRUE(info->nameRoot->IsChildOf(*top));
    EXPECT_TRUE(info->message->object()->IsChildOf(*top));
    // Six frames run before the offset is read, so the plate has had time to be placed over the
    // head.
    Seconds(0.1);
    EXPECT_GT(info->TopOffset.y, 0.0f);
    EXPECT_EQ(top->GetComponent<Platform::RectTransform>()->anchoredPosition, glm::vec2(info->TopOffset));

    // The ring has grown with the trigger; the own avatar walks in and out again.
    Seconds(1.2);
    EXPECT_FLOAT_EQ(Radius(npc), 1.5f);
    auto me = FieldPlayers::GetMyFieldPlayer();
    // One unit away is inside the 1.5 radius. The origin, used below to walk out, is about 10.8
    // from the row's x 10 and z -4.
    StandAt(me, npc->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(me->CheckGimmickTrigger(npc));
    EXPECT_EQ(BalloonState(info), F::NpcInfo::BalloonIn);
    StandAt(me, {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(me->CheckGimmickTrigger(npc));
    EXPECT_EQ(BalloonState(info), F::NpcInfo::BalloonOut);

    // A hidden ring takes the trigger with it: nobody walks into it until it shows again.
    npc->UpdateSignEffect(false);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(Radius(npc), 0.0f);
    // This is the same spot that opened the balloon before, so only the shrunken trigger can make
    // the difference.
    StandAt(me, npc->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(me->CheckGimmickTrigger(npc));
    // The avatar leaves before the ring returns, so the trigger does not grow around it.
    StandAt(me, {0.0f, 0.0f, 0.0f});
    npc->UpdateSignEffect(true);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(Radius(npc), 1.5f);

    // Made inactive, it hides its ring but keeps its trigger, and says its second line.
    vo->active_flg = false;
    npc->UpdateSignEffect(false);
    Seconds(1.2);
    EXPECT_FALSE(npc->SignEffectScript->object()->activeSelf());
    EXPECT_FLOAT_EQ(Radius(npc), 1.5f);
    EXPECT_EQ(info->message->text, "またおいで。");

    // Hidden, its plate goes with it.
    npc->SetActive(false);
    EXPECT_FALSE(info->object()->activeSelf());
}

TEST_F(NpcGimmickTest, ATapTurnsTheAvatarAndTheNpcToEachOtherThenRunsTheActionThenFreesTheInput) {
    auto npc = TownWithNpc();
    ASSERT_TRUE(npc);
    Seconds(1.2);
    auto me = FieldPlayers::GetMyFieldPlayer();
    const glm::vec3 at = npc->transform().position();
    // The spot is off both axes, so each side has a real angle to turn to, and at about 1.12 away
    // it lies inside the trigger.
    StandAt(me, at + glm::vec3(-1.0f, 0.0f, -0.5f));
    // Loading the town may already have asked for shops, so the checks below compare with this
    // count instead of zero.
    const auto shops = RequestsTo("/api/shops.json").size();
    ASSERT_TRUE(npc->OnTapped(me));
    // No frame has run since the tap: the lock and the Reaction state must be set inside OnTapped
    // itself.
    EXPECT_TRUE(input->IsLocked());
    EXPECT_EQ(npc->state, F::Gimmick::State::Reaction);
    Seconds(0.25);
    EXPECT_EQ(RequestsTo("/api/shops.json").size(), shops) << "the action waits for the turns";
    // With the 15 frames above this makes 39, or 0.65 s, by which time both turns must be done.
    Seconds(0.4);
    // Each faces the other.
    auto facing = [](const std::shared_ptr<Platform::SceneObject>& from, const glm::vec3& to) {
        const glm::vec3 f = from->transform().forward();
        glm::vec3 d = to - from->transform().position();
        // Height is left out, as the model is raised by its offset and only the turn about the
        // vertical axis counts.
        d.y = 0.0f;
        return glm::dot(glm::normalize(glm::vec3(f.x, 0.0f, f.z)), glm::normalize(d));
    };
    // A dot product above 0.99 allows an error of about 8 degrees.
    EXPECT_GT(facing(npc->unitActor->object(), me->GetActorTransform()->transform().position()), 0.99f);
    EXPECT_GT(facing(me->GetActorTransform(), npc->unitActor->object()->transform().position()), 0.99f);
    // The count must rise by exactly one, so an action that ran twice could fail here.
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo("/api/shops.json").size() == shops + 1; }));
    ASSERT_TRUE(PumpUntil([&] { return npc->state == F::Gimmick::State::Wait && !input->IsLocked(); }));
    EXPECT_EQ(me->CurrentState(), Avatar::State::Ready);
}

TEST_F(NpcGimmickTest, APlayerCharacterModelTakesItsSecondIdleAFrameAfterItsFirst) {
    auto npc = TownWithNpc();
    ASSERT_TRUE(npc);
    // The same NPC again, its model named as a player character's before its first frame.
    auto op = Platform::AssetSystem::Instance().LoadAssetAsync<Platform::TemplateAsset>(
        Quillmere::Core::AssetAddressPaths::GetObModelAssetAddress("ob_npc"));
    // The wait ends on failure as well as success, so the result is asserted separately.
    ASSERT_TRUE(PumpUntil([&] { return op.Status() != Platform::AsyncOperationStatus::None; }));
    ASSERT_TRUE(op.Result());
    auto holder = Platform::SceneObject::Create("Holder");
    // Under an inactive holder the copy's components do not start, which leaves time to rename the
    // model before its first frame.
    holder->SetActive(false);
    auto instance = op.Result()->Instantiate(holder);
    // The true argument includes inactive objects; without it nothing would be found under the
    // holder.
    auto actor = instance->GetComponentInChildren<Common::UnitActor>(true);
    ASSERT_TRUE(actor);
    actor->object()->setName("pc_1010");
    auto pc = F::Gimmick::CreateFromFieldObjectVO(instance, vo, FieldSceneController::Instance()->FieldObjectLayer);
    ASSERT_TRUE(pc);
    // Exactly one step: the weight must still be 0 after it, and a second step here could already
    // raise it.
    Platform::Loop::Instance().Step(1);  // its first frame
    // The second idle is the idle of the model's normal layer.
    auto animator = actor->object()->GetComponent<Platform::Animator>();
    ASSERT_TRUE(animator);
    const int normal = animator->GetLayerIndex("Normal");
    ASSERT_GE(normal, 0);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(normal), 0.0f);
    Platform::Loop::Instance().Step(2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(normal), 1.0f);
    // The first NPC comes from the same asset and data and differs by its model's name, so it
    // shows that the name decides. The layer index holds for both.
    EXPECT_FLOAT_EQ(npc->unitActor->object()->GetComponent<Platform::Animator>()->GetLayerWeight(normal), 0.0f)
        << "a model that is no player character keeps its layer";
}

}  // namespace
