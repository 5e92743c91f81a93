// Spoken lines: the typewriter, the four panels and their names, the name entry and the
// backlog, through the story manager and taps on the story screen.
#include "story/StoryFixture.h"

#include "platform/loop/Loop.h"
#include "story/LogList.h"
#include "story/SerifPanel.h"
#include "story/TextPlayer.h"

namespace {

using namespace StoryTest;
using Strings = std::vector<std::string>;
using Quillmere::Voranth2::SerifPanel;
using Quillmere::Voranth2::TextPlayer;

class SpokenLinesTest : public StoryFixture {};

TEST_F(SpokenLinesTest, TheTypewriterPausesAfterTheStartAndAfterPunctuation) {
    auto o = Platform::SceneObject::Create("Typed");
    auto typer = o->AddComponent<TextPlayer>();
    typer->_text = o->AddComponent<Platform::Text>();
    // Each wait is 0.02 s per character plus a pause chosen by the end of the shown text: 0.4 s
    // when it is empty, 0.3 s after "、", 0.5 s after "。" or a line break. The last two rows show
    // that the break causes the pause, not the question mark before it.
    for (const auto& [shown, wait] : std::vector<std::pair<std::string, double>>{
             {"", 0.42}, {"あ", 0.02}, {"あい、", 0.32}, {"あい。", 0.52}, {"なに？\n", 0.52}, {"なに？", 0.02}})
        EXPECT_NEAR(typer->CalcWaitSeconds(shown), wait, 1e-6) << shown;

    auto& loop = Platform::Loop::Instance();
    const double frame = loop.frameSeconds();
    // Characters come 0.02 s apart, so the frame is cut to 1 ms to time them finely.
    loop.setFrameSeconds(0.001);
    const double start = loop.unscaledTime();
    auto routine = typer->StartCoroutine(typer->Play("あい、うえ。", nullptr));
    std::vector<double> at;  // when each character came, from the start
    std::string last;
    // The limit of 2000 frames is 2 s, well past the 0.82 s needed, so a stuck typewriter ends in
    // a failed count instead of an endless loop.
    for (int i = 0; i < 2000 && at.size() < 6; ++i) {
        loop.Step();
        if (typer->_text->text != last) {
            last = typer->_text->text;
            at.push_back(loop.unscaledTime() - start);
        }
    }
    // The loop is shared with other tests, so its frame length is put back before the assertion
    // below, which would leave the test early if it failed.
    loop.setFrameSeconds(frame);
    ASSERT_EQ(at.size(), 6u);
    EXPECT_EQ(last, "あい、うえ。");
    // The waits add up: 0.42 before the first character, two steps of 0.02 to reach 0.46 at "、",
    // then 0.32 to reach 0.78, and two more of 0.02. The pause after the closing "。" does not
    // show, as no character follows it. The tolerance equals four frames.
    const double expected[] = {0.42, 0.44, 0.46, 0.78, 0.80, 0.82};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(at[i], expected[i], 0.004) << i;
}

TEST_F(SpokenLinesTest, PanelsFollowTheDisplayKindAndTheNameItsSide) {
    // The five lines cover the display kinds. An enemy's name goes on the left without a
    // position_kind; for characters 1 means left and 2 right. The last line has no display_kind
    // and uses the character panel, just as 0 does.
    Play(Story(5, R"([{"content": "e", "display_kind": 1, "display_name": "鬼"},
                      {"content": "b", "display_kind": 2},
                      {"content": "m", "display_kind": 3},
                      {"content": "r", "display_kind": 0, "display_name": "灯火", "position_kind": 2},
                      {"content": "l", "display_name": "颯", "position_kind": 1}])"));
    struct Case {
        std::shared_ptr<SerifPanel> panel;
        std::string left, right;
    };
    const std::vector<Case> cases{{player->_enemySerifPanel, "鬼", ""},
                                  {player->_stageDirectionBottomPanel, "", ""},
                                  {player->_stageDirectionMiddlePanel, "", ""},
                                  {player->_characterSerifPanel, "", "灯火"},
                                  {player->_characterSerifPanel, "颯", ""}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The line has to be finished first, because a tap during typing would complete it instead
        // of moving to the next.
        Settle();
        const auto& c = cases[i];
        ASSERT_EQ(player->_currentSerifPanel, c.panel);
        EXPECT_TRUE(c.panel->object()->activeSelf());
        // Not all panels have to carry name texts. One that has a left name is taken to have a
        // right one as well.
        if (c.panel->_leftSpeakerName) {
            // A side without a name is switched off rather than left on with old text, which
            // matters because the character panel is used twice in a row with the sides swapped.
            EXPECT_EQ(c.panel->_leftSpeakerName->object()->activeSelf(), !c.left.empty());
            EXPECT_EQ(c.panel->_rightSpeakerName->object()->activeSelf(), !c.right.empty());
            if (!c.left.empty()) {
                EXPECT_EQ(c.panel->_leftSpeakerName->text, c.left);
            }
            if (!c.right.empty()) {
                EXPECT_EQ(c.panel->_rightSpeakerName->text, c.right);
            }
        }
        // Panels replace one another, so the three not in use must be inactive.
        for (const auto& other : {player->_enemySerifPanel, player->_stageDirectionBottomPanel,
                                  player->_stageDirectionMiddlePanel, player->_characterSerifPanel})
            if (other != c.panel) {
                EXPECT_FALSE(other->object()->activeSelf());
            }
        // No tap after the last line, which would take the story past its end.
        if (i + 1 < cases.size()) TapStory();
    }
}

TEST_F(SpokenLinesTest, ATapWhileTypingShowsTheWholeLineAndAHiddenLineWaitsWithoutAPanel) {
    // The four commas alone add 1.2 s to the typing, so the line is certainly unfinished when the
    // tap comes.
    const std::string first = "はじめまして、よろしく、おねがいします、どうぞ、こちらへ。";
    Play(Story(5, "[{\"content\": \"" + first + "\"}, {\"content\": \"/hidden\\n見えない\"}, "
                  "{\"content\": \"last\"}]"));
    auto panel = player->_characterSerifPanel;
    ASSERT_EQ(player->CurrentState(), State::Serif);
    EXPECT_NE(panel->shownText(), first);
    EXPECT_FALSE(panel->_nextButton->activeSelf());
    // The first tap only completes the line and shows the next button; it takes another one to
    // move on.
    ASSERT_EQ(Platform::Tap(player->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(player->CurrentState(), State::WaitInput);
    EXPECT_EQ(panel->shownText(), first);
    EXPECT_TRUE(panel->_nextButton->activeSelf());

    TapStory();  // to the hidden line
    Step(3);
    EXPECT_EQ(player->CurrentState(), State::WaitInput);
    EXPECT_FALSE(panel->object()->activeSelf());
    // The hidden line reaches the log with its command stripped, although no panel showed it.
    EXPECT_EQ(player->logTexts(), (Strings{first, "見えない"}));
    Advance(3.0);
    EXPECT_EQ(player->CurrentState(), State::WaitInput);  // a tap moves on, nothing else
    TapStory();
    Settle();
    EXPECT_EQ(Line(), "last");
}

TEST_F(SpokenLinesTest, TheNameEntryDropsEmojiRefusesShortAndLongNamesAndTakesOneDecision) {
    std::vector<std::string> names;
    // The callback records the name and leaves the continuation it is handed uncalled, so the test
    // can go on using the same entry.
    Play(Story(1, "[{\"content\": \"hello\"}, {\"content\": \"/input\\nyou are (player)\"}]"), nullptr,
         [&](const std::string& name, std::function<void()>) { names.push_back(name); });
    Settle();
    Step(2);
    ASSERT_TRUE(player->_inputGroup->activeSelf());
    auto& field = *player->_inputField;
    field.EnterText("太\xF0\x9F\x98\x80郎");  // an emoji between two characters
    EXPECT_EQ(field.text(), "太郎");
    struct Case {
        std::string name;
        bool refused;
    };
    // One character is too few and nine are too many. Length is counted in characters, not bytes:
    // the single one already takes three bytes in UTF-8 and is still refused.
    for (const auto& c : std::vector<Case>{{"太", true}, {"あいうえおかきくけ", true}}) {
        SCOPED_TRACE(c.name);
        field.EnterText(c.name);
        ASSERT_TRUE(player->decideButton->object()->activeSelf());
        Platform::Tap(player->decideButton->object());
        Step(2);
        EXPECT_EQ(OpenWindow(), (std::pair<std::string, std::string>{"注意", "名前は２文字以上、８文字以内で入力してください。"}));
        // After a refusal the button stays, so the player can correct the name and decide again.
        // An accepted name hides it, as checked below.
        EXPECT_TRUE(player->decideButton->object()->activeSelf());
        Answer("CloseButton");
    }
    EXPECT_TRUE(names.empty());
    field.EnterText("あいうえおかきく");  // eight
    Platform::Tap(player->decideButton->object());
    EXPECT_EQ(names, Strings{"あいうえおかきく"});
    EXPECT_FALSE(player->decideButton->object()->activeSelf());
    // Edited again and decided within 0.5 s of the accepted one: ignored.
    Advance(0.2);
    field.EnterText("テスター");
    Platform::Tap(player->decideButton->object());
    EXPECT_EQ(names, Strings{"あいうえおかきく"});
    // Now 0.6 s have passed since the accepted decision but only 0.4 s since the ignored one. The
    // name is taken, so an ignored tap does not start the 0.5 s again.
    Advance(0.4);
    field.EnterText("テスター");
    Platform::Tap(player->decideButton->object());
    EXPECT_EQ(names, (Strings{"あいうえおかきく", "テスター"}));
}

TEST_F(SpokenLinesTest, TheBacklogListsTheFurthestLineFirstAndClosesIntoWaitInput) {
    // Whatever the order lines come in, the furthest in the story is listed first.
    {
        auto o = Platform::SceneObject::Create("Log");
        auto log = o->AddComponent<Quillmere::Voranth2::LogList>();
        // Lines are sorted by position, highest first, and two with the same position are both
        // kept: 2, 5, 1, 5 becomes 5, 5, 2, 1.
        for (int position : {2, 5, 1, 5})
            log->SetScene(Quillmere::Voranth2::VO::SceneVO::Create(
                boost::json::parse("{\"content\": \"at " + std::to_string(position) + "\"}"), position));
        Strings listed;
        for (const auto& line : log->sceneVOs()) listed.push_back(line->content);
        EXPECT_EQ(listed, (Strings{"at 5", "at 5", "at 2", "at 1"}));
    }
    // The jump to label c skips "two", so the backlog must hold neither the skipped line nor the
    // command itself.
    Play(Story(5, R"([{"content": "one"}, {"content": "/goto c"}, {"content": "two"},
                      {"content": "three", "label": "c"}, {"content": "end"}])"));
    TapStory();
    Settle();
    ASSERT_EQ(Line(), "three");
    Strings listed;
    for (const auto& line : player->_logList->sceneVOs()) listed.push_back(line->content);
    EXPECT_EQ(listed, (Strings{"three", "one"}));

    TapStory();  // "end" starts typing; auto mode on
    Platform::Tap(player->_autoButton->object());
    ASSERT_TRUE(player->isAuto());
    ASSERT_EQ(player->CurrentState(), State::Serif);
    // Earlier taps may have played this sound too, so the test compares against a count taken just
    // before.
    const int decides = Plays("se_decide");
    ASSERT_EQ(Platform::Tap(player->_logOpenButton->object()), Platform::PointerResult::Delivered);
    // Opening the log in the middle of typing does several things at once: it finishes the line,
    // ends auto mode and hides the serif panel behind the list.
    EXPECT_EQ(player->CurrentState(), State::IsLogActive);
    EXPECT_EQ(Plays("se_decide"), decides + 1);
    EXPECT_FALSE(player->isAuto());
    EXPECT_TRUE(player->_logObject->activeSelf());
    EXPECT_FALSE(player->_currentSerifPanel->object()->activeSelf());
    EXPECT_EQ(player->_currentSerifPanel->shownText(), "end");  // completed
    // Gives the scroller frames to build its cells before they are read. The line that was still
    // being typed is already listed, at the front.
    Step(2);
    const auto cells = player->_logList->scroller->activeCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(std::dynamic_pointer_cast<Quillmere::Voranth2::LogItem>(cells.front())->mainText->text, "end");
    const int cancels = Plays("se_cancel");
    ASSERT_EQ(Platform::Tap(player->_logCloseButton->object()), Platform::PointerResult::Delivered);
    // The log was opened from Serif but closes into WaitInput, because opening it completed the
    // line and nothing is left to type.
    EXPECT_EQ(player->CurrentState(), State::WaitInput);
    EXPECT_EQ(Plays("se_cancel"), cancels + 1);
    EXPECT_FALSE(player->_logObject->activeSelf());
    EXPECT_TRUE(player->_currentSerifPanel->object()->activeSelf());
    EXPECT_TRUE(player->_logOpenButton->object()->activeSelf());
}

}  // namespace
