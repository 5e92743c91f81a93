#include "core/save/Settings.h"

#include <charconv>

namespace Quillmere::Core::LocalSaveData {

namespace {
// A float's general text with 7 significant digits, as the logs have always shown it.
std::string FloatForLog(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}
const char* BoolForLog(bool value) { return value ? "True" : "False"; }
}  // namespace

std::string Settings::Volumes::ToString() const {
    return "Volumes bgm: " + FloatForLog(bgm) + ", voice: " + FloatForLog(voice) + ", se: " + FloatForLog(se) +
           ", isMuteBGM: " + BoolForLog(isMuteBGM) + ", isMuteVoice: " + BoolForLog(isMuteVoice) +
           ", isMuteSE: " + BoolForLog(isMuteSE);
}

}  // namespace Quillmere::Core::LocalSaveData
