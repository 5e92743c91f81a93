#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace Quillmere::Core::Util {

// Puts the renderer of its object on a sorting layer when it starts.
class SortingLayer : public Platform::Cloneable<SortingLayer> {
public:
    // Absent: the renderer keeps its layer.
    std::optional<std::string> layerName = std::string("Default");
    int sortingOrder = 0;

    // Lets templates carry it ("layerName", null to keep the renderer's; "sortingOrder").
    // Idempotent.
    static void RegisterReader();

protected:
    void Start() override;
};

}  // namespace Quillmere::Core::Util
