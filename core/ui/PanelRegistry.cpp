#include "core/ui/PanelRegistry.h"

#include <array>
#include <map>
#include <utility>

namespace {

size_t IndexOf(PanelRegistry::Field field) {
    const auto& fields = UIObject::Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].second == field) return i;
    return fields.size();
}

std::array<PanelRegistry::AddClass, UIObject::kPanelCount>& Classes() {
    static std::array<PanelRegistry::AddClass, UIObject::kPanelCount> classes;
    return classes;
}

std::map<std::string, PanelRegistry::ShowAction, std::less<>>& ShowActions() {
    static std::map<std::string, PanelRegistry::ShowAction, std::less<>> actions;
    return actions;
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

void PanelRegistry::RegisterShow(std::string name, ShowAction show) { ShowActions()[std::move(name)] = std::move(show); }

bool PanelRegistry::Show(std::string_view name, int arg) {
    auto& actions = ShowActions();
    const auto it = actions.find(name);
    if (it == actions.end() || !it->second) return false;
    it->second(arg);
    return true;
}
