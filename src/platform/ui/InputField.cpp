/*
 * Holds the text of an entry field and mirrors it to the text component and placeholder. Both
 * setters, the character limit and typing all end in Set, which repairs and cuts the text,
 * refreshes what is shown and then notifies. EnterText wraps this in focus and end of edit, so
 * onEndEdit is raised even if the text stayed the same.
 */
#include "platform/ui/InputField.h"

#include <utf8.h>

namespace Platform {

namespace {
std::string Limit(const std::string& text, int limit) {
    std::string valid;
    // Repaired first, because utf8::next throws on malformed bytes. The cut counts code points: a
    // limit of 2 turns "aéb" into "aé", which is three bytes.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    if (limit <= 0) return valid;
    auto it = valid.begin();
    for (int i = 0; i < limit && it != valid.end(); ++i) utf8::next(it, valid.end());
    return std::string(valid.begin(), it);
}
}  // namespace

void InputField::setCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // A lower limit may shorten the current text, and listeners then hear of it.
    Set(_text, true);
}

void InputField::Set(const std::string& text, bool sendCallback) {
    std::string limited = Limit(text, _characterLimit);
    if (limited == _text) {
        UpdateShown();
        return;
    }
    _text = std::move(limited);
    UpdateShown();
    if (sendCallback) onValueChanged.Invoke(_text);
}

void InputField::UpdateShown() {
    if (auto t = textComponent.get()) {
        if (contentType == ContentType::Password) {
            std::string masked;
            for (unsigned char c : _text)
                if ((c & 0xC0) != 0x80) masked.push_back('*');
            t->text = masked;
        } else {
            t->text = _text;
        }
    }
    if (auto p = placeholder.get()) p->setEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::EnterText(const std::string& text) {
    ActivateInputField();
    if (!_focused) return;
    if (!onValidateInput) {
        setText(text);
    } else {
        std::string valid;
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        std::u16string units = utf8::utf8to16(valid);
        std::u16string kept;
        std::string sofar;
        for (char16_t unit : units) {
            try {
                // Throws while kept ends in the first half of a surrogate pair; sofar then keeps
                // the text before that half.
                sofar = utf8::utf16to8(kept);
            } catch (const utf8::exception&) {
            }
            // The position counts kept units only, so a refused unit does not move it on.
            const char16_t added = onValidateInput(sofar, static_cast<int>(kept.size()), unit);
            if (added == 0) continue;
            kept.push_back(added);
        }
        // A lone half of a pair that a filter let through leaves the text as it was.
        std::string typed;
        try {
            typed = utf8::utf16to8(kept);
        } catch (const utf8::exception&) {
            typed = _text;
        }
        setText(typed);
    }
    DeactivateInputField();
}

}  // namespace Platform
