/*
 * Traces the path of a bouncing shot with a fast probe. Init stores the line and the start point,
 * Update moves the probe, and each room contact adds a point and either mirrors the direction or
 * ends the trace. Points gather in _posPool and reach the line in one go at the last contact.
 */
#include "battle/projectiles/WarningLineSet.h"

#include "battle/projectiles/ProjectileRules.h"
#include "engine/anim/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

WarningLineSet* WarningLineSet::Create(eng::GameObject* p_obj, eng::LineRenderer* p_line, int p_bounces) {
    if (!p_obj) return nullptr;
    WarningLineSet* probe = p_obj->GetComponent<WarningLineSet>();
    if (!probe) probe = p_obj->AddComponent<WarningLineSet>();
    probe->Init(p_line, p_bounces);
    return probe;
}

void WarningLineSet::Init(eng::LineRenderer* p_line, int p_bounces) {
    _line = p_line;
    _bounces = p_bounces;
    _done = false;
    if (p_line) p_line->set_positionCount(0);
    _posPool.clear();
    // InLineSpace reads _line, so the line has to be stored before this first point is converted.
    _posPool.push_back(InLineSpace(transform().position()));
}

eng::Vector3 WarningLineSet::InLineSpace(const eng::Vector3& world) const {
    const eng::LineRenderer* line = _line.get();
    if (!line || line->useWorldSpace) return world;
    return line->transform().InverseTransformPoint(world);
}

void WarningLineSet::Update() {
    eng::Transform& t = transform();
    t.Translate(t.forward() * (kProbeSpeed * eng::Time::deltaTime()), eng::Space::World);
}

void WarningLineSet::OnCollisionEnter(const eng::Collision& collision) {
    eng::LineRenderer* line = _line.get();
    // Once _done is set, a further contact arriving before the destruction takes effect adds no
    // point.
    if (_done || !line || !projectile::IsRoomSolid(collision)) return;
    _posPool.push_back(InLineSpace(transform().position()));
    // With 1 bounce, the first contact adds a point, lowers the count to 0 and mirrors; the second
    // ends the trace with 3 points, so 2 segments.
    if (_bounces <= 0) {
        _done = true;
        eng::Destroy(&gameObject());
        line->SetPositions(_posPool);
        return;
    }
    --_bounces;
    projectile::MirrorForward(transform(), collision);
}
