/*
 * Plays the summoning screen from its list through the draw, the reveal and the summary, checking
 * what is shown, what is heard and what the server receives. Flow tests call Load, Served and Open
 * and then tap; the description and rate tests build their windows straight on the canvas and need
 * no request. Because pictures are held by default, a draw waits in its animation until the test
 * delivers them. GachaFailureTest reuses the same helpers for one test body run over each failure,
 * once for the list and once for the draw. Clock, sounds and the hub are process-wide, so tests
 * that replace them put them back.
 */
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "rewards/gacha/GachaFixture.h"
#include "core/sound/Sound.h"

#include "game/GameEnvironment.h"
#include "windows/icons/ItemIconManager.h"
#include "model/story/TutorialVO.h"
#include "platform/device/WallClock.h"

using namespace GachaTest;

namespace {

using Kind = VO::GachaButtonMasterVO::KIND;

class GachaScreenTest : public GachaFixture {
protected:
    void TearDown() override {
        // The clock and its zone are process-wide. Resetting here also covers a test that an
        // assertion ended early.
        Platform::WallClock::Reset();
        GachaFixture::TearDown();
    }
    static std::string StateOf(const std::shared_ptr<Platform::Animator>& a) { return a->GetCurrentAnimatorStateInfo(0).name; }
    // A draw reply of these prizes of gacha 2, new or owned.
    void Reply(const std::vector<std::pair<int, bool>>& prizes, json::object extra = {}, int gacha = 2) {
        // Has to be scripted before the draw is confirmed. The gacha code goes into each prize, so
        // the reply can carry prizes of a gacha other than the one on screen.
        json::array items;
        for (const auto& [code, isNew] : prizes)
            items.push_back(json::object{{"gacha_code", gacha}, {"gacha_item_code", code}, {"new_flg", isNew}});
        json::object body{{"result_items", items}, {"bonus_items", json::array{}}, {"player_gacha", nullptr},
                          {"item_resource", json::object{{"results", json::array{}}}}};
        // Fields of extra replace the defaults of the same name, so passing bonus_items overrides
        // the empty array above.
        for (const auto& kv : extra) body[kv.key()] = kv.value();
        server->Control("POST", "envelope",
                        json::serialize(json::object{{"path", "/api/gachas/draw_gacha.json"}, {"body", body}}));
    }
    // From the top of gacha 2 through the confirmed ten-draw and the reveal's skip.
    void DrawToSummary() {
        DrawTen();
        // The animation takes its tap only once every picture is in, so delivery has to come
        // between the draw and TapThrough.
        images.DeliverAll();
        TapThrough();
        ASSERT_TRUE(screen->gachaIndividualResultManager->object()->activeSelf());
        Platform::Tap(screen->gachaIndividualResultManager->skipButton->object());
        Step();
        ASSERT_TRUE(screen->resultManager->object()->activeSelf());
    }
    std::string VoiceNow() {
        // A voice starts some frames after its cause, so a few are run before asking. The answer
        // is empty without a voice player.
        Step(3);
        auto voice = Quillmere::Core::Sound::SoundManager::Instance()->voicePlayer();
        return voice ? voice->playingVoiceName() : std::string();
    }
};

TEST_F(GachaScreenTest, TheListHoldsOnlyDrawableOrForcedGachasAndSelectsTheFirstWithItsTimeLeft) {
    // The zone comes first, because the next statement turns local noon into an instant by it.
    Platform::WallClock::SetTimeZone("Asia/Tokyo");
    Platform::WallClock::SetNow(Platform::WallClock::FromLocal(std::chrono::local_days{std::chrono::June / 1 / 2026} +
                                                                std::chrono::hours(12)));
    // From noon to 17:30 is five and a half hours, which the entry shows as 5: part hours are
    // dropped. The edit precedes Load, which builds the masters.
    Gacha(3)["end_at"] = "2026-06-01 17:30:00";
    Load(500, 0, 0);  // no power and no ticket: gacha 1 cannot be drawn; gacha 3 is forced
    Served({1, 2, 3});
    Open();
    EXPECT_EQ(server->CountHttp("/api/gachas.json"), 1);
    // Three codes were served and two remain, in the order of the reply.
    ASSERT_EQ(ui()->_buttons.size(), 2u);
    EXPECT_EQ(ui()->_buttons[0]->_vo->code, 2);
    EXPECT_EQ(ui()->_buttons[1]->_vo->code, 3);
    EXPECT_TRUE(ui()->_buttons[0]->toggle->isOn());
    EXPECT_FALSE(ui()->_buttons[1]->toggle->isOn());
    EXPECT_EQ(ui()->_currentVO->code, 2);
    EXPECT_EQ(ui()->description->text, "霊珠で引ける召喚。");
    EXPECT_TRUE(ui()->gachaUIRoot->activeSelf()) << "its first recommended prize is a unit";
    EXPECT_EQ(ui()->_buttons[0]->hasGachaPoint->text, "500");
    EXPECT_FALSE(ui()->_buttons[0]->remainTimeRoot->activeSelf()) << "no end date";
    auto comment = [&](int i) {
        return ui()->_buttons[static_cast<size_t>(i)]->remainTimeRoot->FindChild("Comment")->GetComponent<Platform::Text>()->text;
    };
    EXPECT_TRUE(ui()->_buttons[1]->remainTimeRoot->activeSelf());
    EXPECT_EQ(comment(1), "残り5時間");
    // Ended: no time left is shown.
    ui()->_buttons[1]->_vo->end_at_str = "2026-06-01 11:00:00";
    // Changing the string redraws nothing, so the time is worked out again by hand; 11:00 lies an
    // hour before the fixed noon.
    ui()->_buttons[1]->SetRemainTime();
    EXPECT_FALSE(ui()->_buttons[1]->remainTimeRoot->activeSelf());

    // Selecting the other entry shows its top: an item gacha without power counts.
    ui()->_buttons[1]->toggle->setIsOn(true);
    images.DeliverAll();
    EXPECT_EQ(ui()->_currentVO->code, 3);
    EXPECT_TRUE(ui()->itemGachaUIRoot->activeSelf());
    EXPECT_FALSE(ui()->currencyBase->activeSelf());

    // Nothing drawable: an empty list, the top as it was.
    VO::PlayerState::MyPlayer()->money = 0;
    // Gacha 3 is left out of this reply, since a forced one would be listed even without money.
    Served({2});
    screen->SetUp();
    EXPECT_TRUE(VoranthTest::PumpUntil([&] { return ui()->_buttons.empty(); })) << "the reply clears the old list";
    EXPECT_EQ(server->CountHttp("/api/gachas.json"), 2);
    // The gacha chosen before the reload stays on show, as an empty list offers nothing to select
    // in its place.
    EXPECT_EQ(ui()->_currentVO->code, 3);
}

// The top picks its layout by the first recommended prize. With none it has to fall back to the
// item layout, and the carousel must not start on an empty list.
TEST_F(GachaScreenTest, AGachaWithoutRecommendedPrizesShowsTheItemTopWithAnEmptyCarousel) {
    Gacha(2)["recommended_item_codes"] = json::array{};
    Load();
    Served({2});
    // Pictures are answered at once, so a carousel that never starts cannot be blamed on a missing
    // picture.
    images.immediate = true;
    Open();
    ASSERT_EQ(ui()->_currentVO->code, 2);
    EXPECT_TRUE(ui()->itemGachaUIRoot->activeSelf());
    EXPECT_FALSE(ui()->gachaUIRoot->activeSelf());
    // Long enough for a running carousel to have left its first state.
    Advance(7.0);
    EXPECT_EQ(ui()->_state, G::GachaImageState::SetUp) << "nothing to show, nothing started";
    EXPECT_EQ(ui()->_currentItemVO, nullptr);
    EXPECT_FALSE(ui()->characterImage->object()->activeSelf());
    // 500 money covers both the 5 and the 100, so neither button is off; gacha 2 has two buttons
    // for three slots.
    EXPECT_EQ(Slots(), "[1回召喚 5][10回召喚 100][-]") << "the buttons still come";
}

TEST_F(GachaScreenTest, DrawButtonsShowCostTicketRemainingCountAndWhetherTheyCanBePressed) {
    Load(500, 5, 15);
    Served({1, 2, 3});
    images.immediate = true;
    Open();
    auto gacha = [](int code) { return VO::MasterVO::GetGachaMasterVO(code); };
    const auto today = Platform::WallClock::NowLocal();
    (void)today;
    // The expected slots are in the format that Slots writes.
    struct Case {
        std::string name;
        std::function<void()> arrange;
        int gacha;
        std::string slots;
    };
    // The cases run in order and build on each other: what one arranges stays for the next unless
    // it is cleared. At first 5 + 15 = 20 power is short of 50 and 500 but covers the daily 10. A
    // ticket then brings the single to cost 1 while the paid ten stays off.
    const std::vector<Case> cases{
        {"power 20: the single and the paid ten short, the daily affordable", [] {}, 1,
         "[1回召喚 50 off][10回召喚 500 off][1回召喚 10]"},
        {"an owned ticket: cost 1 and pressable with the power short", [] { Own(60001, 2); }, 1,
         "[1回召喚 1][10回召喚 500 off][1回召喚 10]"},
        {"the paid button counts paid power only",
         [] {
             // The tickets of the case before have to go, or the single would still cost 1. With
             // 600 free and no paid power the single's 50 is covered, yet the 500 of the paid
             // button is not.
             VO::ItemVOs::Clear();
             VO::PlayerState::MyPlayer()->paid_power = 0;
             VO::PlayerState::MyPlayer()->free_power = 600;
         },
         1, "[1回召喚 50][10回召喚 500 off][1回召喚 10]"},
        {"paid power enough", [] { VO::PlayerState::MyPlayer()->paid_power = 500; }, 1,
         "[1回召喚 50][10回召喚 500][1回召喚 10]"},
        {"a daily button drawn today is not offered",
         [] {
             VO::PlayerGachaVOs::Clear();
             auto now = Platform::WallClock::NowLocal();
             // Cuts the local time down to its calendar day. The stamp is worked out at run time,
             // so the case does not depend on the day the test runs.
             const auto day = std::chrono::floor<std::chrono::days>(now);
             const std::chrono::year_month_day ymd{day};
             char text[32];
             // The text takes 19 characters and a terminator, well inside the 32.
             std::snprintf(text, sizeof text, "%04d-%02u-%02u 08:00:00", static_cast<int>(ymd.year()),
                           static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
             // The draw kind ties the record to one button of gacha 1, so only the third slot
             // disappears.
             VO::PlayerGachaVOs::Add(VO::PlayerGachaVO::CreateAndUpdate(
                 json::object{{"id", 9}, {"gacha_code", 1}, {"draw_kind", 3}, {"count", 1}, {"last_daily_at", text}},
                 nullptr));
         },
         1, "[1回召喚 50][10回召喚 500][-]"},
        {"a limited button with 7 of 10 drawn", [] {
             // Three tickets pay for the single at 1 but not for the ten at 10, and 10 - 7 leaves
             // the 3 draws in the comment.
             Own(60002, 3);
             VO::PlayerGachaVOs::Add(VO::PlayerGachaVO::CreateAndUpdate(
                 json::object{{"id", 10}, {"gacha_code", 3}, {"draw_kind", 1}, {"count", 7}}, nullptr));
         },
         3, "[1回召喚 1 残り3回][10回召喚 10 off][-]"},
        {"two masters on three slots", [] {}, 2, "[1回召喚 5][10回召喚 100][-]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Redraws the buttons for a gacha without selecting it in the list, so each case sees only
        // its own arrangement.
        ui()->UpdateGachaUI(gacha(c.gacha));
        EXPECT_EQ(Slots(), c.slots);
    }
    // Relies on the last case having shown gacha 2, whose two masters leave the third slot over. A
    // case added after it would change what is checked here.
    EXPECT_EQ(Slot(2)->vo, nullptr) << "the unused slot holds no master";
    // The ticket's own icon replaces the currency's.
    Own(60001, 1);
    ui()->UpdateGachaUI(gacha(1));
    ASSERT_TRUE(Slot(0)->icon->texture);
    // Compares names, since each request makes a new texture object.
    EXPECT_EQ(G::GachaImages::AssetNameOf(Slot(0)->icon->texture),
              G::GachaImages::AssetNameOf(HeldImages::Texture(VO::ItemVOs::FindByItemCode(60001)->IconAssetAddress())));
}

TEST_F(GachaScreenTest, TheConfirmationNamesTheCurrencyAndYesHalvesTheMusicAndSendsTheDraw) {
    Load();
    // Gacha 2 leads the reply and is therefore selected, so slot 0 below is its single draw for 5.
    Served({2, 1, 3});
    Open();
    struct Case {
        int gacha, slot;
        std::string text;
    };
    // Gacha, slot and question: one gacha for each of three currencies. The text is worked out
    // from the masters alone, so no window is needed for it.
    for (const auto& c : std::vector<Case>{{2, 0, "霊珠を5個消費して召喚を行いますか？"},
                                           {1, 2, "神霊石を10個消費して召喚を行いますか？"},
                                           {3, 1, "装備召喚券を10個消費して召喚を行いますか？"}}) {
        auto g = VO::MasterVO::GetGachaMasterVO(c.gacha);
        EXPECT_EQ(G::GachaUIManager::ConfirmText(*g, *(*g->gacha_button_masters)[static_cast<size_t>(c.slot)]), c.text);
    }
    // "いいえ" only closes.
    Platform::Tap(Slot(0)->button->object());
    auto question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(Text(question->object(), "TitleText"), "確認");
    EXPECT_EQ(Text(question->object(), "MainText"), "霊珠を5個消費して召喚を行いますか？");
    Advance(0.3);
    Press(question->object(), "NoButton");
    Advance(0.5);
    // Time has passed since the refusal, so a request sent by mistake would have had its chance to
    // show.
    EXPECT_EQ(server->CountHttp("/api/gachas/draw_gacha.json"), 0);
    EXPECT_FLOAT_EQ(MusicFactor(), 1.0f);

    // Read before the draw, to show that the halving touches the player's factor and not the
    // stored setting.
    const float saved = Quillmere::Core::LocalSaveData::Settings::Instance().volumes.bgm;
    Platform::Tap(Slot(0)->button->object());
    Advance(0.3);
    ASSERT_TRUE(Question());
    Press(Question()->object(), "YesButton");
    EXPECT_EQ(Plays("se_summon_01"), 1);
    EXPECT_FLOAT_EQ(MusicFactor(), 0.5f);
    EXPECT_FLOAT_EQ(Quillmere::Core::LocalSaveData::Settings::Instance().volumes.bgm, saved) << "the setting stays";
    // The request travels over a real connection, so its arrival has to be waited for.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return server->CountHttp("/api/gachas/draw_gacha.json") == 1; }));
    // Guards the loop below, whose checks would pass unnoticed if no request matched the path.
    bool sent = false;
    for (const auto& r : server->Requests())
        if (r.path == "/api/gachas/draw_gacha.json") {
            auto body = json::parse(r.body).as_object();
            EXPECT_EQ(body["gacha_code"].as_int64(), 2);
            EXPECT_EQ(body["draw_kind"].as_int64(), 1);
            sent = true;
        }
    EXPECT_TRUE(sent);
}

TEST_F(GachaScreenTest, TheAnimationPlaysThroughADelayedReplyAndPromptsOnlyOnceTwentyImagesAreIn) {
    Load();
    Served({2});
    Open();
    // Holds back one reply by two seconds of real time, so the animation can be watched while no
    // result exists.
    server->Control("POST", "envelope",
                    json::serialize(json::object{{"path", "/api/gachas/draw_gacha.json"}, {"delayMs", 2000}, {"times", 1}}));
    Platform::Tap(Slot(1)->button->object());
    Advance(0.3);
    ASSERT_TRUE(Question());
    Press(Question()->object(), "YesButton");
    auto animation = screen->gachaAnimation;
    ASSERT_TRUE(animation);
    EXPECT_FALSE(ui()->object()->activeSelf()) << "the top is away while the draw plays";
    EXPECT_TRUE(screen->backGround->activeSelf());
    // One second is inside the two-second delay, so the result must still be missing while the
    // animation plays.
    VoranthTest::PumpFor(std::chrono::milliseconds(1000));
    EXPECT_EQ(StateOf(animation->animator), "GachaAnimation");
    EXPECT_EQ(screen->gachaResultVO, nullptr);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->gachaResultVO != nullptr; }));
    // Ten prizes at two pictures each. The top's own pictures were delivered in Open, so only the
    // draw's are counted.
    EXPECT_EQ(images.pending.size(), 20u) << "a portrait and a name image per unit";
    EXPECT_FALSE(animation->tapImage->activeSelf());
    // Nineteen in, shuffled: still no prompt, and a tap is not taken.
    auto last = images.pending.back();
    // The last request was copied above, callback included, so it can be taken out here and
    // answered later by hand.
    images.pending.pop_back();
    images.DeliverShuffled(11);
    Step();
    EXPECT_FALSE(screen->finishedLoading);
    EXPECT_FALSE(animation->tapImage->activeSelf());
    // This tap comes before the prompt; if it were taken, the closing sound would be playing.
    Platform::Tap(animation->tapGesture->object());
    EXPECT_EQ(Plays("se_summon_02"), 0);
    last.done(HeldImages::Texture(last.address));
    Step();
    EXPECT_TRUE(screen->finishedLoading);
    EXPECT_TRUE(animation->tapImage->activeSelf());
    // Counted by prize and not by distinct unit, as the ten contain repeats.
    EXPECT_EQ(screen->characterImages.size(), 10u);
    EXPECT_EQ(screen->characterNames.size(), 10u);

