#pragma once

#include <any>
#include <vector>

namespace Quillmere::Core::Util {

// Editor hint: the field is chosen from `list`. No effect at run time.
struct PopupAttribute {
    explicit PopupAttribute(std::vector<std::any> choices) : list(std::move(choices)) {}
    std::vector<std::any> list;
};

}  // namespace Quillmere::Core::Util
