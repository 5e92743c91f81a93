#pragma once

#include <cstdint>
#include <memory>

#include "platform/nav/NavMeshData.h"
#include "platform/scene/Component.h"

namespace Platform {

// Puts its surface into the navigation queries while it is active.
class NavMeshSurface : public Cloneable<NavMeshSurface> {
public:
    std::shared_ptr<const NavMeshData> data;

    NavMeshSurface() = default;
    // A copy adds its own surface when it is enabled.
    NavMeshSurface(const NavMeshSurface& other) : Cloneable(other), data(other.data) {}

    bool added() const { return _handle != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t _handle = 0;
};

}  // namespace Platform
