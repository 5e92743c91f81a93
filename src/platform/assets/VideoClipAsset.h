#pragma once

#include <filesystem>

#include "platform/assets/Asset.h"

namespace Platform {

// A movie loaded by address: the file it came from and its length, nothing decoded.
class VideoClipAsset : public Asset {
public:
    std::filesystem::path originalPath;
    // Seconds, from the movie's header (a file without one does not load as a clip).
    double length = 0.0;
};

}  // namespace Platform
