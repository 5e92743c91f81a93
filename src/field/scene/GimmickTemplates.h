#pragma once

namespace Quillmere::Voranth2::Scenes::Field {

// The field objects' component types of the content's templates.
struct GimmickTemplates {
    // Once; later calls do nothing.
    static void Register();
};

}  // namespace Quillmere::Voranth2::Scenes::Field