    // The tap plays the closing part; a tap during it ends the animation at once, once.
    Advance(1.0);  // the connection overlay has gone
    ASSERT_EQ(Platform::Tap(animation->tapGesture->object()), Platform::PointerResult::Delivered);
    Step();
    EXPECT_EQ(StateOf(animation->animator), "GachaTapAfterAnimation");
    EXPECT_EQ(Plays("se_summon_02"), 1);
    EXPECT_FALSE(animation->tapImage->activeSelf());
    // This second tap falls inside the closing part and cuts it short.
    Platform::Tap(animation->tapGesture->object());
    EXPECT_EQ(Plays("se_summon_02"), 0) << "every sound effect stopped";
    Step(2);
    // The local pointer still holds the object, so its destroyed mark can be read after the screen
    // has dropped it.
    EXPECT_TRUE(animation->destroyed());
    EXPECT_TRUE(screen->gachaIndividualResultManager->object()->activeSelf());
    EXPECT_EQ(screen->gachaIndividualResultManager->index, 0);
    EXPECT_TRUE(ui()->object()->activeSelf());
    EXPECT_FALSE(screen->backGround->activeSelf());
}

// The top is hidden and the music halved before the reply is known, so a refusal has to undo both,
// remove the animation and leave the money alone.
TEST_F(GachaScreenTest, ARefusedDrawBringsTheTopBackAndTheMusicToItsVolume) {
    Load();
    Served({2});
    Open();
    server->Control("POST", "envelope",
                    json::serialize(json::object{{"path", "/api/gachas/draw_gacha.json"}, {"status", 1}, {"message", "no"}}));
    Platform::Tap(Slot(1)->button->object());
    Advance(0.3);
    ASSERT_TRUE(Question());
    Press(Question()->object(), "YesButton");
    auto animation = screen->gachaAnimation;
    ASSERT_TRUE(animation);
    EXPECT_FLOAT_EQ(MusicFactor(), 0.5f);
    // The sender's window first; its button hands the failure back.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return Notice() != nullptr; }));
    // The failure has not reached the screen while the window is open, so the animation is still
    // there.
    EXPECT_FALSE(animation->destroyed());
    Advance(0.3);
    ASSERT_TRUE(Notice());
    Press(Notice()->object(), "CloseButton");
    Step(2);
    EXPECT_TRUE(animation->destroyed());
    EXPECT_TRUE(ui()->object()->activeSelf());
    EXPECT_FALSE(screen->backGround->activeSelf());
    EXPECT_FLOAT_EQ(MusicFactor(), 1.0f);
    EXPECT_EQ(screen->gachaResultVO, nullptr);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 500);
}

