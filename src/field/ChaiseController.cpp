/*
 * Creates the single chase state on first use; ResetStatics overwrites it.
 */
#include "field/ChaiseController.h"

namespace Quillmere::Voranth2::Scenes::Field {

ChaiseController& ChaiseController::Instance() {
    static ChaiseController instance;
    return instance;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
