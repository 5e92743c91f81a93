/*
 * Follows avatars from the rows of a sync through their life in the field: admission, entrance,
 * walking, sitting, fighting, a change of model and the exit. Server messages are put in with Sync
 * or FieldEvent, PumpUntil waits for what arrives in its own time, and the loop's steps move the
 * timers that are measured in frames or seconds. The own avatar differs from the others in that it
 * reports its place and motions, plays an entrance and speaks, while the others only mirror their
 * rows. The timing tests look just before and just after a limit, so changing a constant or frame
 * length means redoing their sums.
 */
#include "field/players/FieldPlayers.h"

#include "field/FieldFixture.h"
#include "model/field/FieldPlayerVO.h"
#include "model/units/PartyVOs.h"
#include "actors/SceneEffects.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundTemplate.h"

#include <algorithm>

using namespace FieldTest;

namespace {

using FieldPlayersTest = FieldFixture;

TEST_F(FieldPlayersTest, RowsAreAdmittedNearestFirstUpToFiftyListedAndTheOwnOneAlways) {
    auto field = ReadyField(State::TownStart);
    // 55 others, farthest first in the message, and the own row last: the own avatar and the
    // 49 nearest others are listed.
    boost::json::array rows;
    // The id tells the distance: 101 stands at 1 and 155 at 55. Sending the farthest first means
    // that admission in the order of the message would pick the wrong ones.
    for (int i = 55; i >= 1; --i) rows.push_back(Row(100 + i, i, 0));
    rows.push_back(Row(7, 0, 0));
    Sync(rows);
    ASSERT_TRUE(PumpUntil([&] { return FieldPlayers::List().size() == 50; })) << FieldPlayers::List().size();
    // Reaching 50 is not enough, as a further avatar could still follow; the extra pump gives it
    // the time to show up.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(FieldPlayers::List().size(), 50u);
    ASSERT_NE(FieldPlayers::GetMyFieldPlayer(), nullptr);
    // With the own avatar taking one of the 50 places, 101 to 149 are in and 150 to 155 are left
    // out.
    for (int i = 1; i <= 55; ++i) EXPECT_EQ(FieldPlayers::FindById(100 + i) != nullptr, i <= 49) << i;
    // Another player shows up at once in Ready, without the entrance.
    EXPECT_EQ(FieldPlayers::FindById(101)->CurrentState(), Avatar::State::Ready);

    // Three nearest leave: their avatars play out, and the waiting rows come in with the next sync.
    boost::json::array fewer;
    for (int i = 55; i >= 4; --i) fewer.push_back(Row(100 + i, i, 0));
    fewer.push_back(Row(7, 0, 0));
    auto leaving = FieldPlayers::FindById(101);
    FieldEvent("sync", {{"players", fewer}});
    ASSERT_TRUE(PumpUntil([&] { return leaving->CurrentState() == Avatar::State::Leave; }));
    EXPECT_EQ(FieldPlayers::FindById(101), nullptr);
    // The three leaving avatars are off the list at once, 50 - 3 = 47, though their objects still
    // play the exit. The same sync does not fill the free places, so 150 is still absent.
    EXPECT_EQ(FieldPlayers::List().size(), 47u);
    EXPECT_EQ(FieldPlayers::FindById(150), nullptr);

    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0 / 60);
    // Stops two frames short of the exit's end, where the model must still show; three more frames
    // pass the limit and hide it.
    loop.Step(Avatar::ExitFrame - 2);
    EXPECT_TRUE(leaving->model->activeSelf());
    loop.Step(3);
    EXPECT_FALSE(leaving->model->activeSelf());
    // The hidden avatar's object stays for about two seconds more: it is still there after 1.8 s
    // and gone after 2.1 s.
    loop.Advance(1.8);
    EXPECT_FALSE(leaving->destroyed());
    loop.Advance(0.3);
    EXPECT_TRUE(leaving->destroyed());

