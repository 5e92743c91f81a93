#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::VO {
struct StoryVO;
}

namespace Quillmere::Voranth2 {

// The story overlay, for now as far as the start-up needs it: it shows the rows of one
// story one after another on its text, stops at a name-entry row ("input") until a name
// is decided, and tells when the story has ended. Its full player comes with the story
// screens.
class StoryManager : public Platform::Component {
public:
    static constexpr float kRowSeconds = 0.3f;
    using InputCallback = std::function<void(const std::string& name, std::function<void()> accepted)>;

    static std::shared_ptr<StoryManager> Instance();
    // The overlay with its text and name entry under `parent`, registered as the instance.
    static std::shared_ptr<StoryManager> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    // Plays the story; `callback` runs when it ends (at once for a null story).
    void storyPlay(std::shared_ptr<VO::StoryVO> storyVO, std::function<void()> callback,
                   InputCallback inputCallback = nullptr);
    void ForceStopStory();
    bool played = false;

    std::shared_ptr<Platform::SceneObject> storyCanvas;
    std::shared_ptr<Platform::Text> storyText;
    std::shared_ptr<Platform::SceneObject> inputGroup;
    std::shared_ptr<Platform::InputField> nameInput;
    std::shared_ptr<Platform::Button> decideButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine Play(std::shared_ptr<VO::StoryVO> story, std::function<void()> callback,
                           InputCallback inputCallback);
    void Dispose();

    Platform::RoutineHandle _routine;
    std::string _enteredName;
    bool _nameDecided = false;
    bool _nameAccepted = false;
};

}  // namespace Quillmere::Voranth2
