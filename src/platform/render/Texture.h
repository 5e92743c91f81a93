#pragma once

#include <string>

namespace Platform {

// A picture as state: its name and pixel size.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace Platform
