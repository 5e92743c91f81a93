/*
 * Fetches the world maps and applies the reply to the shared WorldMapVOs, either before a callback
 * or as a task.
 */
#include "net/proxies/WorldMapProxy.h"

#include <boost/json.hpp>

#include "model/field/WorldMapVO.h"

namespace Quillmere::Voranth2::Proxy {

namespace {
// Shared by both loads, so they apply a reply in the same way.
void ApplyWorldMaps(const boost::json::value& body) { VO::WorldMapVOs::Update(body); }
}  // namespace

void WorldMapProxy::Load(std::function<void()> callback) {
    loader().GetJSON("/api/world_maps.json", std::nullopt, [callback](const boost::json::value& body) {
        ApplyWorldMaps(body);
        Call(callback);
    });
}

Platform::Task<void> WorldMapProxy::LoadAsync() {
    return GetTask("/api/world_maps.json", std::nullopt, &ApplyWorldMaps);
}

}  // namespace Quillmere::Voranth2::Proxy
