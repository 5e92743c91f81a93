/*
 * Keeps one shared set of interface sounds, where a single macro table ties each field to its clip
 * name and play method. Fields are filled one at a time by Assign or from a container by Fill,
 * which both the load by address and the direct packaged read reach through TakeSet. A play method
 * then passes its field to the sound manager. Awake publishes the component through Live, and
 * destruction withdraws it.
 */
#include "core/sound/SESoundAssets.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/PackagedSounds.h"
#include "core/sound/SEContainer.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTemplate.h"
#include "platform/log/Log.h"

namespace Quillmere::Core::Sound {

namespace {
// Returned by reference, so Awake, ResetInstance and both teardown paths write the same pointer.
SESoundAssets*& Live() {
    static SESoundAssets* live = nullptr;
    return live;
}
}  // namespace

SESoundAssets* SESoundAssets::Instance() { return Live(); }

void SESoundAssets::ResetInstance() { Live() = nullptr; }

void SESoundAssets::Awake() { Live() = this; }

void SESoundAssets::OnDestroy() {
    // If B wakes while A still lives, Live holds B, and A's later destruction must not clear it.
    if (Live() == this) Live() = nullptr;
}

// Kept for the life of the set, but never left pointing at a destroyed one.
SESoundAssets::~SESoundAssets() {
    if (Live() == this) Live() = nullptr;
}

void SESoundAssets::PlayField(std::string_view fieldName, const std::shared_ptr<SEData>& data) {
    // Data without a clip cannot be registered with the channel either.
    if (!data || !data->hasAudioName()) {
        Platform::Log::Warning("[SESoundAssets] no sound data for " + std::string(fieldName));
        return;
    }
    if (auto* manager = SoundManager::Instance()) manager->PlaySE(data);
}

const std::array<SESoundAssets::Field, SESoundAssets::kFieldCount>& SESoundAssets::Fields() {
// The row for se_tap becomes {"se_tap", &SESoundAssets::se_tap, &SESoundAssets::PlaySETap}, so
// name, field and method cannot drift apart.
#define QUILLMERE_SE_SOUND_ROW(field, play) Field{#field, &SESoundAssets::field, &SESoundAssets::play},
    static const std::array<Field, kFieldCount> fields{{QUILLMERE_SE_SOUND_FIELDS(QUILLMERE_SE_SOUND_ROW)}};
#undef QUILLMERE_SE_SOUND_ROW
    return fields;
}

bool SESoundAssets::Assign(std::string_view fieldName, std::shared_ptr<SEData> data) {
    for (const auto& field : Fields()) {
        if (field.name != fieldName) continue;
        // A null `data` empties the field and still answers true.
        this->*field.data = std::move(data);
        return true;
    }
    return false;
}

std::vector<std::string> SESoundAssets::Fill(const SEContainer& container) {
    std::vector<std::string> missing;
    for (const auto& field : Fields()) {
        auto data = container.Find(std::string(field.name));
        if (data)
            this->*field.data = std::move(data);
        else
            missing.emplace_back(field.name);
    }
    return missing;
}

std::shared_ptr<SEData> SESoundAssets::Get(std::string_view fieldName) const {
    for (const auto& field : Fields())
        if (field.name == fieldName) return this->*field.data;
    return nullptr;
}

void SESoundAssets::LoadSystemSet() {
    if (_systemSetRequested) return;
    // Set before the load starts, so repeated calls while it is pending return early.
    _systemSetRequested = true;
    if (!_loader) _loader = std::make_unique<AssetLoader>();
    const auto address = AssetAddressPaths::GetAssetAddress(AssetAddressPaths::SeAssetPath(), SystemSetName, SystemSetName);
    // Held weakly so the pending callback does not keep the component alive; it must lock this
    // before touching a member.
    std::weak_ptr<SESoundAssets> weak = std::static_pointer_cast<SESoundAssets>(shared_from_this());
    _loader->LoadAsset<SoundTemplate>(address, [weak, address](std::shared_ptr<SoundTemplate> loaded) {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        auto container = loaded ? loaded->seContainer : nullptr;
        if (!container) {
            // A later request may try again.
            self->_systemSetRequested = false;
            Platform::Log::Warning("[SESoundAssets] no system effects at " + address);
            return;
        }
        self->TakeSet(container);
    });
}

bool SESoundAssets::ReadPackagedSystemSet() {
    auto loaded = PackagedSounds::Read(AssetAddressPaths::SeAssetPath(), SystemSetName);
    auto container = loaded ? loaded->seContainer : nullptr;
    // This return leaves the request flag untouched, so a failed read does not block a later
    // LoadSystemSet.
    if (!container) {
        if (loaded) Platform::Log::Warning(std::string("[SESoundAssets] the packaged ") + SystemSetName + " is no effect set");
        return false;
    }
    _packagedSet = container;
    _systemSetRequested = true;
    TakeSet(container);
    return true;
}

// A partial set is still accepted: lacking names are only warned about. The manager must already
// exist here to receive the container.
void SESoundAssets::TakeSet(const std::shared_ptr<SEContainer>& container) {
    for (const auto& name : Fill(*container)) Platform::Log::Warning("[SESoundAssets] the system effects lack " + name);
    if (auto* manager = SoundManager::Instance()) manager->setSystemSEContainer(container);
}

}  // namespace Quillmere::Core::Sound
