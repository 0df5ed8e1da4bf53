/*
 * Keeps one class-adding function per panel, in an array indexed by the panel's place in
 * UIObject::Fields(), which is found by comparing member pointers. Register fills a slot and
 * AddPanelClass runs it.
 */
#include "core/ui/PanelRegistry.h"

#include <array>
#include <utility>

namespace {

size_t IndexOf(PanelRegistry::Field field) {
    const auto& fields = UIObject::Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].second == field) return i;
    // One past the end means not found; both callers compare the index with kPanelCount before
    // using it.
    return fields.size();
}

std::array<PanelRegistry::AddClass, UIObject::kPanelCount>& Classes() {
    // Built on first use, so the array exists however early a registration comes.
    static std::array<PanelRegistry::AddClass, UIObject::kPanelCount> classes;
    return classes;
}

}  // namespace

void PanelRegistry::Register(Field field, AddClass add) {
    const size_t i = IndexOf(field);
    if (i < UIObject::kPanelCount) Classes()[i] = std::move(add);
}

bool PanelRegistry::AddPanelClass(eng::GameObject& panel, Field field) {
    const size_t i = IndexOf(field);
    if (i >= UIObject::kPanelCount || !Classes()[i]) return false;
    Classes()[i](panel);
    return true;
}
