#include "core/analytics/AttributionManager.h"

#include "BuildSettings.h"
#include "core/save/LoginKey.h"
#include "platform/sdk/AttributionSdk.h"

namespace Quillmere::Core {

namespace {
std::unique_ptr<AttributionManager>& Holder() {
    static std::unique_ptr<AttributionManager> instance;
    return instance;
}
}  // namespace

const char* AttributionManager::DEV_KEY() { return BuildSettings::kAnalyticsDevKey; }

AttributionManager& AttributionManager::Instance() {
    auto& instance = Holder();
    if (!instance) instance = std::make_unique<AttributionManager>();
    return *instance;
}

void AttributionManager::Reset() { Holder().reset(); }

void AttributionManager::InitializeAttribution() {
    Platform::AttributionSdk::SetDevKey(DEV_KEY());
    Platform::AttributionSdk::SetAppId(APP_ID);
    Platform::AttributionSdk::Start(DEV_KEY());
}

std::string AttributionManager::RegistrationMethod() {
    // The login key has no state of its own, so this reads the same saved identity as the
    // application root's one. An empty token is not a linked account.
    LocalSaveData::LoginKey key;
    if (key.CanLoginLine()) return "line";
    if (key.CanLoginTwitter()) return "twitter";
    if (key.CanLoginPortal()) return "portal";
    return "none";
}

void AttributionManager::trackCreatedPlayer() {
    Platform::AttributionSdk::SendEvent("af_complete_registration", {{"af_registration_method", RegistrationMethod()}});
    trackLogin();
}

void AttributionManager::trackLogin() { Platform::AttributionSdk::SendEvent("af_login", {}); }

void AttributionManager::trackTutorialCompletion() {
    Platform::AttributionSdk::SendEvent("af_tutorial_completion", {{"af_success", "1"}});
}

}  // namespace Quillmere::Core
