// Room characters: each vanishes and opens its offer when a hero walks in, once; ranked
// opponents pass the angel and the seller; the roulette sounds as soon as it stands.
#include "RoomFixture.h"

#include "battle_ui/lottery/UILottery.h"
#include "core/audio/AudioMgr.h"

using room_test::RoomTest;

namespace {

class RoomCharacterTest : public RoomTest {
protected:
    void SetUp() override { ASSERT_TRUE(EnterFirstRoom(1)); }

    // A "Player" that is not the player's hero (a ranked opponent's body).
    eng::GameObject* Opponent(const eng::Vector3& at) {
        eng::GameObject* g = eng::GameObject::Create("opponent");
        g->set_tag("Player");
        g->transform().set_position(at);
        g->AddComponent<eng::SphereCollider>()->radius = 0.5f;
        return g;
    }
    // Walks `who` into the character and out again.
    void Visit(eng::GameObject& who, const eng::GameObject& character) {
        const eng::Vector3 away = who.transform().position();
        who.transform().set_position(character.transform().position());
        h.Step(2);
        who.transform().set_position(away);
        h.Step(2);
    }
};

}  // namespace

TEST_F(RoomCharacterTest, EachCharacterWorksOnceAndOpponentsPassTheAngelAndSeller) {
    struct Case {
        const char* path;
        UIObject::Panel UIObject::*panel;
        bool opponentUsesIt;
    };
    const Case cases[] = {
        {"Enemy/Devil", &UIObject::panel_uidevil, true},
        {"Enemy/Grandmaster", &UIObject::panel_uigrandmaster, true},
        {"Enemy/Dr_LiLi", &UIObject::panel_uiangel, false},
        {"Room/EquipGirl", &UIObject::panel_uiweapongirl, false},
        {"Enemy/Lottery", &UIObject::panel_uilottery, true},
    };
    const eng::Vector3 heroHome = hero().transform().position();
    for (const Case& c : cases) {
        for (bool byOpponent : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.path << (byOpponent ? " opponent" : " hero"));
            const eng::Vector3 at = heroHome + eng::Vector3(0.f, 0.f, 6.f);
            eng::GameObject* character = eng::Resources::Instantiate(c.path, at, eng::Quat::identity);
            ASSERT_NE(character, nullptr);
            h.Step();
            eng::GameObject* visitor = byOpponent ? Opponent(heroHome + eng::Vector3(5.f, 0.f, 0.f)) : &hero().gameObject();
            Visit(*visitor, *character);
            const bool used = !byOpponent || c.opponentUsesIt;
            EXPECT_EQ(character->activeSelf(), !used);
            EXPECT_EQ(UIObject::IsShown(panels().*c.panel), used);
            if (used) {
                // Hidden, not destroyed, and nothing brings it back.
                (panels().*c.panel)->SetActive(false);
                Visit(hero().gameObject(), *character);
                EXPECT_FALSE(character->activeSelf());
                EXPECT_FALSE(UIObject::IsShown(panels().*c.panel));
                EXPECT_FALSE(character->destroying());
            } else {
                (panels().*c.panel)->SetActive(false);
            }
            eng::Destroy(character);
            if (byOpponent) eng::Destroy(visitor);
            h.Step();
        }
    }
}

TEST_F(RoomCharacterTest, TheRouletteSoundsWhenItStandsAndOpensTheSkillWheel) {
    const int before = AudioMgr::Instance()->SoundingCount("EventUI_Show");
    eng::GameObject* lottery = eng::Resources::Instantiate("Enemy/Lottery", hero().transform().position() + eng::Vector3(0.f, 0.f, 6.f),
                                                           eng::Quat::identity);
    h.Step();
    EXPECT_EQ(AudioMgr::Instance()->SoundingCount("EventUI_Show"), before + 1) << "before the hero reaches it";
    Visit(hero().gameObject(), *lottery);
    ASSERT_NE(UILottery::Instance(), nullptr);
    EXPECT_TRUE(UIObject::IsShown(panels().panel_uilottery));
    EXPECT_NEAR3(UILottery::Instance()->lotteryPos(), lottery->transform().position(), 1e-4f);
    // In the run's first room the wheel is always the coin wheel.
    EXPECT_EQ(UILottery::Instance()->type(), LotteryType::Lucky1);
}
