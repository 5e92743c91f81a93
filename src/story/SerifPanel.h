#pragma once

#include <memory>
#include <string>

#include "model/story/StoryConstants.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "story/TextPlayer.h"

namespace Quillmere::Voranth2 {

// One of the story's text panels: the speaker's name on the left or the right, the typed
// text and the "next" mark once the line is complete. A panel may lack names or the mark.
class SerifPanel : public Platform::Component {
public:
    using PositionKind = Common::StoryConstants::PositionKind;

    std::shared_ptr<Platform::Text> _leftSpeakerName;
    std::shared_ptr<Platform::SceneObject> _leftSpeakerRoot;
    std::shared_ptr<Platform::Text> _rightSpeakerName;
    std::shared_ptr<Platform::SceneObject> _rightSpeakerRoot;
    std::shared_ptr<TextPlayer> _textPlayer;
    std::shared_ptr<Platform::SceneObject> _nextButton;

    Platform::Routine Speak(std::string name, PositionKind position_kind, std::string serif);
    void Clear();
    void Finish();
    void Show();
    void Hide();
    void SetSpeakerName(const std::string& speakerName, PositionKind position_kind);
    void ResetSpeakerName();
    void SetNextButtonActive(bool active);
    void Dispose();

    // The whole text of the line it speaks, and what it shows of it.
    std::string lineText() const { return _textPlayer ? _textPlayer->_textStr : std::string(); }
    std::string shownText() const { return _textPlayer && _textPlayer->_text ? _textPlayer->_text->text : std::string(); }
};

}  // namespace Quillmere::Voranth2
