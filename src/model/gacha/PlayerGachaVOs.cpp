/*
 * Maps draw-state replies onto player rows and decides whether a row's button can be pressed.
 * Update hands Synchronise a row builder, CreateAndUpdate, and a key function made of gacha code
 * and draw kind. isShow then joins a row with its master button, found by the same code and kind,
 * and with the local clock.
 */
#include "model/gacha/PlayerGachaVOs.h"

#include <chrono>
#include <cstdint>

#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/MapOnto.h"
#include "platform/device/WallClock.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

std::shared_ptr<PlayerGachaVO> PlayerGachaVO::CreateAndUpdate(const boost::json::value& json,
                                                              std::shared_ptr<PlayerGachaVO> vo) {
    return MapOnto(json, std::move(vo), [&](PlayerGachaVO& state) {
        // The text is read by hand because last_daily_at_str is not among the struct's described
        // members and is named differently from its key. An absent or null key keeps the text the
        // state already had.
        if (const auto* v = JsonRead::Find(json, "last_daily_at"); v && !v->is_null())
            state.last_daily_at_str = JsonRead::String(*v);
    });
}

ServerDate::LocalTime PlayerGachaVO::last_daily_at() const { return ServerDate::ParseStart(last_daily_at_str); }

ServerDate::LocalTime PlayerGachaVO::last_daily_beginning_of_day() const {
    return std::chrono::floor<std::chrono::days>(last_daily_at());
}

std::shared_ptr<GachaMasterVO> PlayerGachaVO::master() const { return MasterVO::GetGachaMasterVO(gacha_code); }

std::shared_ptr<std::vector<std::shared_ptr<GachaButtonMasterVO>>> PlayerGachaVO::button_masters() const {
    return MasterVO::GetGachaButtonMasterVOsByGachaCode(gacha_code);
}

std::shared_ptr<GachaButtonMasterVO> PlayerGachaVO::button_master() const {
    auto buttons = button_masters();
    if (!buttons) return nullptr;
    for (const auto& button : *buttons)
        if (button->kind == draw_kind) return button;
    return nullptr;
}

bool PlayerGachaVO::isShow() const {
    bool show = true;
    // The wait counts from midnight, not from the draw: a draw at 15:00 on the 3rd floors to 00:00
    // on the 3rd, so the button returns at 00:00 on the 4th.
    if (draw_kind == GachaButtonMasterVO::KIND::Daily)
        show = Platform::WallClock::NowLocal() - last_daily_beginning_of_day() >= std::chrono::days{1};
    auto button = button_master();
    // A missing button row or a max_count below 1 means no limit. With max_count 3, a count of 2
    // still shows and 3 hides, and the daily wait must hold as well.
    if (button && button->max_count >= 1) show = show && count < button->max_count;
    return show;
}

PlayerGachaVOs::RowPtr PlayerGachaVOs::FindByGachaCodeAndDrawKind(int gacha_code, GachaButtonMasterVO::KIND draw_kind) {
    return FindFirst([&](const PlayerGachaVO& s) { return s.gacha_code == gacha_code && s.draw_kind == draw_kind; });
}

void PlayerGachaVOs::Update(const boost::json::value& json) {
    Synchronise(
        json, [](const boost::json::value& e) { return PlayerGachaVO::CreateAndUpdate(e, nullptr); },
        [](const PlayerGachaVO& s) {
            // The gacha code takes the upper 32 bits and the kind the lower: code 5 with kind 2
            // gives 21474836482. Going through uint32_t stops a negative kind from extending its
            // sign over the code.
            return (static_cast<std::int64_t>(s.gacha_code) << 32) |
                   static_cast<std::uint32_t>(static_cast<int>(s.draw_kind));
        });
}

}  // namespace Quillmere::Voranth2::VO
