#pragma once

#include <string>

#include "core/ui/HyphenationRules.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quillmere::Core {

// Re-wraps the string of a vertically set text element on its object at the allowed
// Japanese line breaks, once before its first frame; pieces wider than a line overflow.
class VerticalHyphenationProcess : public Platform::Cloneable<VerticalHyphenationProcess> {
public:
    std::string text;
    float spaceSize = 0.0f;
    bool updateEditorOnly = true;

    void SetText(const std::string& str) {
        text = str;
        UpdateText(text);
    }

    float textWidth() const {
        auto rect = GetComponent<Platform::RectTransform>();
        return rect ? rect->rect().width : 0.0f;
    }
    void textWidth(float value) {
        if (auto rect = GetComponent<Platform::RectTransform>())
            rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, value);
    }
    int fontSize() const {
        auto element = GetComponent<Platform::Text>();
        return element ? element->fontSize : 0;
    }
    void fontSize(int value) {
        if (auto element = GetComponent<Platform::Text>()) element->fontSize = value;
    }

protected:
    void Start() override {
        auto element = GetComponent<Platform::Text>();
        if (!element) return;
        text = element->text;
        if (!text.empty()) UpdateText(text);
    }

private:
    void UpdateText(const std::string& str) {
        auto element = GetComponent<Platform::Text>();
        if (!element) return;
        auto rect = element->GetComponent<Platform::RectTransform>();
        const float width = rect ? rect->rect().width : 0.0f;
        element->text = HyphenationRules::Wrap(*element, width, str, Platform::Text::HorizontalOverflow::Overflow, spaceSize);
    }
};

}  // namespace Quillmere::Core
