#pragma once

#include <functional>
#include <string_view>

#include <string>

#include "platform/scene/CloneMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// A text entry. The shown text goes to `textComponent`; `placeholder` is enabled only
// while the text is empty. A tap focuses it; ending the edit raises onEndEdit.
class InputField : public Cloneable<InputField, Selectable>, public PointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // A password field shows one '*' per character.
    // Asked for each UTF-16 unit a user types (the text so far, where it goes, the unit);
    // the null character refuses it. Text set by code is not filtered.
    std::function<char16_t(std::string_view text, int charIndex, char16_t addedChar)> onValidateInput;

    enum class ContentType { Standard, Password };
    ContentType contentType = ContentType::Standard;

    const std::string& text() const { return _text; }
    // Cut to the character limit; raises onValueChanged on a change.
    void setText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    // Characters (not bytes); 0 is no limit.
    int characterLimit() const { return _characterLimit; }
    void setCharacterLimit(int limit);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // What a user's typing does: focus, the new text, then the end of the edit.
    void EnterText(const std::string& text);

    void OnPointerClick(PointerEventData& event) override {
        if (IsInteractable()) ActivateInputField();
    }

protected:
    void OnCloned(const CloneMap& map) override {
        map.Remap(textComponent);
        map.Remap(placeholder);
        _focused = false;
    }
    void OnEnable() override { UpdateShown(); }
    void OnDisable() override {
        Selectable::OnDisable();
        _focused = false;
    }

private:
    void Set(const std::string& text, bool sendCallback);
    void UpdateShown();

    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
};

}  // namespace Platform
