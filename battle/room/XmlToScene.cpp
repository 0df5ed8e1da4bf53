/*
 * Turns a room's text resource into live scene objects. LoadScene reads and parses the text,
 * BuildScene checks the scene's attributes and creates the root, and CreateObjects walks the
 * nested nodes, calling itself for groups. The helpers throw through Fail, which is why the room
 * name is handed down to them. The scene's attributes are read before the root is created, so an
 * error in them leaves no object behind.
 */
#include "battle/room/XmlToScene.h"

#include <cmath>
#include <cstring>
#include <string>

#include "battle/room/Level.h"
#include "engine/codec/Text.h"
#include "engine/codec/Xml.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace {

[[noreturn]] void Fail(std::string_view room, const std::string& what) {
    throw RoomFileError("room file '" + std::string(room) + "': " + what);
}

// Only a missing attribute is an error; an empty one passes. The returned text belongs to the
// parsed document and must not outlive it.
const char* Required(const pugi::xml_node& node, const char* attribute, std::string_view room) {
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a) Fail(room, std::string("<") + node.name() + "> has no " + attribute);
    return a.value();
}

float Number(const pugi::xml_node& node, const char* attribute, std::string_view room) {
    const char* text = Required(node, attribute, room);
    auto v = eng::ParseFloat(text);
    // NaN and the infinities parse, but no place, turn or size in a room is one of them.
    if (!v.ok() || !std::isfinite(*v))
        Fail(room, std::string("<") + node.name() + "> " + attribute + "=\"" + text + "\" is no number");
    return *v;
}

// The compiler chooses the order in which the three arguments are evaluated, so with two bad
// coordinates either may be the one named in the error.
eng::Vector3 Vector(const pugi::xml_node& node, std::string_view room) {
    return eng::Vector3(Number(node, "x", room), Number(node, "y", room), Number(node, "z", room));
}

// The first descendant element of that name, in document order.
pugi::xml_node FirstDescendant(const pugi::xml_node& node, const char* name) {
    return node.find_node([name](const pugi::xml_node& n) { return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0; });
}

}  // namespace

Level* XmlToScene::LoadScene(std::string_view p_name) {
    const std::string path = levelPath + std::string(p_name);
    auto text = eng::Resources::LoadText(path);
    if (!text) Fail(p_name, "there is no resource " + path);
    auto doc = eng::ParseXml(*text);
    if (!doc.ok()) Fail(p_name, doc.error());
    return BuildScene(**doc, p_name);
}

Level* XmlToScene::BuildScene(const pugi::xml_node& p_document, std::string_view p_name) {
    pugi::xml_node scene = FirstDescendant(p_document, "scene");
    if (!scene) Fail(p_name, "it has no <scene>");
    const std::string sceneName = Required(scene, "sceneName", p_name);
    const float length = Number(scene, "length", p_name);
    const char* heightText = Required(scene, "height", p_name);
    auto height = eng::ParseInt(heightText);
    if (!height.ok()) Fail(p_name, std::string("<scene> height=\"") + heightText + "\" is no whole number");

    eng::GameObject* root = eng::GameObject::Create(sceneName);
    // The Level is added before the children are built, so that a piece searching its parents for
    // the room, as PersonPos does, can find it.
    Level* level = root->AddComponent<Level>();
    level->length = length;
    level->layer_height = static_cast<float>(*height);
    CreateObjects(scene, *root, p_name);
    return level;
}

void XmlToScene::CreateObject(const pugi::xml_node& p_parentNode, eng::GameObject& p_parentObj) {
    CreateObjects(p_parentNode, p_parentObj, "");
}

void XmlToScene::CreateObjects(const pugi::xml_node& p_parentNode, eng::GameObject& p_parentObj, std::string_view room) {
    for (pugi::xml_node node : p_parentNode.children("gameObject")) {
        const std::string objectName = Required(node, "objectName", room);
        pugi::xml_attribute objectPath = node.attribute("objectPath");
        // The search goes to any depth: a group without a position of its own takes the one of its
        // first nested object that has one, and is not skipped.
        pugi::xml_node position = FirstDescendant(node, "position");
        pugi::xml_node rotation = FirstDescendant(node, "rotation");
        pugi::xml_node scale = FirstDescendant(node, "scale");
        // This comes before the numbers are read, so a bad coordinate in a skipped object raises
        // no error, while a missing objectName already has.
        if (!position || !rotation || !scale) continue;
        const eng::Vector3 p = Vector(position, room);
        const eng::Quaternion r = eng::Quat::Euler(Vector(rotation, room));
        const eng::Vector3 s = Vector(scale, room);
        if (objectPath) {
            eng::GameObject* obj = eng::Resources::Instantiate(objectPath.value(), p, r, &p_parentObj.transform());
            if (!obj) Fail(room, std::string("unknown template '") + objectPath.value() + "' for " + objectName);
            obj->set_name(objectName);
            // Position and rotation are set as world values: a wall with x 7 in a group at x 5
            // stands at 7, not 12. The scale is local and so combines with the group's.
            obj->transform().set_position(p);
            obj->transform().set_rotation(r);
            obj->transform().set_localScale(s);
        } else {
            eng::GameObject* obj = eng::GameObject::Create(objectName, &p_parentObj.transform());
            obj->transform().set_position(p);
            obj->transform().set_rotation(r);
            obj->transform().set_localScale(s);
            // The group is placed before its children are built; moving it afterwards would carry
            // them away from their world positions.
            CreateObjects(node, *obj, room);
        }
    }
}
