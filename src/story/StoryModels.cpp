/*
 * Keeps the single shared StoryModels object that Installed hands out, null until Install runs; a
 * later Install replaces the earlier one.
 */
#include "story/StoryModels.h"

namespace Quillmere::Voranth2 {

namespace {
std::shared_ptr<StoryModels>& Holder() {
    static std::shared_ptr<StoryModels> models;
    return models;
}
}  // namespace

void StoryModels::Install(std::shared_ptr<StoryModels> models) { Holder() = std::move(models); }

std::shared_ptr<StoryModels> StoryModels::Installed() { return Holder(); }

}  // namespace Quillmere::Voranth2
