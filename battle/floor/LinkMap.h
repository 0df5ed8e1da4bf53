#pragma once
// The neighbours of a room on its floor; a missing side is null.
#include "engine/scene/Object.h"

class EMiniMapItem;

class LinkMap {
public:
    eng::ObjectPtr<EMiniMapItem> up;
    eng::ObjectPtr<EMiniMapItem> down;
    eng::ObjectPtr<EMiniMapItem> left;
    eng::ObjectPtr<EMiniMapItem> right;
};
