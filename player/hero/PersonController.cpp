/*
 * Runs the player's hero from log-in through each room to the frame loop. Start waits for the
 * log-in, creates the Property object and then subscribes the handlers; the frame and the stat
 * handlers simply return while no Property exists. EventGameStart resets the run and draws the
 * planned drops, EventEnterRoom turns that plan into chances, and the two Trigger functions roll
 * against them. Each frame tries walking first and stands only when walking declines. Both share
 * fireTimer and fireCD_back, which walking clears, so a step abandons the attack cycle in
 * progress.
 */
#include "player/hero/PersonController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "battle/bars/HeroHPBar.h"
#include "battle/enemy/Enemy.h"
#include "battle/floor/EMiniMapItem.h"
#include "battle/floor/EMiniMapMgr.h"
#include "battle/room/Level.h"
#include "battle/run/GameMgr.h"
#include "battle_ui/hud/UIHudTextMgr.h"
#include "battle_ui/upgrade/EInGameUpgradeItem.h"
#include "core/app/Global.h"
#include "core/audio/AudioMgr.h"
#include "core/config/ConfigLoadMgr.h"
#include "core/effects/EffectManager.h"
#include "core/save/GameDataMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Engine.h"
#include "engine/ui/Input.h"
#include "engine/ui/Joystick.h"
#include "player/hero/AttackCycle.h"
#include "player/hero/Person.h"
#include "player/magic/MagicMgr.h"
#include "player/pets/Partner.h"
#include "player/pets/PartnerMgr.h"
#include "player/skills/SkillMgr.h"
#include "player/stats/Property.h"

namespace {

// The four upgrade materials a run can plan.
constexpr int kMaterials[] = {1006, 1007, 1008, 1009};

// Falls back to Normal without a run manager, so callers can compare the kind without a null
// check.
ChapterType RunKind() {
    GameMgr* gm = GameMgr::Instance();
    return gm ? gm->chapterType : ChapterType::Normal;
}

// W, A, S, D and the arrow keys as a direction on the ground plane (x right, z forward).
eng::Vector3 KeyDirection(bool& held) {
    using eng::Input;
    using eng::KeyCode;
    float x = 0.f, z = 0.f;
    held = false;
    // Collects `held` over all four calls, because the direction alone cannot tell "no key" from
    // keys that cancel out: W with S gives z = 1 - 1 = 0 while `held` is true.
    auto key = [&held](KeyCode a, KeyCode b) {
        const bool down = Input::GetKey(a) || Input::GetKey(b);
        held = held || down;
        return down ? 1.f : 0.f;
    };
    z += key(KeyCode::W, KeyCode::UpArrow);
    z -= key(KeyCode::S, KeyCode::DownArrow);
    x -= key(KeyCode::A, KeyCode::LeftArrow);
    x += key(KeyCode::D, KeyCode::RightArrow);
    return eng::Vec3::Normalize({x, 0.f, z});
}

}  // namespace

PersonController::PersonController() = default;
PersonController::~PersonController() = default;

// ---- state ----

void PersonController::set_sleep(bool value) {
    _sleep = value;
    if (value && joystick) joystick->ForceRelease();
}

void PersonController::set_coin(int value) {
    // Stored before the event goes out, so listeners that read coin() get the new value. The event
    // is sent even when the value is unchanged.
    _coin = value;
    eventCoin.SendEvent();
}

Level* PersonController::CurrentLevel() {
    EMiniMapMgr* map = EMiniMapMgr::Instance();
    EMiniMapItem* item = map ? map->miniMapItem() : nullptr;
    return item ? item->levelDat.get() : nullptr;
}

// ---- lifecycle ----

