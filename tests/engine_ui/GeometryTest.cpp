/*
 * Checks the arithmetic that places UI on the screen: anchors, pivots and offsets, canvas scaling,
 * camera projection and the layout groups. Tests set up a few rects or a camera, then compare
 * corners, centres or converted points with values worked out by hand, often left as sums so that
 * their origin stays readable. Canvas coordinates have their origin at the centre with y up, while
 * the layout tests measure from a parent's top-left with y down. Layout results are read after a
 * forced rebuild or a full frame.
 */
#include <array>
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "support/VectorExpect.h"

using namespace eng;

namespace {

class GeometryTest : public test::UiTest {};

using test::ExpectNear;

// Averages two opposite corners, bottom-left and top-right, which gives the centre even for a
// rotated rect. It uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns
// a value.
Vector2 CanvasCentre(const RectTransform& rt) {
    std::array<Vector2, 4> c;
    EXPECT_TRUE(rt.GetCanvasCorners(c));
    return (c[0] + c[2]) * 0.5f;
}

TEST_F(GeometryTest, AnchorsPivotAndOffsetsPlaceTheRect) {
    GameObject* parent = Rect("Parent", nullptr, {400, 200}, {100, 50});
    GameObject* child = Rect("Child", parent, {0, 0});
    RectTransform& rt = RectTransform::Of(*child);
    // Stretched with insets: 10 left, 20 bottom, 30 right, 40 top.
    rt.set_anchorMin({0, 0});
    // offsetMin is measured from the parent's bottom-left and offsetMax from its top-right, so
    // right and top insets are negative. The size becomes 400 - 10 - 30 = 360 by 200 - 20 - 40 =
    // 140.
    rt.set_anchorMax({1, 1});
    rt.set_offsetMin({10, 20});
    rt.set_offsetMax({-30, -40});
    EXPECT_EQ(rt.rect().size(), Vector2(360, 140));
    ExpectNear(rt.offsetMin(), {10, 20});
    ExpectNear(rt.offsetMax(), {-30, -40});
    std::array<Vector2, 4> c;
    ASSERT_TRUE(rt.GetCanvasCorners(c));
    ExpectNear(c[0], {100 - 200 + 10, 50 - 100 + 20});  // bottom-left
    ExpectNear(c[2], {100 + 200 - 30, 50 + 100 - 40});  // top-right

    // A pivot at the bottom-left puts the rect's local origin there.
    GameObject* corner = Rect("Corner", parent, {50, 50});
    RectTransform& crt = RectTransform::Of(*corner);
    crt.set_pivot({0, 0});
    EXPECT_EQ(crt.rect().min(), Vector2(0, 0));
    crt.set_anchorMin({1, 1});
    crt.set_anchorMax({1, 1});
    // The parent's top-right is (300, 150), so the pivot lands at (250, 100). The 50 x 50 rect
    // extends up and right from there, with its centre at (275, 125).
    crt.set_anchoredPosition({-50, -50});
    ExpectNear(CanvasCentre(crt), {100 + 200 - 25, 50 + 100 - 25});
}

TEST_F(GeometryTest, ResizingAParentKeepsItsChildrensAnchoredPositions) {
    GameObject* parent = Rect("Parent", nullptr, {400, 200});
    GameObject* topRight = Rect("TopRight", parent, {50, 50});
    RectTransform& tr = RectTransform::Of(*topRight);
    tr.set_anchorMin({1, 1});
    tr.set_anchorMax({1, 1});
    tr.set_anchoredPosition({-25, -25});
    GameObject* fill = Rect("Fill", parent, {0, 0});
    RectTransform& fr = RectTransform::Of(*fill);
    fr.set_anchorMin({0, 0});
    fr.set_anchorMax({1, 1});
    GameObject* inner = Rect("Inner", fill, {20, 20});
    RectTransform& ir = RectTransform::Of(*inner);
    ir.set_anchorMin({0, 0});
    ir.set_anchorMax({0, 0});
    ir.set_anchoredPosition({10, 10});

    // The parent's top-right moves from (200, 100) to (400, 300). Anchored positions must stay as
    // set while canvas positions follow, also for Inner, which depends on the resize through the
    // stretched Fill.
    RectTransform::Of(*parent).set_sizeDelta({800, 600});
    ExpectNear(tr.anchoredPosition(), {-25, -25});
    ExpectNear(CanvasCentre(tr), {400 - 25, 300 - 25});
    EXPECT_EQ(fr.rect().size(), Vector2(800, 600));
    ExpectNear(CanvasCentre(ir), {-400 + 10, -300 + 10});  // follows the stretched parent's corner
    // The canvas itself: a new reference resolution keeps it all in place relative to anchors.
    canvas->set_referenceResolution({720, 1280});
    EXPECT_EQ(RectTransform::Of(*canvasObject).rect().size(), Vector2(720, 1280));
    canvas->set_referenceResolution({0, 5});
    EXPECT_TRUE(log.Contains("at least 1 x 1"));
}

TEST_F(GeometryTest, RotatedAndScaledRectsAreHitWhereTheyAreDrawn) {
    GameObject* bar = Panel("Bar", nullptr, {300, 100});
    // The two clicks tell the shapes apart: unrotated, (0, 120) would miss the 100-high bar and
    // (120, 0) would hit it.
    bar->transform().set_localEulerAngles({0, 0, 90});  // now 100 wide, 300 high
    EXPECT_EQ(ui::ClickAt(ToScreen({0, 120})), bar);
    EXPECT_EQ(ui::ClickAt(ToScreen({120, 0})), nullptr);
    bar->transform().set_localEulerAngles({0, 0, 0});
    bar->transform().set_localScale({2, 2, 1});
    // Scaled by 2 the bar reaches x 300; unscaled it would end at 150 and miss this point.
    EXPECT_EQ(ui::ClickAt(ToScreen({250, 0})), bar);
    // A zero scale cannot be inverted, so the hit test has to report a miss.
    bar->transform().set_localScale({0, 1, 1});  // flattened: never hit
    EXPECT_EQ(ui::ClickAt(ToScreen({0, 0})), nullptr);
}

TEST_F(GeometryTest, ACanvasKeepsItsAspectOnAnotherScreen) {
    GameObject* b = Panel("B", nullptr, {100, 100}, {200, 0});
    // Half as wide: the canvas shows at half size, centred, with bars above and below.
    Screen::SetResolution(540, 1920);
    // The smaller ratio wins: 540 / 1080 = 0.5 against 1920 / 1920 = 1. Canvas (0, 960) then lands
    // at 960 + 960 * 0.5 = 1440 on the screen.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectNear(canvas->CanvasToScreenPoint({0, 960}), {270, 1440});
    // The screen centre is x 270, so (370 - 270) / 0.5 = 200, which is B's centre.
    ExpectNear(canvas->ScreenToCanvasPoint({370, 960}), {200, 0});
    EXPECT_EQ(ui::ClickAt({370, 960}), b);
    Vector2 p;
    ASSERT_TRUE(ui::ScreenPointOf(*b, p));
    ExpectNear(p, {370, 960});
    // A zero width is refused and the previous resolution stays.
    Screen::SetResolution(0, 10);
    EXPECT_EQ(Screen::width(), 540);
}

// ---- camera ----

class CameraTest : public test::UiTest {
protected:
    Camera* MakeCamera(const char* name, const char* tag) {
        GameObject* go = GameObject::Create(name);
        go->set_tag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldPointToCanvasLocalThroughTheCamera) {
    Camera* cam = MakeCamera("Main", "MainCamera");
    // A point a quarter of the way to the right edge and half way to the top, 10 units ahead.
    const float tanHalf = std::tan(30.f * Mathf::Deg2Rad);
    const float aspect = 1080.f / 1920.f;
    // At depth 10 the visible half height is 10 * tanHalf, about 5.77, and the half width is that
    // times the aspect, about 3.25. The point is roughly (0.81, 2.89, 10).
    const Vector3 world(0.25f * 10.f * tanHalf * aspect, 0.5f * 10.f * tanHalf, 10.f);
    const Vector3 screen = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, 540.f + 135.f, 1e-2f);
    EXPECT_NEAR(screen.y, 960.f + 480.f, 1e-2f);
    EXPECT_NEAR(screen.z, 10.f, 1e-4f);

