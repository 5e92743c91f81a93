/*
 * Opens a click function's address through AppMain::OpenURL, the browser variant passing true as
 * well; an empty address does nothing.
 */
#include "root/OpenWebview.h"

#include "model/access/ClickFunctionVO.h"
#include "root/AppMain.h"

namespace Quillmere::Voranth2::Common {

void OpenWebview::Call(const VO::ClickFunctionVO& vo) {
    if (vo.site_url.empty()) return;
    AppMain::OpenURL(vo.site_url);
}

void OpenBrowser::Call(const VO::ClickFunctionVO& vo) {
    if (vo.site_url.empty()) return;
    AppMain::OpenURL(vo.site_url, true);
}

}  // namespace Quillmere::Voranth2::Common
