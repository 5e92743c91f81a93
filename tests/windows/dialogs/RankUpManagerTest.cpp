/*
 * Follows a rank-up popup through its states: None when built, RankUpStart on opening,
 * EffectPlaying during the start animation, Idol while it waits for a tap, and EffectPlaying again
 * for the two-second end, after which it calls back and is destroyed. Alongside, it watches the
 * music volume, which is halved in memory for the start and must come back whether the start
 * finishes or the popup is destroyed first. Build fills the texts, Initialize supplies the closing
 * callback, and the window manager's OpenRankUp sets the popup going.
 */
#include "windows/dialogs/RankUpManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/Settings.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterTestData.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "scenes/ShellFixture.h"
#include "windows/core/WindowManager.h"

using namespace Quillmere::Voranth2;
using Quillmere::Core::LocalSaveData::Settings;
using Scenes::Units::RankUpManager;
using State = RankUpManager::State;

namespace {

// The window manager's popup over the sample masters, whose ranks 1 to 6 have rows; the
// start animation lasts 1 s.
class RankUpManagerTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        auto* se = Quillmere::Core::Sound::SESoundAssets::Instance();
        for (const char* field : {"se_rankup"}) {
            auto data = Platform::SceneObject::Create(field, Root())
                            ->AddComponent<Quillmere::Core::Sound::SEData>(SoundTest::Clip(field));
            data->setPolyphony(16);
            ASSERT_TRUE(se->Assign(field, data));
        }
        // A known volume goes into the stored record first, so the halved value, 0.35, differs
        // from what was saved.
        Settings::Instance().volumes.bgm = 0.7f;
        Settings::Instance().Save();
        // Keeps the whole stored record, so a later comparison shows whether anything was written
        // during the animation.
        saved = Platform::KeyValueStore::Current().Get(Settings::GetSaveKey());
    }
    static float Bgm() { return Settings::Instance().volumes.bgm; }
    static void TapOn(const std::shared_ptr<RankUpManager>& popup) {
        Platform::Tap(SceneObjectExtensions::FindDeep(popup->object(), "TapArea", true));
    }
    std::optional<std::string> saved;
};

TEST_F(RankUpManagerTest, TheStartHalvesTheMusicUnsavedThenItWaitsForATapAndGoesTwoSecondsLater) {
    int called = 0;
    auto popup = RankUpManager::Build(5, 6);
    ASSERT_TRUE(popup);
    popup->Initialize(5, 6, [&] { ++called; });
    Scenes::Shared::Window::WindowManager::OpenRankUp(popup);
    // Opening sets the state at once; the effect, the sound and the halved volume come with the
    // next step.
    EXPECT_EQ(popup->state(), State::RankUpStart);
    Step();
    EXPECT_EQ(popup->state(), State::EffectPlaying);
    EXPECT_FLOAT_EQ(Bgm(), 0.35f);
    EXPECT_EQ(Platform::KeyValueStore::Current().Get(Settings::GetSaveKey()), saved) << "the record is not saved";
    EXPECT_EQ(Plays("se_rankup"), 1);

    // Taps during the start do nothing.
    const int cancels = Plays("se_cancel");
    TapOn(popup);
    Advance(0.5);
    EXPECT_EQ(popup->state(), State::EffectPlaying);
    EXPECT_EQ(Plays("se_cancel"), cancels);
    // Together with the 0.5 s above this passes the 1 s start, after which the volume is back.
    Advance(0.6);
    EXPECT_EQ(popup->state(), State::Idol);
    EXPECT_FLOAT_EQ(Bgm(), 0.7f);

    // It waits for the player without limit.
    Advance(10.0);
    EXPECT_EQ(popup->state(), State::Idol);
    TapOn(popup);
    EXPECT_EQ(Plays("se_cancel"), cancels + 1);
    Step();
    // The same state serves the start and the end, so it cannot tell by itself which of the two is
    // playing.
    EXPECT_EQ(popup->state(), State::EffectPlaying);
    TapOn(popup);
    EXPECT_EQ(Plays("se_cancel"), cancels + 1) << "a tap during the end does nothing";
    // Just short of the two-second end; the next 0.2 s passes it, and then the callback and the
    // destruction follow.
    Advance(1.9);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(popup->destroyed());
    Advance(0.2);
    Step();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(popup->destroyed());
    // More time must not bring a second callback.
    Advance(3.0);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(Bgm(), 0.7f);
}

