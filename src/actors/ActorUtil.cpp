/*
 * Helpers shared by the actors: a two-way table of animator state names and hashes, the sums for
 * one movement step, collision layers with their masks, and a child search. The state table and
 * the layer data are statics, each filled once behind its own flag. A movement step goes through
 * CalcMove, which fills a MoveParam, and then calcRotation, which cuts its turn down to what one
 * frame allows. The masks stay zero until GetLayerMask has run once, so that call comes before
 * GetOppositLayerMask.
 */
#include "actors/ActorUtil.h"

#include <algorithm>
#include <cmath>

#include "actors/TorvMath.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneObject.h"

namespace Torv {

// With a turnDuration of 0.5 and a frame of 0.02 s the limit is 14.4 degrees, so a turn of 90
// comes back as 14.4 and one of -5 is unchanged. A zero, negative or NaN duration gives the whole
// turn at once. Test enableRot() first, since a NaN rot means there is no turn to limit.
float ActorUtil::MoveParam::calcRotation(float turnDuration, float deltaTime) const {
    if (!(turnDuration > 0.0f)) return rot;
    const float limit = 360.0f / turnDuration * deltaTime;
    return std::clamp(rot, -limit, limit);
}

void ActorUtil::InitStateHash() {
    if (_stateHashInited) return;
    _stateHashInited = true;
    idleStateHash = AddStateHash("idle");
    walkStateHash = AddStateHash("walk");
    runStateHash = AddStateHash("run");
    AddStateHash("damage_F");
    AddStateHash("damage_B");
}

// Looks for the name, not the hash, among the entries. If two names share a hash, emplace keeps
// the first, and HashToState then answers with that one. The hash is returned whether or not an
// entry was added.
int ActorUtil::AddStateHash(const std::string& stateName) {
    const int hash = Platform::StringToHash(stateName);
    const bool present = std::any_of(_stateHashes.begin(), _stateHashes.end(),
                                     [&](const auto& p) { return p.second == stateName; });
    if (!present) _stateHashes.emplace(hash, stateName);
    return hash;
}

int ActorUtil::StateToHash(const std::string& stateName) { return Platform::StringToHash(stateName); }

std::optional<std::string> ActorUtil::HashToState(int hash) {
    auto it = _stateHashes.find(hash);
    if (it == _stateHashes.end()) return std::nullopt;
    return it->second;
}

// Tries FindChild at each level before going down, so a match there wins over a deeper one under
// an earlier sibling. Below that the search is depth first in child order.
std::shared_ptr<Platform::SceneObject> ActorUtil::FindTransform(const std::shared_ptr<Platform::SceneObject>& parent,
                                                                const std::string& name) {
    if (!parent) return nullptr;
    if (auto direct = parent->FindChild(name)) return direct;
    for (const auto& child : parent->children())
        if (auto found = FindTransform(child, name)) return found;
    return nullptr;
}

void ActorUtil::CalcMove(MoveParam& param, const std::shared_ptr<Platform::SceneObject>& target,
                         const glm::vec3& direction) {
    // These are set before the early returns, so a missing target or an upright one still gets a
    // valid direction and length, with no turn and full speed.
    param.rot = std::numeric_limits<float>::quiet_NaN();
    param.moveRatio = 1.0f;
    param.length = glm::length(direction);
    const glm::vec3 dir = param.length > 0.0f ? direction / param.length : glm::vec3(0.0f);
    param.direction = dir;
    if (!target) return;
    glm::vec3 f = target->transform().forward();
    f.y = 0.0f;
    if (glm::length(f) < 1e-6f) return;  // rounding leaves a trace of an upright forward
    f = glm::normalize(f);
    const float d = glm::dot(f, dir);
    // An exactly opposite direction is treated as -0.99, which gives a turn of about 171.9 degrees
    // and a ratio of 0.505.
    const float m = d == -1.0f ? -0.99f : d;
    // Moving backwards slows the step in proportion: m = -0.5 gives 0.75, while sideways and
    // forward keep 1.
    if (m < 0.0f) param.moveRatio = 1.0f + (0.5f - 1.0f) * -m;
    if (m < 1.0f) {
        const float angle = std::acos(std::clamp(m, -1.0f, 1.0f)) * TorvMath::R2D;
        // The sign comes from the cross product on the ground plane. Facing +z and moving to +x
        // gives side = 1 and a turn of +90. For exact opposites the product is zero or rounding
        // noise, so the positive side is fixed here.
        const float side = d == -1.0f ? 1.0f : f.z * dir.x - f.x * dir.z;
        param.rot = side < 0.0f ? -angle : angle;
    }
}

// Returns a layer index. The masks built here are read through GetOppositLayerMask.
int ActorUtil::GetLayerMask(const std::string& layerName) {
    if (!_layersRead) {
        _layersRead = true;
        playerLayer = Platform::LayerMask::NameToLayer("Player");
        enemyLayer = Platform::LayerMask::NameToLayer("Enemy");
        playerObjLayer = Platform::LayerMask::NameToLayer("PlayerObj");
        enemyObjLayer = Platform::LayerMask::NameToLayer("EnemyObj");
        genericObjLayer = Platform::LayerMask::NameToLayer("GenericObj");
        // A layer that was not found (negative) adds no bit, while layer 8 adds 256.
        auto bit = [](int layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; };
        // Each character mask leaves out the character's own layer, and the three object masks
        // hold just the two characters.
        playerLayerMask = bit(enemyLayer) | bit(playerObjLayer) | bit(enemyObjLayer) | bit(genericObjLayer);
        enemyLayerMask = bit(playerLayer) | bit(playerObjLayer) | bit(enemyObjLayer) | bit(genericObjLayer);
        playerObjLayerMask = bit(playerLayer) | bit(enemyLayer);
        enemyObjLayerMask = playerObjLayerMask;
        genericObjLayerMask = playerObjLayerMask;
    }
    if (layerName == "Player") return playerLayer;
    if (layerName == "Enemy") return enemyLayer;
    if (layerName == "PlayerObj") return playerObjLayer;
    if (layerName == "EnemyObj") return enemyObjLayer;
    if (layerName == "GenericObj") return genericObjLayer;
    return Platform::LayerMask::NameToLayer(layerName);
}

int ActorUtil::GetOppositLayerMask(const std::string& layerName) {
    if (layerName == "Player") return playerLayerMask;
    if (layerName == "Enemy") return enemyLayerMask;
    if (layerName == "PlayerObj") return playerObjLayerMask;
    if (layerName == "EnemyObj") return enemyObjLayerMask;
    if (layerName == "GenericObj") return genericObjLayerMask;
    return 0;
}

void ActorUtil::ResetStatics() {
    _stateHashes.clear();
    idleStateHash = walkStateHash = runStateHash = -1;
    _stateHashInited = false;
    _layersRead = false;
    playerLayer = enemyLayer = playerObjLayer = enemyObjLayer = genericObjLayer = -1;
    playerLayerMask = enemyLayerMask = playerObjLayerMask = enemyObjLayerMask = genericObjLayerMask = 0;
}

}  // namespace Torv
