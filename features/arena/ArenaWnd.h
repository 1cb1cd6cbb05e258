#pragma once
// The arena's main window: the player's rank and that rank's daily reward, the fight force, the
// group of up to four rivals shown, the challenges left with the buttons to buy more and to change
// rivals, the lord's arena skill slots, and the ways to the rules, the honour shop, the records,
// the ranking and the fights at the top of the ladder.
#include "engine/Ref.h"
#include "features/mainui/HudUtil.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qz_net {
struct slot_skill;
}

namespace kt {

class ArenaChallengeCell;
class ArenaData;
class BaseSkillCell;

class ArenaWnd : public NewBaseWnd {
public:
    static constexpr int32_t RIVAL_CELLS = 4;
    static constexpr std::array<float, 4> RIVAL_XS{0, 253, 506, 759};
    static constexpr int32_t SKILL_SLOTS = 10;
    static constexpr float BADGE_DELAY_SEC = 0.2f;

    std::string_view typeName() const override { return "ArenaWnd"; }
    using NewBaseWnd::setData;
    void setData(ArenaData& data, engine::GameObject* rolecellGo, engine::GameObject* skillcellGo);
    void initWnd() override;
    void completedOpen() override;
    void _OnDestroy() override;

    void initRankValue();
    void initBottomLeft();
    void initChallengeRole();
    void updateTipVisible();
    void initFightForce();
    void onChangeEquipSkill(const qz_net::slot_skill& slotskill);
    // The n-th rival card's challenge button (1 to 4) for the tutorial; none when hidden.
    engine::GameObject* getGuideWidget(int32_t index);

    void onClickClose();
    void onClickChangeRivals();

    ArenaData* m_data = nullptr;
    std::vector<engine::Ref<ArenaChallengeCell>> m_challengeCells;
    std::vector<engine::Ref<BaseSkillCell>> m_skillCells;
    engine::Ref<engine::GameObject> m_rolecellGo;
    engine::Ref<engine::GameObject> m_skillGo;
    // The rank badge's show has run since the last fill.
    bool m_badgePlayed = false;

private:
    void build();
    void initSkill();
    // The rank badge turns through its frames once, then its effect plays.
    void playBadge();
    void onFightForceChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    hud::AttrWatch<MainCharManager> m_fightForceWatch;
};

} // namespace kt