    // The same rows again now fill the three free places with the nearest waiting ones, 150 to
    // 152; 153 would be the fifty-first.
    FieldEvent("sync", {{"players", fewer}});
    ASSERT_TRUE(PumpUntil([&] { return FieldPlayers::List().size() == 50; }));
    for (int i = 50; i <= 52; ++i) EXPECT_NE(FieldPlayers::FindById(100 + i), nullptr) << i;
    EXPECT_EQ(FieldPlayers::FindById(153), nullptr);
}

TEST_F(FieldPlayersTest, TheOwnAvatarPopsForNinetyFramesExceptOnAReload) {
    auto field = Start(State::TownStart);
    // Made from the join's own row as the field starts accepting avatars.
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
    auto me = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(me, nullptr);
    // The model loads first.
    ASSERT_TRUE(PumpUntil([&] { return me->CurrentState() != Avatar::State::Init; }));
    EXPECT_EQ(me->CurrentState(), Avatar::State::Pop);
    ASSERT_NE(me->model, nullptr);
    EXPECT_FALSE(me->model->activeSelf());
    auto& loop = Platform::Loop::Instance();
    // Two frames before the end the avatar must still be in Pop with its model hidden; three more
    // cross the limit, and Ready shows the model.
    loop.Step(Avatar::EntryFrame - 2);
    EXPECT_EQ(me->CurrentState(), Avatar::State::Pop);
    loop.Step(3);
    EXPECT_EQ(me->CurrentState(), Avatar::State::Ready);
    EXPECT_TRUE(me->model->activeSelf());
    // The own avatar is looked up through FieldPlayers' static functions, so the old field goes
    // first and the later lookups can find only the reloaded field's avatar.
    Platform::DestroyImmediate(field->object());

    auto reload = Start(State::FieldReload);
    ASSERT_TRUE(PumpUntil([&] { return reload->CurrentState() == State::AfterEnterFieldStory; }));
    // Here the own row is also sent by a sync, and the avatar must go from Init to Ready without
    // passing through the entrance.
    Sync({Row(7, 0, 0)});
    ASSERT_TRUE(PumpUntil([&] {
        auto mine = FieldPlayers::GetMyFieldPlayer();
        return mine && mine->CurrentState() != Avatar::State::Init;
    }));
    EXPECT_EQ(FieldPlayers::GetMyFieldPlayer()->CurrentState(), Avatar::State::Ready);
}

TEST_F(FieldPlayersTest, AWalkingOwnAvatarReportsItsPlaceAtMostEveryHalfSecondAndOnceOnLeavingReady) {
    auto field = ReadyField(State::QuestStart, 1);
    auto me = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(me, nullptr);
    // The field may have sent moves while it was getting ready, so the walk is judged by the
    // difference.
    const size_t before = SentOf("move").size();
    auto& loop = Platform::Loop::Instance();
    for (int frame = 0; frame < 120; ++frame) {
        auto p = me->model->transform().localPosition();
        me->model->transform().setLocalPosition(p + glm::vec3(0.05f, 0, 0));
        loop.Step(1);
    }
    auto moves = SentOf("move");
    ASSERT_GE(moves.size() - before, 3u);
    ASSERT_LE(moves.size() - before, 5u);
    // Begins at the second move of the walk, so that each pair compared lies within it. The small
    // slack takes up rounding in the summed frame times.
    for (size_t i = before + 1; i < moves.size(); ++i) EXPECT_GE(moves[i].at - moves[i - 1].at, 0.5 - 1e-6);
    // The last report can lag behind the model by one interval of walking; 1.6 allows for 32
    // frames at 0.05 each.
    EXPECT_NEAR(moves.back().command.at("pos_x").to_number<double>(),
                me->model->transform().localPosition().x, 1.6);

    // Leaving Ready reports at once, whatever the interval.
    const size_t walked = moves.size();
    // The report goes out inside the change of state, so it is counted with no step between.
    me->ChangeStateEncount();
    EXPECT_EQ(SentOf("move").size(), walked + 1);
}

