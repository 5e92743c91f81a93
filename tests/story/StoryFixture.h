#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SESoundAssets.h"
#include "model/story/SceneVO.h"
#include "model/story/StoryVO.h"
#include "net/sockets/SocketFixture.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/UserDataFolder.h"
#include "platform/ui/EventSystem.h"
#include "scenes/BlackOutInLayer.h"
#include "scenes/CanvasLayers.h"
#include "scenes/ShellFixture.h"
#include "core/util/SceneObjectExtensions.h"
#include "story/StoryBackgroundManager.h"
#include "story/StoryManager.h"
#include "story/SerifPanel.h"
#include "story/StoryPlayer.h"
#include "support/TestEnvironment.h"
#include "windows/core/WindowBase.h"

namespace StoryTest {

using Quillmere::Voranth2::StoryManager;
using Quillmere::Voranth2::StoryPlayer;
using State = StoryPlayer::State;

// A movie file as the story assets hold it: "ftyp" and a "moov" whose "mvhd" gives the
// length; no media.
inline std::string Mp4(const std::string& tag, double seconds) {
    auto be = [](uint64_t v, int width) {
        std::string s(width, '\0');
        for (int i = width - 1; i >= 0; --i, v >>= 8) s[i] = static_cast<char>(v & 0xff);
        return s;
    };
    auto box = [&](const std::string& type, const std::string& body) { return be(8 + body.size(), 4) + type + body; };
    const std::string mvhd = box("mvhd", std::string(4, '\0') + be(0, 4) + be(0, 4) + be(1000, 4) +
                                             be(static_cast<uint64_t>(seconds * 1000), 4) + std::string(80, '\0'));
    return box("ftyp", "isom" + be(512, 4) + "isom") + box("free", tag) + box("moov", mvhd);
}

// The executable's start-up with a story asset catalogue: music, effects and a voice,
// backgrounds and two movies.
class StoryFixture : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Platform::UserDataFolder::SetPath(data.path() / "user");
        using Catalog = SoundTest::SoundTemplateCatalog;
        using Paths = Quillmere::Core::AssetAddressPaths;
        catalog.reset();  // its end resets the asset system
        std::vector<Catalog::Entry> entries{
            {Catalog::Address("BGM", "bgm_home_01"), "BGM bgm_home_01 2880000 1"},
            {Catalog::Address("BGM", "bgm_story_01"), "BGM bgm_story_01 2880000 1"},
            {Catalog::Address("BGM", "bgm_story_02"), "BGM bgm_story_02 2880000 1"},
            {Catalog::Address("BGM", "default"), "BGM default 2880000 1"},
            {Catalog::Address("SE", "se_door"), "SE se_door 2880000 2"},
            {Catalog::Address("SE", "se_page"), "SE se_page 2880000 4"},
            {Catalog::Address("Voice", "vo_a"), "Voice vo_a 2880000 1"},
            {::PathUtils::Combine(Paths::StoryBackground2DAssetPath(), "bg_a"), "texture"},
            {::PathUtils::Combine(Paths::StoryBackground2DAssetPath(), "fx_b"), "texture"},
            {MovieAddress("m1"), Mp4("m1", 2.0)},
            {MovieAddress("m2"), Mp4("m2", 3.0)},
            {Catalog::Address("Voice", "vo_short"), "Voice vo_short 72000 1"},
            {Catalog::Address("Voice", "vo_long"), "Voice vo_long 144000 1"},
        };
        for (auto& e : MoreAssets()) entries.push_back(std::move(e));
        catalog = std::make_unique<Catalog>(entries);
        // The page-turn sound of the story taps, counted like the window sounds.
        auto data = Platform::SceneObject::Create("se_page", Root())
                        ->AddComponent<Quillmere::Core::Sound::SEData>(SoundTest::Clip("se_page"));
        data->setPolyphony(16);
        ASSERT_TRUE(Quillmere::Core::Sound::SESoundAssets::Instance()->Assign("se_page", data));
        manager = StoryManager::Instance();
        ASSERT_TRUE(manager);
        player = manager->storyPlayer;
        sinkHandle = Platform::Log::AddSink(sink);
    }
    void TearDown() override {
        sinkHandle.Reset();
        Platform::UserDataFolder::Reset();
        ShellFixture::TearDown();
    }

    // Further catalogue entries of a test.
    virtual std::vector<SoundTest::SoundTemplateCatalog::Entry> MoreAssets() const { return {}; }
    // A movie's address in the catalogue, before the catalogue holds it.
    static std::string MovieAddress(const std::string& name) {
        using Paths = Quillmere::Core::AssetAddressPaths;
        return ::PathUtils::Combine({Paths::AssetRootPath(), "Directions", "Story/Movie", name + ".mp4"});
    }
    // A story of these lines (JSON objects of the server's form).
    static std::shared_ptr<Quillmere::Voranth2::VO::StoryVO> Story(int code, const std::string& scenes) {
        return Quillmere::Voranth2::VO::StoryVO::Create(
            boost::json::parse("{\"id\": 1, \"code\": " + std::to_string(code) + ", \"title\": \"t\", \"scenes\": " +
                               scenes + "}"));
    }
    // Plays it and runs the frames until the player has started and the black fade has
    // gone, so the story screen takes taps.
    void Play(const std::shared_ptr<Quillmere::Voranth2::VO::StoryVO>& story, std::function<void()> callback = nullptr,
              StoryManager::InputCallback input = nullptr) {
        manager->storyPlay(story, callback ? callback : [this] { ++ended; }, std::move(input));
        for (int i = 0; i < 600 && !manager->played; ++i) Step();
        // Playback may start at once (cached assets), under the fade that has yet to run.
        Advance(2 * Quillmere::Voranth2::BlackOutInLayer::DURATION + 0.05);
    }
    static bool Black() {
        auto layer = Quillmere::Voranth2::Scenes::CanvasLayers::blackOutInLayer();
        return layer && layer->object()->activeSelf();
    }
    // The states the player entered, in order, from the log.
    std::vector<std::string> States() {
        std::vector<std::string> states;
        const std::string tag = "[StoryPlayer] StoryPlayer(";
        for (const auto& l : sink->Lines())
            if (l.text.rfind(tag, 0) == 0) states.push_back(l.text.substr(tag.size(), l.text.size() - tag.size() - 1));
        return states;
    }
    void ClearStates() { sink = std::make_shared<VoranthTest::CapturingSink>(), sinkHandle = Platform::Log::AddSink(sink); }
    // A tap in WaitInput: a line still being typed is let finish first (a tap then would only
    // complete it).
    void TapStory() {
        Settle();
        EXPECT_EQ(Platform::Tap(player->object()), Platform::PointerResult::Delivered) << "black " << Black();
    }
    void Settle() {
        for (int i = 0; i < 600 && player->CurrentState() == StoryPlayer::State::Serif; ++i) Step();
    }
    // The whole text of the line the panel speaks.
    std::string Line() const { return player->_currentSerifPanel ? player->_currentSerifPanel->lineText() : std::string(); }
    static std::string PlayingBGM() {
        auto bgm = Quillmere::Core::Sound::SoundManager::Instance()->bgmPlayer();
        return bgm ? bgm->playingBGMName() : std::string();
    }
    static std::shared_ptr<Quillmere::Core::Sound::Sound> PlayingSound(const std::string& name) {
        auto bgm = Quillmere::Core::Sound::SoundManager::Instance()->bgmPlayer();
        for (const auto& s : bgm->playingSoundList())
            if (s->name() == name && s->isPlaying()) return s;
        return nullptr;
    }
    // The open window's title and text, or empty.
    static std::pair<std::string, std::string> OpenWindow() {
        using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;
        for (const auto& w : Platform::SceneManager::Instance().FindObjectsOfType<WindowBase>(false)) {
            if (w->mode != WindowBase::Mode::Opened && w->mode != WindowBase::Mode::Opening) continue;
            auto text = [&](const char* name) {
                auto o = ::SceneObjectExtensions::FindDeep(w->object(), name, true);
                auto t = o ? o->GetComponent<Platform::Text>() : nullptr;
                return t ? t->text : std::string();
            };
            return {text("TitleText"), text("MainText")};
        }
        return {};
    }
    // Taps the named button of the open window once it has opened.
    void Answer(const std::string& button) {
        Advance(0.5);
        auto o = Platform::SceneManager::Instance().Find(button);
        ASSERT_TRUE(o) << button;
        ASSERT_EQ(Platform::Tap(o), Platform::PointerResult::Delivered) << button;
        Advance(0.5);
    }

    VoranthTest::TempDir data;
    std::shared_ptr<StoryManager> manager;
    std::shared_ptr<StoryPlayer> player;
    std::shared_ptr<VoranthTest::CapturingSink> sink = std::make_shared<VoranthTest::CapturingSink>();
    Platform::HookHandle sinkHandle;
    int ended = 0;
};

}  // namespace StoryTest
