/*
 * Declares an area button that joins a title, a select frame and a tap callback. The tap
 * subscriptions live in _taps and are dropped on disable and on destroy, so after a disable
 * Initilize has to run again before taps are answered.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/FieldMasterRows.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// An area button of the world map.
class QuestIconController : public Platform::Cloneable<QuestIconController> {
public:
    using Callback = std::function<void(std::shared_ptr<VO::FieldMasterVO>)>;

    std::shared_ptr<Platform::Button> _button;
    std::shared_ptr<Platform::Text> _title;
    std::shared_ptr<Platform::SceneObject> _selectFrame;

    QuestIconController() = default;
    // The callback and the subscriptions are not copied, so a clone answers no taps until its own
    // Initilize.
    QuestIconController(const QuestIconController& o)
        : Platform::Cloneable<QuestIconController>(o), _button(o._button), _title(o._title),
          _selectFrame(o._selectFrame) {}

    void Initilize(const std::shared_ptr<VO::FieldMasterVO>& field, Callback callback);
    void EnableSelectFrame();
    void DisabeSelectFrame();

protected:
    void OnDisable() override { _taps.clear(); }
    void OnDestroy() override { _taps.clear(); }
    // Turns the copied references to the source's objects into the clone's own; a new scene
    // reference belongs here and in the copy constructor.
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_button);
        map.Remap(_title);
        map.Remap(_selectFrame);
    }

private:
    Callback _callback;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
