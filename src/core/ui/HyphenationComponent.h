#pragma once

#include <string>

#include "core/ui/HyphenationRules.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quillmere::Core {

// What the horizontal and the vertical line-breaking components share: they re-wrap the text
// element on their object the same way and differ only in the axis `textWidth` resizes and in
// the overflow mode the wrap sets.
template <class Self, Platform::RectTransform::Axis WidthAxis, Platform::Text::HorizontalOverflow Overflow>
class HyphenationComponent : public Platform::Cloneable<Self> {
public:
    std::string text;
    float spaceSize = 0.0f;
    bool updateEditorOnly = true;

    void SetText(const std::string& str) {
        text = str;
        UpdateText(text);
    }

    float textWidth() const {
        auto rect = this->template GetComponent<Platform::RectTransform>();
        return rect ? rect->rect().width : 0.0f;
    }
    void textWidth(float value) {
        if (auto rect = this->template GetComponent<Platform::RectTransform>())
            rect->SetSizeWithCurrentAnchors(WidthAxis, value);
    }
    int fontSize() const {
        auto element = this->template GetComponent<Platform::Text>();
        return element ? element->fontSize : 0;
    }
    void fontSize(int value) {
        if (auto element = this->template GetComponent<Platform::Text>()) element->fontSize = value;
    }

protected:
    // Takes the element's current string as the source and wraps it.
    void WrapOwnText() {
        auto element = this->template GetComponent<Platform::Text>();
        if (!element) return;
        text = element->text;
        if (!text.empty()) UpdateText(text);
    }

private:
    void UpdateText(const std::string& str) {
        auto element = this->template GetComponent<Platform::Text>();
        if (!element) return;
        auto rect = element->template GetComponent<Platform::RectTransform>();
        const float width = rect ? rect->rect().width : 0.0f;
        element->text = HyphenationRules::Wrap(*element, width, str, Overflow, spaceSize);
    }
};

}  // namespace Quillmere::Core