void PersonController::Awake() {
    // Invoke, InvokeRepeating, IsInvoking and CancelInvoke find these methods by string, so a name
    // changed here must change at each of its uses too.
    RegisterInvoke("WalkEffect", &PersonController::WalkEffect);
    RegisterInvoke("Walk_footprint", &PersonController::Walk_footprint);
    RegisterInvoke("HurtGod", &PersonController::HurtGod);
    RegisterInvoke("DeathUI", &PersonController::DeathUI);
    RegisterInvoke("ResetAttackSpeedScale", &PersonController::ResetAttackSpeedScale);
    if (hpbar) hpbar->Show(&transform(), 4.f, 1.f);
}

void PersonController::OnEnable() { _godStar = StartCoroutine(GodStar()); }

void PersonController::OnDisable() {
    if (_godStar) StopCoroutine(_godStar);
    _godStar = {};
    // The stopped routine can no longer end its own window, so the flag is cleared by hand;
    // otherwise the hero could come back enabled with _god still set.
    _god = false;
}

void PersonController::Start() { StartCoroutine(StartUp()); }

eng::Routine PersonController::StartUp() {
    if (!Global::AlreadyLogin) co_await eng::WaitUntil([] { return Global::AlreadyLogin; });
    // Must come before the subscriptions: the handlers called at once read the stats and would
    // return early without them.
    _property = std::make_shared<Property>();
    // The immediate calls below run outside any run: they set the stats up without drawing a
    // drop plan or creating pets (EventGameStart checks _settingUp).
    _settingUp = true;
    GameDataMgr::eventRole.AddListener(this, &PersonController::EventRoleID, true);
    _property->eventProperty.AddListener(this, &PersonController::EventProperty, true);
    GameMgr::eventStartGame.AddListener(this, &PersonController::EventGameStart, true);
    GameMgr::eventEnterRoom.AddListener(this, &PersonController::EventEnterRoom, true);
    _settingUp = false;
    EInGameUpgradeItem::eventSelectSkill.AddListener(this, &PersonController::EventSkillSelect);
}

// ---- event handlers ----

void PersonController::EventProperty() {
    Property* p = property();
    if (!p) return;
    // Splits one attack cycle 1 to 4 between the delay before the shot and the one after it:
    // attackSpeed 2 gives 0.1 s and 0.4 s, together 0.5 s. At zero or below the former delays
    // stay, which avoids a division by zero.
    if (p->attackSpeed > 0.f) {
        fireCD_ft = 0.2f / p->attackSpeed;
        fireCD_bt = 0.8f / p->attackSpeed;
    }
    p->SetHpBar(hpbar.get());
}

void PersonController::EventGameStart() {
    Property* p = property();
    if (!p) return;
    // 1. the run's counters
    if (hurtWarning) hurtWarning->SetActive(false);
    reviveUpgradeTimes = 3;
    set_lv(1);
    reviveTimes = 1;
    _reviveGod = _hurtGod = _god = false;
    set_exp(0);
    set_coin(0);
    // 2. stats and full health (through 0, so the full-heal task does not count)
    p->CalcProperty(nullptr);
    p->set_hp(0);
    p->set_hp(p->hpLimit());
    // 3. the ranked record's fight value
    if (pvpVirtualDat) pvpVirtualDat->fightValue = Global::GetFightValue(p->hpLimit(), p->attack());
    // 4. the overhead bar
    if (hpbar) {
        hpbar->SetInitHpLimit(p->hpLimit());
        if (GameDataMgr* data = GameDataMgr::Instance()) hpbar->SetSkin(data->gameData.bloodBarID());
    }
    if (_settingUp) return;  // the log-in call: no run, so no drop plan and no pets
    // 5. the drop plan
    DrawDropPlan();
    // 6. the worn pets
    ClearPartners();
    // Tested after ClearPartners, so a home editor run also loses the pets of the run before it.
    if (RunKind() == ChapterType::HomeEditor) return;
    PartnerMgr* pets = PartnerMgr::Instance();
    if (!pets) return;
    // Pets become siblings of the hero, not children, so they do not move along with his
    // transform. ResetPartnerPos brings them to him.
    eng::Transform* parent = transform().parent();
    for (const PartnerDat& dat : pets->partners) {
        if (dat.partnerName.empty()) {
            eng::Log::Warning("PersonController: a worn pet of no known kind makes no pet");
            continue;
        }
        eng::GameObject* obj = eng::Resources::Instantiate("Partner/" + dat.partnerName, parent);
        Partner* pet = obj ? obj->GetComponent<Partner>() : nullptr;
        if (!pet) continue;
        pet->personCtrl = this;
        // A copy: the run's pet skills change this run's pets, never the kept records.
        pet->dat = dat;
        _partners.emplace_back(pet);
    }
}

