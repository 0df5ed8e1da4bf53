/*
 * Composes world poses from stored local ones by recursing through the parent chain, and edits the
 * tree that chain is made of. World setters convert into the parent's space and store only local
 * values, so moving a parent carries its children along with no cached state to refresh. Each link
 * is held twice, as parent_ and as an entry in the parent's children_, and the two must change
 * together. Sibling order is the order of that list.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace eng {

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    // The parent's rotation goes on the left because it applies after the local one.
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::set_rotation(const Quaternion& q) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move: with scale 2, 90 degrees about Y and position (1, 0, 0), the
    // point (0, 0, 1) becomes (0, 0, 2), (2, 0, 0), then (3, 0, 0).
    const Vector3 p = localRotation_ * (localScale_ * local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes the ancestors first, from the root down, then this transform's steps in reverse
    // order.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to 0 has no inverse; it gives 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return s != 0.f ? v / s : 0.f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

// Like TransformPoint without the positions, so it suits offsets; unlike TransformDirection it
// applies scale.
Vector3 Transform::TransformVector(const Vector3& local) const {
    const Vector3 v = localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
    const Vector3 v = glm::inverse(localRotation_) * inParent;
    auto safeDiv = [](float a, float s) { return s != 0.f ? a / s : 0.f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

// Self turns d to the object's own axes but does not scale it, so the distance stays in world
// units.
void Transform::Translate(const Vector3& d, Space space) {
    if (space == Space::World)
        set_position(position() + d);
    else
        set_position(position() + TransformDirection(d));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    const Quaternion q = Quat::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        set_localRotation(localRotation_ * q);
    else
        set_rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self)
        set_localRotation(localRotation_ * Quat::AngleAxis(degrees, axis));
    else
        set_rotation(Quat::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quat::AngleAxis(degrees, axis);
    // The offset from the point is turned: from (0, 0, 1) about the origin, 90 degrees about Y
    // leads to (1, 0, 0).
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 dir = worldPoint - position();
    // Too close to give a direction, so the rotation is kept.
    if (Vec3::SqrMagnitude(dir) < 1e-12f) return;
    set_rotation(Quat::LookRotation(dir, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name wins and there is no backtracking: with two children "A",
        // "A/B" searches only the first.
        for (Transform* c : cur->children_) {
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path matches nothing and gives null; a trailing '/' is ignored.
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

std::vector<Transform*>* Transform::Siblings() { return parent_ ? &parent_->children_ : nullptr; }

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* s = Siblings();
    if (!s) return;
    auto it = std::find(s->begin(), s->end(), this);
    s->erase(it);
    // Clamped after the erase, so the size is the end position: of 3 siblings 2 remain, and index
    // 2 or more puts this one last.
    index = std::clamp(index, 0, static_cast<int>(s->size()));
    s->insert(s->begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::Walk(const std::function<void(Transform&)>& visit) {
    visit(*this);
    // Indexing survives children being appended during a visit, and visits them too. Detaching the
    // child being visited shifts the next one into its place, and it is skipped.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
}

// Leaves the local pose alone and does not notify the GameObject; SetParent does both where
// needed.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf counts the transform itself, so parenting to itself is refused too.
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values must be read before detaching, while the old parent chain still defines them.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        set_position(wp);
        set_rotation(wr);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.f);
        // World scale 2 under a parent of scale 4 is stored as 0.5. Under a parent scale of 0 the
        // world value is stored unchanged.
        auto safeDiv = [](float a, float b) { return b != 0.f ? a / b : a; };
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    // Called last, when links and pose are final; the early returns above skip it.
    gameObject_->OnParentChanged();
}

}  // namespace eng
