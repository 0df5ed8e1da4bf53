/*
 * Turns floor XML into object templates in two stages. Registration parses the text into plain
 * records and checks them in full; the factory it registers then builds the object tree from those
 * records, so it has no bad data to handle. Links are names in the records and become pointers
 * once the tree's items exist. When a built map is enabled, it adjusts its lock looks to the run
 * in progress.
 */
#include "battle/floor/EMiniMap.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "battle/floor/EMiniMapItem.h"
#include "battle/run/GameMgr.h"
#include "core/save/GameDataMgr.h"
#include "engine/codec/Text.h"
#include "engine/codec/Xml.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kItemSize = 18.f;  // minimap units

// One item of a template file, checked when the file is registered.
struct ItemDat {
    std::string roomID, mapID, lock = "Image_lock";
    float x = 0.f, y = 0.f;
    int roomEnemyLv = 1;
    bool boss = false, locked = true;
    std::string up, down, left, right;
};
using FloorDat = std::vector<ItemDat>;

// A missing attribute takes the fallback and counts as success. One that is present must be 1,
// true, 0 or false exactly, so an empty value or "True" fails and sets the message.
bool ReadBool(const pugi::xml_node& node, const char* name, bool fallback, bool& out, std::string& error) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        out = fallback;
        return true;
    }
    const std::string v = a.value();
    if (v == "1" || v == "true") out = true;
    else if (v == "0" || v == "false") out = false;
    else {
        error = std::string(name) + " is not 0 or 1: " + v;
        return false;
    }
    return true;
}

// When an optional attribute is missing, out is left alone and the caller's default stands. When a
// required one is missing, the result is false with a message.
bool ReadNumber(const pugi::xml_node& node, const char* name, bool required, float& out, std::string& error) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        if (required) error = std::string("missing ") + name;
        return !required;
    }
    const auto v = eng::ParseFloat(a.value());
    // Infinity and NaN are refused even if they parse, since the value goes straight into an
    // item's position.
    if (!v.ok() || !std::isfinite(*v)) {
        error = std::string(name) + " is not a number: " + a.value();
        return false;
    }
    out = *v;
    return true;
}

// A missing attribute leaves out as it was, which is how roomEnemyLv keeps the 1 set in ItemDat.
bool ReadWhole(const pugi::xml_node& node, const char* name, int& out, std::string& error) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return true;
    const auto v = eng::ParseInt(a.value());
    if (!v.ok()) {
        error = std::string(name) + " is not a whole number: " + a.value();
        return false;
    }
    out = *v;
    return true;
}

// Stops at the first error. The first pass reads the items and collects their roomIDs, the second
// checks the links, so an item may name a neighbour that comes later in the file.
eng::Result<FloorDat> ParseFloor(const std::string& xml) {
    auto doc = eng::ParseXml(xml);
    if (!doc.ok()) return eng::Result<FloorDat>::Fail(doc.error());
    const pugi::xml_node root = (*doc)->document_element();
    if (std::string(root.name()) != "minimap") return eng::Result<FloorDat>::Fail("the root element is not <minimap>");
    FloorDat floor;
    std::map<std::string, size_t> ids;
    for (pugi::xml_node node : root.children("item")) {
        ItemDat item;
        std::string error;
        item.roomID = node.attribute("roomID").value();
        item.mapID = node.attribute("mapID").value();
        // The size before the push is the index of the item being read, counted from 0: a fault in
        // the third item is reported as "item 2".
        const std::string where = "item " + std::to_string(floor.size()) + " ";
        if (item.roomID.empty()) return eng::Result<FloorDat>::Fail(where + "has no roomID");
        if (item.mapID.empty()) return eng::Result<FloorDat>::Fail(where + item.roomID + " has no mapID");
        // The chain ends at the first reader that fails, so error holds the message of that one
        // attribute.
        if (!ReadNumber(node, "x", true, item.x, error) || !ReadNumber(node, "y", true, item.y, error) ||
            !ReadWhole(node, "roomEnemyLv", item.roomEnemyLv, error) ||
            !ReadBool(node, "boss", false, item.boss, error) || !ReadBool(node, "locked", true, item.locked, error))
            return eng::Result<FloorDat>::Fail(where + item.roomID + ": " + error);
        if (const pugi::xml_attribute a = node.attribute("lock")) item.lock = a.value();
        item.up = node.attribute("up").value();
        item.down = node.attribute("down").value();
        item.left = node.attribute("left").value();
        item.right = node.attribute("right").value();
        // emplace does not overwrite: its second value is false when the roomID is already there,
        // and the whole floor is refused. Links are looked up by roomID, so a duplicate would make
        // them ambiguous.
        if (!ids.emplace(item.roomID, floor.size()).second)
            return eng::Result<FloorDat>::Fail("roomID " + item.roomID + " is used twice");
        floor.push_back(std::move(item));
    }
    if (floor.empty()) return eng::Result<FloorDat>::Fail("it has no item");
    // Only the neighbour's existence is checked. If a has up="b", b need not have down="a".
    for (const ItemDat& item : floor)
        for (const std::string* link : {&item.up, &item.down, &item.left, &item.right})
            if (!link->empty() && !ids.count(*link))
                return eng::Result<FloorDat>::Fail(item.roomID + " links to " + *link + ", which is not on the floor");
    return floor;
}

