/*
 * Routes a pushed system event to the screens registered in NetEnvironment, ignoring command types
 * it does not know.
 */
#include "net/push/SystemEventHandler.h"

#include <boost/json.hpp>

#include "net/NetEnvironment.h"
#include "net/push/PushEvent.h"

namespace Quillmere::Voranth2::Proxy {

void SystemEventHandler::HandleSystemEvent(const boost::json::value& json) {
    auto event = PushEvent::Read(json, "SystemEventHandler");
    if (!event) return;
    auto screens = NetEnvironment::Instance().pushScreens;
    // Without registered screens the event is lost, not queued.
    if (!screens) return;
    static const boost::json::value none;
    // An absent info reaches the screens as JSON null.
    const auto& info = event->info ? *event->info : none;
    if (event->command_type == "update_home_banner")
        screens->UpdateHomeBanner(info);
    else if (event->command_type == "update_field_notification")
        screens->UpdateFieldNotifications(info);
}

}  // namespace Quillmere::Voranth2::Proxy