TEST_F(GachaScreenTest, EachResultRevealsByItsKindAndRarityOneTapEachOrSkipOnce) {
    // The state table, every rarity both ways.
    struct State {
        int rarity;
        bool isNew;
        std::string name;
    };
    // Rarities 3 and 4 share one state when new but have their own when owned. Rarity 5 has no
    // state and gives an empty name.
    for (const auto& s : std::vector<State>{{1, true, "GetUnit_C_new"},    {2, true, "GetUnit_R_new"},
                                            {3, true, "GetUnit_SR_new"},   {4, true, "GetUnit_SR_new"},
                                            {1, false, "GetUnit_C_grade"}, {2, false, "GetUnit_R_grade"},
                                            {3, false, "GetUnit_SR_grade"}, {4, false, "GetUnit_SSR_grade"},
                                            {5, true, ""}})
        EXPECT_EQ(G::GachaIndividualResultManager::UnitState(s.rarity, s.isNew), s.name) << s.rarity;
    EXPECT_EQ(G::GachaIndividualResultManager::ItemState(1), "GetItem_C");
    EXPECT_EQ(G::GachaIndividualResultManager::ItemState(2), "GetItem_R");
    EXPECT_EQ(G::GachaIndividualResultManager::ItemState(3), "GetItem_SR");
    // Items have states for three rarities only; the fourth gives an empty name.
    EXPECT_EQ(G::GachaIndividualResultManager::ItemState(4), "");

    // Has to be set before the draw, because the factory reads it when each model is asked for.
    modelsArrive = true;
    Load();
    Served({2});
    Open();
    DrawTen();
    images.DeliverAll();
    TapThrough();
    auto reveal = screen->gachaIndividualResultManager;
    ASSERT_TRUE(reveal->object()->activeSelf());
    // The stand-in's ten: 40004 new, 40001 (+3) owned, 40002 owned, 40003 new, then owned ones.
    const std::vector<std::string> states{"GetUnit_SR_new",  "GetUnit_SR_grade", "GetUnit_R_grade",  "GetUnit_C_new",
                                          "GetUnit_SR_grade", "GetUnit_R_grade",  "GetUnit_SSR_grade", "GetUnit_C_grade",
                                          "GetUnit_R_grade",  "GetUnit_SR_grade"};
    // Keeps the second prize's model, to be compared when the same unit comes up again as the
    // fifth.
    std::shared_ptr<Quillmere::Voranth2::Common::UnitActor> second;
    // Each pass checks the result on show and then taps to the next, so the tenth tap is the one
    // that closes the reveal.
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reveal->playingState(), states[i]);
        EXPECT_EQ(StateOf(reveal->animator), states[i]);
        EXPECT_FALSE(screen->resultManager->object()->activeSelf());
        if (i == 1) {
            EXPECT_EQ(reveal->gradeNum->text, "+3");
            ASSERT_TRUE(reveal->model);
            second = reveal->model;
            EXPECT_TRUE(second->object()->activeSelf());
            // The model and its body move to layer 5, while the effect child stays on layer 0;
            // setting the whole tree to one layer would fail here.
            EXPECT_EQ(second->object()->layer(), 5);
            EXPECT_EQ(second->object()->FindChild("Body")->layer(), 5);
            EXPECT_EQ(second->object()->FindChild("I_Effect")->layer(), 0);
            EXPECT_EQ(G::GachaImages::AssetNameOf(reveal->characterImage->texture), "pc_1010");
        }
        if (i == 4) {
            EXPECT_EQ(reveal->model, second) << "one unit, one model";
        }
        Platform::Tap(reveal->tapGesture->object());
        Step();
    }
    EXPECT_FALSE(reveal->object()->activeSelf());
    EXPECT_TRUE(screen->resultManager->object()->activeSelf()) << "ten taps reach the summary";
    EXPECT_EQ(Plays("se_tap"), 10);

    // A second draw skipped from its third result reaches the summary once.
    for (auto& popup : screen->resultManager->newCharacters) Platform::Tap(popup->closeButton->object());
    // The two new units' popups were closed just before, as they lie over the summary.
    Platform::Tap(screen->resultManager->skipButton->object());
    // A notice depends on what the server's own reply holds, so it is answered only if it appears.
    if (auto notice = Notice()) {
        Advance(0.3);
        Press(notice->object(), "CloseButton");
    }
    Advance(0.5);
    int summaries = 0;
    auto followUp = [&summaries] { ++summaries; };
    DrawTen();
    images.DeliverAll();
    TapThrough();
    screen->afterGachaResultAction = followUp;
    // Two taps from index 0 leave the third result, index 2, on show.
    Platform::Tap(reveal->tapGesture->object());
    Platform::Tap(reveal->tapGesture->object());
    EXPECT_EQ(reveal->index, 2);
    Platform::Tap(reveal->skipButton->object());
    // The second tap arrives after the reveal has been skipped and must not disturb the summary.
    Platform::Tap(reveal->skipButton->object());
    Step();
    EXPECT_FALSE(reveal->object()->activeSelf());
    EXPECT_TRUE(screen->resultManager->object()->activeSelf());
    // The model factory ends its names in "(Clone)", which separates the models from anything else
    // kept under the loader. A destroyed child still listed is accepted.
    EXPECT_TRUE(screen->_modelLoader->object()->children().empty() ||
                std::all_of(screen->_modelLoader->object()->children().begin(),
                            screen->_modelLoader->object()->children().end(),
                            [](const auto& c) { return c->destroyed() || c->name().find("(Clone)") == std::string::npos; }))
        << "the models go with the reveal";
}

