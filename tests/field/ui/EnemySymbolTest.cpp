#include "field/ui/EnemySymbol.h"

#include <deque>

#include "../FieldFixture.h"
#include "scenes/FailingReplies.h"

#include "actors/UnitInfo.h"
#include "core/util/RandomGenerator.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/EnemySymbolManager.h"
#include "model/player/PlayerState.h"
#include "platform/nav/NavMeshAgent.h"

namespace {

using namespace FieldTest;
using Quillmere::Core::Util::RandomGenerator;
using Quillmere::Voranth2::Scenes::Field::AutoBattleController;
using Quillmere::Voranth2::Scenes::Field::EnemySymbol;
using Quillmere::Voranth2::Scenes::Field::EnemySymbolManager;
using SymbolState = EnemySymbol::State;

// Draws as scripted, in order; once a queue is empty it repeats its fallback.
class ScriptedDraw : public RandomGenerator {
public:
    std::deque<float> values;
    std::deque<int64_t> ranges;
    float value = 0.5f;
    int64_t Range(int64_t min, int64_t maxExclusive) override {
        if (ranges.empty()) return min;
        const int64_t r = ranges.front();
        ranges.pop_front();
        return std::clamp(r, min, std::max(min, maxExclusive - 1));
    }
    float Value() override {
        if (values.empty()) return value;
        const float v = values.front();
        values.pop_front();
        return v;
    }
};

// Where the avatar stands for a symbol: clear of the quest field's objects (the start at the
// origin holds the spawner while the avatar stands in it).
const glm::vec3 kBase{-12.0f, 0.0f, 8.0f};

// The quest field of the stand-in (its rows: 1 chasing at speed 1.2 weight 100, 2 roaming at
// 1.5 weight 50, 3 of weight 0) with the own avatar ready, facing +z.
class EnemySymbolTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        AutoBattleController::ResetStatics();
        draw = std::make_shared<ScriptedDraw>();
        RandomGenerator::Install(draw);
        field = ReadyField(State::QuestStart, 1);
        ASSERT_TRUE(field);
        me = FieldPlayers::GetMyFieldPlayer();
        ASSERT_TRUE(me && me->fieldActor);
        symbols = field->enemySymbolManager.get();
        auto& loop = Platform::Loop::Instance();
        loop.setFrameSeconds(1.0 / 60);
        loop.Step(2);
        // The avatar sits after standing 5 s; these tests stand it up when they need it.
        ASSERT_EQ(input->CurrentState(), InputController::State::Input);
    }
    void TearDown() override {
        RandomGenerator::Reset();
        AutoBattleController::ResetStatics();
        FieldFixture::TearDown();
    }
    // Puts the avatar there, facing `yaw` degrees (0 is +z).
    void PlaceAvatar(const glm::vec3& at, float yaw = 0.0f) {
        if (auto agent = me->fieldActor->agent.get()) agent->Warp(at);
        me->model->transform().setLocalPosition(at);
        me->model->transform().setLocalEulerAngles({0, yaw, 0});
        me->fieldActor->ForgetMove();
        // The objects' triggers see where it went on the next physics steps.
        Platform::Loop::Instance().Step(3);
        me->fieldActor->ForgetMove();
    }
    // A winning roll now: the timer past 10 s, the roll's draw 0, then the angle's draw and
    // the row's pick (1 to 100 the chasing row, 101 to 150 the roaming one).
    std::shared_ptr<EnemySymbol> Spawn(float angleDraw, int64_t rowPick) {
        draw->values = {0.0f, angleDraw};
        draw->ranges = {rowPick};
        EXPECT_FALSE(symbols->IsPause()) << symbols->inPauseCount << " pauses";
        symbols->passageTimer = 10.0f;
        symbols->JudgeTime = 10.0f;
        const auto before = symbols->PopedEnemySymbolNum();
        symbols->UpdateTimer();
        EXPECT_EQ(symbols->passageTimer, 0.0f);
        if (symbols->PopedEnemySymbolNum() == before) return nullptr;
        return symbols->List.back();
    }
    // Steps until the symbol is in `state` (at most `seconds`).
    bool StepUntil(const std::shared_ptr<EnemySymbol>& symbol, SymbolState state, double seconds = 5.0) {
        auto& loop = Platform::Loop::Instance();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (symbol->CurrentState() == state) return true;
            loop.Step(1);
        }
        return symbol->CurrentState() == state;
    }
    // A one-shot effect under the player layer, named after its use and its asset.
    std::shared_ptr<Platform::SceneObject> Effect(const char* name) {
        const std::string asset = std::string(name) == "PopEffect" ? EnemySymbol::PopEffectAssetName
                                                                     : EnemySymbol::DieEffectAssetName;
        for (const auto& child : field->PlayerLayer()->children())
            if (!child->destroyed() && child->name() == std::string(name) + "(" + asset + ")") return child;
        return nullptr;
    }
    glm::vec3 Destination(const std::shared_ptr<EnemySymbol>& symbol) {
        auto agent = symbol->fieldActor ? symbol->fieldActor->agent.get() : nullptr;
        return agent && agent->hasPath() ? agent->destination() : glm::vec3(NAN);
    }

    std::shared_ptr<ScriptedDraw> draw;
    std::shared_ptr<FieldSceneController> field;
    std::shared_ptr<Avatar> me;
    EnemySymbolManager* symbols = nullptr;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 0.05f) {
    EXPECT_NEAR(a.x, b.x, tolerance) << "x";
    EXPECT_NEAR(a.y, b.y, tolerance) << "y";
    EXPECT_NEAR(a.z, b.z, tolerance) << "z";
}

