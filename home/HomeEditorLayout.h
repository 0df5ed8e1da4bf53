#pragma once
// The grid of one home cabin, placed in home rooms; a room finds it among its children
// (Level::editorLayout). Laying out the grid comes with the home editor.
#include "engine/scene/Component.h"

class HomeEditorLayout : public eng::Component {
public:
};
