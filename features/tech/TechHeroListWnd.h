#pragma once
// "TechHeroListWnd": the hero technologies as a tree, each a node placed by its row and column in
// the technology table, under a header with what all of them add to every hero. The window follows
// research starts, ends and cancels so that only the nodes concerned change, and scrolls to the
// technology the achievement guide names.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/tech/TechCells.h"
#include "tables/talent_tech.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <vector>

namespace kt {

class QVGridList;

namespace engine::ui {
class UILabel;
}

class TechHeroListWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t ROW_HEIGHT = 228;
    static constexpr int32_t COLUMN_STEP = 98;

    std::string_view typeName() const override { return "TechHeroListWnd"; }

    void setData(engine::GameObject* stateCellLayout, engine::GameObject* effectCellLayout);
    void moveToTechId(int32_t techId, bool showguide);
    engine::ui::UISprite* getGuideWidget(int32_t techId) const;
    void setDepth(int32_t depth) override;
    void toDestory() override;

    void onClickCell();
    void onStartTechGrade(const Args& a);
    void onFinsihTechGrade(const Args& a);
    void onQueueQuit(const Args& a);
    void onCloseWnd(bool pressed);

    engine::Ref<engine::GameObject> m_topform, m_topinfoform, m_addattrform;
    engine::Ref<engine::ui::UILabel> m_titleLb, m_topinfotipLb, m_attackLb, m_defenceLb, m_lifeLb;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_contentwd, m_techposform;
    engine::Ref<engine::GameObject> m_techstateCellgo, m_techeffectCellgo;
    engine::Ref<engine::GameObject> m_guideArowGo;
    std::vector<engine::Ref<TechWithStateCell>> m_cells;
    int32_t m_height = ROW_HEIGHT;
    int32_t m_width = COLUMN_STEP;
    engine::Connections m_events;

private:
    void init();
    void initGrid();
    void registEvent();
    void initWnd();
    void initTop();
    void initTechCells();
    void createOneCell(int32_t techId, int32_t row, int32_t column);
    TechWithStateCell* cellOf(int32_t techId) const;
    // The hero technology's table row for an event's id; none for another type or no row.
    const Proto::tech_protoItem* heroRow(int32_t techId) const;
    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
