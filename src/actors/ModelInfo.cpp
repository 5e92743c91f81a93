/*
 * Looks up model rows by asset name with a linear search in which the first match wins. Player
 * lookups go through a merged list, while the other two search their own lists. An unknown name
 * gives null.
 */
#include "actors/ModelInfo.h"

namespace Quillmere::Voranth2::Common {

namespace {
template <class Row>
const Row* First(const std::vector<Row>& rows, const std::string& assetName) {
    // The result points into the list itself, so it is valid only while that list is left
    // unchanged.
    for (const auto& r : rows)
        if (r.AssetName == assetName) return &r;
    return nullptr;
}
}  // namespace

const std::vector<PcInfo>& ModelInfo::pcInfoMergeList() {
    // Built from copies on the first call. The order decides duplicates: a name in both pcInfoList
    // and npcInfoList resolves to the former.
    static const std::vector<PcInfo> merged = [] {
        std::vector<PcInfo> m = pcInfoList();
        m.insert(m.end(), enPcInfoList().begin(), enPcInfoList().end());
        m.insert(m.end(), npcInfoList().begin(), npcInfoList().end());
        return m;
    }();
    return merged;
}

const PcInfo* ModelInfo::GetPcInfo(const std::string& assetName) { return First(pcInfoMergeList(), assetName); }
const EnInfo* ModelInfo::GetEnInfo(const std::string& assetName) { return First(enInfoList(), assetName); }
const PcInfo* ModelInfo::GetEnPcInfo(const std::string& assetName) { return First(enPcInfoList(), assetName); }

}  // namespace Quillmere::Voranth2::Common
