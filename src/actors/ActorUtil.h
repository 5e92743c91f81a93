#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Platform {
class SceneObject;
}

namespace Torv {

// The animator state-hash registry, the movement step, the collision-layer table and a
// deep child search, shared by every actor on the main thread.
class ActorUtil {
public:
    // One movement step.
    class MoveParam {
    public:
        float rot = std::numeric_limits<float>::quiet_NaN();  // degrees to turn; NaN: no turn
        float length = 0.0f;
        float moveRatio = 1.0f;
        glm::vec3 direction{0.0f};

        bool enableRot() const { return !std::isnan(rot); }
        void Init() {
            rot = std::numeric_limits<float>::quiet_NaN();
            length = 0.0f;
            moveRatio = 1.0f;
        }
        // The turn limited to a full circle per `turnDuration` seconds.
        float calcRotation(float turnDuration, float deltaTime) const;
    };

    static inline int idleStateHash = -1;
    static inline int walkStateHash = -1;
    static inline int runStateHash = -1;

    static void InitStateHash();
    static int AddStateHash(const std::string& stateName);
    static int StateToHash(const std::string& stateName);
    static std::optional<std::string> HashToState(int hash);
    static const std::map<int, std::string>& stateHashes() { return _stateHashes; }

    static std::shared_ptr<Platform::SceneObject> FindTransform(const std::shared_ptr<Platform::SceneObject>& parent,
                                                                const std::string& name);
    static void CalcMove(MoveParam& param, const std::shared_ptr<Platform::SceneObject>& target,
                         const glm::vec3& direction);

    static int GetLayerMask(const std::string& layerName);
    static int GetOppositLayerMask(const std::string& layerName);

    // Each test starts with an empty registry and unread layers.
    static void ResetStatics();

private:
    static inline std::map<int, std::string> _stateHashes;
    static inline bool _stateHashInited = false;  // hashes may be negative
    static inline bool _layersRead = false;
    static inline int playerLayer = -1, enemyLayer = -1, playerObjLayer = -1, enemyObjLayer = -1, genericObjLayer = -1;
    static inline int playerLayerMask = 0, enemyLayerMask = 0, playerObjLayerMask = 0, enemyObjLayerMask = 0,
                      genericObjLayerMask = 0;
};

}  // namespace Torv
