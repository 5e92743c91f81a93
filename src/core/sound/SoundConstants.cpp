/*
 * Looks up the live manager's effect container and picks random strings, keeping no state of its
 * own.
 */
#include "core/sound/SoundConstants.h"

#include "core/sound/SoundManager.h"
#include "core/util/RandomGenerator.h"

namespace Quillmere::Core::Sound {

std::shared_ptr<SEContainer> SoundConstants::SystemSEContainer() {
    auto* manager = SoundManager::Instance();
    return manager ? manager->SystemSEContainer() : nullptr;
}

std::string SoundConstants::GetRandom(const std::vector<std::string>& values) {
    if (values.empty()) return "";
    // With three values the pick must be 0, 1 or 2, as it indexes unchecked.
    const auto pick = Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(values.size()));
    return values[static_cast<size_t>(pick)];
}

}  // namespace Quillmere::Core::Sound
