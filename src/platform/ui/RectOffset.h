#pragma once

namespace Platform {

// Margins of a layout, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

}  // namespace Platform
