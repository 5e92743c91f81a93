#include "platform/ui/InputField.h"

#include <utf8.h>

namespace Platform {

namespace {
std::string Limit(const std::string& text, int limit) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    if (limit <= 0) return valid;
    auto it = valid.begin();
    for (int i = 0; i < limit && it != valid.end(); ++i) utf8::next(it, valid.end());
    return std::string(valid.begin(), it);
}
}  // namespace

void InputField::setCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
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
    setText(text);
    DeactivateInputField();
}

}  // namespace Platform
