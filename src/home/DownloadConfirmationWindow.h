#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Quillmere::Voranth2::Scenes::FirstDownload {

// Asks how much of the bulk download is missing and, when anything is, whether to fetch it.
class DownloadConfirmationWindow {
public:
    // The home passes false and its menu action; the settings pass true and nothing.
    static void Open(bool showNoDownloadWindow, std::function<void()> callback);
    // The question's text for a total in bytes.
    static std::string QuestionText(int64_t bytes);
};

}  // namespace Quillmere::Voranth2::Scenes::FirstDownload
