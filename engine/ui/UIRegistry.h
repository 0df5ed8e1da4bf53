#pragma once
// Book-keeping shared by the UI types of one Engine: the screen size, the enabled canvases and
// cameras, the layout controllers and the sprite sizes. Created on first use and gone with its
// Engine, so every test starts from the defaults.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/time/Engine.h"

namespace eng {

class Canvas;
class Camera;
class Component;

class UIRegistry : public EngineService {
public:
    static UIRegistry& Get();
    // Null when no Engine runs or nothing has created the registry yet.
    static UIRegistry* Find();

    int screenWidth = 1080;
    int screenHeight = 1920;

    // Enabled canvases in draw order: by sorting order, then in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    void SortCanvases();

    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);

    // Enabled layout groups and content-size fitters, rebuilt at the end of every frame.
    void AddLayoutController(Component* c);
    void RemoveLayoutController(Component* c);
    void RebuildLayouts();

    // Native sprite sizes by resource path (see Sprites in Image.h).
    std::map<std::string, Vector2, std::less<>> spriteSizes;
    bool manifestTried = false;

    void OnEndOfFrame() override { RebuildLayouts(); }

private:
    std::vector<Canvas*> canvases_;
    std::vector<uint64_t> canvasSeq_;
    uint64_t nextSeq_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Component*> layouts_;
    int64_t layoutFrame_ = -1;
};

}  // namespace eng
