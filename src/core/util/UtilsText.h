#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quillmere::Core::Util::Utils {

// "MM分SS秒" below an hour, "HH時間MM分" from an hour on or with `hour_min`;
// "A:B" when abbreviated. Both numbers have at least two digits.
std::string ConvertSecToTimeString(float sec, bool hour_min = false, bool is_abbreviation = false);

// How long ago `dateTime` (device local time) was: "N日前" from a day on, else "N時間前"
// from an hour on, else "N分前". A time in the future reads as "0分前".
std::string DiffPastTime(std::chrono::local_time<std::chrono::microseconds> dateTime);

// The decimal text of `number` with "0" in front until it has `size` characters.
std::string ZeroPadding(int64_t number, int size);

// "1,234,567"; "0" for 0 and the empty text for a negative number.
std::string ConvertIntegerToCommaString(int64_t number);

// One character per line, long-vowel marks and dashes turned into "|".
std::string ConvertVerticalText(std::string_view label);

// The text input filter: refuses (returns the null character) either half of a surrogate
// pair, so characters outside the basic multilingual plane cannot be typed.
char16_t ValidateInput(std::string_view input, int charIndex, char16_t addedChar);

// The text without the characters that UTF-16 writes as surrogate pairs (outside the basic
// multilingual plane: most emoji); invalid bytes are dropped as well.
std::string DeleteSurrogateText(std::string_view text);

}  // namespace Quillmere::Core::Util::Utils