TEST_F(FieldPlayersTest, StandingStillSitsAfterFiveSecondsAndStandingUpReportsIt) {
    struct Case {
        State start;
        int quest_id;
        size_t standingPosts;
    };
    // Sitting and standing up work alike in both fields, but only the quest field posts the
    // standing request.
    for (const Case& c : {Case{State::TownStart, 0, 0u}, Case{State::QuestStart, 1, 1u}}) {
        SCOPED_TRACE(FieldSceneController::StateName(c.start));
        // Requests and sent commands pile up over a test. Both are cleared so that the second case
        // counts only its own.
        server->Control("POST", "reset");
        {
            std::lock_guard lock(mutex);
            sent.clear();
        }
        auto field = ReadyField(c.start, c.quest_id);
        auto me = FieldPlayers::GetMyFieldPlayer();
        ASSERT_NE(me, nullptr);
        auto& loop = Platform::Loop::Instance();
        // 4.8 s is just short of the five-second limit, and 0.4 s more goes just past it, so
        // sitting has lasted about 0.2 s at that point.
        loop.Advance(4.8);
        EXPECT_EQ(me->CurrentState(), Avatar::State::Ready);
        loop.Advance(0.4);
        ASSERT_EQ(me->CurrentState(), Avatar::State::Sitting);
        // No favourite unit: the plain pose.
        auto motions = SentOf("motion");
        ASSERT_FALSE(motions.empty());
        EXPECT_EQ(motions.back().command.at("motion"), 21);

        // Each 10 s of sitting gives every party unit a tenth of its MP.
        VO::PartyVOs::Create(scenario.at("parties"));
        auto units = VO::PartyVOs::GetAllUnitVOs();
        ASSERT_FALSE(units.empty());
        auto unit = units.front();
        unit->real_mp = 0;
        const int tenth = unit->max_mp() / 10;
        // With a maximum below 10 the whole-number division would give 0, and the checks on
        // recovered MP would pass without any recovery.
        ASSERT_GT(tenth, 0);
        loop.Advance(9.5);  // sitting for about 9.7 s
        EXPECT_EQ(unit->real_mp, 0);
        loop.Advance(0.6);
        EXPECT_EQ(unit->real_mp, tenth);
        // The sums run from the moment of sitting down: 0.2 + 9.5 = 9.7 s gives nothing yet, 10.3
        // s one tenth, and 24.9 s two, as the third is due only at 30 s.
        loop.Advance(14.6);  // about 25 s in all
        EXPECT_EQ(unit->real_mp, 2 * tenth);
        EXPECT_EQ(me->CurrentState(), Avatar::State::Sitting);

        me->model->transform().setLocalPosition({1, 0, 1});
        loop.Step(2);
        EXPECT_EQ(me->CurrentState(), Avatar::State::Ready);
        motions = SentOf("motion");
        EXPECT_EQ(motions.back().command.at("motion"), 0);
        // A post that is expected is waited for, while for the town a fixed pump leaves room for
        // one that should not come. The count after it holds for both cases.
        if (c.standingPosts) ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/field_actions/standing.json").empty(); }));
        else PumpFor(std::chrono::milliseconds(100));
        EXPECT_EQ(RequestsTo("/api/field_actions/standing.json").size(), c.standingPosts);
        Platform::DestroyImmediate(field->object());
    }
}

TEST_F(FieldPlayersTest, TheIdlePoseIsReportedAsStanding) {
    auto field = ReadyField(State::TownStart);
    auto me = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(me, nullptr);
    // Idle goes out as 22 and not as the 0 that standing up from a rest sends. With no target
    // given, the command leaves the target's key out altogether.
    me->PlayAnimation(Common::UnitConstants::AnimState::idle);
    auto motions = SentOf("motion");
    ASSERT_FALSE(motions.empty());
    EXPECT_EQ(motions.back().command.at("motion"), 22);
    EXPECT_FALSE(motions.back().command.contains("target_player_id"));
}

}  // namespace

