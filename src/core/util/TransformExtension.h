#pragma once

#include "platform/scene/Transform.h"

// Placement setters that take plain numbers.
class TransformExtension {
public:
    static void SetPosition(Platform::Transform& self, float x, float y, float z);
    static void SetLocalPosition(Platform::Transform& self, float x, float y, float z);
    // Keeps the local z.
    static void SetLocalPosition(Platform::Transform& self, float x, float y);
    static void SetLocalPositionY(Platform::Transform& self, float y);
    // Moves by `y` along the object's own up axis.
    static void AddLocalPositionY(Platform::Transform& self, float y);
    static void SetLocalScale(Platform::Transform& self, float x, float y, float z);
    // World rotation from Euler angles in degrees.
    static void SetEulerAngles(Platform::Transform& self, float x, float y, float z);
};
