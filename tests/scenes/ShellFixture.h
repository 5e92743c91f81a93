/*
 * Brings the application up as its executable does for each test, and takes it down again
 * afterwards. SetUp first clears the process-wide singletons, then puts the sound templates, an
 * in-memory store and fixed volumes in place, and only then runs the start-up. TearDown clears the
 * same singletons before the catalog and the store go. Derived fixtures call this SetUp before
 * their own work and this TearDown after it, and move game time through Step and Advance.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/CoreEnvironment.h"
#include "core/save/SavedRecords.h"
#include "core/save/Settings.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundFixture.h"
#include "core/sound/SoundManager.h"
#include "model/ModelEnvironment.h"
#include "model/master/MasterVO.h"
#include "net/NetEnvironment.h"
#include "platform/audio/AudioSettings.h"
#include "platform/loop/Loop.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/EventSystem.h"
#include "root/AppMain.h"
#include "root/Startup.h"
#include "support/TestEnvironment.h"

namespace ShellTest {

// The executable's own start-up on a fresh loop, with the three system sounds the windows
// play given effects of their own, so a test can count them.
class ShellFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Reset();
        catalog = std::make_unique<SoundTest::SoundTemplateCatalog>(std::vector<SoundTest::SoundTemplateCatalog::Entry>{
            {SoundTest::SoundTemplateCatalog::Address("BGM", "bgm_home_01"), "BGM bgm_home_01 2880000 1"},
            {SoundTest::SoundTemplateCatalog::Address("BGM", "bgm_town_01"), "BGM bgm_town_01 2880000 1"},
            {SoundTest::SoundTemplateCatalog::Address("BGM", "default"), "BGM default 2880000 1"},
            {TipAddress(), "SE tip_a 100 1"},
        });
        Platform::KeyValueStore::SetCurrent(std::make_shared<Platform::MemoryStore>());
        Quillmere::Core::LocalSaveData::Settings::Instance().volumes =
            Quillmere::Core::LocalSaveData::Settings::Volumes{1.0f, 1.0f, 1.0f, false, false, false};
        Quillmere::Voranth2::Startup::Start();
        auto* se = Quillmere::Core::Sound::SESoundAssets::Instance();
        // A fatal failure here leaves SetUp at once. GoogleTest then skips the test body but still
        // runs TearDown, so TearDown has to cope with a half-done set-up.
        ASSERT_NE(se, nullptr);
        // Kept on the root, so they outlive scene loads.
        for (const char* field : {"se_decide", "se_cancel", "se_notice", "se_encount", "se_battlein", "se_reward"}) {
            // The object and its clip are both made from the field's name, which is the name Plays
            // looks for.
            auto data = Platform::SceneObject::Create(field, Root())
                            ->AddComponent<Quillmere::Core::Sound::SEData>(SoundTest::Clip(field));
            data->setPolyphony(16);
            ASSERT_TRUE(se->Assign(field, data));
        }
    }
    void TearDown() override {
        Reset();
        catalog.reset();
        Platform::KeyValueStore::ResetCurrent();
        LoopTest::TearDown();
    }
    // Runs at both ends of a test, so neither a leftover nor a fresh start-up reaches the next
    // one. Static state that the start-up fills has to be listed here to get the same treatment.
    static void Reset() {
        Quillmere::Voranth2::AppMain::ResetStatics();
        Quillmere::Core::CoreEnvironment::Reset();
        Quillmere::Voranth2::NetEnvironment::Reset();
        Quillmere::Voranth2::ModelEnvironment::Reset();
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        Quillmere::Core::Sound::SESoundAssets::ResetInstance();
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        Platform::AudioSettings::Reset();
    }

    // The address the image tip "tip_a" loads from: the tips folder's default picture.
    static std::string TipAddress() { return Quillmere::Core::AssetAddressPaths::GetTipsAssetAddress("tip_a"); }

    std::unique_ptr<SoundTest::SoundTemplateCatalog> catalog;

    // Effects of that system sound played so far.
    static int Plays(const std::string& field) {
        // Gives 0 while there is no sound manager or player. The count runs from the set-up on, so
        // a test in which the sound may already have played compares it with an earlier count.
        auto* sound = Quillmere::Core::Sound::SoundManager::Instance();
        if (!sound || !sound->sePlayer()) return 0;
        const auto& list = sound->sePlayer()->playingSoundList();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& s) { return s->name() == field; }));
    }

    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }
    static void Advance(double seconds) { Platform::Loop::Instance().Advance(seconds); }
    // Goes through the application's instance, so it can be called only between Start and the
    // Reset in TearDown.
    static std::shared_ptr<Platform::SceneObject> Root() {
        return Quillmere::Voranth2::AppMain::Instance()->object();
    }
};

}  // namespace ShellTest
