/*
 * Moves the camera rig after its target and sets the look of a run. LateUpdate leaves x alone, so
 * a change of room needs ResetPosition to bring the rig over. The sway moves the holder below the
 * rig and therefore adds to the following instead of fighting it.
 */
#include "battle/run/GameCamera.h"

#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

void GameCamera::Start() { _instance = this; }

void GameCamera::ResetPosition(Level* p_level) {
    eng::Vector3 p = transform().position();
    if (p_level) p.x = p_level->transform().position().x;
    if (eng::GameObject* t = target.get()) {
        const eng::Vector3 tp = t->transform().position();
        p.y = tp.y;
        p.z = tp.z;
    }
    transform().set_position(p);
}

void GameCamera::LateUpdate() {
    eng::GameObject* t = target.get();
    if (!t) return;
    const eng::Vector3 here = transform().position();
    const eng::Vector3 tp = t->transform().position();
    const eng::Vector3 goal(here.x, tp.y, tp.z);
    // The distance includes the sideways part, although x is not followed. With the hero 3 aside
    // and 4 ahead, d is 5, and a frame of 0.02 s moves the rig 0.4 forward.
    const float d = eng::Vec3::Distance(here, tp);
    transform().set_position(eng::Vec3::MoveTowards(here, goal, d * kFollowRate * eng::Time::deltaTime()));
}

void GameCamera::RefreshWeather() {
    if (effect_sand) effect_sand->SetActive(false);
    if (effect_sand_red) effect_sand_red->SetActive(false);
    GameMgr* run = GameMgr::Instance();
    const ChapterType kind = run ? run->chapterType : ChapterType::Normal;
    if (run && kind == ChapterType::Normal) {
        if (run->currentChapter() == 3 && effect_sand_red) effect_sand_red->SetActive(true);
        if (run->currentChapter() == 2 && effect_sand) effect_sand->SetActive(true);
    }
    eng::GameObject* holder = objCameraP.get();
    if (!holder) return;
    eng::Transform& h = holder->transform();
    h.set_localPosition(kCameraLocal);
    if (kind != ChapterType::Home) {
        eng::Tween::Kill(h);
        return;
    }
    // Raids can follow one another, and an endless tween left running would pull at the same
    // holder as the new one.
    eng::Tween::Kill(h);
    // Starting at one end gives the full swing; from the centre it would only run between 0 and
    // 0.3.
    h.set_localPosition({-kSway, kCameraLocal.y, kCameraLocal.z});
    eng::Tween::LocalMove(h, {kSway, kCameraLocal.y, kCameraLocal.z}, kSwaySeconds)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo);
}