namespace {

using FieldPlayersWalkTest = FieldFixture;

// The other avatar with that id, once its model stands in Ready.
std::shared_ptr<Avatar> ReadyAvatar(int id) {
    std::shared_ptr<Avatar> found;
    // Looks the avatar up anew at every try, because it exists only once its row has been admitted
    // and gets its model and agent later still.
    PumpUntil([&] {
        found = FieldPlayers::FindById(id);
        return found && found->fieldActor && found->fieldActor->agent && found->IsReady();
    });
    return found;
}

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

TEST_F(FieldPlayersWalkTest, AnotherPlayerWalksToAReachablePlaceAndJumpsToAnUnreachableOne) {
    auto field = ReadyField(State::TownStart, 0, {Row(8, 2, 2)});
    auto other = ReadyAvatar(8);
    ASSERT_NE(other, nullptr);
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0 / 60);
    loop.Step(2);
    EXPECT_LT(glm::distance(Flat(other->GetPosition()), glm::vec3(2, 0, 2)), 0.01f);
    // The model leaves footprints on the map's footprint plane.
    auto footprints = other->model->GetComponent<Common::FootPrintEmitter>();
    ASSERT_NE(footprints, nullptr);
    EXPECT_EQ(footprints->footPrintTemplate.get(), field->FootprintPlaneTemplate);

    // Reachable: walked there, turning toward the way.
    FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), Row(8, 8, 2)}}});
    // pos is the place taken from the row and changes at once; GetPosition tells where the model
    // stands on its way there.
    ASSERT_TRUE(PumpUntil([&] { return other->pos == glm::vec3(8, 0, 2); }));
    loop.Step(1);
    // After a single frame the model must have left its place, but not by a whole unit; a jump
    // would show as 6.
    const float walked = glm::distance(Flat(other->GetPosition()), glm::vec3(2, 0, 2));
    EXPECT_GT(walked, 0.0f);
    EXPECT_LT(walked, 1.0f);
    loop.Advance(3.0);
    EXPECT_LT(glm::distance(Flat(other->GetPosition()), glm::vec3(8, 0, 2)), 0.05f);
    // The path's heading stays; the row's direction is not used again.
    EXPECT_NEAR(other->model->transform().eulerAngles().y, 90.0f, 1.0f);
    auto turned = Row(8, 8, 2);
    turned["direction"] = 180;
    FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), turned}}});
    PumpFor(std::chrono::milliseconds(100));
    loop.Step(5);
    EXPECT_NEAR(other->model->transform().eulerAngles().y, 90.0f, 1.0f);

    // Unreachable: there in the same frame the position is taken.
    FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), Row(8, kIsland.x, kIsland.z)}}});
    ASSERT_TRUE(PumpUntil([&] { return other->pos == kIsland; }));
    EXPECT_LT(glm::distance(Flat(other->GetPosition()), kIsland), 0.01f);
}

TEST_F(FieldPlayersWalkTest, TheEntranceAndTheExitPlayTheirEffectsAtTheModel) {
    auto field = Start(State::TownStart);
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
    Sync({Row(7, 0, 0), Row(8, 3, 3)});
    std::shared_ptr<Avatar> me;
    ASSERT_TRUE(PumpUntil([&] {
        me = FieldPlayers::GetMyFieldPlayer();
        return me && me->CurrentState() == Avatar::State::Pop;
    }));
    // An effect hangs under the avatar's own object and is named after its label and its asset, as
    // in the text put together below. One that is already destroyed but still listed is passed
    // over.
    auto effectOf = [](const std::shared_ptr<Avatar>& avatar, const std::string& name) {
        for (const auto& child : avatar->object()->children())
            if (!child->destroyed() && child->name() == name) return child;
        return std::shared_ptr<Platform::SceneObject>();
    };
    const std::string pop = std::string(Avatar::EntryEffectName) + "(" + Avatar::EntryEffect + ")";
    ASSERT_TRUE(PumpUntil([&] { return effectOf(me, pop) != nullptr; }));
    EXPECT_FALSE(me->model->activeSelf());
    // At the model, which stands on the row's place.
    EXPECT_LT(glm::distance(Flat(effectOf(me, pop)->transform().position()), Flat(me->model->transform().position())),
              0.01f);
    // Another player comes in without one.
    auto other = ReadyAvatar(8);
    ASSERT_NE(other, nullptr);
    // The other avatar is already Ready here, so an entrance effect would have had its chance to
    // appear.
    EXPECT_EQ(effectOf(other, pop), nullptr);

    // A removed row leaves with its own effect.
    FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0)}}});
    ASSERT_TRUE(PumpUntil([&] { return other->CurrentState() == Avatar::State::Leave; }));
    const std::string leave = std::string(Avatar::ExitEffectName) + "(" + Avatar::ExitEffect + ")";
    ASSERT_TRUE(PumpUntil([&] { return effectOf(other, leave) != nullptr; }));
    // The exit effect starts while the model still shows; the model is hidden only later, when the
    // exit's frames are over.
    EXPECT_TRUE(other->model->activeSelf());
}