TEST_F(EnemySymbolTest, APopPointIsFiveAheadWithinTheSectorOnGroundTheAvatarCanReach) {
    // An island three units off the map's edge: on a surface, but joined to nothing.
    auto island = std::make_shared<Platform::NavMeshData>();
    island->vertices = {{23, 0, -2}, {27, 0, -2}, {27, 0, 2}, {23, 0, 2}};
    island->polygons = {{0, 1, 2, 3}};
    Platform::SceneObject::Create("Island")->AddComponent<Platform::NavMeshSurface>()->data = island;
    Platform::Loop::Instance().Step(1);
    struct Case {
        const char* what;
        bool autoBattle;
        glm::vec3 at;
        float yaw;
        float draw;
        std::optional<glm::vec3> point;
    };
    const float s60 = 5.0f * std::sin(glm::radians(60.0f)), c60 = 5.0f * std::cos(glm::radians(60.0f));
    const Case cases[] = {
        {"straight ahead", false, {0, 0, 0}, 0, 0.5f, glm::vec3(0, 0, 5)},
        {"the sector's edges", false, {0, 0, 0}, 0, 1.0f, glm::vec3(s60, 0, c60)},
        {"", false, {0, 0, 0}, 0, 0.0f, glm::vec3(-s60, 0, c60)},
        {"turned with the avatar", false, {0, 0, 0}, 90, 0.5f, glm::vec3(5, 0, 0)},
        {"auto battle: the whole circle", true, {0, 0, 0}, 0, 0.0f, glm::vec3(0, 0, -5)},
        {"", true, {0, 0, 0}, 0, 0.75f, glm::vec3(5, 0, 0)},
        {"sampled within 1 of the drawn point", false, {0, 0, 15.5f}, 0, 0.5f, glm::vec3(0, 0, 20)},
        {"off the ground", false, {0, 0, 17}, 0, 0.5f, std::nullopt},
        {"on the island", false, {19, 0, 0}, 90, 0.5f, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AutoBattleController::AutoMode() = c.autoBattle;
        PlaceAvatar(c.at, c.yaw);
        draw->values = {c.draw};
        const auto point = symbols->GetPopPoint();
        ASSERT_EQ(point.has_value(), c.point.has_value());
        if (point) ExpectNear(*point, *c.point);
    }
    AutoBattleController::AutoMode() = false;

    // Without a point the winning roll still restarts the timer, and nothing comes up.
    PlaceAvatar({0, 0, 17});
    EXPECT_EQ(Spawn(0.5f, 1), nullptr);
    EXPECT_EQ(symbols->spawnRequests(), 1);
    EXPECT_EQ(symbols->PopedEnemySymbolNum(), 0);
}

TEST_F(EnemySymbolTest, AChasingSymbolAppearsAimsPastTheAvatarAndStartsTheEncounterOnATouch) {
    PlaceAvatar(kBase);
    auto symbol = Spawn(0.5f, 1);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbols->PopedEnemySymbol(), symbol);
    EXPECT_EQ(symbol->object()->parent(), field->PlayerLayer());
    ExpectNear(symbol->popPoint, kBase + glm::vec3(0, 0, 5));
    // The model comes from the scene's loader, which holds it from the field's preload.
    ASSERT_EQ(symbol->CurrentState(), SymbolState::Pop);
    EXPECT_EQ(symbol->object()->name(), "en_01_0501(Pop)");
    ASSERT_TRUE(symbol->go && symbol->fieldActor && symbol->shadow);
    EXPECT_EQ(symbol->go->GetComponents<Common::UnitActor>().size(), 1u) << "the walking actor replaced the model's";
    EXPECT_FLOAT_EQ(symbol->fieldActor->AgentSpeed, 3.8f * 1.2f);
    ExpectNear(symbol->GetPosition(), kBase + glm::vec3(0, 0, 5));
    EXPECT_FALSE(symbol->go->activeSelf());
    EXPECT_FALSE(symbol->shadow->activeSelf());
    EXPECT_FLOAT_EQ(symbol->lifeTime, EnemySymbol::LifeTime);
    auto& loop = Platform::Loop::Instance();
    loop.Step(1);
    auto pop = Effect("PopEffect");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->parent(), field->PlayerLayer());
    ExpectNear(pop->transform().localPosition(), kBase + glm::vec3(0, 0, 5));

    // Model and shadow after a second, moving after two.
    loop.Advance(1.05);
    EXPECT_TRUE(symbol->go->activeSelf());
    EXPECT_TRUE(symbol->shadow->activeSelf());
    auto follower = symbol->shadow->GetComponent<Common::UnitShadow>();
    ASSERT_TRUE(follower);
    EXPECT_EQ(follower->targetActor.get(), symbol->fieldActor);
    EXPECT_EQ(symbol->CurrentState(), SymbolState::Pop);
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Move, 1.1));
    EXPECT_TRUE(symbol->IsReady());
    EXPECT_EQ(symbol->fieldActor->agent.get()->obstacleAvoidanceType, Platform::ObstacleAvoidanceType::GoodQuality);
    // Aimed at avatar + 2 × (avatar − symbol): beyond the avatar, on the far side.
    ExpectNear(Destination(symbol), kBase + glm::vec3(0, 0, -10), 0.3f);

    // About once a second it aims again where the avatar is now.
    const glm::vec3 moved = kBase + glm::vec3(3, 0, 0);
    PlaceAvatar(moved);
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Wait, 1.1));
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Move, 0.1));
    const glm::vec3 from = symbol->GetPosition();
    ExpectNear(Destination(symbol), moved + 2.0f * (moved - from), 0.3f);

    // It walks into the avatar: the avatar stops for the encounter, which the field asks for.
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Encount, 5.0));
    EXPECT_EQ(me->CurrentState(), Avatar::State::Encount);
    EXPECT_LT(glm::distance(symbol->GetPosition(), me->GetPosition()), EnemySymbol::EncountDistance);
    EXPECT_EQ(symbol->object()->name(), "en_01_0501(Encount)");
    loop.Step(1);
    EXPECT_TRUE(Effect("HitEffect"));
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Encount; }));
    auto sent = RequestsTo("/api/battles/field_encount.json");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::parse(sent[0].body).at("field_encount_code"), 1);
    EXPECT_EQ(symbols->PopedEnemySymbolNum(), 1) << "a symbol that reached its encounter stays listed";
}

