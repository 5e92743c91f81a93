/*
 * Supplies the widths that text layout works with. Current looks up the measurer held for the loop
 * and falls back to a shared fixed one, which needs no font data.
 */
#include "platform/ui/TextMeasurer.h"

#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
struct Installed {
    std::shared_ptr<const TextMeasurer> measurer;
};
const FixedTextMeasurer& Default() {
    static const FixedTextMeasurer measurer;
    return measurer;
}
}  // namespace

// The reference does not keep the measurer alive, and Install drops the share held here, so fetch
// it anew for each measurement.
const TextMeasurer& TextMeasurer::Current() {
    auto& installed = PerLoop<Installed>::Get();
    return installed.measurer ? *installed.measurer : Default();
}

void TextMeasurer::Install(std::shared_ptr<const TextMeasurer> measurer) {
    PerLoop<Installed>::Get().measurer = std::move(measurer);
}

bool FixedTextMeasurer::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

float FixedTextMeasurer::Advance(char32_t c) const {
    // An advance set by hand wins over the width class, even when it is 0.
    if (auto it = _advances.find(c); it != _advances.end()) return it->second;
    return IsWide(c) ? 1.0f : 0.5f;
}

// Two Latin letters and one CJK character at size 20 make 0.5 + 0.5 + 1 = 2 ems, so 40.
float FixedTextMeasurer::LineWidth(std::u32string_view line, int fontSize) const {
    float ems = 0.0f;
    for (char32_t c : line) ems += Advance(c);
    return ems * static_cast<float>(fontSize);
}

}  // namespace Platform
