#pragma once

#include <boost/describe.hpp>

namespace Quillmere::Core::Util {

// A character of a shown text and how many pixels it is drawn shifted.
struct ShiftString {
    char32_t ShiftCharacter = 0;
    float ShiftXPixel = 0.0f;
    float ShiftYPixel = 0.0f;
};

BOOST_DESCRIBE_STRUCT(ShiftString, (), (ShiftCharacter, ShiftXPixel, ShiftYPixel))

}  // namespace Quillmere::Core::Util