void PersonController::DrawDropPlan() {
    // An index of -1 means nothing picked up yet. Lists and indices are reset before anything can
    // throw, so a failure never leaves the former run's plan in place.
    getEquipIndex = -1;
    getMaterialIndex = -1;
    willEquips.clear();
    willMaterials.clear();
    try {
        GameMgr* gm = GameMgr::Instance();
        const ChapterConfig* chapter = gm ? ConfigLoadMgr::chapterConfigMgr.GetData(gm->currentChapter()) : nullptr;
        if (!chapter) throw std::runtime_error("no ChapterConfig row for the run's chapter");
        std::vector<int> candidates;
        for (const EquipConfig& e : ConfigLoadMgr::equipConfigMgr.list)
            if (e.colour == 1) candidates.push_back(e.id);
        // An empty candidate list matters only if something is to be picked from it; a chapter
        // that plans no equipment passes.
        if (chapter->maxEquipCount > 0 && candidates.empty()) throw std::runtime_error("no equipment of colour 1");
        // Each pick is independent, so the same id can be planned more than once.
        for (int i = 0; i < chapter->maxEquipCount; ++i) willEquips.push_back(eng::Random::Pick(candidates));
        const bool hell = gm->chapterType == ChapterType::Normal && GameDataMgr::Instance() &&
                          GameDataMgr::Instance()->gameData.isHellChapter() == 1;
        const int materials = hell ? chapter->maxMaterialCount_hell : chapter->maxMaterialCount;
        for (int i = 0; i < materials; ++i) willMaterials.push_back(kMaterials[eng::Random::Range(0, 4)]);
    } catch (const std::exception& e) {
        // The run goes on after a failure. An error in the equipment part also skips the
        // materials, and an empty list makes the matching Trigger function return at its first
        // test.
        eng::Log::Error("PersonController: drop plan: ", e.what());
    }
}

void PersonController::EventEnterRoom() {
    Property* p = property();
    // A reset still pending from the last room would cut the new boost short: entering a room 2 s
    // after the previous one would leave only 1 s of the 3.
    CancelInvoke("ResetAttackSpeedScale");
    if (p && p->enterRoomAddSpeed) {
        attackSpeedScale = 2.f;
        Invoke("ResetAttackSpeedScale", 3.f);
    } else {
        attackSpeedScale = 1.f;
    }
    ResetDropProb_equip();
    ResetDropProb_material();
}

void PersonController::EventSkillSelect() {
    // Feeds back the experience left over from a level, once the count stands at 0 again. set_exp
    // then works out a new leftover against the current level, so a large gain can carry over
    // several picks.
    if (_expCache > 0 && _exp == 0) set_exp(_expCache);
}

void PersonController::EventRoleID() {
    GameDataMgr* data = GameDataMgr::Instance();
    if (!data) return;
    const int skinId = data->gameData.RoleSkinGet(data->gameData.roleID());
    const RoleSkinConfig* row = ConfigLoadMgr::skinConfigMgr.GetData(skinId);
    // Checked before the old model is destroyed, so an unknown skin leaves the hero with the model
    // he has.
    if (!row) {
        eng::Log::Error("PersonController: no RoleSkinConfig row ", skinId);
        return;
    }
    if (mPerson) eng::Destroy(&mPerson->gameObject());
    // Cleared before loading, so a failed load leaves a null link, which the walking code tests
    // for, and not one to the destroyed model.
    mPerson = nullptr;
    eng::GameObject* model = eng::Resources::Instantiate("Person/" + std::string(row->model), &transform());
    if (!model) return;
    mPerson = model->GetComponent<Person>();
    if (mPerson) mPerson->SetSkin(row->id);
}

