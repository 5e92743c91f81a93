/*
 * Builds conversation rows from JSON and derives the two short texts a list shows for each: a
 * preview of the last message and its age or time. Both texts are computed anew on each call from
 * the stored fields. Broken UTF-8 and malformed times are handled here rather than thrown to the
 * caller.
 */
#include "model/story/ConversationVO.h"

#include <utf8.h>

#include <cctype>
#include <chrono>
#include <iterator>

#include "core/util/JsonRead.h"
#include "core/util/Utils.h"
#include "model/player/ServerDate.h"
#include "platform/device/WallClock.h"

namespace Quillmere::Voranth2::VO {

namespace {
// Exactly "yyyy/MM/dd HH:mm".
bool IsConversationTime(const std::string& text) {
    // A "d" stands for any digit and other characters for themselves. Only the form is checked:
    // month 13 passes here and is left to ServerDate::Parse.
    static constexpr std::string_view shape = "dddd/dd/dd dd:dd";
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative values, which bytes of
        // UTF-8 text can be where char is signed.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}
}  // namespace

std::shared_ptr<ConversationVO> ConversationVO::Create(const boost::json::value& json) {
    Core::Util::JsonRead::Object(json);  // a null row is a bad row
    auto row = std::make_shared<ConversationVO>();
    Core::Util::Utils::json2vo(*row, json);
    // Without the key playerVO stays null, so readers must allow for that.
    if (const auto* player = Core::Util::JsonRead::Find(json, "receive_player")) row->playerVO = PlayerVO::Create(*player);
    return row;
}

std::vector<std::shared_ptr<ConversationVO>> ConversationVO::CreateList(const boost::json::value& json) {
    std::vector<std::shared_ptr<ConversationVO>> rows;
    // One bad element throws and no list is returned.
    for (const auto& element : Core::Util::JsonRead::Array(json)) rows.push_back(Create(element));
    return rows;
}

std::string ConversationVO::last_message() const {
    if (is_stamp) return "スタンプを送信";
    std::string valid;
    // Done first because utf8to16 throws on invalid input.
    utf8::replace_invalid(content.begin(), content.end(), std::back_inserter(valid));
    const std::u16string units = utf8::utf8to16(valid);
    if (units.size() <= static_cast<std::size_t>(MAX_TEXT_LENGTH)) return valid;
    // 26 units are returned whole; 27 are cut to 25 plus the dots. If the 25th unit is the first
    // half of a surrogate pair, 24 are kept, as utf16to8 would throw on the lone half.
    std::size_t keep = MAX_TEXT_LENGTH - 1;
    if (utf8::internal::is_lead_surrogate(units[keep - 1])) --keep;
    return utf8::utf16to8(units.substr(0, keep)) + "･･･";
}

std::string ConversationVO::display_time() const {
    if (!IsConversationTime(time)) return {};
    ServerDate::LocalTime sent;
    try {
        sent = ServerDate::Parse(time);
    } catch (const DateFormatException&) {
        return {};  // a date that does not exist
    }
    // Counts full 24-hour spans, not calendar days, and drops the remainder: 23 hours give 0 and
    // show the time, 47 hours give "1日前". A time ahead of the clock also shows as hour and minute.
    const auto days = std::chrono::duration_cast<std::chrono::days>(Platform::WallClock::NowLocal() - sent);
    if (days.count() >= 1) return std::to_string(days.count()) + "日前";
    return time.substr(time.rfind(' ') + 1);
}

}  // namespace Quillmere::Voranth2::VO
