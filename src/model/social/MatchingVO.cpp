/*
 * Keeps the open recruitments and, beside them, an observable view that counts them per quest and
 * recruit type. Adding or removing a recruitment changes the plain list first and then raises or
 * lowers the count of its group, which appears at one and goes at zero. Calls that notify the
 * view's subscribers are wrapped so that a throwing subscriber cannot stop the steps that follow.
 */
#include "model/social/MatchingVO.h"

#include <algorithm>
#include <exception>

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerRegistries.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

namespace {
// Runs what tells the view's subscribers; their errors go to the log.
template <class Tell>
void Told(Tell&& tell) {
    try {
        tell();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[MatchingVOs] a subscriber failed: ") + e.what());
    } catch (...) {
        Platform::Log::Warning("[MatchingVOs] a subscriber failed");
    }
}
}  // namespace

std::shared_ptr<MatchingVO> MatchingVO::CreateOrUpdate(const boost::json::value& json, std::shared_ptr<MatchingVO> vo) {
    if (json.is_null()) return nullptr;
    JsonRead::Object(json);
    // All reading goes into a copy, so an error in the mapping or the required type leaves `vo`
    // untouched. On success the values are assigned into the same object, and other holders of the
    // pointer see them.
    auto next = std::make_shared<MatchingVO>(vo ? *vo : MatchingVO{});
    Mapped(json, next);
    next->recruit_type = static_cast<RECRUIT_TYPE>(JsonRead::Int(JsonRead::At(json, "recruit_type")));
    if (!vo) return next;
    *vo = *next;
    return vo;
}

std::shared_ptr<MatchingListItemVO> MatchingListItemVO::Create(const MatchingVO& matchingVO) {
    auto item = std::make_shared<MatchingListItemVO>();
    item->quest_code = matchingVO.quest_code;
    item->recruit_type = matchingVO.recruit_type;
    return item;
}

std::shared_ptr<QuestMasterVO> MatchingListItemVO::master() const {
    // After a hit, a later change of quest_code no longer affects the row returned.
    if (!_master) _master = MasterVO::GetQuestMasterMasterVO(quest_code);
    return _master;
}

std::string MatchingListItemVO::title() const { return master() ? master()->title : std::string(); }

Platform::ReactiveCollection<std::shared_ptr<MatchingListItemVO>>& MatchingListItemVOs::List() {
    static auto& list = []() -> Platform::ReactiveCollection<std::shared_ptr<MatchingListItemVO>>& {
        static Platform::ReactiveCollection<std::shared_ptr<MatchingListItemVO>> collection;
        PlayerRegistries::Enlist(&MatchingListItemVOs::Clear);
        return collection;
    }();
    return list;
}

// At most one entry matches, since Inc searches here before it adds one.
std::shared_ptr<MatchingListItemVO> MatchingListItemVOs::FindByMatchingVO(const MatchingVO& matchingVO) {
    for (const auto& item : List())
        if (item->quest_code == matchingVO.quest_code && item->recruit_type == matchingVO.recruit_type) return item;
    return nullptr;
}

void MatchingListItemVOs::Inc(const MatchingVO& matchingVO) {
    if (auto item = FindByMatchingVO(matchingVO)) {
        Told([&] { item->num->SetValue(item->num->Value() + 1); });
        return;
    }
    auto item = MatchingListItemVO::Create(matchingVO);
    // Set before the entry is added, so the list's subscribers see a count of 1, not 0.
    item->num->SetValue(1);  // nobody listens to a new entry yet
    Told([&] { List().Add(item); });
}

void MatchingListItemVOs::Dec(const MatchingVO& matchingVO) {
    auto item = FindByMatchingVO(matchingVO);
    if (!item) return;
    // Worked out before subscribers run, so the removal below does not depend on what they do to
    // the count. From 2 the entry stays with 1; from 1 its subscribers hear 0 and then the entry
    // goes.
    const int left = item->num->Value() - 1;
    Told([&] { item->num->SetValue(left); });
    // Wrapped apart from the count change: an error there must not leave an entry with count 0 in
    // the view.
    if (left <= 0) Told([&] { List().Remove(item); });
}

void MatchingListItemVOs::Clear() { Told([] { List().Clear(); }); }

void MatchingVOs::Add(RowPtr matchingVO) {
    if (!matchingVO) return;
    // The row is listed before the view changes, so a subscriber of the view already finds it. A
    // row added twice is listed and counted twice, and each Remove takes back one.
    List().push_back(matchingVO);
    MatchingListItemVOs::Inc(*matchingVO);
}

void MatchingVOs::Remove(const RowPtr& matchingVO) {
    if (!matchingVO) return;
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), matchingVO);
    // A row that is not listed must not lower a count.
    if (it == list.end()) return;
    list.erase(it);
    // Dec finds the group by the row's present quest_code and recruit_type, so both must still be
    // what they were at Add.
    MatchingListItemVOs::Dec(*matchingVO);
}

void MatchingVOs::Clear() {
    List().clear();
    MatchingListItemVOs::Clear();
}

}  // namespace Quillmere::Voranth2::VO
