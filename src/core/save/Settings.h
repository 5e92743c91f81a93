#pragma once

#include <string>

#include "core/save/SavableSingleton.h"

namespace Quillmere::Core::LocalSaveData {

// Sound volumes and mutes, and the chat and battle-join choices of the settings screen.
struct Settings : SavableSingleton<Settings> {
    static constexpr const char* kSaveKey = "Quillmere.Core.LocalSaveData.Settings";

    struct Volumes {
        float bgm = 0.7f;  // 1 is full volume
        float voice = 0.7f;
        float se = 0.7f;
        bool isMuteBGM = false;
        bool isMuteVoice = false;
        bool isMuteSE = false;

        // "Volumes bgm: 0.7, voice: ..." for logs.
        std::string ToString() const;
        bool operator==(const Volumes&) const = default;
    };

    // Always present (a new record holds the defaults); assigning replaces it without saving.
    Volumes volumes;
    bool chatSetting = false;
    int joinBattleSetting = 0;

    // An independent copy, so a screen can restore it on cancel.
    Volumes CopyVolumes() const { return volumes; }
    // The bgm volume, despite the name.
    float CopyBGMVolumes() const { return volumes.bgm; }

    bool operator==(const Settings&) const = default;
};

BOOST_DESCRIBE_STRUCT(Settings::Volumes, (), (bgm, voice, se, isMuteBGM, isMuteVoice, isMuteSE))
BOOST_DESCRIBE_STRUCT(Settings, (), (volumes, chatSetting, joinBattleSetting))

}  // namespace Quillmere::Core::LocalSaveData
