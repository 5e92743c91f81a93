#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2 {

// The typewriter of a text panel: one character at a time, with longer pauses after the
// start and after Japanese punctuation.
class TextPlayer : public Platform::Component {
public:
    float _typingCharInterval = 0.02f;
    int _currentCharIdx = 0;
    std::shared_ptr<Platform::Text> _text;
    std::string _textStr;

    // Types `textStr` into the text; `onFirstCharDisplay` runs just before its first character.
    Platform::Routine Play(std::string textStr, std::function<void()> onFirstCharDisplay);
    void Finish();
    void Clear();
    // The pause before the character that follows `displayedStr`.
    double CalcWaitSeconds(const std::string& displayedStr) const;
};

}  // namespace Quillmere::Voranth2