TEST_F(EnemySymbolTest, ARoamingSymbolWalksFiveForTwoSecondsThenStandsTwo) {
    PlaceAvatar(kBase);
    auto symbol = Spawn(0.5f, 101);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->object()->name(), "encount_symbol_fast(Pop)");
    EXPECT_FLOAT_EQ(symbol->fieldActor->AgentSpeed, 3.8f * 1.5f);
    draw->ranges = {90, 270};  // the walks' headings in degrees
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Move, 2.2));
    ExpectNear(Destination(symbol), kBase + glm::vec3(5, 0, 5), 0.05f);
    EXPECT_NEAR(symbol->moveTime, 2.0f, 0.05f);
    auto& loop = Platform::Loop::Instance();
    loop.Advance(1.9);
    EXPECT_EQ(symbol->CurrentState(), SymbolState::Move);
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Wait, 0.2));
    EXPECT_FALSE(symbol->fieldActor->agent.get()->hasPath()) << "it stops where it is";
    loop.Advance(1.9);
    EXPECT_EQ(symbol->CurrentState(), SymbolState::Wait);
    const glm::vec3 stood = symbol->GetPosition();
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Move, 0.2));
    ExpectNear(Destination(symbol), stood + glm::vec3(-5, 0, 0), 0.1f);
}

