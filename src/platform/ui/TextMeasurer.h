#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// Measures one line of text as the UI would lay it out.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of a line (no line feeds) in canvas units at the given font size.
    virtual float LineWidth(std::u32string_view line, int fontSize) const = 0;

    // The measurer texts use; the default until another is installed. Reset with the loop.
    static const TextMeasurer& Current();
    static void Install(std::shared_ptr<const TextMeasurer> measurer);  // null restores the default
};

// Deterministic metrics: a wide (CJK, fullwidth) character advances one font size, any
// other half of one, unless an advance was set for it (in font sizes).
class FixedTextMeasurer : public TextMeasurer {
public:
    float LineWidth(std::u32string_view line, int fontSize) const override;
    void SetAdvance(char32_t c, float fontSizes) { _advances[c] = fontSizes; }
    float Advance(char32_t c) const;
    static bool IsWide(char32_t c);

private:
    std::map<char32_t, float> _advances;
};

}  // namespace Platform
