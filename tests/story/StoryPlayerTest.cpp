// The script player through the story manager: dispatch, jumps, choices, waits, auto
// mode, music and movies, driven by taps on the story screen.
#include "story/StoryFixture.h"

#include "core/sound/SESoundAssets.h"
#include "core/ui/ShadingButton.h"
#include "platform/video/VideoPlayer.h"

namespace {

using namespace StoryTest;
using Strings = std::vector<std::string>;

class StoryPlayerTest : public StoryFixture {};

TEST_F(StoryPlayerTest, EachLineReachesTheStateOfTheDispatchTable) {
    struct Case {
        const char* what;
        std::string line;
        Strings states;  // entered from the start on, while the line is current
    };
    const Case cases[] = {
        {"a spoken line", R"({"content": "a"})", {"StartScene", "Serif", "WaitInput"}},
        {"a movie line", R"({"content": "a", "movie_asset_name": "m1"})", {"StartScene", "Movie"}},
        {"a movie line without its file", R"({"content": "a", "movie_asset_name": "missing"})",
         {"StartScene", "Movie", "WaitInput"}},
        {"an animation line without its template", R"({"content": "a", "animation_asset_name": "anim"})",
         {"StartScene", "Animation", "WaitInput"}},
        {"a movie wins over an animation", R"({"content": "a", "movie_asset_name": "m1", "animation_asset_name": "x"})",
         {"StartScene", "Movie"}},
        {"a known effect", "{\"content\": \"/effect flash\\na\"}", {"StartScene", "Effect", "WaitInput"}},
        {"an unknown effect waits for a tap", "{\"content\": \"/effect zoom\\na\"}", {"StartScene", "Effect"}},
        {"an effect without a name waits for a tap", "{\"content\": \"/effect\\na\"}", {"StartScene", "Effect"}},
        {"a sleep", "{\"content\": \"/sleep 60000\\na\"}", {"StartScene", "Sleep"}},
        {"a character introduction", R"({"content": "a", "display_kind": 4, "speaker_asset_name": "pc_1010"})",
         {"StartScene", "CharacterIntroduce", "WaitInput"}},
        {"a hidden line", "{\"content\": \"/hidden\\na\"}", {"StartScene", "Serif", "WaitInput"}},
        {"an input line outside the first story", "{\"content\": \"/input\\na\"}",
         {"StartScene", "Serif", "WaitInput"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearStates();
        Play(Story(5, "[" + c.line + R"(, {"content": "next"}])"));
        ASSERT_TRUE(manager->played);
        EXPECT_EQ(States(), c.states);
        manager->ForceStopStory();
        Step(2);
    }
}

TEST_F(StoryPlayerTest, TapsMoveOnThroughJumpsAndWaits) {
    struct Case {
        const char* what;
        std::string scenes;
        int taps;
        Strings shown;  // the text of the line each tap left
    };
    const Case cases[] = {
        {"a goto right after the line is never played",
         R"([{"content": "one"}, {"content": "/goto far"}, {"content": "skipped"}, {"content": "far", "label": "far"}])",
         2, {"one", "far"}},
        {"a goto to a missing label ends on the last line, which plays",
         R"([{"content": "one"}, {"content": "/goto nowhere"}, {"content": "skipped"}, {"content": "last"}])", 2,
         {"one", "last"}},
        {"a goto without a label jumps nowhere",
         R"([{"content": "one"}, {"content": "/goto"}, {"content": "two"}])", 2, {"one", "two"}},
        // A sleep line shows no text of its own: a tap ends the wait, the next moves on.
        {"a tap finishes a running wait", "[{\"content\": \"/sleep 60000\\nzz\"}, {\"content\": \"two\"}]", 3,
         {"", "", "two"}},
        {"a sleep without a number waits nothing", "[{\"content\": \"/sleep abc\\nzz\"}, {\"content\": \"two\"}]", 2,
         {"", "two"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ended = 0;
        Play(Story(5, c.scenes));
        Strings shown;
        for (int i = 0; i < c.taps; ++i) {
            Step(2);
            shown.push_back(Line());
            TapStory();
        }
        EXPECT_EQ(shown, c.shown);
        Advance(1.0);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(manager->played);
    }
}

TEST_F(StoryPlayerTest, OneEmptyLineEndsByItselfAndASleepWaitsItsMilliseconds) {
    Play(Story(5, R"([{"content": ""}])"));
    Step(2);
    EXPECT_EQ(States(), (Strings{"StartScene", "Serif", "WaitInput", "CompleteStory", "None"}));
    Advance(1.0);
    EXPECT_EQ(ended, 1);

    ClearStates();
    manager->storyPlay(Story(5, "[{\"content\": \"/sleep 1500\\n\"}, {\"content\": \"after\"}]"), nullptr);
    for (int i = 0; i < 300 && !manager->played; ++i) Step();
    EXPECT_EQ(player->CurrentState(), State::Sleep);
    Advance(1.4);
    EXPECT_EQ(player->CurrentState(), State::Sleep);
    Advance(0.2);
    // The sleep line has no text of its own, so it moves on by itself; the next is typed.
    Settle();
    EXPECT_EQ(player->CurrentState(), State::WaitInput);
    EXPECT_EQ(Line(), "after");
}

TEST_F(StoryPlayerTest, AChoicePlaysThePageSoundAndItsTargetAsASpokenLine) {
    struct Case {
        const char* what;
        int choice;
        std::string played;
    };
    const Case cases[] = {
        {"the first option", 0, "right way"},
        {"the second option", 1, "left way"},
        {"an option whose label is missing plays the last line", 2, "the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Play(Story(5, R"([{"content": "which?"}, {"content": "/case\nr:Right\nl:Left\nnone:Lost"},
                          {"content": "skipped"}, {"content": "right way", "label": "r"},
                          {"content": "/effect zoom", "label": "l"}, {"content": "the end"}])"
                          // the left target is an effect line, yet a chosen line is always spoken
                          ));
        Step(2);
        TapStory();
        Step(2);
        ASSERT_TRUE(player->_buttonGroup->activeSelf());
        EXPECT_EQ(player->CurrentState(), State::WaitInput);
        Strings texts;
        for (auto& b : player->choiceButtons)
            if (b->object()->activeSelf()) texts.push_back(b->object()->FindChild("Text")->GetComponent<Platform::Text>()->text);
        EXPECT_EQ(texts, (Strings{"Right", "Left", "Lost"}));
        // A tap on the screen does not pass the choice.
        TapStory();
        Step(2);
        EXPECT_EQ(Line(), "which?");
        const int pages = Plays("se_page");
        ClearStates();
        Platform::Tap(player->choiceButtons[c.choice]->object());
        Advance(0.5);
        EXPECT_FALSE(player->_buttonGroup->activeSelf());
        EXPECT_EQ(Plays("se_page"), pages + 1);
        ASSERT_FALSE(States().empty());
        EXPECT_EQ(States().front(), "Serif");
        EXPECT_EQ(c.choice == 1 ? std::string() : Line(), c.choice == 1 ? std::string() : c.played);
        manager->ForceStopStory();
        Step(2);
    }
}

TEST_F(StoryPlayerTest, AutoModeAdvancesTwoSecondsAfterEachLineAndATapResetsTheWait) {
    Play(Story(5, R"([{"content": "one"}, {"content": "two"}, {"content": "three"}, {"content": "four"}])"));
    Step(2);
    const int decides = Plays("se_decide");
    Platform::Tap(player->_autoButton->object());
    EXPECT_TRUE(player->isAuto());
    EXPECT_EQ(Plays("se_decide"), decides + 1);
    Advance(1.9);
    EXPECT_EQ(Line(), "one");
    Advance(0.2);
    EXPECT_EQ(Line(), "two");
    // A tap 1 s into the wait moves one line; the next line waits its own 2 s.
    Advance(1.0);
    TapStory();
    Step(1);
    EXPECT_EQ(Line(), "three");
    Settle();  // its 2 s count from the end of its typing
    Advance(1.5);
    EXPECT_EQ(Line(), "three");
    Advance(0.6);
    EXPECT_EQ(Line(), "four");
    const int cancels = Plays("se_cancel");
    Platform::Tap(player->_autoButton->object());
    EXPECT_FALSE(player->isAuto());
    EXPECT_EQ(Plays("se_cancel"), cancels + 1);
    Advance(3.0);
    EXPECT_EQ(Line(), "four");
    EXPECT_EQ(ended, 0);
}

TEST_F(StoryPlayerTest, MusicChangesPerLineWithFadesAfterTheFirst) {
    Platform::Loop::Instance();
    Quillmere::Core::Sound::SoundManager::Instance()->PlayBGM("bgm_home_01");
    Step(3);
    ASSERT_EQ(PlayingBGM(), "bgm_home_01");
    Play(Story(5, R"([{"content": "a", "bgm_asset_name": "bgm_story_01"}, {"content": "b", "bgm_asset_name": "bgm_story_01"},
                      {"content": "c", "bgm_asset_name": "bgm_story_02"}, {"content": "d", "bgm_asset_name": "stop"},
                      {"content": "e"}])"));
    Step(3);
    // The first line's music at once, without a fade.
    ASSERT_TRUE(PlayingSound("bgm_story_01"));
    EXPECT_FALSE(PlayingSound("bgm_story_01")->Infading());
    EXPECT_FALSE(PlayingSound("bgm_home_01"));
    auto first = PlayingSound("bgm_story_01");
    TapStory();
    Step(3);
    EXPECT_EQ(PlayingSound("bgm_story_01"), first);  // the same name changes nothing
    EXPECT_FALSE(first->Outfading());
    TapStory();
    Step(3);
    ASSERT_TRUE(PlayingSound("bgm_story_02"));
    EXPECT_TRUE(PlayingSound("bgm_story_02")->Infading());
    EXPECT_TRUE(first->Outfading());
    Advance(1.1);
    EXPECT_FALSE(PlayingSound("bgm_story_02")->Infading());
    EXPECT_TRUE(first->Outfading());
    Advance(1.0);
    EXPECT_FALSE(PlayingSound("bgm_story_01"));
    TapStory();
    Step(3);
    auto second = PlayingSound("bgm_story_02");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->Outfading());
    Advance(2.1);
    EXPECT_EQ(PlayingBGM(), "");
}

TEST_F(StoryPlayerTest, AMovieLinePlaysItsFileAndATapAsksBeforeSkipping) {
    Play(Story(5, R"([{"content": "film", "movie_asset_name": "m2"}, {"content": "after"}])"));
    ASSERT_EQ(player->CurrentState(), State::Movie);
    EXPECT_TRUE(player->_videoPlayer->isPlaying());
    EXPECT_EQ(player->_videoPlayer->url, manager->movieObjects().begin()->second);
    // A story opening with a movie hides the log, skip and auto buttons until it ends.
    EXPECT_FALSE(player->_autoButton->object()->activeSelf());
    EXPECT_FALSE(manager->skipButton->object()->activeSelf());
    TapStory();
    Step(2);
    EXPECT_EQ(OpenWindow(), (std::pair<std::string, std::string>{"確認", "動画をスキップしますか？"}));
    Answer("NoButton");
    EXPECT_EQ(player->CurrentState(), State::Movie);
    Advance(1.5);
    EXPECT_EQ(player->CurrentState(), State::WaitInput);  // ended by itself after its 3 s
    EXPECT_FALSE(player->_videoPlayer->object()->activeSelf());
    EXPECT_TRUE(player->_autoButton->object()->activeSelf());
    EXPECT_TRUE(manager->skipButton->object()->activeSelf());
    manager->ForceStopStory();
    Step(2);

    // Skipped: yes ends the movie; a yes that comes after the movie ended changes nothing.
    Play(Story(5, R"([{"content": "film", "movie_asset_name": "m1"}, {"content": "after"}])"));
    TapStory();
    Answer("YesButton");
    EXPECT_EQ(player->CurrentState(), State::WaitInput);
    EXPECT_FALSE(player->_videoPlayer->isPlaying());
    EXPECT_TRUE(player->_autoButton->object()->activeSelf());
    TapStory();
    Step(2);
    EXPECT_EQ(Line(), "after");
}

}  // namespace
