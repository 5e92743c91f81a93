#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/BGMData.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/JinglePlayer.h"
#include "core/sound/SEData.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTemplateLoader.h"
#include "core/sound/SoundVolumeSettings.h"
#include "core/sound/VoiceData.h"
#include "core/sound/VoicePlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSettings.h"
#include "platform/loop/Loop.h"
#include "support/TestEnvironment.h"

namespace SoundTest {

using namespace Quillmere::Core::Sound;

// Templates by address; loads answer on the next frame unless held back, and a template
// given back has its clip unloaded, as the platform does.
class FakeTemplateLoader : public SoundTemplateLoader {
public:
    std::map<std::string, std::shared_ptr<SoundData>> catalog;
    std::vector<std::string> requests;
    std::vector<std::shared_ptr<SoundData>> released;
    std::map<std::string, std::shared_ptr<SoundData>> cache;
    bool holdBack = false;
    std::vector<std::function<void()>> held;

    std::string BgmAssetPath() const override { return "Sounds/BGM"; }
    std::string SeAssetPath() const override { return "Sounds/SE"; }
    std::string GetAssetAddress(const std::string& path, const std::string& name,
                                const std::string& defaultName) const override {
        auto candidate = "Assets/" + path + "/" + name;
        return catalog.count(candidate) ? candidate : "Assets/" + path + "/" + defaultName;
    }
    void LoadAsset(const std::string& address, std::function<void(std::shared_ptr<SoundData>)> completed) override {
        if (auto it = cache.find(address); it != cache.end()) {
            completed(it->second);
            return;
        }
        requests.push_back(address);
        auto finish = [this, address, completed] {
            auto it = catalog.find(address);
            auto data = it == catalog.end() ? nullptr : it->second;
            if (data) {
                if (data->audioClip()) data->audioClip()->LoadAudioData();
                cache[address] = data;
            }
            completed(data);
        };
        if (holdBack)
            held.push_back(finish);
        else
            Platform::Loop::Instance().Post(finish);
    }
    void ReleaseAsset(const std::shared_ptr<SoundData>& data) override {
        for (auto it = cache.begin(); it != cache.end(); ++it) {
            if (it->second == data) {
                released.push_back(data);
                if (data->audioClip()) data->audioClip()->UnloadAudioData();
                cache.erase(it);
                return;
            }
        }
    }
    void ReleaseAssetAll() override { cache.clear(); }
    void Deliver() {
        auto pending = std::move(held);
        held.clear();
        for (auto& f : pending) f();
    }
};

inline std::shared_ptr<Platform::AudioClip> Clip(const std::string& name, int samples = 48000 * 60) {
    return Platform::AudioClip::Create(name, samples);
}

template <typename Data>
std::shared_ptr<Data> MakeData(const std::string& name, int samples = 48000 * 60) {
    return std::make_shared<Data>(name, Clip(name, samples));
}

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
        SoundVolumeSettings::SetSource([this] { return volumes; });
        loader = std::make_shared<FakeTemplateLoader>();
        manager = std::make_unique<SoundManager>(Platform::AudioMixer::CreateDefault(), loader);
    }
    void TearDown() override {
        manager.reset();
        SoundVolumeSettings::Reset();
        Platform::AudioSettings::Reset();
        LoopTest::TearDown();
    }

    void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }
    void StopAllChannels() {
        manager->Stop();
        manager->StopVoice();
    }

    SoundVolumes volumes;
    std::shared_ptr<FakeTemplateLoader> loader;
    std::unique_ptr<SoundManager> manager;
};

}  // namespace SoundTest
