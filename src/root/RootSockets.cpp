/*
 * Sends each socket request of the lower layers to one of AppMain's proxies. The proxy is chosen
 * anew on every call, so an open and a later open-check can reach different sockets if the field
 * changed between them.
 */
#include "root/RootSockets.h"

#include "net/proxies/CurrentData.h"
#include "root/AppMain.h"

namespace Quillmere::Voranth2 {

Proxy::WebSocket::FieldWSProxy& RootFieldSockets::ForCurrentField() {
    auto field = Proxy::CurrentData::CurrentFieldVO();
    if (field && (field->IsTown() || field->IsField())) return AppMain::FieldWSProxy();
    return AppMain::HomeWSProxy();
}

void RootFieldSockets::OpenFieldSocket(const std::string& wsUrl) {
    // "join" goes on the socket of the field current when the connection opens.
    ForCurrentField().Initialize(wsUrl, [](Proxy::WebSocket::WebSocketProxy&) { ForCurrentField().SendJoinCommand(); });
}

bool RootFieldSockets::IsFieldSocketOpen() { return ForCurrentField().IsOpen(); }

// Goes straight to the field proxy whatever the current field is; the home socket is left alone.
void RootFieldSockets::FinishFieldSocket() { AppMain::FieldWSProxy().Finish(); }

void RootPush::ReturnToTitle() { AppMain::FayeProxy().ReturnToTitle(); }

}  // namespace Quillmere::Voranth2