TEST_F(EnemySymbolTest, ASymbolVanishesFarFromTheAvatarOrItsPopPointAfterTenSecondsOrWithoutItsAvatar) {
    struct Case {
        const char* what;
        std::function<void(EnemySymbol&)> act;
        double within;  // seconds of roaming before it is gone
    };
    const Case cases[] = {
        {"the avatar 20 away", [&](EnemySymbol&) { PlaceAvatar(kBase + glm::vec3(0, 0, -16)); }, 0.1},
        {"20 from its pop point", [&](EnemySymbol& s) { s.popPoint = kBase + glm::vec3(0, 0, 30); }, 0.1},
        {"ten seconds old", [](EnemySymbol&) {}, 10.2},
        // Last: the own avatar leaves the field.
        {"its avatar gone", [&](EnemySymbol&) { Platform::DestroyImmediate(me->object()); }, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceAvatar(kBase);
        auto symbol = Spawn(0.5f, 101);
        ASSERT_TRUE(symbol);
        // A roamer going to and fro between z 5 and z 10, never near the avatar.
        draw->ranges = {0, 180, 0, 180, 0, 180};
        ASSERT_TRUE(StepUntil(symbol, SymbolState::Move, 2.2));
        c.act(*symbol);
        auto& loop = Platform::Loop::Instance();
        const int frames = static_cast<int>(c.within * 60);
        if (c.within > 1.0) {
            loop.Advance(c.within - 0.5);
            EXPECT_TRUE(symbol->IsReady()) << "still roaming half a second before";
            loop.Step(60);
        } else {
            loop.Step(frames);
        }
        EXPECT_EQ(symbols->PopedEnemySymbolNum(), 0);
        EXPECT_TRUE(symbol->destroyed() || symbol->CurrentState() == SymbolState::Finish);
        EXPECT_TRUE(Effect("DieEffect"));
        loop.Step(1);
        EXPECT_TRUE(symbol->destroyed());
        if (auto die = Effect("DieEffect")) Platform::DestroyImmediate(die);
    }
}

TEST_F(EnemySymbolTest, AFailedEncounterRequestVanishesItsSymbolAndTheAvatarWalksAgain) {
    Envelope({{"path", "/api/battles/field_encount.json"}, {"status", 1}, {"message", "失敗"}});
    PlaceAvatar(kBase);
    auto symbol = Spawn(0.5f, 1);
    ASSERT_TRUE(symbol);
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Encount, 6.0));
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([&] { return symbol->destroyed(); }));
    EXPECT_EQ(symbols->PopedEnemySymbolNum(), 0);
    EXPECT_TRUE(me->IsReady());
    EXPECT_FALSE(input->IsLocked());
    EXPECT_EQ(field->CurrentState(), State::Ready);
    // The spawner carries on.
    EXPECT_TRUE(Spawn(0.5f, 1));
}

class EnemySymbolFailureTest : public EnemySymbolTest, public testing::WithParamInterface<FailingReplies::Failure> {};

