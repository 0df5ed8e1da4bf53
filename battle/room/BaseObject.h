#pragma once
// Marks the root of a placed item model (home items, room obstacles): what is destroyed when
// the item breaks.
#include "engine/scene/Component.h"

class BaseObject : public eng::Component {
public:
};