TEST_F(GachaScreenTest, TheAnimationsCallTheirSoundCuesTheClosingOnceAndEachResultByWhetherItIsNew) {
    auto* se = Quillmere::Core::Sound::SESoundAssets::Instance();
    // The fixture assigns only the four sounds of the usual flow. These are added so that the
    // animations' cues start sounds the listener can report.
    for (const char* field : {"se_summon_appear_01", "se_summon_appear_02", "se_summon_appear_new", "se_summon_appear_point"}) {
        auto data = SceneObject::Create(field, Root())->AddComponent<Quillmere::Core::Sound::SEData>(SoundTest::Clip(field));
        data->setPolyphony(16);
        ASSERT_TRUE(se->Assign(field, data));
    }
    std::vector<std::string> cues;
    // The prefix is 17 characters long, so "se_summon_appear_new" is noted as "new". Other sounds,
    // such as the taps, are ignored.
    Quillmere::Core::Sound::Sound::SetStartListener([&cues](const std::string&, const std::string& name) {
        if (name.rfind("se_summon_appear_", 0) == 0) cues.push_back(name.substr(17));
    });
    modelsArrive = true;
    Load();
    Served({2});
    Open();
    DrawTen();
    images.DeliverAll();
    TapThrough();
    // Protects the front and erase calls that follow from an empty list.
    ASSERT_FALSE(cues.empty());
    EXPECT_EQ(cues.front(), "01") << "the prizes come into sight as the closing plays";
    // Takes away the closing part's cue, leaving those of the first result, which is already
    // playing.
    cues.erase(cues.begin());
    auto reveal = screen->gachaIndividualResultManager;
    ASSERT_TRUE(reveal->object()->activeSelf());
    // The stand-in's ten: new units first and fourth, owned ones else; each unit comes in first.
    std::vector<std::string> heard;
    for (int i = 0; i < 10; ++i) {
        // Lets the result's animation run far enough to call both its cues before they are
        // counted.
        Advance(0.3);
        // Expects exactly two cues, "02" for the entrance and then the kind. Anything else becomes
        // "?", so the final comparison shows which result went wrong.
        heard.push_back(cues.size() == 2 && cues[0] == "02" ? cues[1] : "?");
        cues.clear();
        Platform::Tap(reveal->tapGesture->object());
        Step();
    }
    // The listener refers to the local list, so it is removed before that list goes out of scope.
    Quillmere::Core::Sound::Sound::SetStartListener(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"new", "point", "point", "new", "point", "point", "point", "point",
                                                "point", "point"}));
}