    // Into the local space of the canvas, and of a bar holder placed at (100, 100).
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        RectTransform::Of(*canvasObject), RectTransformUtility::WorldToScreenPoint(cam, world), cam, local));
    ExpectNear(local, {135, 480}, 1e-2f);
    // Local points count from the rect's pivot, so the holder's offset comes off: (135 - 100, 480
    // - 100) = (35, 380).
    GameObject* holder = Rect("Bars", nullptr, {10, 10}, {100, 100});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform::Of(*holder),
                                                                         Vector2(screen), nullptr, local));
    ExpectNear(local, {35, 380}, 1e-2f);
    GameObject* loose = GameObject::Create("NotUI");
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform::Of(*loose), Vector2(screen),
                                                                          nullptr, local));
}

TEST_F(CameraTest, ScreenPointsAndRaysGoBackToTheWorld) {
    Camera* cam = MakeCamera("Battle", "MainCamera");
    cam->transform().set_position({3, 20, -12});
    // Tilting and turning the camera away from the axes makes a swapped axis or a wrong sign show
    // up in the round trip.
    cam->transform().set_rotation(Quat::Euler(60, 15, 0));
    const Vector3 points[] = {{0, 0, 0}, {5, 1, 4}, {-3, 0, 10}};
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (const Vector3& p : points) {
            const Vector3 s = cam->WorldToScreenPoint(p);
            EXPECT_GT(s.z, 0.f);
            const Vector3 back = cam->ScreenToWorldPoint(s);
            EXPECT_NEAR(Vec3::Distance(back, p), 0.f, 1e-3f) << ortho;
            const Ray ray = cam->ScreenPointToRay(Vector2(s));
            // Finds the point on the ray closest to p by projection. This holds only for a
            // direction of unit length, so the check covers that as well.
            const Vector3 onRay = ray.origin + ray.direction * Vec3::Dot(p - ray.origin, ray.direction);
            EXPECT_NEAR(Vec3::Distance(onRay, p), 0.f, 1e-3f) << ortho;
        }
    }
    // The loop ends in orthographic mode, so perspective is restored for the checks below.
    cam->orthographic = false;
    // Straight ahead is the screen's centre; behind the camera has a negative depth.
    const Vector3 ahead = cam->WorldToScreenPoint(cam->transform().position() + cam->transform().forward() * 7.f);
    EXPECT_NEAR(ahead.x, 540.f, 1e-2f);
    EXPECT_NEAR(ahead.y, 960.f, 1e-2f);
    EXPECT_LT(cam->WorldToScreenPoint(cam->transform().position() - cam->transform().forward()).z, 0.f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first but not tagged, so creation order alone must not make it the main camera.
    Camera* ui = MakeCamera("UICamera", "Untagged");
    Camera* first = MakeCamera("First", "MainCamera");
    Camera* second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->set_enabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Retagging takes effect on the next lookup; the two other tagged cameras are disabled or
    // inactive by now.
    ui->gameObject().set_tag("MainCamera");
    EXPECT_EQ(Camera::main(), ui);
    ui->set_aspect(-1.f);
    EXPECT_TRUE(log.Contains("aspect must be a positive number"));
}

