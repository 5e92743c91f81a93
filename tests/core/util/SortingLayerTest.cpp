#include "core/util/SortingLayer.h"

#include <gtest/gtest.h>

#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using Quillmere::Core::Util::SortingLayer;

class SortingLayerTest : public VoranthTest::LoopTest {};

TEST_F(SortingLayerTest, StartPlacesTheRendererOnItsLayer) {
    struct Case {
        std::optional<std::string> layerName;
        const char* expectedLayer;
    };
    for (const Case& c : {Case{std::string("Character"), "Character"}, Case{std::nullopt, "Far"}}) {
        auto o = Platform::SceneObject::Create("sprite");
        auto renderer = o->AddComponent<Platform::Renderer>();
        renderer->sortingLayerName = "Far";
        auto layer = o->AddComponent<SortingLayer>();
        layer->layerName = c.layerName;
        layer->sortingOrder = 7;
        EXPECT_EQ(renderer->sortingOrder, 0);
        Platform::Loop::Instance().Step();
        EXPECT_EQ(renderer->sortingLayerName, c.expectedLayer);
        EXPECT_EQ(renderer->sortingOrder, 7);
    }
    auto defaults = Platform::SceneObject::Create("plain")->AddComponent<SortingLayer>();
    EXPECT_EQ(defaults->layerName, std::optional<std::string>("Default"));
    EXPECT_EQ(defaults->sortingOrder, 0);
    Platform::Loop::Instance().Step();  // no renderer: nothing to do
}

}  // namespace
