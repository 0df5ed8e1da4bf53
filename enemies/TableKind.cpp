/*
 * Runs an enemy from its table row alone: Start looks the row up by object name when the template
 * set none, and without a row Update and contacts do nothing.
 */
#include "enemies/TableKind.h"

void TableKind::Start() {
    if (!row) row = &KindRow(gameObject().name());
    KindSkeleton::StartUp(*this, *row, [] {}, [] {}, [] {});
}

void TableKind::Update() {
    if (!row) return;
    switch (row->update) {
        case KindUpdate::None:
        case KindUpdate::Empty:
        case KindUpdate::SelfMoved: return;
        default: BaseUpdate(); return;
    }
}

void TableKind::OnTriggerEnter(eng::Collider& other) {
    if (row) KindSkeleton::Contact(*this, *row, other);
}

void TableKind::Death() { Enemy::Death(); }
