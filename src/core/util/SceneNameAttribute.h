#pragma once

namespace Quillmere::Core::Util {

// Editor hint: the field is chosen from the scene names (only the scenes enabled in the
// build when `enableOnly`). No effect at run time.
struct SceneNameAttribute {
    explicit SceneNameAttribute(bool enable = true) { enableOnly = enable; }
    int selectedValue = 0;
    bool enableOnly = true;
};

}  // namespace Quillmere::Core::Util
