#include "core/util/RandomGenerator.h"

namespace Quillmere::Core::Util {

namespace {
std::shared_ptr<RandomGenerator>& Holder() {
    static std::shared_ptr<RandomGenerator> generator;
    return generator;
}
}  // namespace

RandomGenerator& RandomGenerator::Current() {
    auto& g = Holder();
    if (!g) g = std::make_shared<DefaultRandomGenerator>();
    return *g;
}

void RandomGenerator::Install(std::shared_ptr<RandomGenerator> generator) { Holder() = std::move(generator); }

void RandomGenerator::Reset() { Holder().reset(); }

DefaultRandomGenerator::DefaultRandomGenerator() : _engine(std::random_device{}()) {}

int64_t DefaultRandomGenerator::Range(int64_t min, int64_t maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int64_t>(min, maxExclusive - 1)(_engine);
}

float DefaultRandomGenerator::Value() {
    // Inclusive of 1, as the platform's fraction is.
    return static_cast<float>(std::uniform_int_distribution<uint32_t>(0, 1u << 24)(_engine)) /
           static_cast<float>(1u << 24);
}

}  // namespace Quillmere::Core::Util
