#include "core/sound/SoundConstants.h"

#include <random>

#include "core/sound/SoundManager.h"

namespace Quillmere::Core::Sound {

std::shared_ptr<SEContainer> SoundConstants::SystemSEContainer() {
    auto* manager = SoundManager::Instance();
    return manager ? manager->SystemSEContainer() : nullptr;
}

std::string SoundConstants::GetRandom(const std::vector<std::string>& values) {
    if (values.empty()) return "";
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
    return values[pick(engine)];
}

}  // namespace Quillmere::Core::Sound
