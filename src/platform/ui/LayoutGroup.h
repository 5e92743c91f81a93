#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectOffset.h"

namespace Platform {

class RectTransform;

// Where a block sits inside a larger rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places its object's shown children, in child order, inside its rectangle less `padding`;
// a hidden child and one whose LayoutElement ignores layout are left where they are. The
// children's block as a whole sits by `childAlignment`. A placed child is anchored to the
// group's centre, keeping its size. The group lays out at once when a child is added,
// removed, moved in the order, shown, hidden or gains a component, when it is enabled,
// every LateUpdate, and before the event system looks where a pointer lands; SetLayout
// lays out on demand. A ContentSizeFitter beside the group sizes the group's rectangle to
// what the children need (PreferredSize), so a scroll view's content can scroll; a group
// whose own size so changes has its parent's group lay out again.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetLayout();
    // The size the shown children need, padding included, in the group's own units.
    glm::vec2 PreferredSize() const;

    // Lays out every group (and every text-sized fitter) of the loaded scenes, the deepest first.
    static void LayOutAll();

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other) = default;

    struct Child {
        std::shared_ptr<SceneObject> object;
        std::shared_ptr<RectTransform> rect;
        glm::vec2 size{0.0f};  // in the group's units: the rectangle's size times the child's scale
    };
    // The children the group places.
    std::vector<Child> Placed() const;
    // Sets the child's anchors to the group's centre and its pivot's position so that its
    // scaled rectangle's top-left corner lies at `topLeft` (from the group's top-left, y down).
    static void PlaceAt(const Child& child, const glm::vec2& topLeft, const glm::vec2& groupSize);
    // The alignment's fraction of the spare room before the block, per axis (y from the top).
    glm::vec2 AlignmentFraction() const;
    glm::vec2 PaddingSize() const {
        return {static_cast<float>(padding.left + padding.right), static_cast<float>(padding.top + padding.bottom)};
    }
    glm::vec2 PaddingTopLeft() const { return {static_cast<float>(padding.left), static_cast<float>(padding.top)}; }

    // The placement of each kind of group, in a rectangle of `size`.
    virtual void Place(std::vector<Child>& children, const glm::vec2& size) = 0;
    virtual glm::vec2 Needed(const std::vector<Child>& children, const glm::vec2& size) const = 0;

    void OnEnable() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }
    void OnTransformChildrenChanged() override { SetLayout(); }

private:
    void LayOut(bool tellParent);
};

// A row or a column: each child by its own scaled size, `spacing` apart along the axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}
    LinearLayoutGroup(const LinearLayoutGroup& other) = default;

    void Place(std::vector<Child>& children, const glm::vec2& size) override;
    glm::vec2 Needed(const std::vector<Child>& children, const glm::vec2& size) const override;

private:
    int _axis;  // 0 a row, 1 a column
};

}  // namespace Platform
