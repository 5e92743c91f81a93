#include "devtools/DevelopmentPaths.h"

namespace Quillmere::Voranth2::Development {

// Defined apart from their use so that the paths stay whole in the executable: the check
// that the product executable holds neither looks for these bytes.
const char kDebugLoginPath[] = "/api/users/debug_login";
const char kDebugEncountPath[] = "/api/battles/debug_encount.json";

}  // namespace Quillmere::Voranth2::Development
