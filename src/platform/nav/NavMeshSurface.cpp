/*
 * Adds the surface to NavMesh on enable and removes it on disable; a nonzero handle means added,
 * so enabling twice adds it once.
 */
#include "platform/nav/NavMeshSurface.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/nav/NavMesh.h"

namespace Platform {

void NavMeshSurface::OnEnable() {
    if (!data || _handle) return;
    std::string error;
    _handle = NavMesh::AddNavMeshData(*data, &error);
    if (!_handle) Log::Warning("navigation surface " + data->name + " refused: " + error);
}

void NavMeshSurface::OnDisable() {
    if (_handle) NavMesh::RemoveNavMeshData(_handle);
    _handle = 0;
}

}  // namespace Platform
