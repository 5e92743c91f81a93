#include "core/util/UtilsRandom.h"

#include <algorithm>

namespace Quillmere::Core::Util::Utils {

int RandomInt(int nInt1, int nInt2) {
    int64_t lo = std::min(nInt1, nInt2);
    int64_t hi = std::max(nInt1, nInt2);
    // An integer draw over the closed range: a fraction of exactly 1 cannot give hi + 1.
    return static_cast<int>(RandomGenerator::Current().Range(lo, hi + 1));
}

int GetRandomIndex(const std::vector<int>& weightTable) {
    int64_t sum = 0;
    for (int w : weightTable) sum += w;
    int64_t r = RandomGenerator::Current().Range(1, sum + 1);
    for (size_t i = 0; i < weightTable.size(); ++i) {
        if (weightTable[i] >= r) return static_cast<int>(i);
        r -= weightTable[i];
    }
    return -1;
}

}  // namespace Quillmere::Core::Util::Utils
