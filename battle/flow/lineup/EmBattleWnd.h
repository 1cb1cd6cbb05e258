#pragma once
// The line-up window. Mode 0 edits the line-up: the role area (icons and models, dragged between
// positions), the hero-window and skill-panel buttons, the attribute-boost count and the lord's
// slot bar. Any other mode edits that mode's defence skill set and shows only the skill panel.
// Tapping a learned skill puts it in the lowest empty open slot or takes it out, while a copy of
// its cell flies between the two; nothing closes or switches while a copy flies.
#include "battle/flow/lineup/EmBattleData.h"
#include "core/Args.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kt {

class QVGridList;
class EmBattleRole;
class EmBattleSkillCell;
class EmBattleLearnSkillCell;

class EmBattleWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    using UpdateType = EmBattleDefine::EMBATTLE_UpdateType;
    static constexpr int32_t MAX_SKILL_LEVEL = 5;
    static constexpr float EQUIP_FLY_TIME = 0.3f;
    static constexpr float TAKE_OUT_FLY_TIME = 0.6f;

    engine::Ref<engine::GameObject> m_dragform;
    engine::Ref<engine::GameObject> m_bgtexture;
    engine::Ref<engine::GameObject> m_topform;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::ui::UILabel> m_wndtitleLb;
    engine::Ref<engine::GameObject> m_lefttagform;
    engine::Ref<engine::GameObject> m_changeBtn;
    engine::Ref<engine::ui::UILabel> m_changeBtnLb;
    engine::Ref<engine::GameObject> m_tipSp;
    engine::Ref<engine::GameObject> m_embattleBtn;
    engine::Ref<engine::ui::UILabel> m_embattleBtnLb;
    engine::Ref<engine::GameObject> m_equipskillWg;
    engine::Ref<QVGridList> m_equipskillGrid;
    engine::Ref<engine::GameObject> m_skillPanel;
    engine::Ref<engine::GameObject> m_skillWg;
    engine::Ref<QVGridList> m_learnskillGrid;
    engine::Ref<engine::GameObject> m_emRole;
    engine::Ref<EmBattleRole> m_embattlerole;
    engine::Ref<engine::ui::UILabel> m_righttitlestrLb;
    engine::Ref<engine::GameObject> m_attraddform;
    engine::Ref<engine::GameObject> m_attraddBtn;
    engine::Ref<engine::ui::UILabel> m_attraddnumLb;
    engine::Ref<engine::GameObject> m_cellTemplate;
    engine::Ref<engine::GameObject> m_groupTemplate;
    engine::Ref<engine::GameObject> m_wndtitleGo;
    std::map<int32_t, engine::Ref<engine::GameObject>> m_clones;
    bool isflying = false;
    qz_net::slot_skill m_changeSlotskill;
    int32_t m_type = 0;
    EmBattleData* m_data = nullptr;

    void _OnDestroy() override;
    void reOpenWnd(const Args& list) override;
    void setDepth(int32_t depth) override;
    std::string getWndName() override { return std::string(WndNameDefine::EMBATTLE_WND_NAME); }

    // Called by the line-up manager.
    void setData(engine::GameObject* titlego, EmBattleData* data, int32_t type);
    void updateSkillUI(const qz_net::slot_skill& slotskill, int32_t skillid);
    void updateOnOpenSkillSlot(const qz_net::slot_skill& slotskill);
    void flyFinish(const qz_net::slot_skill& skillslot, int32_t skillid);
    bool getIsFlyingSkillId(int32_t skillid) const { return m_clones.count(skillid) != 0; }
    void updateRoleUI(const std::vector<qz_net::field>& updatefield);
    void updateTipVisible(UpdateType type);
    void updateAttrAddInfo();
    void OnAttrAddChange();
    engine::GameObject* getDragform() const { return m_dragform.get(); }
    int32_t getType() const { return m_type; }
    void onChangeEquipSkill(const qz_net::slot_skill& slotskill);
    // A slot change the server refused was undone: the slot shows `restored` again, and the learned
    // cells of both skills show whether they sit in a slot.
    void onSkillRestored(const qz_net::slot_skill& restored, int32_t refusedSkill);

    // Called by the cells and the tutorial.
    void onClickSkillCell(const EmBattleVo& data);
    void onShowAllSkill();
    EmBattleLearnSkillCell* getLearnSkillCellBySkillId(int32_t skillid) const;
    engine::ui::UIWidget* getSkillWidgetBySkill(int32_t skillId) const;
    bool getIsShowAllSkill() const;
    bool getIsFlying() const { return isflying; }
    void onClickLeft(engine::GameObject* go);
    void onClickRight(engine::GameObject* go);
    void onHideAllCloseWnd(engine::GameObject* go, bool pressed);

    // The window's own steps (buttons and faces).
    void onOpenSkill();
    void closeWnd();
    void hideWnd();
    void hideskillwnd();
    EmBattleSkillCell* slotCell(int32_t slot) const;

    // The school levels the learned-skills list shows, highest first.
    static std::vector<int32_t> learnedLevels();

private:
    engine::Connections m_subs;

    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    void buildLists();
    void bindButtons();
    void flyToSlot(EmBattleLearnSkillCell& learned, EmBattleSkillCell& slot, const qz_net::slot_skill& slotskill,
                   int32_t skillid);
    void FlyToTop(EmBattleLearnSkillCell& learned, EmBattleSkillCell& slot, const qz_net::slot_skill& slotskill,
                  int32_t skillid);
};

} // namespace kt
