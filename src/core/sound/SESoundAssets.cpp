#include "core/sound/SESoundAssets.h"

#include "core/sound/SoundManager.h"

namespace Quillmere::Core::Sound {

namespace {
SESoundAssets*& Live() {
    static SESoundAssets* live = nullptr;
    return live;
}
}  // namespace

SESoundAssets* SESoundAssets::Instance() { return Live(); }

void SESoundAssets::ResetInstance() { Live() = nullptr; }

void SESoundAssets::Awake() { Live() = this; }

void SESoundAssets::OnDestroy() {
    if (Live() == this) Live() = nullptr;
}

// Kept for the life of the set, but never left pointing at a destroyed one.
SESoundAssets::~SESoundAssets() {
    if (Live() == this) Live() = nullptr;
}

void SESoundAssets::PlayField(const std::shared_ptr<SEData>& data) {
    if (auto* manager = SoundManager::Instance()) manager->PlaySE(data);
}

const std::array<SESoundAssets::Field, SESoundAssets::kFieldCount>& SESoundAssets::Fields() {
#define QUILLMERE_SE_SOUND_ROW(field, play) Field{#field, &SESoundAssets::field, &SESoundAssets::play},
    static const std::array<Field, kFieldCount> fields{{QUILLMERE_SE_SOUND_FIELDS(QUILLMERE_SE_SOUND_ROW)}};
#undef QUILLMERE_SE_SOUND_ROW
    return fields;
}

bool SESoundAssets::Assign(std::string_view fieldName, std::shared_ptr<SEData> data) {
    for (const auto& field : Fields()) {
        if (field.name != fieldName) continue;
        this->*field.data = std::move(data);
        return true;
    }
    return false;
}

}  // namespace Quillmere::Core::Sound
