#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quillmere::Core {

// A full-screen waiting modal with a text spinner; at most one is shown at a time.
class UiComBlankModal : public Platform::Cloneable<UiComBlankModal> {
public:
    // Where the application's built-in resources keep the modal's template.
    static constexpr const char* kTemplatePath = "UI/UiComBlankModal";

    std::array<std::string, 4> animationStr{" |", " /", " -", " \\"};

    static void Show(const std::string& a_message, std::shared_ptr<Platform::SceneObject> a_canvas = nullptr);
    static void Hide();
    // The modal shown now, if any.
    static std::shared_ptr<Platform::SceneObject> dialog() { return _dialog.get(); }
    static void ResetStatics() { _dialog.reset(); }

    void SetMainText(const std::string& message) { _message = message; }
    void StopAnimate();

private:
    void StartSpinner();
    Platform::Routine Spin();

    static inline Platform::Ref<Platform::SceneObject> _dialog;
    std::string _message;
    Platform::Ref<Platform::Text> mainText;
    Platform::RoutineHandle spinnerRoutine;
};

}  // namespace Quillmere::Core