// ---- drops ----

void PersonController::TriggerDropEquip(const eng::Vector3& position) {
    // With 3 planned, index 2 is the last, and 2 >= 2 stops further drops. The cast keeps the sum
    // signed: an empty list gives -1, where an unsigned size would wrap to a huge number.
    if (getEquipIndex >= static_cast<int>(willEquips.size()) - 1 || _dropProb_equip <= 0) return;
    // Rolls out of 400, while materials roll out of 100: the same value of 8 means 2% here and 8%
    // there.
    if (eng::Random::Range(0, 400) >= _dropProb_equip) return;
    _dropProb_equip = 0;  // at most one equipment drop per room
    if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("DropEquip");
    eng::Resources::Instantiate("Other/Equip", position, eng::Quat::identity);
}

void PersonController::TriggerDropMaterial(const eng::Vector3& position) {
    if (getMaterialIndex >= static_cast<int>(willMaterials.size()) - 1 || _dropProb_material <= 0) return;
    if (eng::Random::Range(0, 100) >= _dropProb_material) return;
    eng::Resources::Instantiate("Other/Material", position, eng::Quat::identity);
    // Recomputed instead of zeroed, so unlike equipment a further material can drop in the same
    // room.
    ResetDropProb_material();
}

void PersonController::ResetDropProb_equip() {
    // The index starts at -1, so 3 planned and none picked up gives 2 x (3 + 1) = 8, and after the
    // first pickup 2 x (3 - 0) = 6.
    _dropProb_equip = 2 * (static_cast<int>(willEquips.size()) - getEquipIndex);
}

void PersonController::ResetDropProb_material() {
    _dropProb_material = 2 * (static_cast<int>(willMaterials.size()) - getMaterialIndex);
}

// ---- pets ----

void PersonController::ResetPartnerPos() {
    noInjury = true;
    EMiniMapMgr* map = EMiniMapMgr::Instance();
    for (const auto& pet : _partners) {
        if (!pet) continue;
        eng::GameObject& obj = pet->gameObject();
        // Switched off during the move, so the pet is enabled again with its new position and room
        // already set.
        obj.SetActive(false);
        obj.transform().set_position(transform().position());
        pet->miniMap = map ? map->miniMapItem() : nullptr;
        obj.SetActive(true);
    }
}

void PersonController::ClearPartners() {
    for (const auto& pet : _partners)
        if (pet) eng::Destroy(&pet->gameObject());
    _partners.clear();
}

// ---- frame ----

void PersonController::Update() {
    if (_sleep) return;
    if (EMiniMapMgr* map = EMiniMapMgr::Instance(); map && map->isLoadingRoom()) return;
    Property* p = property();
    if (!p || p->hp() <= 0) return;
    // Runs before the walking test, so missiles leave while the hero walks as well as while he
    // stands.
    UpdateMissiles();
    if (UpdateWalking()) return;
    UpdateStanding();
}