TEST_F(GachaScreenTest, NewUnitsStackTheirPopupsAndSpeakInTurnThenTheConversionNoticeCloses) {
    Load();
    Served({2});
    Open();
    // Three new units, one owned unit and one item fill the first five icons. Two bonus items are
    // sent to show that only the first is displayed.
    Reply({{40004, true}, {40001, true}, {40002, false}, {40003, true}, {10004, false}},
          {{"bonus_items", json::array{json::object{{"item_code", 10004}, {"item_num", 2}},
                                       json::object{{"item_code", 10001}, {"item_num", 9}}}},
           {"convert_item_flg", true},
           {"convert_item_name", "魂の欠片"},
           {"convert_item_num", 3}});
    DrawToSummary();
    auto summary = screen->resultManager;
    // One popup for each new unit; the owned unit and the item get none.
    ASSERT_EQ(summary->newCharacters.size(), 3u);
    // Later children are drawn in front, so the popup to be closed first has to be the last child.
    auto popups = summary->newCharacterRoot->children();
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups.back(), summary->newCharacters[0]->object()) << "the first in front";
    EXPECT_EQ(popups.front(), summary->newCharacters[2]->object());
    EXPECT_EQ(summary->newCharacters[0]->characterName->text, "月影");
    EXPECT_EQ(summary->newCharacters[0]->content->text, "月影の紹介文。");
    EXPECT_EQ(G::GachaImages::AssetNameOf(summary->newCharacters[0]->characterImage->texture), "pc_5010");
    // The first voice starts by itself; the later ones wait for the popup before them to close.
    EXPECT_EQ(VoiceNow(), "vo_pc_5010_summon");
    EXPECT_EQ(Plays("se_summon_appear_result"), 0);
    // Icons: new and grade-up badges, the rest of the slots away; the first bonus only.
    EXPECT_TRUE(summary->resultIcons[0]->newGO->activeSelf());
    EXPECT_TRUE(summary->resultIcons[2]->gradeUpGO->activeSelf());
    EXPECT_TRUE(summary->resultIcons[4]->itemRoot->activeSelf());
    // The reply has five prizes, so the sixth icon, index 5, is the first one unused.
    EXPECT_FALSE(summary->resultIcons[5]->object()->activeSelf());
    EXPECT_EQ(summary->resultIcons[0]->unitIcon->enhancementGrade->text, "0");
    EXPECT_EQ(summary->resultIcons[0]->unitIcon->unit->unit_enhancement_code, 380002);
    EXPECT_TRUE(summary->bonusItemRoot->activeSelf());
    // The 2 comes from the first bonus entry; the second would have shown 9.
    EXPECT_EQ(summary->bonusItemIcon->itemNum->text, "×2");

    // The units that follow, in prize order with the owned 40002 passed over.
    const std::vector<std::string> next{"vo_pc_1010_summon", "vo_pc_3010_summon"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Platform::Tap(summary->newCharacters[i]->closeButton->object());
        // The third popup has no successor to speak. Its closing starts the result sound, which
        // must stay silent until then.
        if (i < 2) {
            EXPECT_EQ(VoiceNow(), next[i]);
            EXPECT_EQ(Plays("se_summon_appear_result"), 0);
        }
    }
    EXPECT_EQ(Plays("se_summon_appear_result"), 1) << "when the third closes";

    // The conversion notice holds the summary until its button.
    Platform::Tap(summary->skipButton->object());
    auto notice = Notice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(Text(notice->object(), "TitleText"), "確認");
    EXPECT_EQ(Text(notice->object(), "MainText"), "覚醒レベルが上限のルミヴェインを入手したため\n魂の欠片を3個受け取りました。");
    EXPECT_TRUE(summary->object()->activeSelf());
    // The music stays halved while the notice is open and returns only when the summary closes.
    EXPECT_FLOAT_EQ(MusicFactor(), 0.5f);
    Advance(0.3);
    Press(notice->object(), "CloseButton");
    Step();
    EXPECT_FALSE(summary->object()->activeSelf());
    EXPECT_FLOAT_EQ(MusicFactor(), 1.0f);
}

