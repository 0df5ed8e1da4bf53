#pragma once
// The booted app for the hero, cosmetics, talent and settings screens: the panels by class,
// clicks by object, and the record as the local save file holds it.
#include <filesystem>
#include <optional>
#include <string>

#include "core/save/GameDataMgr.h"
#include "core/save/XmlSaver.h"
#include "core/ui/UIPrompt.h"
#include "core/config/WordTranslation.h"
#include "engine/scene/GameObject.h"
#include "support/AppFixture.h"

namespace heroes_test {

class HeroesTest : public app_test::AppTest {
protected:
    // The record normalised as a login leaves it (each hero wearing its default skin, ...).
    HeroesTest() {
        if (booted) GameDataMgr::Instance()->DatCalc();
    }

    // The path of names from the root object down to `o`, as Harness::Find reads it.
    static std::string PathOf(const eng::GameObject& o) {
        std::string path = o.name();
        for (const eng::Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
        return path;
    }
    ::testing::AssertionResult Tap(const eng::GameObject* o) {
        if (!o) return ::testing::AssertionFailure() << "no object";
        return h.Click(PathOf(*o));
    }
    template <class T>
    ::testing::AssertionResult Tap(const eng::ObjectPtr<T>& o) {
        return o ? Tap(&o->gameObject()) : ::testing::AssertionFailure() << "no object";
    }
    ::testing::AssertionResult Tap(const eng::ObjectPtr<eng::GameObject>& o) { return Tap(o.get()); }
    static bool Shown(const eng::ObjectPtr<eng::GameObject>& o) { return o && o->activeInHierarchy(); }

    // The record the local save file holds now.
    std::optional<GameData> Saved() {
        auto xml = XmlSaver::LoadXML(GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName);
        if (!xml) return std::nullopt;
        auto record = XmlSaver::DeserializeObject(*xml);
        if (!record) return std::nullopt;
        return std::move(record).value();
    }
    std::string SavedText() {
        auto xml = XmlSaver::LoadXML(GameDataMgr::GetDataPath() / GameDataMgr::Instance()->dataFileName);
        return xml ? *xml : std::string();
    }
    // The toast shows the word now.
    static bool Toast(int word) {
        UIPrompt* p = UIPrompt::Instance();
        return p && p->gameObject().activeSelf() && p->tip() == WordTranslation::GetWord(word);
    }
};

}  // namespace heroes_test
