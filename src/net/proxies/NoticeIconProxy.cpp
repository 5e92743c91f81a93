/*
 * Loads the badge flags, either with a callback or as a task, through one shared apply function.
 */
#include "net/proxies/NoticeIconProxy.h"

#include <boost/json.hpp>

#include "model/player/NoticeIconVO.h"

namespace Quillmere::Voranth2::Proxy {

namespace {
// Every flag is read before any changes.
void ApplyNoticeIcons(const boost::json::value& body) { VO::NoticeIconVO::CreateAndUpdate(body); }
}  // namespace

void NoticeIconProxy::Load(std::function<void()> callback) {
    loader().GetJSON("/api/notice_icons.json", std::nullopt, [callback](const boost::json::value& body) {
        // Applied before the callback, so a menu refreshed there reads the new flags; a throw here
        // skips the callback.
        ApplyNoticeIcons(body);
        Call(callback);
    });
}

Platform::Task<void> NoticeIconProxy::LoadAsync() {
    return GetTask("/api/notice_icons.json", std::nullopt, &ApplyNoticeIcons);
}

}  // namespace Quillmere::Voranth2::Proxy
