#pragma once
// A floor template: the rooms of one floor as minimap items. Item 0 is the start room of every
// run kind but ranked play, whose first four items are its four start rooms.
//
// Templates are object templates "MiniMap/" + name, built from resources/MiniMap/<name>.xml:
//   <minimap>
//     <item roomID="a" mapID="room_1_start" x="0" y="0" roomEnemyLv="1" boss="0" locked="0"
//           lock="Image_lock" up="b" down="" left="" right="" />
//     ...
//   </minimap>
// roomID (unique in the file), mapID and x, y (finite minimap units) are required; roomEnemyLv
// (a whole number) defaults to 1, boss to 0, locked to 1 (the lock look until entered), lock (the name of the
// lock look's object) to "Image_lock". up / down / left / right name neighbouring roomIDs.
// Each item carries its lock look (with a child "Image", hidden in hell runs), its unlock look
// and its flash mark.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class EMiniMapItem;

class EMiniMap : public eng::Component {
public:
    std::vector<eng::ObjectPtr<EMiniMapItem>> items;

    // In a Normal hell run the lock looks lose their inner "Image".
    void OnEnable() override;

    // Registers "MiniMap/" + name for every template file of resources/MiniMap. A file that
    // does not read or holds bad data is logged and registers nothing (a floor naming it then
    // fails to build).
    static void RegisterTemplates();
    // Registers one template from its XML text; false, with the reason logged, on bad data.
    static bool RegisterTemplate(const std::string& name, const std::string& xml);
};
