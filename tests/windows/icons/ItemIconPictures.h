/*
 * Gives tests one assertion for the pictures of a bound item icon: it compares the textures by
 * name and reports both names when either is wrong.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"
#include "windows/icons/ItemIconManager.h"

namespace VoranthTest {

// Whether the bound item icon on `o` was given the round base of its item's rarity and the frame.
inline testing::AssertionResult HasItemIconPictures(const std::shared_ptr<Platform::SceneObject>& o) {
    auto icon = o ? o->GetComponent<Quillmere::Voranth2::Scenes::Shared::ItemIconManager>() : nullptr;
    if (!icon || !icon->masterVO()) return testing::AssertionFailure() << "no bound item icon";
    // A missing image and an image without a texture get different placeholders, so the failure
    // message tells the two apart.
    auto name = [](const std::shared_ptr<Platform::RawImage>& image) {
        if (!image) return std::string("<no picture>");
        return image->texture ? image->texture->name : std::string("<unset>");
    };
    const std::string base = name(icon->baseImage), frame = name(icon->frameImage);
    // Rarities outside the three bases take the nearest one: 0 expects item_base_1 and 9 expects
    // item_base_3.
    const int rarity = std::clamp(static_cast<int>(icon->masterVO()->rarity), 1, 3);
    if (base != "item_base_" + std::to_string(rarity) || frame != "item_frame")
        return testing::AssertionFailure() << o->name() << ": base " << base << ", frame " << frame;
    return testing::AssertionSuccess();
}

}  // namespace VoranthTest
