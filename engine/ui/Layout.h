#pragma once
// Automatic layout: groups that place their active children in a row, a column or a grid, and
// a fitter that sizes its rect to the preferred size of the group on the same object.
//
// Layouts are rebuilt at the end of every frame (and at once by
// LayoutRebuilder::ForceRebuildLayoutImmediate): preferred sizes bottom-up, then positions and
// sizes top-down, first horizontally, then vertically. Children a group does not size keep their
// size; those it sizes get their own layout group's preferred size when they have one, else keep
// their current size. Laid-out children are anchored to the parent's top-left corner; inactive
// children take no room.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {


struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Something the layout pass drives. Axis 0 is horizontal, 1 vertical. A subclass that
// overrides OnEnable or OnDisable calls these.
class LayoutController : public UIBehaviour {
public:
    LayoutController() = default;
    LayoutController(const LayoutController& o) : UIBehaviour(o) {}
    LayoutController& operator=(const LayoutController&) = delete;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}
    // Sizes its own rect (set before the controllers that place children).
    virtual bool sizesItself() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    ObjectPtr<RectTransform> registered_;
};

class LayoutGroup : public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // As of the last layout pass: children's sizes + padding + spacing.
    float preferredWidth() const { return preferred_[0]; }
    float preferredHeight() const { return preferred_[1]; }

protected:
    // Active children with a rect, in sibling order (kept between passes, so no allocation),
    // and this rect.
    void CollectChildren();
    // Places the child along one axis: `pos` from this rect's left (axis 0) or top (axis 1) edge.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // Alignment of the children's block along an axis: 0 start, 0.5 centre, 1 end.
    float AlignmentOnAxis(int axis) const;
    float InnerSize(int axis) const;
    // A child's size along an axis: its group's preferred size when controlled and it has one,
    // else its current size.
    float ChildSize(const RectTransform& child, int axis, bool controlled) const;

    std::vector<RectTransform*> children_;
    Rect rect_;  // as of CollectChildren
    float preferred_[2] = {0.f, 0.f};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    // Controlled children are sized by the group: along the row or column to their preferred
    // size, across it to their preferred size, or to the full inner size when also forced to
    // expand. Forcing expansion along the row or column spreads the spare room between the
    // children instead.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void CalculateLayoutInputHorizontal() override { Calc(0); }
    void CalculateLayoutInputVertical() override { Calc(1); }
    void SetLayoutHorizontal() override { Apply(0); }
    void SetLayoutVertical() override { Apply(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    void Calc(int axis);
    void Apply(int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f, 0.f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows for the fixed constraints (at least 1)

    // Columns and rows of the last layout pass.
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Apply(0); }
    void SetLayoutVertical() override { Apply(1); }

private:
    void CellCounts(int& cols, int& rows) const;
    void Apply(int axis);
    int columns_ = 0;
    int rows_ = 0;
};

// Sizes its own rect to the preferred size of the layout group on the same object.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool sizesItself() const override { return true; }

private:
    void Fit(int axis);
};

class LayoutRebuilder {
public:
    // Lays out the rect and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

class LayoutUtility {
public:
    // The size a layout group gives the rect along an axis (see the top of this file).
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

}  // namespace eng
