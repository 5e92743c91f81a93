#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace Quillmere::Core::Util {

// The uniform generator behind every random pick. Tests install a scripted one:
//   RandomGenerator::Install(std::make_shared<MyScriptedGenerator>());
//   ...
//   RandomGenerator::Reset();   // back to the seeded default
class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;
    // A uniform integer in [min, maxExclusive); `min` when the range is empty.
    virtual int64_t Range(int64_t min, int64_t maxExclusive) = 0;
    // A uniform fraction in [0, 1].
    virtual float Value() = 0;

    static RandomGenerator& Current();
    static void Install(std::shared_ptr<RandomGenerator> generator);
    static void Reset();
};

// The default: a Mersenne twister seeded from the device.
class DefaultRandomGenerator : public RandomGenerator {
public:
    DefaultRandomGenerator();
    explicit DefaultRandomGenerator(uint64_t seed) : _engine(seed) {}
    int64_t Range(int64_t min, int64_t maxExclusive) override;
    float Value() override;

private:
    std::mt19937_64 _engine;
};

}  // namespace Quillmere::Core::Util