TEST_F(FieldPlayersWalkTest, AFightingPlayerShowsWhetherOthersMayJoinAndAMotionIsShownWhereItStands) {
    auto field = ReadyField(State::TownStart, 0, {Row(8, 2, 2)});
    auto other = ReadyAvatar(8);
    ASSERT_NE(other, nullptr);
    auto child = [&](const std::string& name) {
        for (const auto& c : other->object()->children())
            if (!c->destroyed() && c->name() == name) return c;
        return std::shared_ptr<Platform::SceneObject>();
    };
    struct Case {
        // 1 opens the battle to others and 99 keeps it closed. The condition picks the smoke and
        // decides IsPossibleJoinBattle, while the avatar's state is Battle in both cases.
        int join_condition;
        const char* smoke;
    } const cases[] = {
        {1, "救援要請中(FightingSmokeIntrusion)"},
        {99, "バトル中(FightingSmokeNoIntrusion)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.smoke);
        auto fighting = Row(8, 2, 2, 5);
        fighting["join_condition"] = c.join_condition;
        FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), fighting}}});
        ASSERT_TRUE(PumpUntil([&] { return child(c.smoke) != nullptr; }));
        EXPECT_EQ(other->CurrentState(), Avatar::State::Battle);
        EXPECT_EQ(other->object()->name(), "P8(Battle)");
        EXPECT_EQ(other->IsPossibleJoinBattle(), c.join_condition == 1);
        // The battle ends: the smoke goes with it.
        FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), Row(8, 2, 2)}}});
        // Waits for the smoke to go as well as for Ready, so that the next case cannot find this
        // one's smoke under the avatar.
        ASSERT_TRUE(PumpUntil([&] { return other->IsReady() && child(c.smoke) == nullptr; }));
    }

    // A wave that comes with a new place is shown where the avatar stands.
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(1.0 / 60);
    // The row asks for two things at once, a place at x = 6 and a wave. The motion wins and the
    // avatar stays at x = 2.
    auto waving = Row(8, 6, 2);
    waving["motion"] = 33;
    FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), waving}}});
    ASSERT_TRUE(PumpUntil([&] { return other->CurrentState() == Avatar::State::PlayMotion; }));
    loop.Advance(1.0);
    EXPECT_LT(glm::distance(Flat(other->GetPosition()), glm::vec3(2, 0, 2)), 0.05f);
    EXPECT_EQ(other->playingMotion, VO::FieldMotion::WAVE);
    // Only a later place is walked to.
    FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), Row(8, 8, 2)}}});
    ASSERT_TRUE(PumpUntil([&] { return other->IsReady(); }));
    loop.Advance(3.0);
    EXPECT_LT(glm::distance(Flat(other->GetPosition()), glm::vec3(8, 0, 2)), 0.05f);
}

