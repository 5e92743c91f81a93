/*
 * Builds a whole sound setup for tests: asset templates written to a temporary folder, an empty
 * in-memory save store, and a manager object whose children carry the BGM, SE, jingle and voice
 * channels. Loading an address runs the registered importer, which turns the file's text into
 * sound data. Tests work through the manager and step the loop by hand, or use the free helpers to
 * make data that needs no load. The asset system, loop, store and audio settings are shared by the
 * process, so set-up and tear-down have to stay paired and in order.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/BGMData.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/JinglePlayer.h"
#include "core/sound/SEData.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/assets/PathUtils.h"
#include "core/sound/SoundTemplate.h"
#include "platform/assets/AssetSystem.h"
#include "core/save/SavedRecords.h"
#include "core/save/Settings.h"
#include "core/sound/VoiceData.h"
#include "core/sound/VoicePlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSettings.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/MemoryStore.h"
#include "support/TestEnvironment.h"

namespace SoundTest {

using namespace Quillmere::Core::Sound;

// Sound templates under a temporary folder, one file per address holding
// "KIND CLIP SAMPLES POLYPHONY"; KIND "Empty" is a template without sound data.
class SoundTemplateCatalog {
public:
    // The address is both the lookup key and, with ".tpl" added, the file path under the assets
    // folder, so slashes in it become subfolders. It is put into the JSON unescaped and must hold
    // no quotes or backslashes.
    struct Entry {
        std::string address;
        std::string text;
    };
    // Writes the template files and the catalog first, then initializes the asset system over
    // them. If initialization fails, the throw carries the system's own message; the destructor
    // does not run then, but _dir, already constructed, is still destroyed.
    explicit SoundTemplateCatalog(const std::vector<Entry>& entries) {
        namespace fs = std::filesystem;
        std::string list;
        for (const auto& e : entries) {
            fs::path file = _dir.path() / "assets" / (e.address + ".tpl");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << e.text;
            // A comma goes before each entry except the first, since JSON allows none after the
            // last.
            if (!list.empty()) list += ",";
            list += "{\"address\": \"" + e.address + "\", \"file\": \"" + e.address + ".tpl\"}";
        }
        fs::create_directories(_dir.path() / "settings/default");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the asset system is initialized.
        std::ofstream(_dir.path() / "settings/default/catalog.json") << "{\"assets\": [" << list << "]}";
        Platform::AssetSystemSettings settings;
        settings.settingsRoot = _dir.path() / "settings";
        settings.assetRoot = _dir.path() / "assets";
        settings.cacheFolder = _dir.path() / "cache";
        Platform::AssetSystem::Reset();
        std::string error;
        if (!Platform::AssetSystem::Instance().Initialize(settings, &error)) throw std::runtime_error(error);
        Platform::AssetSystem::Instance().RegisterImporter<SoundTemplate>(&Import);
    }
    // Runs before _dir is destroyed, so the asset system lets go of the folder while it still
    // exists.
    ~SoundTemplateCatalog() { Platform::AssetSystem::Reset(); }

    static std::string Address(const std::string& folder, const std::string& name) {
        return ::PathUtils::Combine(
            {Quillmere::Core::AssetAddressPaths::AssetRootPath(), "Sounds", folder, name});
    }

private:
    // Parses one template file. "SE se_sy_tap 2880000 2" gives SEData over a clip of 2880000
    // samples with polyphony 2; for music and voices the polyphony is read but not used. "Empty -
    // 0 1" matches none of the kinds, so soundData stays as the template's constructor left it.
    static std::shared_ptr<SoundTemplate> Import(const Platform::AssetSource& source) {
        std::istringstream in(source.bytes);
        std::string kind, clip;
        int samples = 0, polyphony = 1;
        in >> kind >> clip >> samples >> polyphony;
        auto made = std::make_shared<SoundTemplate>();
        auto audio = Platform::AudioClip::Create(clip, samples);
        if (kind == "BGM") made->soundData = std::make_shared<BGMData>(audio, clip);
        if (kind == "Voice") made->soundData = std::make_shared<VoiceData>(audio, clip);
        if (kind == "SE") {
            auto se = std::make_shared<SEData>(audio, clip);
            se->setPolyphony(polyphony);
            made->soundData = se;
        }
        return made;
    }

    VoranthTest::TempDir _dir;
};

// The default length is one minute at 48000 samples a second, far more than the tests step
// through, so a sound does not reach its end unless a test asks for a shorter clip.
inline std::shared_ptr<Platform::AudioClip> Clip(const std::string& name, int samples = 48000 * 60) {
    return Platform::AudioClip::Create(name, samples);
}

// Sound data on a new scene object of that name.
template <typename Data>
std::shared_ptr<Data> Attach(const std::string& objectName, std::shared_ptr<Platform::AudioClip> clip) {
    return Platform::SceneObject::Create(objectName)->AddComponent<Data>(std::move(clip));
}

// Sound data named after its clip, as authored.
template <typename Data>
std::shared_ptr<Data> MakeData(const std::string& name, int samples = 48000 * 60) {
    return Attach<Data>(name, Clip(name, samples));
}

// The name goes to the clip and the scene object alike. The default polyphony of 1 means that a
// second play of the effect cuts the first.
inline std::shared_ptr<SEData> MakeSE(const std::string& name, int priority = 128, int polyphony = 1,
                                      bool firstNotePriority = false) {
    auto data = MakeData<SEData>(name);
    data->setPriority(priority);
    data->setPolyphony(polyphony);
    data->setFirstNotePriority(firstNotePriority);
    return data;
}

// A sound manager on a loop whose frames are one fixed step (0.02 s) long.
class SoundFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Platform::AudioSettings::Reset();
        Platform::Loop::Instance().setFrameSeconds(0.02);
        // Cached records are dropped and the empty store is installed before the first use of the
        // settings below, so that values from an earlier test do not carry over.
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        Platform::KeyValueStore::SetCurrent(std::make_shared<Platform::MemoryStore>());
        // With full volumes a test that lowers one of them, say to 0.5, can compare the source's
        // volume with that same number.
        volumes() = Quillmere::Core::LocalSaveData::Settings::Volumes{1.0f, 1.0f, 1.0f, false, false, false};
        // Tests depend on these entries: se_sy_page has polyphony 1 while tap and decide have 2,
        // and BGM has a "default" to fall back on while SE has none.
        catalog = std::make_unique<SoundTemplateCatalog>(std::vector<SoundTemplateCatalog::Entry>{
            {SoundTemplateCatalog::Address("SE", "se_sy_tap"), "SE se_sy_tap 2880000 2"},
            {SoundTemplateCatalog::Address("SE", "se_sy_decide"), "SE se_sy_decide 2880000 2"},
            {SoundTemplateCatalog::Address("SE", "se_sy_page"), "SE se_sy_page 2880000 1"},
            {SoundTemplateCatalog::Address("SE", "se_no_data"), "Empty - 0 1"},
            {SoundTemplateCatalog::Address("BGM", "bgm_home_01"), "BGM bgm_home_01 2880000 1"},
            {SoundTemplateCatalog::Address("BGM", "bgm_town_01"), "BGM bgm_town_01 2880000 1"},
            {SoundTemplateCatalog::Address("BGM", "default"), "BGM default 2880000 1"},
            {SoundTemplateCatalog::Address("Voice", "a_summon"), "Voice a_summon 2880000 1"},
            {SoundTemplateCatalog::Address("Voice", "b_summon"), "Voice b_summon 2880000 1"},
        });
        // The manager is created before its channel objects, so it cannot have found them at
        // creation and has to look them up later.
        managerObject = Platform::SceneObject::Create("SoundManager");
        manager = managerObject->AddComponent<SoundManager>();
        manager->audioMixer = Platform::AudioMixer::CreateDefault();
        Platform::SceneObject::Create("BGM", managerObject)->AddComponent<BGMPlayer>();
        Platform::SceneObject::Create("SE", managerObject)->AddComponent<SEPlayer>();
        Platform::SceneObject::Create("Jingle", managerObject)->AddComponent<JinglePlayer>();
        Platform::SceneObject::Create("Voice", managerObject)->AddComponent<VoicePlayer>();
    }
    // The manager goes first, while the asset system can still take templates back from sounds
    // that stop; the catalog, store and audio settings follow. The null check serves tests that
    // clear managerObject themselves.
    void TearDown() override {
        if (managerObject) Platform::DestroyImmediate(managerObject);
        manager.reset();
        managerObject.reset();
        SoundManager::ResetInstance();
        catalog.reset();
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        Platform::KeyValueStore::ResetCurrent();
        Platform::AudioSettings::Reset();
        LoopTest::TearDown();
    }

    void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }
    // Stop does not touch voices, so silencing them takes the second call.
    void StopAllChannels() {
        manager->Stop();
        manager->StopVoice();
    }

    // The saved volumes that sounds read at every step.
    static Quillmere::Core::LocalSaveData::Settings::Volumes& volumes() {
        return Quillmere::Core::LocalSaveData::Settings::Instance().volumes;
    }
    std::unique_ptr<SoundTemplateCatalog> catalog;
    // A test may replace this object, and must then reassign manager too; TearDown destroys the
    // one held at the end.
    std::shared_ptr<Platform::SceneObject> managerObject;
    std::shared_ptr<SoundManager> manager;
};

}  // namespace SoundTest
