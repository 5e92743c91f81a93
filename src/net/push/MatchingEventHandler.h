#pragma once

#include <boost/json/fwd.hpp>

#include <memory>

#include "model/social/MatchingVO.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Quillmere::Voranth2::Proxy {

// Raid recruitments on "/matching/list".
class MatchingEventHandler {
public:
    using MatchingListItem = std::shared_ptr<VO::MatchingListItemVO>;
    static constexpr const char* MATCHING_LIST_CH = "/matching/list";

    MatchingEventHandler();

    void HandleMatchingEvent(const boost::json::value& json);
    // The grouped raid list's stream (its name follows the player handler's accessor). Nothing
    // emits on it yet: the list itself is watched through MatchingListItemVOs.
    Platform::Observable<MatchingListItem> OnPersonalChatMessageAsObservable() const {
        return onMatchingMessage.AsObservable();
    }

private:
    Platform::Subject<MatchingListItem> onMatchingMessage;
    // Owns the subject; declared after it so it is disposed first.
    Platform::CompositeDisposable disposables;
};

}  // namespace Quillmere::Voranth2::Proxy
