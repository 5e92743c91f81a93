/*
 * Gives UI tests a canvas and short ways to put elements on it. SetUp makes a new canvas for each
 * test, and the two builders hang an element from it or from a given parent. Fixtures that
 * override SetUp have to call this one before they build anything.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEnvironment.h"

namespace UiTest {

class UiFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        // Runs first, so that the canvas is created in the loop the base has set up.
        VoranthTest::LoopTest::SetUp();
        canvasObject = Platform::SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Platform::Canvas>();
    }

public:
    // An element placed by its lower-left corner and size inside `parent` (the canvas when null).
    std::shared_ptr<Platform::SceneObject> Element(const std::string& name, float x, float y, float w, float h,
                                                   std::shared_ptr<Platform::SceneObject> parent = nullptr) {
        auto o = Platform::SceneObject::Create(name, parent ? parent : canvasObject);
        auto rt = o->AddComponent<Platform::RectTransform>();
        // With both anchors and the pivot at the lower-left, the anchored position is that corner
        // and sizeDelta is the plain size.
        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
        rt->pivot = {0.0f, 0.0f};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return o;
    }
    // An element stretched over its whole parent.
    std::shared_ptr<Platform::SceneObject> Fill(const std::string& name,
                                                std::shared_ptr<Platform::SceneObject> parent = nullptr) {
        auto o = Platform::SceneObject::Create(name, parent ? parent : canvasObject);
        auto rt = o->AddComponent<Platform::RectTransform>();
        rt->anchorMin = {0.0f, 0.0f};
        rt->anchorMax = {1.0f, 1.0f};
        // With the anchors on opposite corners the size is the parent's plus this, so zero fills
        // it exactly.
        rt->sizeDelta = {0.0f, 0.0f};
        return o;
    }

    std::shared_ptr<Platform::SceneObject> canvasObject;
    std::shared_ptr<Platform::Canvas> canvas;
};

}  // namespace UiTest
