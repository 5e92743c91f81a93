#pragma once

namespace Quillmere::Core::Util {

// Editor hint: the field is chosen from the sorting layer names (only the defined layers
// when `enableOnly`). No effect at run time.
struct SortingLayerNameAttribute {
    explicit SortingLayerNameAttribute(bool enable = true) { enableOnly = enable; }
    int selectedValue = 0;
    bool enableOnly = true;
};

}  // namespace Quillmere::Core::Util
