/*
 * Turns presence in the range into a capture, a score and the end of the match. The trigger
 * handlers and ExitRange keep two parallel lists, ids and controllers, and call CheckState, which
 * chooses holder and state at once; Update then moves the chosen state forward in time. One timer
 * serves cleaning, capturing and scoring, so it goes back to 0 whenever the holder or the phase
 * changes. The holder is recorded when a capture begins, not when it completes: only the state
 * tells a running capture from a held tower. Listeners to the two static events hear about holder
 * and score changes as they happen.
 */
#include "battle/pvp/SignalTower.h"

#include <algorithm>

#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/pvp/TowerBar.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "core/audio/AudioMgr.h"
#include "core/config/WordTranslation.h"
#include "core/world/TriggerEventListener.h"
#include "engine/anim/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "player/hero/PersonController.h"
#include "player/stats/Property.h"

namespace {

// The window draws the tower in the colour of its look.
const eng::Vector4 kNoneColour{0.75f, 0.75f, 0.75f, 1.f};
// These two match the blue and red fills of TowerBar; change them together, or the tower and its
// bar disagree about who holds it.
const eng::Vector4 kSelfColour{0.3f, 0.6f, 1.f, 1.f};
const eng::Vector4 kOtherColour{1.f, 0.35f, 0.3f, 1.f};

void ShowObj(const eng::ObjectPtr<eng::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void ShowBar(bool on) {
    if (TowerBar* bar = TowerBar::Instance()) bar->gameObject().SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void SignalTower::Awake() { _instance = this; }

void SignalTower::Start() {
    _instance = this;
    _currentState = TowerState::None;
    SetTowerState(TowerState::None);
    if (rangeObj) {
        TriggerEventListener* range = TriggerEventListener::Get(*rangeObj);
        // Next to any handlers already there.
        auto chain = [](TriggerEventListener::ColliderDelegate old, auto mine) {
            // The previous handler is moved into the new one and runs first. It may be empty, and
            // calling an empty std::function throws, hence the test.
            return [old = std::move(old), mine](eng::Collider& c) {
                if (old) old(c);
                mine(c);
            };
        };
        range->mTriggerEnter = chain(std::move(range->mTriggerEnter), [this](eng::Collider& c) { RangeTriggerEnter(c); });
        range->mTriggerExit = chain(std::move(range->mTriggerExit), [this](eng::Collider& c) { RangeTriggerExit(c); });
    }
    if (TowerBar* bar = TowerBar::Instance()) {
        // Show sets only the target, height and fill; it activates nothing. The bar becomes
        // visible through ShowBar, once somebody stands alone in the range.
        bar->Show(&transform(), kBarHeight, 1.f);
        bar->Hide();  // a bar left up by the previous match starts hidden
    }
    miniMapItem();
    ShowObj(recoverObj, false);
    ShowObj(objTeach, !eng::PlayerPrefs::HasKey(teachSave));
}

void SignalTower::OnDestroy() {
    // A newer tower may already have taken over Instance; clearing it without this test would
    // leave that tower unreachable.
    if (_instance.Is(this)) _instance = nullptr;
}

EMiniMapItem* SignalTower::miniMapItem() {
    // Looked up on demand and kept once found. A failed lookup is not remembered, so a call made
    // before the room has its item simply tries again next time.
    if (!_miniMapItem)
        if (Level* level = GetComponentInParent<Level>()) _miniMapItem = level->miniMapItem.get();
    return _miniMapItem.get();
}

void SignalTower::set_currentOccupyPlayer(int value) {
    _currentOccupyPlayer = value;
    OCCUPY_CHANG.SendEvent();
}

int SignalTower::Score(int p_id) const {
    auto it = scoreRecord.find(p_id);
    return it == scoreRecord.end() ? 0 : it->second;
}

bool SignalTower::IsHero(int p_id) const {
    // Id 0 stands for nobody and must not count as the hero, even when there is no holder.
    PersonController* hero = GameMgr::PlayerHero();
    return hero && p_id != 0 && hero->gameObject().GetInstanceID() == p_id;
}

// ---------------------------------------------------------------- range

void SignalTower::RangeTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Player")) return;
    const int id = other.gameObject().GetInstanceID();
    // A repeated enter for the same object is ignored; a second entry would make one participant
    // look like two and freeze the tower as contested.
    if (std::find(targetWithinRange.begin(), targetWithinRange.end(), id) != targetWithinRange.end()) return;
    targetWithinRange.push_back(id);
    // Added even when no controller is found, because the exit handler removes the entry by the
    // index it found in the id list.
    targetWithinRange_person.emplace_back(other.GetComponentInParent<PersonControllerBase>());
    CheckState();
}

void SignalTower::RangeTriggerExit(eng::Collider& other) {
    if (!other.CompareTag("Player")) return;
    const int id = other.gameObject().GetInstanceID();
    auto it = std::find(targetWithinRange.begin(), targetWithinRange.end(), id);
    if (it == targetWithinRange.end()) return;
    const size_t index = static_cast<size_t>(it - targetWithinRange.begin());
    targetWithinRange.erase(it);
    if (index < targetWithinRange_person.size())
        targetWithinRange_person.erase(targetWithinRange_person.begin() + static_cast<std::ptrdiff_t>(index));
    CheckState();
}

void SignalTower::ExitRange(int p_id) {
    // Runs backwards so that an erase shifts only entries already visited. The controllers are
    // matched by their own object's id rather than by index.
    for (size_t i = targetWithinRange_person.size(); i-- > 0;) {
        PersonControllerBase* p = targetWithinRange_person[i].get();
        if (p && p->gameObject().GetInstanceID() == p_id)
            targetWithinRange_person.erase(targetWithinRange_person.begin() + static_cast<std::ptrdiff_t>(i));
    }
    auto it = std::find(targetWithinRange.begin(), targetWithinRange.end(), p_id);
    // Someone already gone from the list changes nothing, so CheckState is skipped. A trigger exit
    // arriving after this call ends the same way in RangeTriggerExit.
    if (it == targetWithinRange.end()) return;
    targetWithinRange.erase(it);
    CheckState();
}

// ---------------------------------------------------------------- state

void SignalTower::SetTip(int word) {
    if (TowerBar* bar = TowerBar::Instance()) bar->SetTip(WordTranslation::GetWord(word));
}

void SignalTower::CheckState() {
    TowerBar* bar = TowerBar::Instance();
    if (targetWithinRange.size() == 1) {
        const int a = targetWithinRange.front();
        ShowBar(true);
        // When the one left in range is already the holder, neither branch below runs and the
        // timer is kept. If A has captured for 3 s, B steps in and leaves again, A goes on from 3
        // s of 5. If A leaves instead, B takes over the capture and starts from 0.
        const int holder = _currentOccupyPlayer;
        if (holder != 0 && holder != a) {
            // Only a completed capture has to be cleaned. When B challenges A's held tower, B
            // becomes the holder at once and A's points stop, while the tower and the bar keep A's
            // colour until the 3 s are over. An unfinished capture just passes to B.
            if (_currentState == TowerState::Occupy || _currentState == TowerState::CleanOccupy) {
                SetTip(kCleanWord);
                _currentState = TowerState::CleanOccupy;
            } else if (_currentState == TowerState::Occupying && bar) {
                bar->SetColor(a);
            }
            set_currentOccupyPlayer(a);
            _timer = 0.f;
        } else if (holder == 0) {
            SetTip(kOccupyWord);
            _currentState = TowerState::Occupying;
            set_currentOccupyPlayer(a);
            if (bar) bar->SetColor(a);
            _timer = 0.f;
        }
        ShowObj(recoverObj, true);
        return;
    }
    if (targetWithinRange.empty()) {
        // Giving up during cleaning also lands here: the old holder was already replaced, so the
        // tower becomes neutral and does not return to them.
        if (_currentState != TowerState::Occupy) {
            _currentState = TowerState::None;
            SetTowerState(TowerState::None);
            set_currentOccupyPlayer(0);
            if (bar) bar->Hide();
            ShowObj(recoverObj, false);
        } else {
            ShowObj(recoverObj, true);
        }
        return;
    }
    ShowObj(recoverObj, false);
}

void SignalTower::SetTowerState(TowerState s) {
    const bool neutral = s == TowerState::None;
    // The look follows the recorded holder, so the holder has to be set before a call with any
    // state but None.
    const bool self = IsHero(_currentOccupyPlayer);
    const std::string& texture = neutral ? texture_none : (self ? texture_self : texturn_other);
    const eng::Vector4& colour = neutral ? kNoneColour : (self ? kSelfColour : kOtherColour);
    if (_material_1) {
        for (const char* slot : {"_MainTex", "_1st_ShadeMap", "_HighColor_Tex"}) _material_1->material.SetTexture(slot, texture);
        _material_1->material.color = colour;
    }
    if (_material_2) {
        _material_2->material.SetTexture("_MainTex", texture);
        _material_2->material.color = colour;
    }
}

// ---------------------------------------------------------------- frame

void SignalTower::Update() {
    if (_ended || targetWithinRange.size() >= 2) return;  // a contested tower stands still
    const float dt = eng::Time::deltaTime();
    // Separate from the capture state, so a holder standing on their own tower is healed while it
    // scores.
    if (targetWithinRange.size() == 1) Heal();
    TowerBar* bar = TowerBar::Instance();
    switch (_currentState) {
        case TowerState::CleanOccupy:
            _timer += dt;
            // Drains from full to empty, the reverse of a capture: at 1.5 s of 3 the bar is at
            // 0.5.
            if (bar) bar->Refresh((_cleanTime - _timer) / _cleanTime);
            if (_timer >= _cleanTime) {
                _currentState = TowerState::Occupying;
                _timer = 0.f;
                SetTip(kOccupyWord);
                if (bar) bar->SetColor(_currentOccupyPlayer);
                SetTowerState(TowerState::None);  // neutral until the challenger's capture completes
            }
            break;
        case TowerState::Occupy:
            _timer += dt;
            if (bar) bar->Refresh(1.f);
            // The timer restarts at 0 and drops the excess, so a point takes at least 2 s: with
            // frames of 0.3 s it comes on the seventh, at 2.1 s.
            if (_timer >= _scoreTime) {
                _timer = 0.f;
                AddScore(_currentOccupyPlayer, 1);
            }
            break;
        case TowerState::Occupying:
            _timer += dt;
            if (bar) bar->Refresh(_timer / _occupyTime);
            if (_timer >= _occupyTime) {
                PlaySound("zhanlingta");
                _timer = 0.f;
                if (IsHero(_currentOccupyPlayer)) {
                    SetTip(kSelfHoldWord);
                    // Stored at the hero's first completed capture; from the next Start on, the
                    // hint stays hidden.
                    if (!eng::PlayerPrefs::HasKey(teachSave)) eng::PlayerPrefs::SetInt(teachSave, 1);
                } else {
                    SetTip(kOtherHoldWord);
                }
                _currentState = TowerState::Occupy;
                SetTowerState(TowerState::Occupy);
            }
            break;
        case TowerState::None: break;
    }
}

void SignalTower::Heal() {
    const int id = targetWithinRange.front();
    PersonControllerBase* person = targetWithinRange_person.empty() ? nullptr : targetWithinRange_person.front().get();
    EMiniMapItem* item = miniMapItem();
    Level* room = item ? item->levelDat.get() : nullptr;
    // The count covers the whole room, not just the range: a second person anywhere in the room
    // stops the healing, though the capture goes on.
    if (!room || room->personControllers.size() != 1) return;
    PersonControllerBase* alone = room->personControllers.front().get();
    if (!alone || alone->gameObject().GetInstanceID() != id) return;
    // Time counts only while the conditions above hold. When they fail it pauses and later
    // continues from the same value, so 0.6 s already gathered leaves 0.4 s to wait.
    _timerRecover += eng::Time::deltaTime();
    if (_timerRecover < 1.f) return;
    _timerRecover = 0.f;
    if (person) person->RecoverHp(_recoverV, true);
    PlaySound("huixue");
}

void SignalTower::PlaySound(const char* name) {
    EMiniMapMgr* floors = EMiniMapMgr::Instance();
    // The null test on the current room also keeps two missing items from comparing equal and
    // playing the sound.
    if (!floors || !floors->miniMapItem() || floors->miniMapItem() != miniMapItem()) return;
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play(name);
}

// ---------------------------------------------------------------- score

void SignalTower::QTEScoreAdd() {
    // Nobody holding: no one to give the points to (an entry for id 0 could end the match).
    if (_currentOccupyPlayer == 0) return;
    // The holder is recorded from the start of a capture, so the points also go to someone still
    // capturing or cleaning.
    AddScore(_currentOccupyPlayer, kQteScore);
}

void SignalTower::AddScore(int p_id, int p_points) {
    if (_ended) return;
    // A first score creates the entry at 0. The reference stays valid if a listener's call adds
    // other entries, since std::map does not move its elements on insertion.
    int& score = scoreRecord[p_id];
    score += p_points;
    SCORE_CHANG.SendEvent();
    // Tested with "at least", as steps of 5 can jump past the limit: 98 + 5 gives 103 and ends the
    // match.
    if (score < winScore) return;
    // Set before the calls below, so a score added from within them returns at the top and PvpEnd
    // cannot run twice.
    _ended = true;
    gameObject().SetActive(false);
    if (GameMgr* run = GameMgr::Instance()) run->PvpEnd();
}
