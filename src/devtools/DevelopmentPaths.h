#pragma once

namespace Quillmere::Voranth2::Development {

// The server's development endpoints.
extern const char kDebugLoginPath[];
extern const char kDebugEncountPath[];

}  // namespace Quillmere::Voranth2::Development
