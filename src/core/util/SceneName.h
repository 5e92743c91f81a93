#pragma once

#include <array>

#include "BuildSettings.h"

namespace Quillmere::Core::Util {

// The scenes of the build, in the build's order.
struct SceneName {
    static constexpr const char* Initialize = "Initialize";
    static constexpr const char* AssetDownload = BuildSettings::kAssetDownloadScene;
    static constexpr const char* Battle = "Battle";
    static constexpr const char* Field = "Field";
    static constexpr const char* Home = "Home";
    static constexpr const char* Prologue = "Prologue";
    static constexpr const char* Title = "Title";
    static constexpr const char* TutorialField = "TutorialField";

    static constexpr std::array<const char*, 8> names = {
        Initialize, AssetDownload, Battle, Field, Home, Prologue, Title, TutorialField,
    };
};

}  // namespace Quillmere::Core::Util
