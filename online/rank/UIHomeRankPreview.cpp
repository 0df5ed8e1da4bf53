/*
 * Builds the panel for looking at another player's home and switches the room between that home's
 * cabins. Awake builds the tree and adds its listeners; each OnEnable then refills the drop-down
 * from the previewed home level. A choice goes through GameMgr, which holds both the cabin data
 * and the room it is laid out in.
 */
#include "online/rank/UIHomeRankPreview.h"

#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/app/Global.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/config/WordTranslation.h"
#include "core/ui/UGUIEventListener.h"
#include "core/ui/UiWidgets.h"
#include "engine/platform/Log.h"
#include "home/HomeEditorLayout.h"
#include "online/rank/UIRank.h"
#include "player/hero/PersonController.h"

void UIHomeRankPreview::Awake() { BuildTree(); }

void UIHomeRankPreview::BuildTree() {
    using namespace widgets;
    eng::Transform& t = transform();
    btBack = WordButton(t, "BtBack", {240.f, 100.f}, {-380.f, 860.f}, kBackWord, {0.6f, 0.25f, 0.2f, 1.f});
    eng::GameObject* drop = Rect(t, "DropMap", {360.f, 100.f}, {300.f, 860.f});
    Picture(*drop, {0.2f, 0.25f, 0.4f, 1.f}, true);
    auto* caption = Label(*Rect(drop->transform(), "Label", {340.f, 90.f}), 34);
    dropMap = drop->AddComponent<eng::Dropdown>();
    dropMap->captionText = caption;
    // Wired with the tree: the panel may be tapped in the frame after it first shows.
    UGUIEventListener::Get(*btBack)->onPointerClickNoParameter.AddListener(this, &UIHomeRankPreview::BtBackCallback);
    if (dropMap) dropMap->onValueChanged.AddListener(this, &UIHomeRankPreview::DropMapCallback);
}

std::vector<std::string> UIHomeRankPreview::CabinNames(int count) {
    std::vector<std::string> names;
    // Tested first because the steps below only check lower bounds: without it a count of 5 would
    // give three names.
    if (count < 1 || count > 3) return names;
    names.push_back(WordTranslation::GetWord(kCabin1Word));
    if (count >= 2) names.push_back(WordTranslation::GetWord(kCabin2Word));
    if (count >= 3) names.push_back(kCabin3Text);
    return names;
}

void UIHomeRankPreview::OnEnable() {
    if (PersonController* hero = GameMgr::PlayerHero()) hero->ClearPartners();
    _lastMapIndex = 0;
    if (!dropMap) return;
    GameMgr* game = GameMgr::Instance();
    const ExpConfig* level = game ? ConfigLoadMgr::expConfigMgr.GetData(game->currentHomeLv) : nullptr;
    if (game && !level) eng::Log::Error("UIHomeRankPreview: no ExpConfig row for home level ", game->currentHomeLv);
    dropMap->ClearOptions();
    // With no game or no config row the count is 0, so the options of the last showing go and none
    // replace them.
    dropMap->AddOptions(CabinNames(level ? level->homeRoomCount : 0));
    dropMap->RefreshShownValue();
}

void UIHomeRankPreview::DropMapCallback(int index) {
    if (index < 0) return;
    // Stored before the checks below, so lastMapIndex gives the choice even when no room can show
    // it.
    _lastMapIndex = index;
    GameMgr* game = GameMgr::Instance();
    // With one cabin stored and index 2 chosen, the loop below appends two empty cabins, which
    // keeps the lookup at the end in range.
    if (!game) return;
    while (static_cast<int>(game->currentHomeDats.size()) <= index) game->currentHomeDats.emplace_back();
    Level* room = game->homeEditorLevel.get();
    if (!room || !room->editorLayout) {
        eng::Log::Warning("UIHomeRankPreview: the home room is not built yet");
        return;
    }
    room->editorLayout->SetMapDat(game->currentHomeDats[static_cast<size_t>(index)].dat, index);
}

void UIHomeRankPreview::BtBackCallback() {
    gameObject().SetActive(false);
    if (Global* app = Global::Instance()) app->ReturnMain();
    // Passing the panel's own kind keeps the choice between the ranked and the home tab; the board
    // itself is requested again.
    if (UIRank* rank = UIRank::Instance()) rank->Show(rank->kind());
}
