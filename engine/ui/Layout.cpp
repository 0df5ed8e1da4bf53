/*
 * Computes preferred sizes and places children for rows, columns and grids. LayoutRebuilder drives
 * it: for each axis, CalcAxis works up from the leaves filling preferred_, then SetAxis walks down
 * from the root, where fitters resize their own rect and groups position their children.
 * Controllers are found through the list they join on their RectTransform in OnEnable. Groups
 * begin both steps with CollectChildren, so children_ and rect_ reflect sizes changed earlier in
 * the same rebuild.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace eng {

void LayoutController::OnEnable() {
    UIRegistry::Get().AddLayoutController(this);
    // A set registered_ means this controller is already in a rect's list; adding it again would
    // run it twice in a pass.
    if (registered_) return;
    RectTransform& rt = rectTransform();
    rt.layoutControllers_.push_back(this);
    registered_ = &rt;
}

void LayoutController::OnDisable() {
    if (UIRegistry* reg = UIRegistry::Find()) reg->RemoveLayoutController(this);
    if (RectTransform* rt = registered_.get()) std::erase(rt->layoutControllers_, this);
    registered_ = nullptr;
}

// ---- LayoutGroup ----

void LayoutGroup::CollectChildren() {
    children_.clear();
    // A snapshot that InnerSize, ChildSize and SetChildAlongAxis work from, so they must run after
    // this within the same step.
    rect_ = rectTransform().rect();
    const Transform& t = transform();
    for (Transform* c : t.children()) {
        GameObject& g = c->gameObject();
        if (!g.activeInHierarchy()) continue;
        if (RectTransform* rt = g.GetComponent<RectTransform>()) children_.push_back(rt);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Reads the anchor as row * 3 + column: value 5 is column 2, row 1, giving 1 across (right)
    // and 0.5 down (middle).
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::InnerSize(int axis) const {
    return axis == 0 ? rect_.width - static_cast<float>(padding.horizontal())
                     : rect_.height - static_cast<float>(padding.vertical());
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 aMin = child.anchorMin(), aMax = child.anchorMax(), sd = child.sizeDelta();
    Vector2 ap = child.AnchoredPositionIn(rect_);
    const float edge = axis == 0 ? 0.f : 1.f;
    aMin[axis] = edge;
    aMax[axis] = edge;
    sd[axis] = size;
    // Both anchors sit on one edge, so sizeDelta is the size itself and the position runs from
    // that edge to the pivot. y points up, hence the minus sign: pos 10, size 40 and pivot 0.5
    // give -30.
    ap[axis] = axis == 0 ? pos + size * child.pivot().x : -(pos + size * (1.f - child.pivot().y));
    child.SetLayoutIn(rect_, aMin, aMax, sd, ap);
}

namespace {
const LayoutGroup* GroupOf(const RectTransform& rect) {
    for (const LayoutController* c : rect.layoutControllers())
        if (const auto* g = dynamic_cast<const LayoutGroup*>(c)) return g;
    return nullptr;
}
}  // namespace

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    if (const LayoutGroup* g = GroupOf(rect)) return axis == 0 ? g->preferredWidth() : g->preferredHeight();
    return rect.rect().size()[axis];
}

// ---- horizontal and vertical ----

float LayoutGroup::ChildSize(const RectTransform& child, int axis, bool controlled) const {
    if (controlled)
        if (const LayoutGroup* g = GroupOf(child)) return axis == 0 ? g->preferredWidth() : g->preferredHeight();
    return child.RectIn(rect_).size()[axis];
}

void HorizontalOrVerticalLayoutGroup::Calc(int axis) {
    CollectChildren();
    // True on axis 0 for a row and on axis 1 for a column; there the sizes add up, while on the
    // other axis the largest counts.
    const bool along = (axis == 0) != vertical_;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = 0.f;
    for (RectTransform* c : children_) {
        const float s = ChildSize(*c, axis, control);
        total = along ? total + s : std::max(total, s);
    }
    // Three children of 50 with spacing 10 make 150 + 20 = 170. The empty check keeps the unsigned
    // size() - 1 from wrapping.
    if (along && !children_.empty()) total += spacing * static_cast<float>(children_.size() - 1);
    preferred_[axis] = total + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::Apply(int axis) {
    CollectChildren();
    if (children_.empty()) return;
    const bool along = (axis == 0) != vertical_;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float inner = InnerSize(axis);
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    const float align = AlignmentOnAxis(axis);
    auto sizeOf = [&](const RectTransform& c) { return ChildSize(c, axis, control); };
    if (along) {
        float total = spacing * static_cast<float>(children_.size() - 1);
        for (RectTransform* c : children_) total += sizeOf(*c);
        // Spare room goes either to the children or to the block's offset. With inner 320 and 170
        // needed for three children, surplus is 150: expanding gives each a slot 50 larger,
        // otherwise centring shifts the start by 75. A negative surplus never expands, and the
        // block overhangs according to its alignment.
        const float surplus = inner - total;
        float extra = 0.f, pos = start;
        if (expand && surplus > 0.f)
            extra = surplus / static_cast<float>(children_.size());
        else
            pos += surplus * align;
        for (RectTransform* c : children_) {
            const float s = sizeOf(*c);
            SetChildAlongAxis(*c, axis, pos + extra * align, s);
            pos += s + extra + spacing;
        }
    } else {
        for (RectTransform* c : children_) {
            const float s = control && expand ? inner : sizeOf(*c);
            SetChildAlongAxis(*c, axis, start + (inner - s) * align, s);
        }
    }
}

// ---- grid ----

void GridLayoutGroup::CellCounts(int& cols, int& rowsOut) const {
    const int n = static_cast<int>(children_.size());
    const int count = std::max(1, constraintCount);
    const Rect& r = rect_;
    auto fit = [](float room, float cell, float gap) {
        // Cells without a positive pitch would divide by zero or less, so the count is treated as
        // practically unlimited; a quarter of INT_MAX leaves room for the additions made with it
        // later.
        if (cell + gap <= 0.f) return INT_MAX / 4;
        // A line of cells has one gap fewer than cells, so one gap is added to the room: 320 with
        // cells of 100 and gap 10 gives 330 / 110 = 3. The 0.001 keeps rounding from dropping a
        // cell that just fits.
        return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
        rowsOut = std::max(1, (n + cols - 1) / cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rowsOut = count;
        cols = std::max(1, (n + rowsOut - 1) / rowsOut);
    } else {
        cols = fit(r.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        rowsOut = fit(r.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    const int n = static_cast<int>(children_.size());
    const int count = std::max(1, constraintCount);
    int cols = 0;
    if (n > 0) {
        // The final width is not settled yet, so a flexible grid asks for a roughly square block:
        // 7 children give a root of about 2.65, hence 3 columns.
        if (constraint == Constraint::FixedColumnCount)
            cols = count;
        else if (constraint == Constraint::FixedRowCount)
            cols = (n + count - 1) / count;
        else
            cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    preferred_[0] = static_cast<float>(padding.horizontal()) + static_cast<float>(cols) * cellSize.x +
                    static_cast<float>(std::max(0, cols - 1)) * spacing.x;
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    CollectChildren();
    const int n = static_cast<int>(children_.size());
    int rows = 0;
    if (n > 0) {
        int cols = 0, fitRows = 0;
        CellCounts(cols, fitRows);
        rows = constraint == Constraint::FixedRowCount ? std::max(1, constraintCount) : (n + cols - 1) / cols;
    }
    preferred_[1] = static_cast<float>(padding.vertical()) + static_cast<float>(rows) * cellSize.y +
                    static_cast<float>(std::max(0, rows - 1)) * spacing.y;
}

void GridLayoutGroup::Apply(int axis) {
    CollectChildren();
    const int n = static_cast<int>(children_.size());
    if (n == 0) {
        columns_ = rows_ = 0;
        return;
    }
    int cols = 0, rowCount = 0;
    CellCounts(cols, rowCount);
    // Cells fill the start axis first: a row of `cols` cells, or a column of `rowCount` cells.
    const int perMain = std::max(1, startAxis == Axis::Horizontal ? cols : rowCount);
    const int others = (n + perMain - 1) / perMain;
    // The block is measured by cells in use, not by capacity: 2 children where 3 fit make a block
    // 2 wide, so alignment and mirrored corners work on 2 columns.
    const int actualX = startAxis == Axis::Horizontal ? std::min(perMain, n) : others;
    const int actualY = startAxis == Axis::Horizontal ? others : std::min(perMain, n);
    columns_ = actualX;
    rows_ = actualY;
    const float cell = cellSize[axis];
    const float gap = spacing[axis];
    const int cellsOnAxis = axis == 0 ? actualX : actualY;
    const float required = static_cast<float>(cellsOnAxis) * cell + static_cast<float>(cellsOnAxis - 1) * gap;
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top) +
                        (InnerSize(axis) - required) * AlignmentOnAxis(axis);
    const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors within the used block: with 5 children, 3 columns and an upper right start, the
        // second row fills columns 2 and 1.
        if (flipX) px = actualX - 1 - px;
        if (flipY) py = actualY - 1 - py;
        const int p = axis == 0 ? px : py;
        SetChildAlongAxis(*children_[static_cast<size_t>(i)], axis, start + (cell + gap) * static_cast<float>(p), cell);
    }
}

// ---- fitter ----

void ContentSizeFitter::Fit(int axis) {
    if ((axis == 0 ? horizontalFit : verticalFit) != FitMode::PreferredSize) return;
    RectTransform& rt = rectTransform();
    const LayoutGroup* g = GroupOf(rt);
    if (!g) return;
    const float want = axis == 0 ? g->preferredWidth() : g->preferredHeight();
    if (rt.rect().size()[axis] != want)
        rt.SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, want);
}

// ---- rebuild ----

namespace {
void CalcAxis(Transform& t, int axis) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    // Children first: a parent group's total reads its child groups' preferred sizes, which must
    // be fresh.
    for (size_t i = 0; i < t.children().size(); ++i) CalcAxis(*t.children()[i], axis);
    const RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt) return;
    for (size_t i = 0; i < rt->layoutControllers().size(); ++i) {
        LayoutController* lc = rt->layoutControllers()[i];
        if (axis == 0)
            lc->CalculateLayoutInputHorizontal();
        else
            lc->CalculateLayoutInputVertical();
    }
}

void SetAxis(Transform& t, int axis) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (const RectTransform* rt = go.GetComponent<RectTransform>()) {
        // The object's own size first (fitters), then what it places inside.
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < rt->layoutControllers().size(); ++i) {
                LayoutController* lc = rt->layoutControllers()[i];
                // Pass 0 runs the controllers that size themselves, pass 1 the rest: a group
                // aligning children before its rect is resized would use the old size.
                if (lc->sizesItself() != (pass == 0)) continue;
                if (axis == 0)
                    lc->SetLayoutHorizontal();
                else
                    lc->SetLayoutVertical();
            }
        }
    }
    // Last, since a child's own group works inside the size its parent has just given it.
    for (size_t i = 0; i < t.children().size(); ++i) SetAxis(*t.children()[i], axis);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Transform& t = rect.transform();
    // The axes cannot be merged: a flexible grid's row count depends on the width that the whole
    // horizontal pass leaves.
    for (int axis = 0; axis < 2; ++axis) {
        CalcAxis(t, axis);
        SetAxis(t, axis);
    }
}

}  // namespace eng
