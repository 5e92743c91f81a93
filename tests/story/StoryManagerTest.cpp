// The story overlay: start, preloading, movie files, music restore, skip and the forced
// stop, against the executable's own canvas, sound manager and scene loader.
#include "story/StoryFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/battle/BattleVO.h"
#include "net/http/AppLoader.h"
#include "net/proxies/CurrentData.h"
#include "platform/storage/TemporaryCacheFolder.h"
#include "scenes/BlackOutInLayer.h"
#include "scenes/CanvasLayers.h"
#include "scenes/CanvasOverlay.h"
#include "scenes/SceneLoader.h"

namespace {

using namespace StoryTest;
using Strings = std::vector<std::string>;
using Quillmere::Core::AssetAddressPaths;

std::string Read(const std::string& fileUrl) {
    std::ifstream in(fileUrl.substr(std::string("file://").size()), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StoryManagerTest : public StoryFixture {};

TEST_F(StoryManagerTest, AStoryWithoutLinesRunsTheCallbackAtOnceAndShowsNothing) {
    Quillmere::Core::Sound::SoundManager::Instance()->PlayBGM("bgm_home_01");
    Step(3);
    auto music = PlayingSound("bgm_home_01");
    ASSERT_TRUE(music);
    for (const char* json : {"", R"({"id": 1, "code": 5})", R"({"id": 1, "code": 5, "scenes": []})"}) {
        SCOPED_TRACE(json);
        auto story = *json ? Quillmere::Voranth2::VO::StoryVO::Create(boost::json::parse(json)) : nullptr;
        int calls = 0;
        manager->storyPlay(story, [&] { ++calls; });
        EXPECT_EQ(calls, 1);
        manager->storyPlay(story, nullptr);  // and nothing at all without a callback
        Step(30);
        EXPECT_FALSE(Black());
        EXPECT_FALSE(manager->played);
        EXPECT_FALSE(manager->object()->activeSelf());
        EXPECT_EQ(PlayingSound("bgm_home_01"), music);
    }
}

TEST_F(StoryManagerTest, LoadingShowsTheOverlayPreloadsEachAddressOnceAndWaitsForEveryLoad) {
    manager->storyPlay(Story(5, R"([{"content": "a", "background_asset_name": "bg_a", "se_asset_name": "se_door"},
                                   {"content": "b", "background_asset_name": "bg_a", "voice_asset_name": "vo_a"},
                                   {"content": "c", "background_asset_name": "非表示", "effect_background_asset_name": "fx_b"},
                                   {"content": "d", "popup_asset_name": "非表示", "se_asset_name": "se_door"}])"),
                       [this] { ++ended; });
    auto modal = Quillmere::Voranth2::Scenes::CanvasLayers::Instance()->httpConnectionModal();
    ASSERT_TRUE(modal);
    EXPECT_TRUE(modal->object()->activeSelf());
    EXPECT_EQ(modal->message, " 通信中");
    EXPECT_TRUE(modal->imageShown);
    // bg_a, the sound effect and the voice; not the effect background of a hidden background.
    EXPECT_EQ(manager->assetTotalCount(), 3);
    EXPECT_FALSE(manager->played);
    for (int i = 0; i < 300 && !manager->played; ++i) Step();
    ASSERT_TRUE(manager->played);
    EXPECT_EQ(manager->assetLoadedCount(), 3);
    Strings loaded;
    for (const auto& [address, asset] : manager->loadObjects()) loaded.push_back(address + (asset ? "" : " (failed)"));
    EXPECT_EQ(loaded, (Strings{SoundTest::SoundTemplateCatalog::Address("SE", "se_door"),
                               SoundTest::SoundTemplateCatalog::Address("Voice", "vo_a"),
                               AssetAddressPaths::GetStoryBackground2DAssetAddress("bg_a")}));
    EXPECT_EQ(manager->BackgroundManager()->calls.front(), "background " +
                                                                AssetAddressPaths::GetStoryBackground2DAssetAddress("bg_a") +
                                                                " at once");
}

TEST_F(StoryManagerTest, TheMovieCameraIsTheOverlaysOwnAndTakesNoPartInThePlayedStory) {
    auto camera = manager->MovieCamera();
    ASSERT_TRUE(camera) << "made with the overlay at start-up";
    EXPECT_EQ(camera->object()->parent(), manager->object());
    Play(Story(5, R"([{"content": "a"}])"));
    ASSERT_TRUE(manager->played);
    EXPECT_TRUE(camera->object()->activeInHierarchy());
    const auto cameras = Platform::Camera::allCameras();
    EXPECT_EQ(std::find(cameras.begin(), cameras.end(), camera), cameras.end()) << "off: no screen pass goes through it";
    EXPECT_NE(Platform::Camera::main(), camera);
}

TEST_F(StoryManagerTest, MoviesAreCopiedToNumberedFilesAndAMissingOneIsLeftOut) {
    struct Case {
        const char* what;
        Strings movies;
        Strings files;  // the file of each distinct movie, in order; empty: none
    };
    const Case cases[] = {
        {"two lines of one movie and another", {"m1", "m1", "m2"}, {"cache0.mp4", "cache1.mp4"}},
        {"the first failed to load", {"nothing", "nothing", "m2"}, {"", "cache1.mp4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string scenes = "[";
        for (const auto& m : c.movies) scenes += R"({"content": "x", "movie_asset_name": ")" + m + R"("},)";
        scenes += R"({"content": "end"}])";
        Play(Story(5, scenes));
        ASSERT_TRUE(manager->played);
        Strings distinct;
        for (const auto& m : c.movies)
            if (std::find(distinct.begin(), distinct.end(), m) == distinct.end()) distinct.push_back(m);
        for (size_t i = 0; i < distinct.size(); ++i) {
            const auto address = AssetAddressPaths::GetStoryMovieAddress(distinct[i]);
            auto it = manager->movieObjects().find(address);
            if (c.files[i].empty()) {
                EXPECT_EQ(it, manager->movieObjects().end()) << distinct[i];
                continue;
            }
            ASSERT_NE(it, manager->movieObjects().end()) << distinct[i];
            const auto path = Platform::TemporaryCacheFolder::Path() / c.files[i];
            EXPECT_EQ(it->second, "file://" + path.string());
            EXPECT_EQ(Read(it->second), Mp4(distinct[i], distinct[i] == "m1" ? 2.0 : 3.0));
        }
        EXPECT_EQ(manager->movieObjects().size(), static_cast<size_t>(std::count_if(
                                                      c.files.begin(), c.files.end(), [](auto& f) { return !f.empty(); })));
        // A movie line without its file waits for a tap at once.
        EXPECT_EQ(player->CurrentState(), c.files.front().empty() ? State::WaitInput : State::Movie);
        manager->ForceStopStory();
        Step(2);
    }
}

TEST_F(StoryManagerTest, TheEndRestoresTheEarlierMusicExceptBeforeABattleBegins) {
    struct Case {
        const char* what;
        std::shared_ptr<Quillmere::Voranth2::VO::BattleVO> battle;
        bool restored;
    };
    auto before = std::make_shared<Quillmere::Voranth2::VO::BattleVO>();
    before->mode = Quillmere::Voranth2::VO::BattleVO::Mode::BEFORE_START;
    auto running = std::make_shared<Quillmere::Voranth2::VO::BattleVO>();
    running->mode = Quillmere::Voranth2::VO::BattleVO::Mode::IN_BATTLE;
    const Case cases[] = {{"outside battles", nullptr, true},
                          {"in a running battle", running, true},
                          {"before a battle begins", before, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Quillmere::Voranth2::Proxy::CurrentData::CurrentBattleVO() = c.battle;
        auto* sound = Quillmere::Core::Sound::SoundManager::Instance();
        sound->PlayBGM("bgm_home_01");
        Step(3);
        ended = 0;
        Play(Story(5, R"([{"content": "a", "bgm_asset_name": "bgm_story_01", "se_asset_name": "se_door"}])"));
        Step(3);
        EXPECT_EQ(PlayingBGM(), "bgm_story_01");
        TapStory();
        Step(1);
        // The callback runs at once; the overlay goes once the black-in has ended.
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(manager->played);
        Advance(0.35);
        EXPECT_TRUE(manager->played);
        EXPECT_EQ(Plays("se_door"), 0);
        EXPECT_EQ(PlayingBGM(), c.restored ? "bgm_home_01" : "bgm_story_01");
        Advance(0.4);
        EXPECT_FALSE(manager->played);
        EXPECT_FALSE(manager->object()->activeSelf());
        EXPECT_FALSE(Black());
    }
    Quillmere::Voranth2::Proxy::CurrentData::CurrentBattleVO() = nullptr;
}

TEST_F(StoryManagerTest, SkipAsksAndYesStopsTheVoiceAndEndsWhileNoGivesTheButtonBack) {
    Play(Story(5, R"([{"content": "a", "voice_asset_name": "vo_a"}, {"content": "b"}])"));
    Step(3);
    auto voice = Quillmere::Core::Sound::SoundManager::Instance()->voicePlayer();
    ASSERT_TRUE(voice->IsPlaying("vo_a"));
    Platform::Tap(manager->skipButton->object());
    Step(2);
    EXPECT_EQ(OpenWindow(), (std::pair<std::string, std::string>{"確認", "物語をスキップしますか？"}));
    EXPECT_FALSE(manager->skipButton->interactable);
    Answer("NoButton");
    EXPECT_TRUE(manager->skipButton->interactable);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(voice->IsPlaying("vo_a"));
    Platform::Tap(manager->skipButton->object());
    Advance(0.5);
    Platform::Tap(Platform::SceneManager::Instance().Find("YesButton"));
    Step(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(voice->IsPlaying("vo_a"));
    Advance(1.0);
    EXPECT_FALSE(manager->played);
}

// A line that ends by itself while the skip is answered or faded must not end the story a
// second time: the caller hears of its end once.
TEST_F(StoryManagerTest, ASkipEndsTheStoryOnceWhateverTheLastLineDoesMeanwhile) {
    struct Case {
        const char* what;
        int sleepMs;  // the last line's wait, begun when the skip is tapped
    };
    const Case cases[] = {{"the line ends within the skip's fade", 600},
                          {"the line ends while the question is open", 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ended = 0;
        Play(Story(5, "[{\"content\": \"a\"}, {\"content\": \"/sleep " + std::to_string(c.sleepMs) + "\\n\"}]"));
        TapStory();
        ASSERT_EQ(player->CurrentState(), State::Sleep);
        Platform::Tap(manager->skipButton->object());
        Advance(0.5);  // the question opens
        auto yes = Platform::SceneManager::Instance().Find("YesButton");
        ASSERT_TRUE(yes);
        Platform::Tap(yes);
        Advance(2.0);  // the fade, its end and the line's end
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(manager->played);
        EXPECT_EQ(player->CurrentState(), State::None);
    }
}

// Only the prologue passes a name taker; any other caller of the first story must not leave
// the player stuck in the entry.
TEST_F(StoryManagerTest, TheFirstStoryWithoutANameTakerClosesTheEntryAndGoesOn) {
    Play(Story(1, "[{\"content\": \"hello\"}, {\"content\": \"/input\\nyou are (player)\"}, {\"content\": \"bye\"}]"));
    Step(2);
    ASSERT_TRUE(player->_inputGroup->activeSelf());
    player->_inputField->EnterText("テスター");
    Platform::Tap(player->decideButton->object());
    Step(2);
    EXPECT_FALSE(player->_inputGroup->activeSelf());
    EXPECT_EQ(Line(), "you are テスター");
    bool logged = false;
    for (const auto& l : sink->Lines()) logged = logged || l.text.find("no one takes it") != std::string::npos;
    EXPECT_TRUE(logged);
    TapStory();
    Step(2);
    EXPECT_EQ(Line(), "bye");
    TapStory();
    Advance(1.0);
    EXPECT_EQ(ended, 1);
}

TEST_F(StoryManagerTest, TheFirstStoryHidesTheButtonsAndStopsTheConnectionOverlay) {
    auto& loader = Quillmere::Voranth2::AppLoader::Instance();
    Play(Story(1, R"([{"content": "a"}, {"content": "b"}])"));
    EXPECT_TRUE(loader.force_modal_stop);
    EXPECT_FALSE(manager->skipButton->object()->activeSelf());
    EXPECT_FALSE(player->_autoButton->object()->activeSelf());
    EXPECT_FALSE(player->_logOpenButton->object()->activeSelf());
    TapStory();
    TapStory();
    Advance(1.0);
    EXPECT_FALSE(loader.force_modal_stop);
    Play(Story(5, R"([{"content": "a"}])"));
    EXPECT_FALSE(loader.force_modal_stop);
    EXPECT_TRUE(manager->skipButton->object()->activeSelf());
    EXPECT_TRUE(player->_autoButton->object()->activeSelf());
}

TEST_F(StoryManagerTest, TheFirstStoryOpensTheNameEntryAndSpeaksTheInputLineWithTheName) {
    std::vector<std::string> names;
    std::function<void()> accept;
    Play(Story(1, "[{\"content\": \"hello\"}, {\"content\": \"/input\\nyou are (player)\"}, {\"content\": \"bye\"}]"),
         nullptr, [&](const std::string& name, std::function<void()> done) {
             names.push_back(name);
             accept = std::move(done);
         });
    Step(2);
    ASSERT_TRUE(player->_inputGroup->activeSelf());
    // The entry covers the screen: a tap on it does nothing.
    EXPECT_NE(Platform::Tap(player->object()), Platform::PointerResult::Delivered);
    player->_inputField->EnterText("A");
    Platform::Tap(player->decideButton->object());
    Step(2);
    EXPECT_EQ(OpenWindow().second, "名前は２文字以上、８文字以内で入力してください。");
    Answer("CloseButton");
    player->_inputField->EnterText("テスター");
    Platform::Tap(player->decideButton->object());
    Platform::Tap(player->decideButton->object());  // a second decision at once is the same one
    EXPECT_EQ(names, Strings{"テスター"});
    ASSERT_TRUE(accept);
    accept();
    Step(2);
    EXPECT_FALSE(player->_inputGroup->activeSelf());
    EXPECT_EQ(Line(), "you are テスター");
    TapStory();
    Step(2);
    EXPECT_EQ(Line(), "bye");
}

TEST_F(StoryManagerTest, AForcedStopWhileLoadingNeverStartsAndReleasesTheScenesAssets) {
    Quillmere::Core::Sound::SoundManager::Instance()->PlayBGM("bgm_home_01");
    Step(3);
    manager->storyPlay(Story(5, R"([{"content": "a", "background_asset_name": "bg_a"}])"), [this] { ++ended; });
    ASSERT_TRUE(manager->loading());
    auto loader = Quillmere::Voranth2::Scenes::SceneLoader::Instance();
    manager->ForceStopStory();
    EXPECT_EQ(PlayingBGM(), "");
    Advance(2.0);
    EXPECT_FALSE(manager->played);
    EXPECT_FALSE(manager->object()->activeSelf());
    EXPECT_EQ(player->CurrentState(), State::None);
    EXPECT_FALSE(loader->IsLoaded(AssetAddressPaths::GetStoryBackground2DAssetAddress("bg_a")));
    EXPECT_FALSE(Quillmere::Voranth2::Scenes::CanvasLayers::Instance()->httpConnectionModal()->object()->activeSelf() &&
                 Quillmere::Voranth2::Scenes::CanvasLayers::Instance()->httpConnectionModal()->message == " 通信中");
    EXPECT_EQ(ended, 0);
    // The next story plays as usual.
    Play(Story(5, R"([{"content": "again"}])"));
    EXPECT_TRUE(manager->played);
    EXPECT_EQ(Line(), "again");
}

}  // namespace
