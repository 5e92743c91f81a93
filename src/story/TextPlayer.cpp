/*
 * Types a story line into a text component as a coroutine. Play walks the string in steps of whole
 * UTF-8 characters, and what has been shown so far decides the pause before the next step. The
 * full string is held in _textStr, from which Finish can put up the whole line at once.
 */
#include "story/TextPlayer.h"

#include "platform/loop/Loop.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2 {

namespace {
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The bytes of the UTF-8 character that starts at `at` (1 for a stray byte).
size_t CharLength(const std::string& text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length: 0xE3, which opens "、", shifted right by 4 is 0xE, so 3
    // bytes.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (at + n > text.size()) n = text.size() - at;
    return n;
}
}  // namespace

double TextPlayer::CalcWaitSeconds(const std::string& displayedStr) const {
    const double interval = _typingCharInterval;
    if (displayedStr.empty()) return interval + 0.4;
    if (EndsWith(displayedStr, "、")) return interval + 0.3;
    // The question mark counts only with a line break behind it; at the default interval of 0.02
    // either ending waits 0.52 seconds.
    if (EndsWith(displayedStr, "。") || EndsWith(displayedStr, "？\n")) return interval + 0.5;
    return interval;
}

Platform::Routine TextPlayer::Play(std::string textStr, std::function<void()> onFirstCharDisplay) {
    _currentCharIdx = 0;
    if (Platform::IsAlive(_text)) _text->text.clear();
    _textStr = std::move(textStr);
    co_await Platform::NextFrame();
    // The shown text is kept here: the text component may be finished meanwhile.
    std::string shown;
    size_t at = 0;
    while (at < _textStr.size()) {
        co_await Platform::WaitForSeconds(CalcWaitSeconds(shown));
        if (at == 0 && onFirstCharDisplay) onFirstCharDisplay();
        const size_t n = CharLength(_textStr, at);
        shown.append(_textStr, at, n);
        at += n;
        // Counts characters, while `at` counts bytes.
        ++_currentCharIdx;
        if (Platform::IsAlive(_text)) _text->text = shown;
    }
}

void TextPlayer::Finish() {
    if (Platform::IsAlive(_text)) _text->text = _textStr;
}

void TextPlayer::Clear() {
    if (Platform::IsAlive(_text)) _text->text.clear();
}

}  // namespace Quillmere::Voranth2
