#pragma once

// Loads a limit-break sequence and binds its tracks to an attacker, a target and a cut-in
// video, with game time stopped (the sequence runs on its own clock).
#include <memory>
#include <string>

#include "core/assets/AssetLoader.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/video/VideoPlayer.h"

class SequenceTest : public Platform::Component {
public:
    static constexpr const char* SEQUENCE_ASSET = "LB_spear";
    static constexpr const char* SEQUENCE_ASSET2 = "LB_sword";

    std::shared_ptr<Platform::Camera> mainCamera;
    std::shared_ptr<Platform::SceneObject> sequence;
    std::shared_ptr<Platform::VideoPlayer> video1, video2;
    std::shared_ptr<Platform::SceneObject> attackerModel, targetModel;

    void OnClick() { Load(SEQUENCE_ASSET, video1); }
    void OnClick2() { Load(SEQUENCE_ASSET2, video2); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Load(const std::string& name, const std::shared_ptr<Platform::VideoPlayer>& video);

    Quillmere::Core::AssetLoader _loader;
    // Counts the loads asked for: one that arrives after a newer one is not shown.
    int _request = 0;
};
