/*
 * Maps a tap record from JSON and runs its action through the handlers installed in
 * ModelEnvironment. The function number picks the handler, and the address is checked before the
 * handler is called.
 */
#include "model/access/ClickFunctionVO.h"

#include <algorithm>
#include <cctype>

#include "core/util/WebAddress.h"
#include "model/ModelEnvironment.h"
#include "model/master/MasterRowReading.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

using Core::Util::IsWebAddress;

std::shared_ptr<ClickFunctionVO> ClickFunctionVO::Create(const boost::json::value& json) {
    return Mapped<ClickFunctionVO>(json);
}

void ClickFunctionVO::CallFunction() const {
    auto& env = ModelEnvironment::Instance();
    std::shared_ptr<Common::ClickFunctionable> action;
    // The function is judged before the address, so function 2 is logged even when site_url is
    // empty.
    if (function == WEBVIEW)
        action = env.openWebview;
    else if (function == BROWSER)
        action = env.openBrowser;
    else {
        Platform::Log::Warning("[ClickFunctionVO] no action for function " + std::to_string(function));
        return;
    }
    if (site_url.empty()) return;
    // The address comes from the server: only web pages are opened.
    if (!IsWebAddress(site_url)) {
        Platform::Log::Warning("[ClickFunctionVO] not a web address; nothing opened");
        return;
    }
    // Reached only with a web address, so a handler that was not installed is reported only for a
    // tap that would have opened something.
    if (!action) {
        Platform::Log::Warning("[ClickFunctionVO] no action installed for function " + std::to_string(function));
        return;
    }
    action->Call(*this);
}

}  // namespace Quillmere::Voranth2::VO
