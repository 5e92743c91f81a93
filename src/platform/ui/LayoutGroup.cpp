/*
 * Sizes and places the children of layout groups. LayOut first lays out children that fit
 * themselves to their content, then measures, applies its own fitter and calls Place, for which
 * the linear and grid groups supply the arithmetic; both end in PlaceAt. SetLayout starts from one
 * group and passes a change of size up to the parent, while LayOutAll walks the whole scene from
 * the leaves up and needs no such passing. Needed gives the size that the children take with
 * padding, and Place uses it to align them as one block.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneManager.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {
// Groups that size each other (a fitted group inside a group) stop here, should sizes never settle.
constexpr int kMostNesting = 32;
// Depth of LayOut calls now running, shared by all groups; each call that raises it must lower it
// again before it returns.
int nesting = 0;

bool Fits(const SceneObject& object) {
    auto fitter = object.GetComponent<ContentSizeFitter>();
    return fitter && fitter->enabled();
}
}  // namespace

std::vector<LayoutGroup::Child> LayoutGroup::Placed() const {
    std::vector<Child> placed;
    auto self = object();
    if (!self) return placed;
    for (const auto& child : self->children()) {
        if (!child || child->destroyed() || !child->activeSelf()) continue;
        auto rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        if (auto element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        const glm::vec3 scale = child->transform().localScale();
        // The size is scaled, as it is drawn: a child 100 wide at scale 0.5 takes up 50.
        placed.push_back({child, rect, rect->rect().size() * glm::vec2(scale.x, scale.y)});
    }
    return placed;
}

void LayoutGroup::PlaceAt(const Child& child, const glm::vec2& topLeft, const glm::vec2& groupSize) {
    RectTransform& r = *child.rect;
    if (r.anchorMin != glm::vec2(0.5f) || r.anchorMax != glm::vec2(0.5f)) {
        // Stretched anchors would size the child by the group: it keeps the size it had.
        const glm::vec2 own = r.rect().size();
        r.anchorMin = r.anchorMax = {0.5f, 0.5f};
        r.sizeDelta = own;
    }
    // Turns a top-left offset with y downwards into a pivot position from the group's centre with
    // y upwards. In a group of 300 by 200, a child of 100 by 40 with a centred pivot at (10, 20)
    // goes to x = 10 + 50 - 150 = -90 and y = 100 - 20 - 20 = 60.
    r.anchoredPosition = {topLeft.x + r.pivot.x * child.size.x - groupSize.x * 0.5f,
                          groupSize.y * 0.5f - topLeft.y - (1.0f - r.pivot.y) * child.size.y};
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
    // Relies on TextAnchor running in rows of three, left to right and then top to bottom: value 5
    // gives (1, 0.5), the right edge at middle height.
    const int at = static_cast<int>(childAlignment);
    return {static_cast<float>(at % 3) * 0.5f, static_cast<float>(at / 3) * 0.5f};
}

glm::vec2 LayoutGroup::PreferredSize() const {
    auto rect = GetComponent<RectTransform>();
    const glm::vec2 size = rect ? rect->rect().size() : glm::vec2(0.0f);
    // The current size matters for a flexible grid, whose column count depends on the width.
    return Needed(Placed(), size);
}

void LayoutGroup::SetLayout() { LayOut(true); }

void LayoutGroup::LayOut(bool tellParent) {
    auto self = object();
    auto rect = self ? self->GetComponent<RectTransform>() : nullptr;
    if (!rect || !enabled() || nesting >= kMostNesting) return;
    ++nesting;
    const glm::vec2 before = rect->rect().size();
    // A child that sizes itself to its own children does so first: its size counts here.
    for (const auto& child : Placed()) {
        if (!Fits(*child.object)) continue;
        for (const auto& group : child.object->GetComponents<LayoutGroup>()) group->LayOut(false);
    }
    // Measured anew, since the loop above may have resized some children.
    auto children = Placed();
    if (auto fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->SetLayout();
    // Read after the fitter has run, so the children are aligned in the final size.
    const glm::vec2 size = rect->rect().size();
    Place(children, size);
    --nesting;
    // An unchanged size ends the climb, as the parent's layout then still holds.
    if (!tellParent || size == before) return;
    if (auto parent = self->parent())
        for (const auto& group : parent->GetComponents<LayoutGroup>()) group->LayOut(true);
}

void LayoutGroup::LayOutAll() {
    // Children before their parents, so that a parent reads its children's fitted sizes.
    std::vector<std::pair<std::shared_ptr<SceneObject>, bool>> stack;
    for (const auto& root : SceneManager::Instance().AllRoots()) stack.emplace_back(root, false);
    while (!stack.empty()) {
        // Copied out, not bound by reference, because pop_back destroys the entry.
        auto [o, visited] = stack.back();
        stack.pop_back();
        if (!o || !o->activeInHierarchy()) continue;
        if (!visited) {
            // Pushed back beneath its children, so it comes up again, marked as visited, only
            // after their subtrees are done.
            stack.emplace_back(o, true);
            for (const auto& child : o->children()) stack.emplace_back(child, false);
            continue;
        }
        auto groups = o->GetComponents<LayoutGroup>();
        // Where there is a group, its LayOut runs the fitter at the right moment; only a fitter
        // without one is run here.
        if (groups.empty()) {
            if (auto fitter = o->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->SetLayout();
        }
        for (const auto& group : groups) group->LayOut(false);
    }
}

void LinearLayoutGroup::Place(std::vector<Child>& children, const glm::vec2& size) {
    const int a = _axis, b = 1 - _axis;
    const glm::vec2 inner = size - PaddingSize();
    const glm::vec2 block = Needed(children, size) - PaddingSize();
    const glm::vec2 fraction = AlignmentFraction();
    const glm::vec2 start = PaddingTopLeft();
    // The slack is split by the alignment: with 200 inside and a block of 130, centring starts 35
    // in. A block larger than the space makes this negative and overflows both ends alike.
    float along = start[a] + (inner[a] - block[a]) * fraction[a];
    for (const auto& child : children) {
        glm::vec2 topLeft;
        topLeft[a] = along;
        topLeft[b] = start[b] + (inner[b] - child.size[b]) * fraction[b];
        PlaceAt(child, topLeft, size);
        along += child.size[a] + spacing;
    }
}

glm::vec2 LinearLayoutGroup::Needed(const std::vector<Child>& children, const glm::vec2& size) const {
    const int a = _axis, b = 1 - _axis;
    glm::vec2 needed(0.0f);
    for (const auto& child : children) {
        needed[a] += child.size[a];
        needed[b] = std::max(needed[b], child.size[b]);
    }
    // There is one gap fewer than children: widths 50 and 70 with spacing 10 need 130. The empty
    // case is kept out because size() - 1 would wrap around.
    if (!children.empty()) needed[a] += spacing * static_cast<float>(children.size() - 1);
    return needed + PaddingSize();
}

glm::ivec2 GridLayoutGroup::CellCounts(int count, float width) const {
    if (count <= 0) return {0, 0};
    int columns = count;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 rows need 3 columns.
        columns = (count + rows - 1) / rows;
    } else if (cellSize.x + spacing.x > 0.0f) {
        const float inner = width - static_cast<float>(padding.left + padding.right);
        // One spacing is added because the last column has none after it: a width of 320 with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The small extra keeps rounding
        // from losing a column that just fits.
        const float fit = std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x));
        // Compared as a float first, so a huge quotient is never cast to int.
        columns = fit >= static_cast<float>(count) ? count : std::max(1, static_cast<int>(fit));
    }
    // Never more columns than children, so the block that gets aligned has no empty columns: 2
    // children under a fixed count of 5 give 2.
    columns = std::clamp(columns, 1, count);
    return {columns, (count + columns - 1) / columns};
}

void GridLayoutGroup::Place(std::vector<Child>& children, const glm::vec2& size) {
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const glm::ivec2 cells = CellCounts(count, size.x);
    const glm::vec2 inner = size - PaddingSize();
    const glm::vec2 block = Needed(children, size) - PaddingSize();
    const glm::vec2 start = PaddingTopLeft() + (inner - block) * AlignmentFraction();
    for (int i = 0; i < count; ++i) {
        Child& child = children[static_cast<size_t>(i)];
        // The grid sizes its cells' children.
        child.rect->anchorMin = child.rect->anchorMax = {0.5f, 0.5f};
        child.rect->sizeDelta = cellSize;
        child.size = cellSize;
        // Column and row of the cell: with 3 columns, child 4 lands in column 1 of row 1, both
        // counted from 0.
        const glm::vec2 at(static_cast<float>(i % cells.x), static_cast<float>(i / cells.x));
        PlaceAt(child, start + at * (cellSize + spacing), size);
    }
}

glm::vec2 GridLayoutGroup::Needed(const std::vector<Child>& children, const glm::vec2& size) const {
    const glm::ivec2 cells = CellCounts(static_cast<int>(children.size()), size.x);
    if (cells.x == 0) return PaddingSize();
    const glm::vec2 n(static_cast<float>(cells.x), static_cast<float>(cells.y));
    return n * cellSize + (n - glm::vec2(1.0f)) * spacing + PaddingSize();
}

}  // namespace Platform
