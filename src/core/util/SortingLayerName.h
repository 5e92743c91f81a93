#pragma once

#include <array>

namespace Quillmere::Core::Util {

// The sorting layers, in drawing order from back to front.
struct SortingLayerName {
    static constexpr const char* Sky = "Sky";
    static constexpr const char* Far2 = "Far2";
    static constexpr const char* Far = "Far";
    static constexpr const char* SceneCanvas = "SceneCanvas";
    static constexpr const char* Near = "Near";
    static constexpr const char* Near2 = "Near2";
    static constexpr const char* BehindCharacter = "BehindCharacter";
    static constexpr const char* Enemy = "Enemy";
    static constexpr const char* Character = "Character";
    static constexpr const char* Default = "Default";
    static constexpr const char* Transparent = "Transparent";
    static constexpr const char* UI = "UI";

    static constexpr std::array<const char*, 12> names = {
        Sky, Far2, Far, SceneCanvas, Near, Near2, BehindCharacter, Enemy, Character, Default, Transparent, UI,
    };
};

}  // namespace Quillmere::Core::Util
