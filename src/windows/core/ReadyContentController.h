#pragma once

#include <memory>

#include "platform/rx/Disposable.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2 {

// A panel that hides itself when its background is tapped.
class ReadyContentController : public Platform::Cloneable<ReadyContentController> {
public:
    ReadyContentController() = default;
    ReadyContentController(const ReadyContentController& other)
        : Platform::Cloneable<ReadyContentController>(other), _backGround(other._backGround) {}

    std::shared_ptr<Platform::SceneObject> _backGround;

    // The panel's template under `parent`: a full-screen background whose tap hides it.
    static std::shared_ptr<Platform::SceneObject> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

    void onEnable();
    void onDisable();
    void EventClick() { onDisable(); }

protected:
    void Start() override;
    void OnDestroy() override { _click.Dispose(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Disposable _click;
};

}  // namespace Quillmere::Voranth2
