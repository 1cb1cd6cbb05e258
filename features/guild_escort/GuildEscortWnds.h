#pragma once
// The escort's result window (the end of the player's own run or of a robbery, with its rewards,
// the partner and a like for the partner), the notice that goods were received, and the wait
// between two replayed battles.
#include "defs/EmBattleDefine.h"
#include "features/chat/RichTextView.h"
#include "features/guild_escort/GuildEscortData.h"
#include "ui/windows/BaseWnd.h"

#include "protocol/line_up.h"

#include <memory>
#include <optional>
#include <vector>

namespace kt {

class BaseRoleCell;

class GuildEscortResultWnd : public BaseWnd {
public:
    static constexpr size_t REWARD_SLOTS = 3;
    static constexpr int32_t LIKE_ICON_W = 58;
    static constexpr int32_t LIKE_ICON_H = 72;
    // The partner's name under the head: its box spans the window's right part, between the
    // rewards (moved left for the partner) and the window's edge.
    static constexpr int32_t PARTNER_NAME_W = 200;
    std::string_view typeName() const override { return "GuildEscortResultWnd"; }
    // `roleCellTemplate`: the role head cell the partner's head is copied from; `likeTemplate`: the
    // thumb layout the partner's like is copied from.
    void setData(const std::optional<GuildEscortResultVo>& result, engine::GameObject* roleCellTemplate,
                 engine::GameObject* likeTemplate);
    void onClickSure();
    engine::GameObject* likeTip() const { return m_like.get(); }
    BaseRoleCell* roleCell() const { return m_roleCell.get(); }
    // The view of the result's text; none when the layout has no message area.
    RichTextView* richText() const { return m_richText.get(); }

private:
    void init();
    void initWnd();
    void showRewards();

    std::optional<GuildEscortResultVo> m_data;
    engine::Ref<engine::GameObject> m_roleCellTemplate;
    engine::Ref<engine::GameObject> m_likeTemplate;
    engine::Ref<engine::GameObject> m_like;
    engine::Ref<BaseRoleCell> m_roleCell;
    std::unique_ptr<RichTextView> m_richText;
    bool m_isinit = false;
};

class GuildEscortAcceptSuccessWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "GuildEscortAcceptSuccessWnd"; }
    void init();
    void onClickGo();

private:
    bool m_isinit = false;
};

class BaseSkillCell;

// The screen over the escort map: the escorts and robberies left, the own van's progress, the lord
// skill slots of the escort line-up, and the buttons to the goods, teams, records, refresh and
// line-up; its red dots on the record and goods buttons.
class GuildEscortUIWnd : public BaseWnd {
public:
    static constexpr int32_t GUILDESCORT_EMBATTLE =
        static_cast<int32_t>(EmBattleDefine::EMBATTLE_WND_TYPE::GUILDESCORT);
    static constexpr float SKILL_STEP = 90.0f;
    static constexpr float SKILL_ICON_SCALE = 0.8f;
    std::string_view typeName() const override { return "GuildEscortUIWnd"; }
    // `skillCell`: the skill-slot layout the slots are copied from.
    void setData(GuildEscortData* data, engine::GameObject* skillCell = nullptr);
    void onChangeEquipSkill(const qz_net::slot_skill& slot);
    const std::vector<engine::Ref<BaseSkillCell>>& skillCells() const { return m_skills; }
    void completedOpen() override;
    void Update() override;

    void initTop();
    void onUpdateState();
    void updateRobTimes();
    void updateRecvedTimes();
    void updateProgress();
    void updateTipVisible(int32_t type);

    int32_t m_lastTime = 0;

protected:
    void _OnDestroy() override;

private:
    void init();
    void initSkill();

    GuildEscortData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_skillGo;
    std::vector<engine::Ref<BaseSkillCell>> m_skills;
    bool m_isinit = false;
};

// The escort's windows, with the window manager of the start that runs it.
void registerGuildEscortWindows();

} // namespace kt