TEST_F(GachaScreenTest, TheEquipmentNoticeCountsTheEquipmentResultsAgainstTheLimit) {
    struct Case {
        std::string name;
        int owned;
        std::vector<std::pair<int, bool>> prizes;
        bool notice;
    };
    // Ten pieces on 95 make 105, over the limit of 100. Ten on 90 make exactly 100, which is still
    // within it.
    const std::vector<std::pair<int, bool>> ten(10, {20001, false});
    // Nine pieces on 91 make 100. If the leading item were counted as well, the sum would be 101
    // and the notice would wrongly appear.
    std::vector<std::pair<int, bool>> itemFirst{{10004, false}};
    for (int i = 0; i < 9; ++i) itemFirst.push_back({20002, false});
    // The item is added to gacha 3's prizes so that the scripted reply can name it. It has to be
    // there before the first Load.
    auto& prizes = Gacha(3)["item_masters"].as_array();
    prizes.push_back(json::object{{"gacha_code", 3}, {"item_code", 10004}, {"quantity", 1}, {"weight", 1}, {"real_weight", 1}});
    const std::vector<Case> cases{
        {"95 owned and ten pieces pass the limit of 100", 95, ten, true},
        {"90 owned and ten pieces stay within it", 90, ten, false},
        {"91 owned and nine pieces behind an item: the item is not counted", 91, itemFirst, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without equipment, since what the case before owned would add to the
        // count.
        VO::EquipmentVOs::Clear();
        Load(5000, 0, 0, 100);
        // The ids run from 1000 upwards, so each piece is a record of its own.
        for (int i = 0; i < c.owned; ++i)
            VO::EquipmentVOs::Add(VO::EquipmentVO::CreateAndUpdate(
                json::object{{"id", 1000 + i}, {"equipment_code", 5001}, {"level", 1}}, nullptr));
        // The screen offers gacha 2 while the reply hands out prizes of gacha 3, so the notice has
        // to follow the reply and not the selected gacha.
        Served({2});
        Open();
        Reply(c.prizes, {}, 3);
        // The result sound of the case before may still be playing and would be counted below.
        Quillmere::Core::Sound::SoundManager::Instance()->StopSE();
        DrawToSummary();
        EXPECT_EQ(Plays("se_summon_appear_result"), 1) << "no new unit: the sound at once";
        Platform::Tap(screen->resultManager->skipButton->object());
        Step();
        auto notice = Notice();
        EXPECT_EQ(static_cast<bool>(notice), c.notice);
        if (notice) {
            EXPECT_EQ(Text(notice->object(), "MainText"), G::GachaResultManager::kEquipmentNotice);
            EXPECT_TRUE(screen->resultManager->object()->activeSelf());
            Advance(0.3);
            Press(notice->object(), "CloseButton");
            Advance(0.5);
        }
        // Both ways end here: without a notice the tap closes the summary directly, with one its
        // button does.
        EXPECT_FALSE(screen->resultManager->object()->activeSelf());
        // Removes this case's screen from the shared canvas, so the next Open starts with a single
        // one.
        Platform::DestroyImmediate(screen->object());
    }
}

TEST_F(GachaScreenTest, DescriptionsShowUnitsAtFirstAndMaximumGrowthEquipmentAndItems) {
    for (auto& u : masters["unit_masters"].as_array()) {
        auto& o = u.as_object();
        // The ratio is kept in tenths of a percent: 25 is shown below as "2.5%".
        if (o["code"].as_int64() == 1010) o["unit_base_attr_master"].as_object()["critical_ratio"] = 25;
        // This unit gets active skills but no limit-break skill from the test, which the check for
        // its disabled tab depends on.
        if (o["code"].as_int64() == 3010) {
            o["first_active_ability_codes"] = json::array{101};
            o["active_ability_codes"] = json::array{102};
        }
    }
    for (auto& e : masters["equipment_masters"].as_array())
        if (e.as_object()["code"].as_int64() == 5001) e.as_object()["required_roles"] = json::array{4, 8};
    Load();
    images.immediate = true;
    // Built directly on the canvas; the window reads the masters and sends no request here.
    auto window = G::ProductDescription::Build(canvas);
    // Gives null when the gacha has no such prize.
    auto prize = [](int gacha, int item) {
        for (const auto& p : *VO::MasterVO::GetGachaMasterVO(gacha)->gacha_item_masters)
            if (p->item_code == item) return p;
        return std::shared_ptr<VO::GachaItemMasterVO>();
    };
    window->Show(prize(2, 40001));
    auto unit = window->unitDescription;
    auto status = unit->statusRoot;
    EXPECT_TRUE(unit->object()->activeSelf());
    EXPECT_TRUE(status->object()->activeSelf());
    EXPECT_FALSE(window->equipmentDescription->object()->activeSelf());
    // A position of 0 means the text starts with the label; the cost behind it is left open.
    EXPECT_EQ(status->cost->text.rfind("コスト", 0), 0u) << status->cost->text;
    EXPECT_EQ(status->level->text, "LV 1");
    EXPECT_EQ(status->criticalRatio->text, "2.5%");
    EXPECT_TRUE(unit->limitBreakTab->interactable);
    // A snapshot of ten figures, so that switching growth and back can be compared as a whole.
    auto numbers = [&] {
        std::vector<std::string> all;
        for (const auto& t : {status->level, status->grade, status->cost, status->power, status->hp, status->mp,
                              status->physicalOffense, status->agility, status->criticalRatio, status->enhancement_level})
            all.push_back(t->text);
        return all;
    };
    const auto first = numbers();
    // The button switches between first and maximum growth, so a second tap has to restore every
    // figure.
    Platform::Tap(status->maxButton->object());
    EXPECT_TRUE(status->changeLevel);
    EXPECT_NE(numbers(), first);
    Platform::Tap(status->maxButton->object());
    EXPECT_EQ(numbers(), first) << "twice: back to the first growth";

    // The same window is shown again with other prizes, so each pane must clear what the one
    // before left behind.
    window->Show(prize(2, 40003));
    EXPECT_FALSE(unit->limitBreakTab->interactable) << "no limit-break skill";
    EXPECT_TRUE(status->object()->activeSelf());

    window->Show(prize(2, 10004));
    EXPECT_FALSE(unit->object()->activeSelf());
    EXPECT_TRUE(window->itemDescription->object()->activeSelf());
    EXPECT_EQ(window->itemDescription->itemDescription->text, "魂の欠片×3個");

    window->Show(prize(3, 20001));
    auto equipment = window->equipmentDescription;
    EXPECT_TRUE(equipment->object()->activeSelf());
    // Icon index plus one is the role number, so roles 4 and 8 light indexes 3 and 7.
    std::vector<int> shown;
    for (size_t i = 0; i < equipment->roleIcons.size(); ++i)
        if (equipment->roleIcons[i]->activeSelf()) shown.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(shown, (std::vector<int>{4, 8}));
    EXPECT_EQ(equipment->conditionsName->text, "装備条件");
    window->Show(prize(3, 20002));
    for (const auto& r : equipment->roleIcons) EXPECT_FALSE(r->activeSelf());
    EXPECT_EQ(equipment->conditionsName->text, "装備条件：無し");
    EXPECT_FALSE(equipment->passiveGO->activeSelf());

    // A parameter row by its value.
    struct Row {
        int value;
        bool ratio;
        std::string text;
        bool red;
    };
    // One row is used for all the values, so each call must also undo the colour and sign of the
    // last.
    auto text = equipment->rows.front();
    for (const auto& r : std::vector<Row>{{0, false, "0", false},   {0, true, "0%", false},    {120, false, "+120", true},
                                          {25, true, "+2.5%", true}, {-5, true, "-0.5%", false}, {30, true, "+3%", true},
                                          {-7, false, "-7", false}}) {
        // Ratios are divided by ten and lose a trailing zero: 25 gives "+2.5%" and 30 gives "+3%".
        // Only values above zero get a plus and red; zero and below are blue.
        G::EquipmentPaneBase::SetStatusDetail(r.value, text, r.ratio);
        EXPECT_EQ(text->text, r.text);
        // The colour sits on the image of the row's parent, not on the text.
        EXPECT_EQ(text->object()->parent()->GetComponent<Platform::Image>()->color, r.red ? G::kRed : G::kBlue) << r.text;
    }

    // The backdrop closes the window.
    Platform::Tap(window->modalButton->object());
    EXPECT_FALSE(window->object()->activeSelf());
}

TEST_F(GachaScreenTest, AUnitsFirstDescriptionShowsOnlyItsStatusWithTheResistanceChartAndEachTabItsOwnSkills) {
    // The unit's masters are changed in place before Load builds them.
    for (auto& u : masters["unit_masters"].as_array()) {
        auto& o = u.as_object();
        // The prize's unit, with a skill of each kind.
        if (o["code"].as_int64() == 1010) {
            o["first_active_ability_codes"] = json::array{101};
            o["active_ability_codes"] = json::array{102};
            // Gives the chart an axis that is certainly above zero.
            o["unit_base_attr_master"].as_object()["resistance_fire"] = 250;
        }
    }
    Load();
    images.immediate = true;
    auto window = G::ProductDescription::Build(canvas);
    std::shared_ptr<VO::GachaItemMasterVO> unitPrize;
    for (const auto& p : *VO::MasterVO::GetGachaMasterVO(2)->gacha_item_masters)
        if (p->item_code == 40001) unitPrize = p;
    ASSERT_TRUE(unitPrize);
    window->Show(unitPrize);
    auto unit = window->unitDescription;
    // Names the roots visible with their parents taken into account, in the order status, limit
    // break, skill, passive.
    auto roots = [&] {
        std::vector<std::string> shown;
        for (const std::shared_ptr<Platform::Component>& r : std::vector<std::shared_ptr<Platform::Component>>{
                 unit->statusRoot, unit->limitBreakRoot, unit->skillRoot, unit->passiveRoot})
            if (r->object()->activeInHierarchy()) shown.push_back(r->object()->name());
        return shown;
    };
    EXPECT_EQ(roots(), (std::vector<std::string>{"StatusRoot"})) << "the first showing is the status tab alone";
    // The chart's axes: blow, dark, fire, wind, water, holy; a total of 1000 fills one.
    auto chart = unit->statusRoot->resistanceRadarChart;
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->object()->activeInHierarchy());
    // The totals come from the very unit the pane shows, so the chart is compared with its own
    // source, and the array has to keep the chart's axis order.
    const auto& u = *unit->unitVO;
    const int totals[] = {u.total_resistance_blow(), u.total_resistance_dark(), u.total_resistance_fire(),
                          u.total_resistance_wind(), u.total_resistance_water(), u.total_resistance_holy()};
    // The axis is the total over 1000, so a total of 250 would read 0.25.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(chart->GetVolume(i), static_cast<float>(totals[i]) / 1000.0f) << i;
    // Without this, a chart and totals that were all zero would pass the comparison above.
    EXPECT_GT(chart->GetVolume(2), 0.0f) << "the fire resistance";
    // A tab's tap shows its own root alone, whose skill icons each take a tap.
    EXPECT_EQ(Platform::Tap(unit->skillTab->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(roots(), (std::vector<std::string>{"SkillRoot"}));
    // Counted so that the loop cannot pass by finding only hidden icons.
    int shownIcons = 0;
    for (const auto& icon : unit->skillRoot->skillIcons) {
        if (!icon->object()->activeInHierarchy()) continue;
        ++shownIcons;
        EXPECT_EQ(Platform::Tap(icon->button->object()), Platform::PointerResult::Delivered) << icon->object()->name();
    }
    EXPECT_GT(shownIcons, 0);
    EXPECT_EQ(Platform::Tap(unit->statusTab->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(roots(), (std::vector<std::string>{"StatusRoot"}));
}

TEST_F(GachaScreenTest, TheSummarysOwnPanesShowOnePrizeByItsKindFromTheDrawsPictures) {
    Load();
    Served({2});
    Open();
    // Two units and an item, so the draw holds pictures for both units shown below.
    Reply({{40001, true}, {40004, true}, {10004, false}});
    DrawToSummary();
    auto summary = screen->resultManager;
    auto unit = summary->unitRoot;
    ASSERT_TRUE(unit && summary->equipmentRoot && summary->itemRoot) << "made with the summary";
    // Unit, equipment and item pane, in that order.
    auto shown = [&] {
        return std::vector<bool>{unit->object()->activeSelf(), summary->equipmentRoot->object()->activeSelf(),
                                 summary->itemRoot->object()->activeSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "the flow opens none of them";
    auto prize = [](int gacha, int item) {
        for (const auto& p : *VO::MasterVO::GetGachaMasterVO(gacha)->gacha_item_masters)
            if (p->item_code == item) return p;
        return std::shared_ptr<VO::GachaItemMasterVO>();
    };
    // Lists the skill names of the visible slots, leaving hidden ones out.
    auto slots = [](const std::vector<std::shared_ptr<G::GachaSkillIcon>>& row) {
        std::vector<std::string> names;
        for (const auto& slot : row)
            if (slot->object()->activeSelf()) names.push_back(slot->skillName->text);
        return names;
    };

    // Pictures are still held at this point, so what appears at once must be one the draw already
    // has.
    summary->UpdateScreen(prize(2, 40001));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(G::GachaImages::AssetNameOf(unit->characterImage->texture), "pc_1010");
    ASSERT_TRUE(unit->characterName->texture);
    EXPECT_EQ(G::GachaImages::AssetNameOf(unit->characterName->texture), "pc_1010");
    EXPECT_EQ(unit->rarity->texture, unit->raritySuperRare);
    EXPECT_EQ(unit->role->texture, unit->roleSword);
    auto master = VO::MasterVO::GetUnitMasterVO(1010);
    EXPECT_EQ(unit->cost->text, std::to_string(G::GachaUnitDescription::CreateUnitVO(*master)->currentCost()));
    EXPECT_EQ(slots(unit->LBIcons), (std::vector<std::string>{"灯火繚乱"}));
    // The unit has two active entries under one name, and each takes a slot of its own.
    EXPECT_EQ(slots(unit->ASIcons), (std::vector<std::string>{"一閃", "一閃"}));
    EXPECT_EQ(slots(unit->PSIcons), (std::vector<std::string>{"剛力", "剛力"}));

    summary->UpdateScreen(prize(2, 40004));
    // Depends on the unit before it: the picture set for 40001 is still in place.
    EXPECT_EQ(unit->rarity->texture, unit->raritySuperRare) << "a rarity without its own picture keeps the last";
    EXPECT_EQ(unit->role->texture, unit->roleSpear);
    EXPECT_EQ(G::GachaImages::AssetNameOf(unit->characterImage->texture), "pc_5010");

    summary->UpdateScreen(prize(2, 10004));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(summary->itemRoot->itemDescription->text, "魂の欠片×3個");
    summary->UpdateScreen(prize(3, 20001));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    // Without a prize all the panes are hidden, including the one just open.
    summary->UpdateScreen(nullptr);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

    // The other unit pane loads its pictures by address and leaves its skill slots.
    auto other = summary->object()->GetComponentInChildren<G::GachResultAnimation>(true);
    // The search includes inactive objects, as the pane has not been shown yet.
    ASSERT_TRUE(other) << "made with the summary";
    // This pane asks for its pictures itself, so they have to be answered within the call.
    images.immediate = true;
    // Taken beforehand to show that setting the status leaves the skill slots untouched.
    const auto before = slots(other->LBIcons);
    other->SetStatus(master);
    other->Show();
    EXPECT_TRUE(other->object()->activeSelf());
    EXPECT_EQ(other->characterImage->texture->name, master->PortrautTextureAssetAddress());
    EXPECT_EQ(other->characterName->texture->name,
              Quillmere::Core::AssetAddressPaths::GetCharaNameAssetAddress("pc_1010"));
    // 64 by 32 is the size the fixture gives every texture, so the image was resized to its
    // picture.
    EXPECT_EQ(other->characterName->GetComponent<Platform::RectTransform>()->sizeDelta, glm::vec2(64, 32)) << "native size";
    EXPECT_EQ(other->rarity->texture, other->raritySuperRare);
    EXPECT_EQ(slots(other->LBIcons), before);
    other->Hide();
    EXPECT_FALSE(other->object()->activeSelf());
}

TEST_F(GachaScreenTest, RatesGiveEachRarityAndEachPrizeItsShare) {
    // One in 3000 is 0.0333...%, cut to the five decimals asked for.
    EXPECT_EQ(G::ProbabilityList::Percent(1, 3000, 5), "0.03333%");
    // A total weight of zero gives zero with the asked decimals and is not divided by.
    EXPECT_EQ(G::ProbabilityList::Percent(1, 0, 1), "0.0%");
    EXPECT_EQ(G::ProbabilityList::Percent(1, 0, 5), "0.00000%");
    // A gacha whose two prizes share one rarity: 10/30 and 20/30 add up to the 100.0% of its row.
    json::object items{{"code", 9},
                       {"total_weight", 30},
                       {"item_masters", json::array{json::object{{"gacha_code", 9}, {"item_code", 10001}, {"real_weight", 10}},
                                                    json::object{{"gacha_code", 9}, {"item_code", 10002}, {"real_weight", 20}}}}};
    // Appended before Load, so that the master can be looked up by its code.
    masters["gacha_masters"].as_array().push_back(items);
    Load();
    auto rates = G::ProbabilityList::Build(canvas);
    auto rows = [&] {
        std::vector<std::string> all;
        for (const auto& c : rates->_probabilityCells) all.push_back(c->rarityText->text + c->probabilityText->text);
        return all;
    };
    rates->Show(*VO::MasterVO::GetGachaMasterVO(9));
    // The two lower rarities keep a row at zero, but the highest has none here because the gacha
    // holds no prize of it.
    EXPECT_EQ(rows(), (std::vector<std::string>{"激レア：100.0%", "レア：0.0%", "基本種：0.0%"}));
    rates->Show(*VO::MasterVO::GetGachaMasterVO(2));
    // The highest rarity now has a row, though its 0.03333% rounds to 0.0. The second adds 9.96667
    // and 33.33333 to 43.3.
    EXPECT_EQ(rows(), (std::vector<std::string>{"神話級：0.0%", "激レア：43.3%", "レア：23.3%", "基本種：33.3%"}));
    std::vector<std::string> lines;
    for (const auto& l : rates->_characterLines) lines.push_back(l->rarity->text + " " + l->characterName->text + " " + l->probability->text);
    // Five decimals keep the rarest prize visible where the rarity row rounds it away. The five
    // shares add up to 100% within rounding.
    EXPECT_EQ(lines, (std::vector<std::string>{"神話級 月影の魂 0.03333%", "激レア 灯火の魂 9.96667%", "激レア 魂の欠片 33.33333%",
                                               "レア 紅葉の魂 23.33333%", "基本種 苔丸の魂 33.33333%"}));
    // The rows of the earlier gacha leave the hierarchy only with a frame, so one is run before
    // the children are counted.
    Step();
    EXPECT_EQ(rates->probabilityCellRoot->children().size(), 4u) << "no row of the earlier gacha is left";
    Platform::Tap(rates->modalButton->object());
    EXPECT_FALSE(rates->object()->activeSelf());
}

// Records the hub's closing of the screen.
struct ClosingHome : Quillmere::Voranth2::GameHome {
    // A count and not a flag, so leaving twice would show as 2.
    int closes = 0;
    std::vector<int> tutorialButtons;
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool) override {}
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override {}
    void CloseGacha() override { ++closes; }
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>&) override {}
    void ClosePartyOrganize(int) override {}
    void RootSetActive(bool, bool) override {}
    void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON b) override {
        tutorialButtons.push_back(static_cast<int>(b));
    }
    void HideHeader() override {}
    void SetHeader() override {}
};

TEST_F(GachaScreenTest, TheTutorialDrawsItsOwnGachaWithoutAskingAndLeavesWithTheSummary) {
    auto home = std::make_shared<ClosingHome>();
    auto installed = Quillmere::Voranth2::GameEnvironment::Instance().home;
    // The hub is process-wide; the one installed before is kept and put back at the end.
    Quillmere::Voranth2::GameEnvironment::Instance().home = home;
    Load(500, 50, 50);
    // Puts the player at step 9 before SetUp, which chooses between the tutorial and the list by
    // it.
    VO::TutorialVO().UpdateTutorial(9);
    // Built by hand, because Open waits for a list that the tutorial never asks for.
    screen = G::GachaSceneController::Build(canvas);
    screen->SetUp();
    images.DeliverAll();
    Step();
    // SetUp itself activates the screen here; the test makes no SetActive call.
    EXPECT_TRUE(screen->object()->activeSelf());
    EXPECT_EQ(server->CountHttp("/api/gachas.json"), 0);
    ASSERT_TRUE(ui()->_currentVO);
    EXPECT_EQ(ui()->_currentVO->code, 1);
    // Pictures asked for while the first batch was being delivered were held again, so a second
    // round is needed.
    images.DeliverAll();
    Platform::Tap(Slot(0)->button->object());
    EXPECT_FALSE(Question()) << "no confirmation";
    EXPECT_EQ(Plays("se_summon_01"), 1);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->gachaResultVO != nullptr; }));
    for (const auto& r : server->Requests())
        if (r.path == "/api/gachas/tutorial_gacha.json") {
            // The draw reports the same step that was set above.
            EXPECT_EQ(json::parse(r.body).as_object()["tutorial_code"].as_int64(), 9);
        }
    images.DeliverAll();
    TapThrough();
    Platform::Tap(screen->gachaIndividualResultManager->skipButton->object());
    Step();
    // The popups are closed in order before the summary's button is tapped.
    for (auto& popup : screen->resultManager->newCharacters) Platform::Tap(popup->closeButton->object());
    Platform::Tap(screen->resultManager->skipButton->object());
    Step();
    EXPECT_EQ(home->closes, 1) << "the summary's close leaves the screen";
    EXPECT_FLOAT_EQ(MusicFactor(), 1.0f);
    Quillmere::Voranth2::GameEnvironment::Instance().home = installed;
}

