#pragma once

#include <string>

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle's cameras. This form only keeps which camera is live.
class CameraManager {
public:
    static CameraManager& Instance();
    static void Reset() { Instance() = CameraManager(); }

    void Setup() { liveCamera = "setup"; }
    void ChangeCurrentCamera() { liveCamera = "current"; }
    void ChangeBattleCamera() { liveCamera = "battle"; }
    void ChangePlayerCamera() { liveCamera = "player"; }
    void ChangeEnemyCamera() { liveCamera = "enemy"; }
    void SaveCameraPosition() { savedPositions++; }

    std::string liveCamera;
    int savedPositions = 0;
};

inline CameraManager& CameraManager::Instance() {
    static CameraManager manager;
    return manager;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
