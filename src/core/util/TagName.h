#pragma once

#include <array>

namespace Quillmere::Core::Util {

// The object tags of the project, in the project's order.
struct TagName {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* Gimmick = "Gimmick";
    static constexpr const char* FieldCamera = "FieldCamera";
    static constexpr const char* MenuCamera = "MenuCamera";
    static constexpr const char* CameraCollider = "CameraCollider";

    static constexpr std::array<const char*, 11> names = {
        Untagged, Respawn, Finish, EditorOnly, MainCamera, Player,
        GameController, Gimmick, FieldCamera, MenuCamera, CameraCollider,
    };
};

}  // namespace Quillmere::Core::Util
