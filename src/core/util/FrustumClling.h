#pragma once

#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"

// Whether a box can be in a camera's view; distance is not considered.
class FrustumClling {
public:
    // Tests the box against the left, right, bottom and top planes of the camera only, so
    // a box beyond the far plane still counts as visible.
    static bool ObjectFrustum(const Platform::Bounds& bound, const Platform::Camera& fCamera);
};