// The picture is no raycast target, so it does not catch pointer input meant for what lies under
// the minimap.
eng::GameObject* MakeImage(const std::string& name, eng::Transform& parent, const eng::Color& colour, float size,
                           bool active) {
    eng::GameObject* obj = eng::CreateUIObject(name, &parent, active);
    eng::RectTransform::Of(*obj).set_sizeDelta({size, size});
    auto* image = obj->AddComponent<eng::Image>();
    image->set_color(colour);
    image->set_raycastTarget(false);
    return obj;
}

// The template's objects: the root with its EMiniMap, one child per item with its looks.
eng::GameObject* BuildFloor(const std::string& name, const FloorDat& floor) {
    eng::GameObject* root = eng::CreateUIObject(name, nullptr);
    auto* map = root->AddComponent<EMiniMap>();
    std::vector<EMiniMapItem*> items;
    for (const ItemDat& dat : floor) {
        eng::GameObject* obj = eng::CreateUIObject(dat.roomID, &root->transform());
        eng::RectTransform::Of(*obj).set_sizeDelta({kItemSize, kItemSize});
        obj->transform().set_localPosition({dat.x, dat.y, 0.f});
        auto* item = obj->AddComponent<EMiniMapItem>();
        item->roomID = dat.roomID;
        item->mapID = dat.mapID;
        item->roomEnemyLv = dat.roomEnemyLv;
        item->boss = dat.boss;
        const eng::Color grey{0.35f, 0.35f, 0.4f, 1.f};
        const eng::Color lit = dat.boss ? eng::Color{0.9f, 0.3f, 0.25f, 1.f} : eng::Color{0.85f, 0.85f, 0.9f, 1.f};
        // Exactly one of the two looks starts active, chosen by the locked flag; SetLock later
        // keeps them opposite. The sizes follow from 18: the inner picture is 9, the flash mark
        // 21.6.
        eng::GameObject* lock = MakeImage(dat.lock, obj->transform(), grey, kItemSize, dat.locked);
        // OnEnable looks this child up by the name "Image", so the name must stay the same in both
        // places.
        MakeImage("Image", lock->transform(), {1.f, 1.f, 1.f, 0.6f}, kItemSize * 0.5f, true);
        item->lockImage = lock;
        item->unLockImage = MakeImage("Image_unlock", obj->transform(), lit, kItemSize, !dat.locked);
        // The mark is built active; the item's Start switches it off.
        item->flash = MakeImage("Flash", obj->transform(), {1.f, 0.9f, 0.3f, 0.8f}, kItemSize * 1.2f, true);
        items.push_back(item);
        // The list keeps the file's order, on which the choice of start rooms depends.
        map->items.emplace_back(item);
    }
    // An empty name means no neighbour. For other names ParseFloor has already made sure that an
    // item exists.
    auto find = [&](const std::string& id) -> EMiniMapItem* {
        if (id.empty()) return nullptr;
        for (EMiniMapItem* i : items)
            if (i->roomID == id) return i;
        return nullptr;
    };
    // A second loop, because a link may point to an item that the first loop had not yet made.
    // items and floor run in step, so index i is the same room in both.
    for (size_t i = 0; i < floor.size(); ++i) {
        items[i]->link.up = find(floor[i].up);
        items[i]->link.down = find(floor[i].down);
        items[i]->link.left = find(floor[i].left);
        items[i]->link.right = find(floor[i].right);
    }
    return root;
}

}  // namespace

// Hides just the inner picture; the lock look around it stays as it is. Outside a Normal hell run,
// or with no run or save data, nothing changes.
void EMiniMap::OnEnable() {
    const GameMgr* run = GameMgr::Instance();
    const GameDataMgr* data = GameDataMgr::Instance();
    if (!run || !data || run->chapterType != ChapterType::Normal || data->gameData.isHellChapter() != 1) return;
    for (const auto& item : items) {
        if (!item) continue;
        // Two names for the lock look are known here. An item whose look is named otherwise is
        // skipped and keeps its inner picture.
        eng::Transform* lock = item->transform().Find("Image_lock");
        if (!lock) lock = item->transform().Find("Image_lock1");
        if (!lock) continue;
        if (eng::Transform* image = lock->Find("Image")) image->gameObject().SetActive(false);
    }
}

// Bad data also removes a template registered earlier under the same name, so an older floor
// cannot be built in its place.
bool EMiniMap::RegisterTemplate(const std::string& name, const std::string& xml) {
    auto floor = ParseFloor(xml);
    if (!floor.ok()) {
        eng::Log::Error("MiniMap/", name, ": ", floor.error());
        eng::Resources::UnregisterTemplate("MiniMap/" + name);
        return false;
    }
    // The factory outlives this call, so it shares ownership of the records; copies of it refer to
    // the same read-only floor.
    auto dat = std::make_shared<const FloorDat>(std::move(*floor));
    eng::Resources::RegisterTemplate("MiniMap/" + name, [name, dat] { return BuildFloor(name, *dat); });
    return true;
}

void EMiniMap::RegisterTemplates() {
    const std::filesystem::path dir = eng::Paths::ResourcesDir() / "MiniMap";
    std::error_code ec;
    // If the directory cannot be opened, the iterator starts at its end: the loop is skipped and
    // ec is logged after it.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        // The file name without its extension becomes the template name: a.xml is registered as
        // MiniMap/a.
        const std::string name = entry.path().stem().string();
        auto text = eng::Paths::ReadFile(entry.path());
        if (!text.ok()) {
            eng::Log::Error("MiniMap/", name, ": ", text.error());
            // One unreadable file does not keep the others from being registered.
            continue;
        }
        RegisterTemplate(name, *text);
    }
    if (ec) eng::Log::Error("MiniMap: the floor templates cannot be listed: ", ec.message());
}
