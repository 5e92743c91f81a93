/*
 * Checks how the unit model stages handle loads that finish late, out of order or after the stage
 * is gone. The fixture replaces the stages' static actor factory with one that only parks a
 * promise in `pending`; a test then calls Arrive to make the model, resolve the promise and step
 * the loop. Models are also kept in `made`, so a test can still ask about one after the stage has
 * dropped it. Results are read from the children of stageObject and from the stage's model, actor
 * and last motion.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "actors/ActorUtil.h"
#include "core/util/RandomGenerator.h"
#include "model/units/UnitTestData.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "units/BattleSkipModelLoader.h"
#include "units/PartyModelLoader.h"
#include "units/UnitMenuModelLoader.h"

namespace {

using Quillmere::Voranth2::Common::UnitActor;
using Quillmere::Voranth2::Scenes::Party::PartyModelLoader;
using Quillmere::Voranth2::Scenes::Shared::UnitModelStage;
using Quillmere::Voranth2::Scenes::UnitMenu::UnitMenuModelLoader;
using Quillmere::Voranth2::VO::UnitVO;
using Platform::SceneObject;
using Motion = Quillmere::Voranth2::Common::UnitConstants::AnimState;

void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

// Model loads that the test completes, in any order: each request waits under its asset.
class StageTest : public VoranthTest::UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        Load();
        Quillmere::Voranth2::Common::UnitConstants::EntryAnimation(Torv::ActorUtil::AddStateHash);
        // The factory is a static that captures this fixture, so it must not outlive the test;
        // TearDown resets the stage's statics for that reason. The stored promise and the returned
        // one are copies that share one state, so resolving the stored copy completes the stage's
        // load.
        UnitModelStage::ActorFactory() = [this](const UnitVO& vo) {
            Platform::Promise<std::shared_ptr<UnitActor>> p;
            pending.emplace(vo.asset_name(), p);
            return p;
        };
        stageObject = SceneObject::Create("Stage");
    }
    void TearDown() override {
        Platform::Input::SetTouches({});
        UnitModelStage::ResetStatics();
        Platform::DestroyImmediate(stageObject);
        UnitTest::TearDown();
    }
    // The model of `asset` as the factory makes it: an actor with a body and an "I_" part.
    std::shared_ptr<UnitActor> Model(const std::string& asset) {
        auto o = SceneObject::Create(asset + "(Clone)");
        auto body = SceneObject::Create("Body", o);
        SceneObject::Create("Hand", body);
        auto ignored = SceneObject::Create("I_Effect", o);
        SceneObject::Create("Spark", ignored);
        // Layer 9 differs from the UI layer 5 that the menu stage applies, so a test can tell that
        // these parts were left alone.
        ignored->setLayer(9);
        ignored->children()[0]->setLayer(9);
        made.push_back(o);
        return o->AddComponent<UnitActor>();
    }
    // Completes the oldest waiting load of `asset`.
    void Arrive(const std::string& asset) {
        auto it = pending.find(asset);
        ASSERT_NE(it, pending.end()) << asset;
        auto p = it->second;
        // The entry goes before the promise is resolved, so one request can't complete twice and
        // the next Arrive for this asset takes another.
        pending.erase(it);
        p.Resolve(Model(asset));
        Step();
    }
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (const auto& c : stageObject->children())
            if (!c->destroyed()) names.push_back(c->name());
        return names;
    }
    // A tap takes three frames: finger down, finger up, no touch. The last one clears the input so
    // that the next tap starts fresh.
    void TapScreen() {
        Platform::Input::SetTouches({Platform::Touch{0, {100, 100}, Platform::TouchPhase::Began}});
        Step();
        Platform::Input::SetTouches({Platform::Touch{0, {100, 100}, Platform::TouchPhase::Ended}});
        Step();
        Platform::Input::SetTouches({});
        Step();
    }
    std::shared_ptr<UnitMenuModelLoader> MenuStage() {
        auto stage = stageObject->AddComponent<UnitMenuModelLoader>();
        stage->_ModelTransform = stageObject;
        return stage;
    }

    std::multimap<std::string, Platform::Promise<std::shared_ptr<UnitActor>>> pending;
    std::vector<std::shared_ptr<SceneObject>> made;
    std::shared_ptr<SceneObject> stageObject;
};

TEST_F(StageTest, OnlyTheLatestRequestsModelStaysWhicheverArrivesFirst) {
    auto a = Own(1, 1);  // grade 1: every greeting is a bow
    auto b = Own(2, 2);
    // With A first, A is already outdated on arrival, so the tap finds no model and the motion
    // stays idle. With B first, B is shown and bows, and A's late arrival must not replace it.
    for (bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "A arrives first" : "B arrives first");
        auto stage = MenuStage();
        int shown = 0;
        stage->DestroyModel();
        stage->LoadModel(a, [&] { ++shown; });
        stage->DestroyModel();
        stage->LoadModel(b, [&] { ++shown; });
        Arrive(aFirst ? "pc_1" : "pc_2");
        // A tap between the arrivals reaches only a model of B, if one is there.
        TapScreen();
        if (aFirst) {
            EXPECT_EQ(stage->actor(), nullptr);
            EXPECT_EQ(stage->lastMotion(), Motion::idle) << "the tap found no model";
        } else {
            EXPECT_EQ(stage->lastMotion(), Motion::bow) << "the tap greeted B";
        }
        Arrive(aFirst ? "pc_2" : "pc_1");
        EXPECT_EQ(Children(), std::vector<std::string>{"pc_2(Clone)"});
        ASSERT_TRUE(stage->model());
        EXPECT_EQ(stage->model()->name(), "pc_2(Clone)");
        EXPECT_EQ(shown, 1) << "only B's follow-up runs";
        for (const auto& m : made) {
            if (m->name() != "pc_1(Clone)") continue;
            EXPECT_TRUE(m->destroyed()) << "A never stays";
            EXPECT_EQ(m->parent(), nullptr) << "A never went under the stage";
        }
        stage->DestroyModel();
        Step();
        EXPECT_TRUE(Children().empty());
        // The cast passes the component rather than its object, so stageObject survives for the
        // second round.
        Platform::DestroyImmediate(std::static_pointer_cast<Platform::Component>(stage));
        // Without this the second round would check the first round's models again.
        made.clear();
    }
}

// No DestroyModel comes between the two loads, so the second doesn't outdate the first. Both wait
// under the key pc_1, which is why `pending` is a multimap.
TEST_F(StageTest, TheSameUnitTwiceKeepsBothModelsUntilTheNextDestroy) {
    auto a = Own(1, 1);
    auto stage = MenuStage();
    stage->LoadModel(a, nullptr);
    stage->LoadModel(a, nullptr);
    Arrive("pc_1");
    Arrive("pc_1");
    EXPECT_EQ(Children(), (std::vector<std::string>{"pc_1(Clone)", "pc_1(Clone)"}));
    stage->DestroyModel();
    Step();
    EXPECT_TRUE(Children().empty());
}

TEST_F(StageTest, TheModelGoesOnTheUiLayerExceptItsIgnoredParts) {
    auto stage = MenuStage();
    stage->LoadModel(Own(1, 1), nullptr);
    Arrive("pc_1");
    auto model = stage->model();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->layer(), 5);
    EXPECT_EQ(model->FindChild("Body")->layer(), 5);
    EXPECT_EQ(model->FindChild("Body/Hand")->layer(), 5);
    EXPECT_EQ(model->FindChild("I_Effect")->layer(), 9);
    // Spark has no prefix of its own; it keeps layer 9 because the whole subtree under I_Effect is
    // skipped.
    EXPECT_EQ(model->FindChild("I_Effect/Spark")->layer(), 9);
    EXPECT_EQ(stage->actor()->quality, 4);
    EXPECT_TRUE(model->activeSelf());
}

TEST_F(StageTest, TapsGreetWithTheMotionsTheGradeHasUnlocked) {
    struct Case {
        int grade;
        std::set<Motion> allowed;
    };
    const Case cases[] = {
        {0, {Motion::bow}},
        {1, {Motion::bow}},
        {2, {Motion::bow, Motion::point}},
        {3, {Motion::bow, Motion::point, Motion::wave}},
        {9, {Motion::bow, Motion::point, Motion::wave, Motion::dada, Motion::happy, Motion::bashfully}},
    };
    // Each case gets a new unit id, while the second argument stays 1 so that the asset is pc_1
    // throughout.
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade));
        // A fixed seed per grade, such as 9 + 7 = 16, makes the draws repeat from run to run. The
        // sets must match exactly: 40 taps have to bring up each allowed motion and no other.
        Quillmere::Core::Util::RandomGenerator::Install(
            std::make_shared<Quillmere::Core::Util::DefaultRandomGenerator>(static_cast<uint64_t>(c.grade) + 7));
        auto stage = MenuStage();
        stage->LoadModel(Own(id++, 1, {{"grade", c.grade}}), nullptr);
        Arrive("pc_1");
        std::set<Motion> seen;
        for (int tap = 0; tap < 40; ++tap) {
            TapScreen();
            seen.insert(stage->lastMotion());
        }
        EXPECT_EQ(seen, c.allowed);
        stage->DestroyModel();
        Platform::DestroyImmediate(std::static_pointer_cast<Platform::Component>(stage));
        Step();
    }
}

TEST_F(StageTest, AStageDestroyedBeforeItsModelArrivesLeavesNothingBehind) {
    auto stage = MenuStage();
    stage->LoadModel(Own(1, 1), nullptr);
    Platform::DestroyImmediate(std::static_pointer_cast<Platform::Component>(stage));
    // The load can still complete after its stage is gone; the model is then made and has to be
    // destroyed, since no stage will own it.
    Arrive("pc_1");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->destroyed());
}

TEST_F(StageTest, ThePartyStageStartsItsLoadAtTheNextPumpAndCallsBackOnlyForAModel) {
    auto stage = stageObject->AddComponent<PartyModelLoader>();
    stage->_ModelTransform = stageObject;
    int destroyed = 0;
    stage->DestroyModel([&] { ++destroyed; });
    EXPECT_EQ(destroyed, 0) << "an empty stage runs no callback";
    // This call only queues the load: `pending` is empty right after it and holds one request
    // after a Step.
    stage->LoadModelAction(Own(1, 1));
    EXPECT_TRUE(pending.empty()) << "not inside the caller's call";
    Step();
    ASSERT_EQ(pending.size(), 1u);
    Arrive("pc_1");
    ASSERT_TRUE(stage->model());
    EXPECT_EQ(stage->actor()->quality, 0) << "the party stage keeps the model's quality";
    // No Step follows, so the callback has to run within this call.
    stage->DestroyModel([&] { ++destroyed; });
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
