#pragma once
// The read-only preview of another player's home (panel_uihomerankpreview), opened by
// GameMgr::StartPreviewHome from a home leaderboard row. When shown: the hero's pets go
// (PersonController::ClearPartners) and the cabin drop-down gets one option per cabin of the
// previewed home level (ExpConfig homeRoomCount: 1 [610], 2 [610, 611], 3 [610, 611, "船舱3"],
// any other count none). Choosing cabin i pads the previewed cabins (GameMgr::currentHomeDats)
// with empty ones until cabin i exists and lays cabin i out in the home room's grid
// (HomeEditorLayout::SetMapDat); an empty cabin is an empty grid. Nothing is edited or saved.
// Back hides the preview, returns to the main menu and shows the leaderboard again on the board
// it showed before.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"

class UIHomeRankPreview : public eng::Component {
public:
    static constexpr int kCabin1Word = 610, kCabin2Word = 611, kBackWord = 3102;
    static constexpr const char* kCabin3Text = "船舱3";

    eng::ObjectPtr<eng::GameObject> btBack;
    eng::ObjectPtr<eng::Dropdown> dropMap;

    int lastMapIndex() const { return _lastMapIndex; }

    // The drop-down's option texts for a home with `count` cabins.
    static std::vector<std::string> CabinNames(int count);

    void BtBackCallback();
    void DropMapCallback(int index);

    void Awake() override;
    void OnEnable() override;

private:
    void BuildTree();

    int _lastMapIndex = 0;
};
