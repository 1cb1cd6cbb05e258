/*
 * Declares two windows, both fed by a shared TechVoPtr, and the row cells their grids create.
 * Control enters through setData, which keeps the record and sets the window up; initWnd draws
 * from that record and is also what drawWhenReady runs. The grids hold the row records, so rows()
 * reads them back from there and the windows keep no second list. The event and click handlers are
 * public and work on the same stored record.
 */
#pragma once
// "TechInfoWnd" compares a technology's current level with the next and offers the level-up (or
// shows the running research, or that the maximum is reached); "TechDetailWnd" lists what every
// level of the technology gives, the current one highlighted.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/tech/TechCells.h"
#include "features/tech/TechUtils.h"
#include "features/tech/TechVo.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class QVGridList;

// One line of the comparison. With p_isleveleffect set, the two numbers are levels and p_effectkey
// stays empty; otherwise they are the values of the effect named by the key.
struct TechInfoEffectCellData {
    std::string p_effectkey;
    int32_t p_effectcurrent = 0;
    int32_t p_effectnext = 0;
    bool p_isleveleffect = false;
};
using TechInfoEffectPtr = std::shared_ptr<TechInfoEffectCellData>;

class TechInfoEffectCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "TechInfoEffectCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_effectdata); }
    GridDataId GetDataId() override;

    engine::Ref<engine::ui::UILabel> m_effectstrLb, m_effectcurrentLb, m_effectnextLb;
    // Set once the labels have been looked up, so later SetData calls skip the search.
    bool is_init = false;
    bool is_havedata = false;
    TechInfoEffectPtr m_effectdata;

private:
    void updateUI();
};

class TechInfoWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "TechInfoWnd"; }

    void setData(const TechVoPtr& record, engine::GameObject* effectCellLayout, engine::GameObject* queueBarLayout);
    void toDestory() override;
    void onClickExplain();
    void onClickGrade();
    void onStartTechGrade(const Args& a);
    void onTechEndGrade(const Args& a);
    void onDeleteQueue(const Args& a);
    void onQueueQuit(const Args& a);

    // The comparison rows shown.
    const GridDataList* rows() const;

    engine::Ref<engine::GameObject> m_nodeform, m_cellposform, m_explainBtn, m_effectform, m_contentwd;
    engine::Ref<engine::GameObject> m_effectcellGo, m_specialform, m_bottom, m_gradeform, m_gradeBtn;
    engine::Ref<engine::GameObject> m_allfinishform, m_guideArowGo, m_ungradingform, m_queueform;
    // Stays empty when its layout or anchor is missing, so it is tested before use; the same holds
    // for m_techqueuebar and m_grid.
    engine::Ref<TechWithEffectCell> m_techeffectcell;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::ui::UILabel> m_specialtipLb, m_gradeBtnLb, m_finishLb;
    engine::Ref<TechQueueBar> m_techqueuebar;
    // Null until setData accepts a record; event handlers check dataHasCome() before they read it.
    TechVoPtr m_techdata;
    // Also tells registEvent whether the window is already subscribed.
    engine::Connections m_events;

private:
    void init(engine::GameObject* effectCellLayout, engine::GameObject* queueBarLayout);
    void initGrid();
    void registEvent();
    void initWnd();
    void initAddEffect();
    void initBottom();
    void close();

    // Redraws from the stored record without repeating the set-up.
    void drawWhenReady() override { initWnd(); }
};

class TechDetailShowCell : public QVBaseCell {
public:
    // Height of a row that needs no resizing; GetContentHeight adds m_cellHAdd to it for the
    // others.
    static constexpr int32_t ROW_HEIGHT = 42;

    std::string_view typeName() const override { return "TechDetailShowCell"; }
    GridData GetData() override { return GridData(m_data); }
    void SetData(const GridData& data) override;
    int GetContentHeight() override;

    std::vector<engine::Ref<engine::ui::UILabel>> m_desLbs;
    std::vector<engine::Ref<engine::ui::UISprite>> m_titleSps;
    engine::Ref<engine::ui::UISprite> m_selectSp;
    bool m_isTitle = false;
    bool m_isInit = false;
    TechDetailCellVoPtr m_data;
    // Extra height measured by initUI from the last filled column; it counts only while the record
    // asks for resizing.
    int32_t m_cellHAdd = 0;
    // Upper limit for the numbered labels and sprites init looks for, not the number a layout must
    // have.
    int32_t m_maxrow = 6;

private:
    void init();
    void initUI();
};

class TechDetailWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "TechDetailWnd"; }

    void setData(const TechVoPtr& record);
    void onCloseWnd(bool pressed);

    // The level rows shown.
    const GridDataList* rows() const;

    engine::Ref<engine::ui::UILabel> m_titleLb, m_levelupeffectstrLb;
    engine::Ref<engine::GameObject> m_closeBtn, m_titleform, m_cellform, m_contentCellGo;
    // Made on the first draw from the row layout and reused afterwards.
    engine::Ref<TechDetailShowCell> m_titleContent;
    TechVoPtr m_data;
    engine::Ref<QVGridList> m_grid;

private:
    void init();
    void initContentCellGo();
    void initGrid();
    void initWnd();

    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