// ---- layout ----

class LayoutTest : public test::UiTest {
protected:
    // Top-left of a child relative to its parent's top-left, in canvas units (x right, y down).
    static Vector2 TopLeftInParent(const RectTransform& child) {
        std::array<Vector2, 4> c, p;
        const auto* parent = child.transform().parent()->gameObject().GetComponent<RectTransform>();
        EXPECT_TRUE(child.GetCanvasCorners(c));
        EXPECT_TRUE(parent->GetCanvasCorners(p));
        // Corner 1 is the top-left. The y terms are swapped to turn canvas y up into y down: a
        // list top at 500 and a row top at 480 give 20.
        return {c[1].x - p[1].x, p[1].y - c[1].y};
    }
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingAndSpacingAndReportsItsPreferredSize) {
    GameObject* list = Rect("List", nullptr, {300, 1000});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the sides leave 300 - 10 - 10 = 280 for the rows, and the first
    // row starts at 20.
    group->padding = {10, 10, 20, 30};
    group->spacing = 5;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    RectTransform* rows[3];
    const float heights[3] = {50, 60, 70};
    for (int i = 0; i < 3; ++i) rows[i] = &RectTransform::Of(*Rect("Row", list, {40, heights[i]}));
    // Inactive children must take no space; the height of 999 would make a mistake obvious in the
    // preferred height.
    Rect("Hidden", list, {40, 999}, {})->SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*list));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 50 + 5 + 60 + 5 + 70 + 30);
    // Each top is the previous one plus that row's height and the spacing: 20 + 50 + 5 = 75, then
    // 75 + 60 + 5 = 140.
    const float tops[3] = {20, 75, 140};
    for (int i = 0; i < 3; ++i) {
        ExpectNear(TopLeftInParent(*rows[i]), {10, tops[i]});
        EXPECT_EQ(rows[i]->rect().size(), Vector2(280, heights[i]));  // widened to the inner width
    }
}

