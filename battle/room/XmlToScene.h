#pragma once
// Builds a room from its room file, the text resource "LevelData/" + room id:
//
//   <scene sceneName="room_1_01" length="40" height="1">
//     <gameObject objectName="qiang">                       (a group: no objectPath)
//       <position x="0" y="0" z="0"/> <rotation .../> <scale .../>
//       <gameObject objectName="wall" objectPath="Room/WallX"> ... </gameObject>
//     </gameObject>
//   </scene>
//
// LoadScene makes a new root at the origin named after `sceneName`, with a Level on it, and
// builds every `gameObject` under it: a template instance (`objectPath`) or an empty group whose
// own `gameObject` children are built under it. Each object takes the first `position`,
// `rotation` and `scale` among its descendants in document order; positions and rotations
// (Euler degrees) are world values while the root stands at the origin, the scale is local.
// An object missing one of the three is skipped with everything below it; the `gameObject`
// children of a template instance are not read. Building order: document order within each
// parent, depth-first between parents.
//
// Errors (no `scene`, a missing sceneName, length, height, objectName or x/y/z, a number that
// does not parse or is not finite, a missing room file, an unknown template) throw RoomFileError out of LoadScene
// after the objects made so far have been left in the scene; the caller (the floor build) ends
// the run. The room's MapConfig row is looked up later, by the room itself.
#include <stdexcept>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace eng {
class GameObject;
}
class Level;

class RoomFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XmlToScene {
public:
    // The resource folder of the room files.
    static inline const std::string levelPath = "LevelData/";

    static Level* LoadScene(std::string_view p_name);
    // LoadScene on a parsed room file; `p_name` names it in errors.
    static Level* BuildScene(const pugi::xml_node& p_document, std::string_view p_name);
    // Builds the `gameObject` children of `p_parentNode` under `p_parentObj`.
    static void CreateObject(const pugi::xml_node& p_parentNode, eng::GameObject& p_parentObj);

private:
    // CreateObject naming the room in its errors.
    static void CreateObjects(const pugi::xml_node& p_parentNode, eng::GameObject& p_parentObj, std::string_view room);
};