// The summon list's load and a draw failing in every way. After the sender's window nothing
// is left over the screen: a failed load leaves a top whose back button leaves, a failed draw
// brings the top back with the money as it was, and the next draw goes through.
struct GachaCase {
    // True fails the draw of an opened screen, false the loading of its list.
    bool draw;
    FailingReplies::Failure failure;
};
// Found by GoogleTest through the parameter's namespace, so a failure names its case in words and
// not in bytes.
void PrintTo(const GachaCase& c, std::ostream* os) { *os << (c.draw ? "Draw/" : "Load/") << c.failure.name; }

// Crosses both requests with every failure, the list's cases first.
std::vector<GachaCase> GachaCases() {
    std::vector<GachaCase> cases;
    for (bool draw : {false, true})
        for (const auto& f : FailingReplies::All()) cases.push_back({draw, f});
    return cases;
}

// Takes over the whole fixture, scripted replies included, and adds the parameter.
class GachaFailureTest : public GachaScreenTest, public testing::WithParamInterface<GachaCase> {};

TEST_P(GachaFailureTest, AFailedRequestLeadsOnAndTheNextDrawGoesThrough) {
    const auto& c = GetParam();
    // The modal layer could otherwise take the taps meant for the windows and buttons below it.
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    Load();
    if (!c.draw) {
        // The list case needs a hub that counts, since a top without any gacha can only be left.
        auto home = std::make_shared<ClosingHome>();
        auto installed = Quillmere::Voranth2::GameEnvironment::Instance().home;
        Quillmere::Voranth2::GameEnvironment::Instance().home = home;
        // Scripted before SetUp, which sends the request.
        FailingReplies::Script(*server, "/api/gachas.json", c.failure);
        // Open is not used, as it waits for list entries that a failed load never brings.
        screen = G::GachaSceneController::Build(canvas);
        screen->SetUp();
        screen->object()->SetActive(true);
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        ASSERT_TRUE(ui()->backButton);
        // Tapped again and again until one tap is delivered, since an overlay may still be fading.
        // Only that one reaches the button, so a single close is expected.
        ASSERT_TRUE(VoranthTest::PumpUntil(
            [&] { return Platform::Tap(ui()->backButton->object()) == Platform::PointerResult::Delivered; }));
        Step();
        EXPECT_EQ(home->closes, 1) << "the top's back button leaves";
        Quillmere::Voranth2::GameEnvironment::Instance().home = installed;
        return;
    }
    Served({2});
    Open();
    // Scripted after Open, so the list loads normally and only the draw fails.
    FailingReplies::Script(*server, "/api/gachas/draw_gacha.json", c.failure);
    Platform::Tap(Slot(1)->button->object());
    Advance(0.3);
    ASSERT_TRUE(Question());
    Press(Question()->object(), "YesButton");
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(VoranthTest::PumpUntil([&] { return ui()->object()->activeSelf(); })) << "the top again";
    EXPECT_FLOAT_EQ(MusicFactor(), 1.0f);
    EXPECT_EQ(screen->gachaResultVO, nullptr);
    // The cost is not taken from the player's money on a failure.
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 500);
    // Plays a complete second draw, which also shows that the buttons and the question work again.
    DrawTen();
    // The failed request and the one that succeeded; a third would mean the failed draw had been
    // sent again.
    EXPECT_EQ(server->CountHttp("/api/gachas/draw_gacha.json"), 2);
}

INSTANTIATE_TEST_SUITE_P(Failures, GachaFailureTest, testing::ValuesIn(GachaCases()),
                         [](const testing::TestParamInfo<GachaCase>& info) {
                             // Test names may hold only letters, digits and underscores and have
                             // to be unique, so the parts are joined without the slash that
                             // PrintTo uses.
                             return std::string(info.param.draw ? "Draw" : "Load") + info.param.failure.name;
                         });

}  // namespace