TEST_F(LayoutTest, HorizontalGroupAlignsItsRowAndAFitterSizesToContentEachFrame) {
    GameObject* row = Rect("Row", nullptr, {1000, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    // The content is 100 + 10 + 200 = 310 wide, so 690 is left over and split evenly. Vertically,
    // A starts at (100 - 40) / 2 = 30 and B at 20.
    group->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = &RectTransform::Of(*Rect("A", row, {100, 40}));
    RectTransform* b = &RectTransform::Of(*Rect("B", row, {200, 60}));
    Step();  // laid out at the end of the frame
    EXPECT_FLOAT_EQ(group->preferredWidth(), 310);
    ExpectNear(TopLeftInParent(*a), {(1000 - 310) / 2.f, 30});
    ExpectNear(TopLeftInParent(*b), {(1000 - 310) / 2.f + 110, 20});

    auto* fitter = row->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The fitted width is 310 + 10 + 50 = 370. That leaves no spare width to centre in, so A moves
    // to x 0.
    Rect("C", row, {50, 50});
    Step();
    EXPECT_EQ(RectTransform::Of(*row).rect().width, 370.f);
    ExpectNear(TopLeftInParent(*a), {0, 30});
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner) {
    GameObject* grid = Rect("Grid", nullptr, {500, 500});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells in two columns need three rows. Cell 3 is at row 1, column 1: (100 + 10, 80 + 5)
    // = (110, 85).
    g->constraintCount = 2;
    RectTransform* cells[5];
    for (auto*& c : cells) c = &RectTransform::Of(*Rect("Cell", grid, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*grid));
    EXPECT_EQ(g->columns(), 2);
    EXPECT_EQ(g->rows(), 3);
    EXPECT_FLOAT_EQ(g->preferredHeight(), 3 * 80 + 2 * 5);
    EXPECT_FLOAT_EQ(g->preferredWidth(), 2 * 100 + 10);
    ExpectNear(TopLeftInParent(*cells[3]), {110, 85});
    ExpectNear(TopLeftInParent(*cells[4]), {0, 170});
    EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 80));

    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    // Four cells take 4 * 100 + 3 * 10 = 430; a fifth would need 540.
    g->constraint = GridLayoutGroup::Constraint::Flexible;  // four 100-wide cells fit in 500
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*grid));
    EXPECT_EQ(g->columns(), 4);
    // Cells now run from right to left. The 430-wide block still starts at the grid's left edge,
    // so cell 0 takes the fourth column at 3 * 110 = 330, not 400, and cell 4 starts the next row
    // below it.
    ExpectNear(TopLeftInParent(*cells[0]), {330, 0});
    ExpectNear(TopLeftInParent(*cells[4]), {330, 85});
}

}  // namespace
