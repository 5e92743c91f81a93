/*
 * Holds the axis names as constants, plus one table built from them in a fixed order.
 */
#pragma once

#include <array>

namespace Quillmere::Core::Util {

// The input axes; `names` has one entry per configured axis, so names repeat.
struct InputName {
    static constexpr const char* Horizontal = "Horizontal";
    static constexpr const char* Vertical = "Vertical";
    static constexpr const char* Fire1 = "Fire1";
    static constexpr const char* Fire2 = "Fire2";
    static constexpr const char* Fire3 = "Fire3";
    static constexpr const char* Jump = "Jump";
    // The string contains a space that the constant's name lacks.
    static constexpr const char* MouseX = "Mouse X";
    static constexpr const char* MouseY = "Mouse Y";
    static constexpr const char* MouseScrollWheel = "Mouse ScrollWheel";
    static constexpr const char* Submit = "Submit";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Yaw = "Yaw";
    static constexpr const char* Pitch = "Pitch";

    // "Horizontal" sits at 0 and 9, so a loop over the table meets it twice. The size is fixed at
    // 20, and a shorter list would end in null pointers.
    static constexpr std::array<const char*, 20> names = {
        Horizontal, Vertical, Fire1, Fire2, Fire3, Jump, MouseX, MouseY, MouseScrollWheel, Horizontal,
        Vertical,   Fire1,    Fire2, Fire3, Jump,  Submit, Submit, Cancel, Yaw, Pitch,
    };
};

}  // namespace Quillmere::Core::Util