TEST_F(FieldPlayersWalkTest, ANewWeaponWhileSittingRebuildsTheModelAndSitsAgainWithoutStandingUp) {
    auto field = ReadyField(State::QuestStart, 1);
    auto me = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(me, nullptr);
    auto& loop = Platform::Loop::Instance();
    loop.Advance(5.3);
    ASSERT_EQ(me->CurrentState(), Avatar::State::Sitting);
    const auto sits = SentOf("motion").size();
    // Holding the old actor keeps the object at hand after its removal, so the test can tell the
    // new one from it and ask whether it was destroyed.
    auto before = me->fieldActor;
    const glm::vec3 where = me->GetPosition();

    auto armed = Row(7, 0, 0);
    armed["weapon_asset_name"] = "wp_1040";
    FieldEvent("sync", {{"players", boost::json::array{armed}}});
    // The new model alone is not enough: the avatar may be in another state while it loads, so the
    // wait also asks for Sitting.
    ASSERT_TRUE(PumpUntil([&] { return me->fieldActor != before && me->CurrentState() == Avatar::State::Sitting; }));
    EXPECT_TRUE(before->destroyed());
    EXPECT_EQ(me->current_weapon_asset_name, "wp_1040");
    EXPECT_FALSE(me->IsModelChange);
    EXPECT_LT(glm::distance(me->GetPosition(), where), 0.3f);
    // Sat down again: the pose is told once more, and nobody heard it stand up.
    auto motions = SentOf("motion");
    // Exactly one further motion, the sitting pose 21. Standing up in between would have sent a 0
    // as well.
    ASSERT_EQ(motions.size(), sits + 1);
    EXPECT_EQ(motions.back().command.at("motion"), 21);
    PumpFor(std::chrono::milliseconds(100));
    // In a quest field a real end of sitting posts this request, so its absence shows that the
    // change of model was not taken for one.
    EXPECT_TRUE(RequestsTo("/api/field_actions/standing.json").empty());
}

}  // namespace

namespace {

// The own avatar's voice set and the system effects from the packaged content.
class FieldPlayersVoiceTest : public FieldFixture {
protected:
    // Loads the system effects through the sound importer and then listens to each sound that
    // starts, noting it as kind and name, for instance "voice: " followed by the line's name. The
    // listener is set last, before any field exists, so the entrance's voice is heard too.
    void SetUp() override {
        FieldFixture::SetUp();
        Quillmere::Core::Sound::SoundTemplate::RegisterImporter(Platform::AssetSystem::Instance());
        Quillmere::Core::Sound::SESoundAssets::Instance()->LoadSystemSet();
        Quillmere::Core::Sound::Sound::SetStartListener([this](const std::string& kind, const std::string& name) {
            started.push_back(kind + ": " + name);
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture and has to be removed before the fixture is
        // gone, or a later sound would call into a dead object.
        Quillmere::Core::Sound::Sound::SetStartListener(nullptr);
        FieldFixture::TearDown();
    }
    size_t Heard(const std::string& prefix) const {
        return static_cast<size_t>(std::count_if(started.begin(), started.end(), [&](const std::string& line) {
            // rfind from position 0 tests whether the line starts with the prefix. A short prefix
            // such as "voice: " therefore counts every voice line, and a longer one a single
            // group.
            return line.rfind(prefix, 0) == 0;
        }));
    }
    std::vector<std::string> started;
};

TEST_F(FieldPlayersVoiceTest, TheOwnAvatarSpeaksAsItAppearsSitsAndRestsAndOthersStaySilent) {
    // Both rows' models have a voice; only the own avatar loads its set.
    auto field = ReadyField(State::TownStart, 0, {Row(8, 2, 2)});
    auto me = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(me, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return me->IsReady(); }));
    ASSERT_TRUE(me->voiceContainer);
    auto other = FieldPlayers::FindById(8);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->voiceContainer);
    EXPECT_EQ(Heard("voice: vo_pc_1010_fieldin_0"), 1u) << "the entrance";
    // The total is 1 as well, so neither avatar has spoken any other line by now.
    EXPECT_EQ(Heard("voice: "), 1u);

    auto& loop = Platform::Loop::Instance();
    loop.Advance(5.3);
    ASSERT_EQ(me->CurrentState(), Avatar::State::Sitting);
    EXPECT_EQ(Heard("effect: se_chara_rest"), 1u);
    EXPECT_EQ(Heard("voice: vo_pc_1010_rest"), 1u);
    // A random sitting line every 300 s.
    for (int i = 0; i < 29; ++i) loop.Advance(10.0);
    EXPECT_EQ(Heard("voice: vo_pc_1010_fieldran_0"), 0u);
    loop.Advance(10.5);
    ASSERT_EQ(me->CurrentState(), Avatar::State::Sitting);
    EXPECT_EQ(Heard("voice: vo_pc_1010_fieldran_0"), 1u);
    // The three are the entrance, the resting line and one random line.
    EXPECT_EQ(Heard("voice: "), 3u);
}

}  // namespace
