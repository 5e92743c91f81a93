/*
 * Brings up the shared asset system once, using the application's own settings under a different
 * profile, then adds the template and sound importers to it.
 */
#include "devtools/DevelopmentAssets.h"

#include <string>

#include "core/sound/SoundTemplate.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "root/AppMain.h"

namespace Quillmere::Voranth2::Development {

void EnsureAssetSystem() {
    auto& assets = Platform::AssetSystem::Instance();
    if (assets.initialized()) return;
    auto settings = AppMain::assetSystemSettings();
    settings.profile = "default";
    std::string error;
    // A failed read is only logged; the importers below are registered either way.
    if (!assets.Initialize(settings, &error)) Platform::Log::Warning("[Development] asset catalogue not read: " + error);
    Platform::TemplateAsset::RegisterImporter(assets);
    Quillmere::Core::Sound::SoundTemplate::RegisterImporter(assets);
}

}  // namespace Quillmere::Voranth2::Development
