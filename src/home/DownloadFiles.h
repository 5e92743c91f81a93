#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/save/SavableSingleton.h"

namespace Quillmere::Voranth2::Scenes::FirstDownload {

// The asset addresses the bulk download fetches, and the remembered decision.
class DownloadFiles {
public:
    // The player's answer to the bulk-download question and whether the download ran out.
    struct DownloadInfo : Core::LocalSaveData::SavableSingleton<DownloadInfo> {
        static constexpr const char* kSaveKey = "Quillmere.Voranth2.Scenes.FirstDownload.DownloadFiles+DownloadInfo";
        bool made_decision = false;
        bool chose_download = false;
        bool finished_download = false;
        bool operator==(const DownloadInfo&) const = default;
    };

    // Rebuilds the set from the master data and the player's units (no duplicates).
    static void LoadRequiredDownloadFiles();
    static const std::set<std::string>& GetDownloadFiles();

    // The size in the question: "1.5GB)" for 1.5 x 2^30 bytes, ".5MB)" for 2^19 bytes.
    static std::string SizeText(int64_t bytes);
};

BOOST_DESCRIBE_STRUCT(DownloadFiles::DownloadInfo, (), (made_decision, chose_download, finished_download))

}  // namespace Quillmere::Voranth2::Scenes::FirstDownload
