/*
 * Keeps the process-wide HTTP client in one static holder that is filled lazily, replaced or
 * emptied.
 */
#include "platform/net/IHttpClient.h"

#include "platform/net/CurlHttpClient.h"

namespace Platform {

namespace {
std::shared_ptr<IHttpClient>& DefaultHolder() {
    static std::shared_ptr<IHttpClient> client;
    return client;
}
}  // namespace

// The holder owns the client, so a kept reference can dangle after SetDefault() or ResetDefault().
IHttpClient& IHttpClient::Default() {
    auto& client = DefaultHolder();
    if (!client) client = std::make_shared<CurlHttpClient>();
    return *client;
}

void IHttpClient::SetDefault(std::shared_ptr<IHttpClient> client) { DefaultHolder() = std::move(client); }

void IHttpClient::ResetDefault() { DefaultHolder().reset(); }

}  // namespace Platform