// The encounter's start read or not read at all ends the same way as a refused one.
TEST_P(EnemySymbolFailureTest, AnEncounterStartThatCannotBeUsedVanishesItsSymbolAndTheAvatarWalksAgain) {
    FailingReplies::Script(*server, "/api/battles/field_encount.json", GetParam());
    PlaceAvatar(kBase);
    auto symbol = Spawn(0.5f, 1);
    ASSERT_TRUE(symbol);
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Encount, 6.0));
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] { return symbol->destroyed(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(me->IsReady());
    EXPECT_FALSE(input->IsLocked());
    EXPECT_EQ(field->CurrentState(), State::Ready);
    EXPECT_EQ(server->CountHttp("/api/battles/field_encount.json"), 1);
    EXPECT_TRUE(Spawn(0.5f, 1));
}

// The refused start has its own test above.
std::vector<FailingReplies::Failure> UnusableStarts() {
    std::vector<FailingReplies::Failure> rows;
    for (const auto& f : FailingReplies::All())
        if (std::string(f.name) != "Refused") rows.push_back(f);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Failures, EnemySymbolFailureTest, testing::ValuesIn(UnusableStarts()), FailingReplies::Name);

TEST_F(EnemySymbolTest, APickWithoutARowSpawnsNothingAndAPauseHoldsAMovingSymbol) {
    auto& rows = AppMain::CurrentFieldVO()->masterVO->field_encounts;
    std::vector<int> weights;
    for (auto& row : rows) weights.push_back(std::exchange(row->weight, 0));
    PlaceAvatar(kBase);
    EXPECT_EQ(Spawn(0.5f, 1), nullptr);
    EXPECT_EQ(symbols->PopedEnemySymbolNum(), 0);
    EXPECT_EQ(symbols->JudgeTime, EnemySymbolManager::PopStartTime);
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->weight = weights[i];

    auto symbol = Spawn(0.5f, 1);
    ASSERT_TRUE(symbol);
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Move, 2.2));
    symbols->PauseIn();
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(symbol->CurrentState(), SymbolState::Wait);
    EXPECT_FALSE(symbol->fieldActor->agent.get()->hasPath());
    const float life = symbol->lifeTime;
    Platform::Loop::Instance().Advance(3);
    EXPECT_EQ(symbol->CurrentState(), SymbolState::Wait) << "held while paused";
    EXPECT_FLOAT_EQ(symbol->lifeTime, life);
    symbols->PauseOut();
    // A chaser keeps what was left of its move.
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Move, 1.1));

    // A finished quest takes every symbol away.
    symbols->VanishAllEnemySymbol();
    EXPECT_EQ(symbols->PopedEnemySymbolNum(), 0);
    Platform::Loop::Instance().Step(2);
    EXPECT_TRUE(symbol->destroyed());
}

TEST_F(EnemySymbolTest, AutoBattleWaitsWhileASymbolAppearsThenWalksTheAvatarToIt) {
    auto* driver = field->autoBattleController.get();
    ASSERT_TRUE(driver);
    VO::PlayerState::MyPlayer()->ap = 5;
    AutoBattleController::AutoMode() = true;
    PlaceAvatar(kBase);
    // All round the avatar: a draw of 0 puts it behind.
    auto symbol = Spawn(0.0f, 1);
    ASSERT_TRUE(symbol);
    ExpectNear(symbol->popPoint, kBase + glm::vec3(0, 0, -5));
    auto& loop = Platform::Loop::Instance();
    const float timer = symbols->passageTimer;
    // Appearing: the driver neither runs the timer nor walks the avatar.
    for (int i = 0; i < 30; ++i) {
        loop.Step(1);
        EXPECT_NE(input->CurrentState(), InputController::State::Tap);
    }
    EXPECT_EQ(symbols->passageTimer, timer);
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Move, 2.2));
    EXPECT_FALSE(symbol->fieldActor->agent.get()->hasPath()) << "with auto battle the symbol waits for the avatar";
    loop.Step(1);
    EXPECT_EQ(input->CurrentState(), InputController::State::Tap);
    ExpectNear(me->fieldActor->agent.get()->destination(), symbol->GetPosition(), 0.1f);
    ASSERT_TRUE(StepUntil(symbol, SymbolState::Encount, 5.0));
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Encount; }));
    EXPECT_EQ(RequestsTo("/api/battles/field_encount.json").size(), 1u);
}

}  // namespace
