#pragma once
// The ranked capture point, the signal tower, standing in one room of the ranked floor. A
// participant (the hero or an opponent, each known by its scene object's instance id) standing
// alone in the range captures it in 5 s and then scores 1 point every 2 s, also after leaving,
// until somebody else stands there alone, cleans the capture for 3 s and captures it in turn.
//
// Start-up: Instance, the neutral look, the range's trigger handlers, the tower bar over the
// tower (height 5, full) but hidden, the room's minimap item, the healing sign hidden, the
// first-time hint shown while the preference key "SignalTowerRoomFinish" is absent.
//
// CheckState (after every change of who is in range):
//   one participant A: bar shown, healing sign shown; nobody held it -> Occupying for A (tip
//     384); another held or was capturing it -> A becomes the holder with the timer at 0:
//     Occupy or CleanOccupy -> CleanOccupy (tip 385), Occupying stays Occupying in A's colour;
//   nobody: unless held (Occupy), back to None with no holder, bar and sign hidden (a holder
//     keeps its bar and the sign);
//   two or more: the sign hidden, nothing else.
// Each frame (scaled time; nothing while contested):
//   healing: the one in range alone in the whole room heals 50 every full second ("huixue");
//   CleanOccupy: bar (3 - t) / 3, at 3 s Occupying for the challenger (tip 384, neutral look);
//   Occupy: bar full, every 2 s the holder +1 (SCORE_CHANG); at 100 the match ends;
//   Occupying: bar t / 5, at 5 s Occupy ("zhanlingta"; the hero: tip 386 and the key stored,
//     another: tip 446) with the holder's look.
// The sounds play only while the hero is in the tower's room.
//
// The match ends once: at 100 or more the tower hides and GameMgr::PvpEnd runs; after that
// nothing scores or ends it again. QTEScoreAdd gives the holder 5 points; with nobody holding
// it does nothing.
#include <map>
#include <string>
#include <vector>

#include "battle/pvp/TowerState.h"
#include "core/events/FreeEventListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Collider;
class GameObject;
class Renderer;
}  // namespace eng
class EMiniMapItem;
class PersonControllerBase;

class SignalTower : public eng::Component {
public:
    static SignalTower* Instance() { return _instance.get(); }

    static constexpr const char* teachSave = "SignalTowerRoomFinish";
    static constexpr int winScore = 100;
    static constexpr int kQteScore = 5;
    static constexpr int kOccupyWord = 384, kCleanWord = 385, kSelfHoldWord = 386, kOtherHoldWord = 446;
    static constexpr float kBarHeight = 5.f;

    // A score changed; the holder changed.
    static inline FreeEventListener SCORE_CHANG;
    static inline FreeEventListener OCCUPY_CHANG;

    // ---- scene links ----
    eng::ObjectPtr<eng::GameObject> rangeObj;    // the capture range (a trigger)
    eng::ObjectPtr<eng::GameObject> recoverObj;  // healing sign
    eng::ObjectPtr<eng::GameObject> objTeach;    // first-time hint
    std::string texture_none = "Texture/signal_tower_none";
    std::string texture_self = "Texture/signal_tower_self";
    std::string texturn_other = "Texture/signal_tower_other";
    eng::ObjectPtr<eng::Renderer> _material_1;  // the tower body: three texture slots
    eng::ObjectPtr<eng::Renderer> _material_2;  // the beacon: its main texture

    // ---- state ----
    // Participant instance id -> points; an entry exists once the participant has scored.
    std::map<int, int> scoreRecord;
    std::vector<int> targetWithinRange;
    std::vector<eng::ObjectPtr<PersonControllerBase>> targetWithinRange_person;

    // The tower's room (the item of the room it stands in).
    EMiniMapItem* miniMapItem();
    int currentOccupyPlayer() const { return _currentOccupyPlayer; }
    // Stores the id and raises OCCUPY_CHANG.
    void set_currentOccupyPlayer(int value);
    TowerState currentState() const { return _currentState; }
    float timer() const { return _timer; }
    // The match has been ended by a score of 100.
    bool ended() const { return _ended; }
    // Points of a participant (0 without an entry).
    int Score(int p_id) const;

    // ---- operations ----
    // A participant left the range by death or respawn.
    void ExitRange(int p_id);
    void QTEScoreAdd();
    void CheckState();
    // The look of a state: neutral for None, else the hero's or an opponent's by the holder.
    void SetTowerState(TowerState s);
    void RangeTriggerEnter(eng::Collider& other);
    void RangeTriggerExit(eng::Collider& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Adds points to a participant; ends the match at winScore.
    void AddScore(int p_id, int p_points);
    bool IsHero(int p_id) const;
    void PlaySound(const char* name);
    void Heal();
    void SetTip(int word);

    int _currentOccupyPlayer = 0;
    TowerState _currentState = TowerState::None;
    float _cleanTime = 3.f;
    float _occupyTime = 5.f;
    float _scoreTime = 2.f;
    float _timer = 0.f;
    float _timerRecover = 0.f;
    int _recoverV = 50;
    bool _ended = false;
    eng::ObjectPtr<EMiniMapItem> _miniMapItem;
    static inline eng::ObjectPtr<SignalTower> _instance;
};
