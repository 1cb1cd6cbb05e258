/*
 * Declares cells that are filled through SetData and find their child nodes at the first call.
 * TechWithEffectCell extends TechCell, while TechWithStateCell holds an effect cell as a child and
 * passes its id down. TechQueueBar is no grid cell: it takes a queue record and redraws itself
 * from Update.
 */
#pragma once
// The cells the technology windows share: the icon-and-progress cell of the level-up window
// (TechCell), the icon, name, progress and finish mark of a technology (TechWithEffectCell), a
// node of the technology tree with its line and state marks (TechWithStateCell), and the bar of
// one running research queue (TechQueueBar).
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/city/queues/ConstructQueueVo.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <functional>

namespace kt {

class ConstructActionBtn;
class TwoLabelChangeTween;
class UIEffect;

// Icon and level progress of one technology; a tap on the icon does nothing.
class TechCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "TechCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_techid); }
    GridDataId GetDataId() override { return int64_t{m_techid}; }
    // Rereads the player's level, so it can be called alone after a level change, once SetData has
    // given the id.
    void updateProgressBar();

    engine::Ref<engine::GameObject> m_techinfoform;
    engine::Ref<engine::ui::UISprite> m_techbgSp, m_techSp;
    engine::Ref<engine::GameObject> m_progressform;
    engine::Ref<engine::ui::UIProgressBar> m_progressbar;
    engine::Ref<engine::ui::UILabel> m_progressLb;
    // Set by init; keeps the node lookup from running again on a reused cell.
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_techid = 0;
    bool p_needAction = false;

protected:
    void init();
    void updateUI();
};

// Adds the finish mark, the name and the tap on the icon. SetData replaces the base version
// because this class has more nodes to find.
class TechWithEffectCell : public TechCell {
public:
    std::string_view typeName() const override { return "TechWithEffectCell"; }
    void SetData(const GridData& data) override;
    void updateFinishState();
    void onClickTech();
    engine::ui::UISprite* getGuideWidget() const { return m_techSp.get(); }

    engine::Ref<engine::ui::UISprite> m_finishSp;
    engine::Ref<engine::GameObject> m_effectform;
    engine::Ref<engine::ui::UILabel> m_effectLb;
    // False by default, which makes a tap do nothing; the tree node turns it on for its inner
    // cell.
    bool p_isneedAction = false;
    std::function<void()> p_onClickCell;

private:
    void initEffect();
};

// Needs two things, in either order: the effect cell layout through setTechEffectCell and the id
// through SetData.
class TechWithStateCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "TechWithStateCell"; }
    void setTechEffectCell(engine::GameObject* effectCellLayout);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_techid); }
    GridDataId GetDataId() override { return int64_t{m_techid}; }

    // Start and quit redraw the same marks, as both just change whether a queue exists and what
    // can be upgraded.
    void onTechStart() { onSelfStateChange(); }
    void onTechQuit() { onSelfStateChange(); }
    void onTechEnd();
    void onPreStateChange();
    engine::ui::UISprite* getGuideWidget() const;

    engine::Ref<engine::GameObject> m_techinfoform, m_techcellpos;
    engine::Ref<UIEffect> m_effectupgrade;
    // Null until setTechEffectCell has succeeded; getGuideWidget then returns null as well.
    engine::Ref<TechWithEffectCell> m_techwitheffectcell;
    engine::Ref<engine::GameObject> m_constructSp, m_lockform, m_cannotgradeform, m_lineform;
    // Children of the line picked by the row's line type, found again at each SetData; null when
    // there is no such line.
    engine::Ref<engine::GameObject> m_conditionform, m_unconditionform;
    bool is_init = false;
    int32_t m_techid = 0;
    // Called through the inner cell's tap; may be assigned after that cell is made.
    std::function<void()> p_onClickCell;

private:
    void init();
    void initLine();
    void drawWhenReady() override;
    void onSelfStateChange();
    void updateIsUpGradeing();
    void updateIsLocked();
    void updateIsCanGrade();
};

class TechQueueBar : public KetravoBehaviour {
public:
    enum class QueueBarType : int32_t { ONE = 0, TWO = 1 };

    std::string_view typeName() const override { return "TechQueueBar"; }
    void SetData(const ConstructQueueVoPtr& queue);
    void Update() override;

    engine::Ref<engine::GameObject> m_quitBtn, m_actionBtn;
    engine::Ref<engine::ui::UISprite> m_actionTagSp;
    engine::Ref<engine::ui::UILabel> m_actionBtnLb;
    engine::Ref<ConstructActionBtn> m_constructActionBtn;
    engine::Ref<engine::GameObject> m_quitformone, m_actionformone, m_quitformtwo, m_actionformtwo;
    engine::Ref<engine::GameObject> m_barform;
    engine::Ref<engine::ui::UIProgressBar> m_bar;
    engine::Ref<engine::ui::UISprite> m_progresstopSp;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_timeLb;
    engine::Ref<TwoLabelChangeTween> m_labelTween;
    bool is_init = false;
    bool is_havedata = false;
    // Shared with the giver of the queue, so each refresh reads the record's current times.
    ConstructQueueVoPtr m_data;
    // Must be set before the first SetData, since init reads it once to place the buttons.
    QueueBarType p_showtype = QueueBarType::ONE;
    // Clock value of the last redraw made by Update; starting at 0 lets the first Update with a
    // queue draw.
    int32_t m_lasttime = 0;

private:
    void init();
    void refresh();
};

// Hands a research queue to a queue action button (the main screen's copy of the queue).
void bindConstructAction(ConstructActionBtn* btn, const ConstructQueueVo& queue);

} // namespace kt