TEST_F(RankUpManagerTest, TheTextsComeFromTheRankRowsAndARankWithoutARowLeavesItsThreeEmpty) {
    VO::PlayerState::MyPlayer()->rank = 1;  // the player's own rank plays no part
    auto popup = RankUpManager::Build(5, 6);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->object()->activeSelf()) << "built hidden";
    // Rank, AP and cost before, then the same three after.
    auto texts = [](const std::shared_ptr<RankUpManager>& p) {
        return std::vector<std::string>{p->beforeRank->text, p->beforeAp->text, p->beforeCost->text,
                                        p->afterRank->text,  p->afterAp->text,  p->afterCost->text};
    };
    EXPECT_EQ(texts(popup), (std::vector<std::string>{"5", "28", "38", "6", "30", "40"}));

    std::vector<std::string> logged;
    // Listens before Build is called, because the message about the missing rank is logged while
    // the texts are filled.
    auto hook = Platform::Log::OnMessageReceivedThreaded(
        [&](const std::string& text, const std::string&, Platform::LogType) { logged.push_back(text); });
    auto unknown = RankUpManager::Build(6, 99);
    ASSERT_TRUE(unknown);
    // Rank 6 has a row and 99 has none, so just the second half is empty. Even the rank number is
    // left out, and a popup is still returned.
    EXPECT_EQ(texts(unknown), (std::vector<std::string>{"6", "30", "40", "", "", ""}));
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const auto& l) { return l.find("rank 99") != std::string::npos; }));
}

TEST_F(RankUpManagerTest, APopupNeverShownStaysHiddenAndLeavesTheMusicAlone) {
    auto popup = RankUpManager::Build(1, 2);
    ASSERT_TRUE(popup);
    // Twice the length of the start, so an animation that ran unasked would have shown itself.
    Advance(2.0);
    EXPECT_FALSE(popup->object()->activeSelf());
    EXPECT_EQ(popup->state(), State::None);
    EXPECT_FLOAT_EQ(Bgm(), 0.7f);
    EXPECT_EQ(Plays("se_rankup"), 0);
}

TEST_F(RankUpManagerTest, ASecondShowIsIgnoredSoTheStartRestoresTheFirstSavedVolume) {
    auto popup = RankUpManager::Build(1, 2);
    Scenes::Shared::Window::WindowManager::OpenRankUp(popup);
    Step();
    EXPECT_FLOAT_EQ(Bgm(), 0.35f);
    // Were this second call to count, it would take 0.35 as the volume to restore, halve it to
    // 0.175, and leave the music at 0.35 afterwards.
    popup->Show();
    EXPECT_EQ(popup->state(), State::EffectPlaying);
    Step();
    EXPECT_FLOAT_EQ(Bgm(), 0.35f) << "not halved again";
    EXPECT_EQ(Plays("se_rankup"), 1);
    Advance(1.2);
    EXPECT_EQ(popup->state(), State::Idol);
    EXPECT_FLOAT_EQ(Bgm(), 0.7f);
}

TEST_F(RankUpManagerTest, APopupDestroyedDuringItsStartGivesTheMusicBack) {
    auto popup = RankUpManager::Build(1, 2);
    Scenes::Shared::Window::WindowManager::OpenRankUp(popup);
    Step(2);
    EXPECT_FLOAT_EQ(Bgm(), 0.35f);
    // The start never reaches its end here, so restoring the volume has to be part of the popup's
    // destruction.
    Platform::Destroy(popup->object());
    Step();
    EXPECT_FLOAT_EQ(Bgm(), 0.7f);
}

TEST_F(RankUpManagerTest, TheWindowManagersOpeningRunsItsCallbackAtOnce) {
    int opened = 0, closed = 0;
    auto popup = RankUpManager::Build(2, 3);
    popup->Initialize(2, 3, [&] { ++closed; });
    // This callback reports the opening, while the one given to Initialize waits for the close, so
    // the two counts must differ here.
    Scenes::Shared::Window::WindowManager::OpenRankUp(popup, [&] { ++opened; });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(popup->object()->parent(), Scenes::Shared::Window::WindowManager::instance()->object());
}

}  // namespace
