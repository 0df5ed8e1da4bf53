/*
 * Keeps the lists of enabled canvases, cameras and layout controllers, and rebuilds layouts at
 * most once a frame. The lists hold plain pointers and own nothing, so an object must be removed
 * before it dies. canvases_ and canvasSeq_ run in parallel, index by index, and each change goes
 * to both. The Screen functions read and write the size held here.
 */
#include "engine/ui/UIRegistry.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace eng {

UIRegistry& UIRegistry::Get() { return Engine::Current().Service<UIRegistry>(); }

UIRegistry* UIRegistry::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindService<UIRegistry>() : nullptr;
}

void UIRegistry::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end()) return;
    canvases_.push_back(c);
    // Numbers are not reused, so a canvas removed and added again ranks last among those of equal
    // sorting order.
    canvasSeq_.push_back(nextSeq_++);
    SortCanvases();
}

void UIRegistry::RemoveCanvas(Canvas* c) {
    auto it = std::find(canvases_.begin(), canvases_.end(), c);
    if (it == canvases_.end()) return;
    // The index is taken before the erase, which invalidates the iterator.
    const auto i = it - canvases_.begin();
    canvases_.erase(it);
    canvasSeq_.erase(canvasSeq_.begin() + i);
}

void UIRegistry::SortCanvases() {
    // Insertion sort: the list is short and nearly always sorted already.
    for (size_t i = 1; i < canvases_.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            Canvas* a = canvases_[j - 1];
            Canvas* b = canvases_[j];
            // Equal sorting orders fall back to the sequence number. With orders 0, 5 and a newly
            // added 0, the new canvas passes the 5 and stops behind the first 0.
            const bool after = a->sortingOrder() > b->sortingOrder() ||
                               (a->sortingOrder() == b->sortingOrder() && canvasSeq_[j - 1] > canvasSeq_[j]);
            if (!after) break;
            std::swap(canvases_[j - 1], canvases_[j]);
            std::swap(canvasSeq_[j - 1], canvasSeq_[j]);
        }
    }
}

void UIRegistry::AddCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void UIRegistry::RemoveCamera(Camera* c) { std::erase(cameras_, c); }

void UIRegistry::AddLayoutController(Component* c) {
    if (std::find(layouts_.begin(), layouts_.end(), c) == layouts_.end()) layouts_.push_back(c);
}

void UIRegistry::RemoveLayoutController(Component* c) { std::erase(layouts_, c); }

namespace {
bool HasLayoutController(const GameObject& go) {
    const RectTransform* rt = go.GetComponent<RectTransform>();
    return rt && !rt->layoutControllers().empty();
}
}  // namespace

void UIRegistry::RebuildLayouts() {
    const int64_t frame = Engine::Current().time().frameCount;
    if (frame == layoutFrame_) return;
    layoutFrame_ = frame;
    // Each outermost controlled rect once; the rebuild covers everything under it.
    for (size_t i = 0; i < layouts_.size(); ++i) {
        Component* c = layouts_[i];
        if (!c->isActiveAndEnabled()) continue;
        Transform* root = &c->transform();
        // The climb goes on to the top of the hierarchy, since a controller may sit above a parent
        // that has none; the last match is the outermost.
        for (Transform* t = root->parent(); t; t = t->parent())
            if (HasLayoutController(t->gameObject())) root = t;
        RectTransform* rt = root->gameObject().GetComponent<RectTransform>();
        // Controllers under one root arrive at the same rect, and the stamp lets just the first of
        // them rebuild it.
        if (!rt || rt->layoutStamp == frame) continue;
        rt->layoutStamp = frame;
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    }
}

// ---- Screen ----

int Screen::width() {
    // Find, unlike Get, does not create the registry; without one the default size is returned.
    const UIRegistry* reg = UIRegistry::Find();
    return reg ? reg->screenWidth : kDefaultWidth;
}

int Screen::height() {
    const UIRegistry* reg = UIRegistry::Find();
    return reg ? reg->screenHeight : kDefaultHeight;
}

void Screen::SetResolution(int w, int h) {
    if (w < 1 || h < 1) {
        Log::Error("Screen::SetResolution: size must be at least 1 x 1, got ", w, " x ", h);
        return;
    }
    UIRegistry& reg = UIRegistry::Get();
    reg.screenWidth = w;
    reg.screenHeight = h;
}

}  // namespace eng
