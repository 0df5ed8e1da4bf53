/*
 * Stores the own materials at start, then switches between them and the flash material in timed
 * steps, reading the body's current material to choose the direction.
 */
#include "core/world/MaterialFlash.h"

#include "engine/time/Time.h"

void MaterialFlash::Start() {
    if (mesh) _normalM = mesh->material;
    _normalM_other.clear();
    for (const auto& part : mesh_other) _normalM_other.push_back(part ? part->material : eng::Material());
}

void MaterialFlash::set_flash(bool value) {
    _flash = value;
    if (value) _count = 0;
    else ShowFlash(false);
}

void MaterialFlash::ShowFlash(bool on) {
    if (mesh) mesh->material = on ? flashM : _normalM;
    for (size_t i = 0; i < mesh_other.size(); ++i) {
        eng::Renderer* part = mesh_other[i].get();
        if (!part) continue;
        if (on) part->material = flashM;
        else if (i < _normalM_other.size()) part->material = _normalM_other[i];
    }
}

void MaterialFlash::Update() {
    if (!_flash) return;
    _timer += eng::Time::deltaTime();
    if (_timer < _cd) return;
    _timer = 0.f;
    // Three timed steps see counts 0, 1 and 2: flash on, flash off, then the end.
    if (_count++ >= 2) {
        set_flash(false);
        return;
    }
    ShowFlash(mesh && mesh->material == _normalM);
}