bool PersonController::UpdateWalking() {
    if (RunKind() == ChapterType::HomeEditor || !joystick) return false;
    bool keyHeld = false;
    const eng::Vector3 keys = KeyDirection(keyHeld);
    // A stick that is shown but centred still counts as walking: `running` plays and the attack
    // cycle stays cleared.
    if (!joystick->show() && !keyHeld) return false;
    const float dt = eng::Engine::Current().time().deltaTime;
    fireCD_back = false;
    fireTimer = 0.f;
    if (mPerson) mPerson->PlayAnimation(PersonAnimation::running);
    eng::Vector3 dir = joystick->direction3D();
    if (eng::Vec3::SqrMagnitude(dir) == 0.f) dir = keys;  // the stick may be hidden: the keys still steer
    // Held keys that cancel out still move the hero, along the way he already faces, since only a
    // real direction turns him.
    if (eng::Vec3::SqrMagnitude(dir) > 0.f || keyHeld) {
        // The guard keeps the period: restarting with delay 0 on every frame would play the effect
        // on every frame.
        if (!IsInvoking("WalkEffect")) InvokeRepeating("WalkEffect", 0.f, kWalkEffectPeriod);
        if (!IsInvoking("Walk_footprint")) InvokeRepeating("Walk_footprint", 0.f, kFootprintPeriod);
        if (Level* room = CurrentLevel()) room->ClearTargetEnemy();
        if (eng::Vec3::SqrMagnitude(dir) > 0.f) transform().set_rotation(eng::Quat::LookRotation(dir));
        // The length depends on `speed` alone, not on how far the stick is pushed: 7 x 0.02 s is
        // 0.14 units.
        const eng::Vector3 step = transform().forward() * speed * dt;
        if (mController) {
            mController->Move(step);
            // Pulls an airborne hero down at walking speed, as the forward step has no downward
            // part on level facing.
            if (!mController->isGrounded()) mController->Move(eng::Vec3::up * (-speed) * dt);
        } else {
            transform().set_position(transform().position() + step);
        }
    } else {
        StopWalkCalls();
    }
    // The timer keeps its value while the hero stands, so the first footstep after a stop can come
    // early.
    _walkTimer += dt;
    if (_walkTimer > _walkSoundCd) {
        if (AudioMgr* audio = AudioMgr::Instance()) audio->Play("footstep01", 1.f);
        _walkTimer = 0.f;
    }
    return true;
}

void PersonController::UpdateStanding() {
    StopWalkCalls();
    const float dt = eng::Engine::Current().time().deltaTime;
    eng::Transform* target = nullptr;
    if (Level* room = CurrentLevel()) {
        if (Enemy* e = room->targetEnemy()) target = &e->transform();
        else if (RunKind() == ChapterType::PVP)
            if (PersonControllerBase* other = room->targetPerson(this)) target = &other->transform();
    }
    // attack mode: the knife within 2 units; back to ranged starts with the back cool-down
    if (target) {
        // Exactly 2 units is still knife range. With no target the last mode is kept.
        const bool ranged = eng::Vec3::Distance(transform().position(), target->position()) > kKnifeRange;
        if (ranged && !_yuanCheng_attack) {
            fireCD_back = true;
            fireTimer = 0.f;
        }
        _yuanCheng_attack = ranged;
    }
    attack_cycle::Step(*this, target, _yuanCheng_attack, dt);
}

void PersonController::WalkEffect() {
    if (EffectManager* fx = EffectManager::Instance()) fx->Play("walk_effect", transform().position());
}

void PersonController::Walk_footprint() {
    EffectManager* fx = EffectManager::Instance();
    GameDataMgr* data = GameDataMgr::Instance();
    if (!fx || !data) return;
    const int id = data->gameData.footprintID();
    // The empty test builds the name on the first call even if the id equals -1, the starting
    // value of _footprintId.
    if (id != _footprintId || _footprintName.empty()) {
        _footprintId = id;
        _footprintName = "walk_footprint_" + std::to_string(id);
    }
    fx->Play(_footprintName, transform().position(), transform().rotation());
}

// Called on every standing frame, so each name is cancelled only while it is repeating.
void PersonController::StopWalkCalls() {
    if (IsInvoking("WalkEffect")) CancelInvoke("WalkEffect");
    if (IsInvoking("Walk_footprint")) CancelInvoke("Walk_footprint");
}

// ---- god star, revive protection ----

void PersonController::SetProtectVisual(bool on) {
    if (magicInstance) magicInstance->set_protect(on);
}

void PersonController::ShowText(const std::string& text, const eng::Color& colour, int size) {
    if (UIHudTextMgr* hud = UIHudTextMgr::Instance())
        hud->CreateText(transform().position() + eng::Vector3(0.f, 4.f, 0.f), text, colour, size);
}
