/*
 * Keeps one process-wide list of forget functions: Track adds to it, and ForgetAllCached calls
 * each in the order it was added.
 */
#include "core/save/SavedRecords.h"

#include <algorithm>
#include <vector>

namespace Quillmere::Core::LocalSaveData {

namespace {
// Built on first use, so Track works even when called during static initialisation.
std::vector<void (*)()>& Tracked() {
    static std::vector<void (*)()> list;
    return list;
}
}  // namespace

void SavedRecords::Track(void (*forget)()) {
    auto& list = Tracked();
    // A function tracked twice is kept once, so it runs once per ForgetAllCached.
    if (std::find(list.begin(), list.end(), forget) == list.end()) list.push_back(forget);
}

void SavedRecords::ForgetAllCached() {
    for (auto forget : Tracked()) forget();
}

}  // namespace Quillmere::Core::LocalSaveData
