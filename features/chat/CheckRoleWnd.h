#pragma once
// Another player's public profile from one inspection reply, with the social actions on that
// player: chat, friend, enemy and black lists, a duel challenge, guild or league invitation, camp
// position change, likes and dislikes, and a tap through to the player's heroes. Inspections inside the league war
// (reply type 2) show the camp view, every other one the normal view.
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qz_net {
struct inspect_role_base_s2c;
}

namespace kt {

class CheckRoleWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t CAMP_VIEW = 2;
    static constexpr float HERO_GAP = 96.0f;

    using Reply = std::shared_ptr<const qz_net::inspect_role_base_s2c>;

    void setData(Reply reply, engine::GameObject* evaluateLayout);
    void onDeleteSuccess(int64_t roleId);
    void onAddEnemySuccess(int64_t roleId);

    void onClickClose();
    void onClickProfile();
    void onClickChat();
    void onClickFriend();
    void onClickEnemy();
    void onClickBlack();
    void onClickInvite();
    void onClickChangePosition();
    // A duel with the player, unless the current scene's map type (1 to 3 allow one) forbids it.
    void onClickChallenge();

    const std::vector<World::BaseDataPtr>& roleData() const { return m_roleData; }
    // The hero icons placed in the hero row, in order.
    const std::vector<engine::Ref<engine::GameObject>>& heroIcons() const { return m_heroIcons; }
    bool isCampView() const;
    bool isOwnOrForeign() const;

private:
    void _init();
    void initFixLb();
    void initWnd();
    void drawWhenReady() override { initWnd(); }
    void initServant();
    void updateAddOrDeleteBtnStr();
    void setButtonEnabled(const engine::Ref<engine::ui::UIButton>& btn, bool enabled);
    void setEvaluate(engine::GameObject* widget, int32_t type, int32_t count, bool reacts);
    int64_t roleId() const;

    Reply m_data;
    engine::Ref<engine::GameObject> m_evaluateGo;
    std::vector<World::BaseDataPtr> m_roleData;
    // Whether the last entry of m_roleData is the mount.
    bool m_hasMount = false;
    engine::Ref<engine::GameObject> m_likeGo, m_hateGo;
    engine::Ref<engine::ui::UIButton> m_inviteBtn, m_chatBtn, m_blackBtn, m_friendBtn, m_enemyBtn, m_challengeBtn,
        m_changePosBtn;
    std::vector<engine::Ref<engine::GameObject>> m_heroIcons;
};

// Registers "CheckRoleWnd" (its layout, then the like and dislike button layout).
void registerCheckRoleWnd();
// The friend list tells the open inspection window of confirmed changes (nothing when none is open).
void checkRoleOnAddEnemySuccess(int64_t roleId);
void checkRoleOnDeleteSuccess(int64_t roleId);
// The open inspection window; none when closed.
CheckRoleWnd* openCheckRoleWnd();

} // namespace kt
