/*
 * Keeps the list of open recruitments in step with pushed matching events. An event passes the
 * rank and quest filters first, then is read into a fresh record, and only then changes the shared
 * list and the current matching. While recruit_flg is set the record is added or updated; once it
 * is cleared the record leaves the list.
 */
#include "net/push/MatchingEventHandler.h"

#include <boost/json.hpp>

#include "model/field/QuestVO.h"
#include "model/player/PlayerState.h"
#include "model/social/MatchingVO.h"
#include "net/NetEnvironment.h"
#include "net/push/PushEvent.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy {

namespace {

constexpr const char* kTag = "MatchingEventHandler";

void Log(const std::string& text) { Platform::Log::Info(std::string("[") + kTag + "] " + text); }

// A member of the info as an integer; nothing when absent or not a whole number.
std::optional<int64_t> IntOf(const boost::json::object& info, const char* key) {
    const auto* v = info.if_contains(key);
    if (!v || !v->is_number()) return std::nullopt;
    boost::system::error_code ec;
    // The conversion must be exact: 3.0 gives 3, while 3.5 sets the error and gives nothing.
    const auto n = v->to_number<int64_t>(ec);
    if (ec) return std::nullopt;
    return n;
}

}  // namespace

MatchingEventHandler::MatchingEventHandler() {
    disposables.Add(Platform::Disposable([this] { onMatchingMessage.Dispose(); }));
}

void MatchingEventHandler::HandleMatchingEvent(const boost::json::value& json) {
    auto event = PushEvent::Read(json, kTag);
    if (!event) return;
    if (!event->info) {
        Log("not contain info.");
        return;
    }
    const auto* info = event->info->if_object();
    if (!info) {
        Log("info is not an object.");
        return;
    }
    const auto& me = VO::PlayerState::MyPlayer();
    if (info->contains("required_player_rank")) {
        const auto required = IntOf(*info, "required_player_rank");
        const auto owner = IntOf(*info, "owner_id");
        // With a required rank of 10, a player of rank 5 skips the event unless they own the
        // matching. A rank that cannot be read filters nothing.
        if (required && me->rank < *required && owner.value_or(0) != me->id) return;
    }
    if (info->contains("quest_code")) {
        const auto quest = IntOf(*info, "quest_code");
        // Stricter than the rank: a quest code that cannot be read, or that names no known quest,
        // drops the event.
        if (!quest || !VO::QuestVOs::FindByQuestCode(static_cast<int>(*quest))) return;
    }
    if (event->command_type != "update") {
        Log("handleMatchingListEvent, not implemented: " + event->command_type);
        return;
    }
    // Read whole into a new record before anything changes.
    std::shared_ptr<VO::MatchingVO> matching;
    if (!event->Apply(kTag, [&] { matching = VO::MatchingVO::CreateOrUpdate(*event->info, nullptr); })) return;
    if (!matching) return;
    auto known = VO::MatchingVOs::FindByID(matching->id);
    auto current = NetEnvironment::Instance().matching;
    if (matching->recruit_flg) {
        if (known) {
            // Updated in place, so holders of this record see the change and the comparison with
            // the current matching still works by pointer.
            VO::MatchingVO::CreateOrUpdate(*event->info, known);
            // Another party's recruitment is only listed: taken as current, the owner's panel
            // would count its members and keep it after it closes.
            if (current && (known->owner_id == me->id || current->CurrentMatchingVO() == known))
                current->SetCurrentMatchingVO(known);
            return;
        }
        VO::MatchingVOs::Add(matching);
        if (matching->owner_id == me->id && current) {
            // A current matching is filled in place and keeps its identity; the new record becomes
            // current only when there is none.
            if (auto mine = current->CurrentMatchingVO())
                VO::MatchingVO::CreateOrUpdate(*event->info, mine);
            else
                current->SetCurrentMatchingVO(matching);
        }
        return;
    }
    // Only the list changes here; the current matching is left as it is.
    if (known) VO::MatchingVOs::Remove(known);
}

}  // namespace Quillmere::Voranth2::Proxy
