#pragma once
// The achievement window: the open achievements of one group, those with show index 0 fixed in a
// stack above the list, the others in a scrolling list by show index. Each cell shows the
// category's icon and name, the description, the first reward, the progress and one button that
// claims the reward or goes where the achievement is advanced. The manager tells the window of
// every change of the list while it is open.
#include "engine/Ref.h"
#include "features/achievements/AchievementManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Proto {
struct achieve_protoItem;
}

namespace kt {

class BaseItem;
class QVGridList;
class AchievementWnd;

// Whether a running achievement's button goes anywhere: not in the dungeon's group, not for the
// kinds whose progress comes from elsewhere.
bool getIsNeedShowGoBtn(const Proto::achieve_protoItem& row);

class AchievementCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "AchievementCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_achieveData); }
    GridDataId GetDataId() override;
    // Makes the reward icon from the item cell template, once.
    void setItemCellGo(engine::GameObject* itemCellTemplate);
    // Redraws the button side (state and progress) from the record held.
    void onProgressChange();
    void onGoField();

    const AchievementVoPtr& achievement() const { return m_achieveData; }
    BaseItem* rewardIcon() const { return m_itemcell.get(); }
    engine::Ref<AchievementWnd> p_parent;

private:
    void init();
    void drawWhenReady() override;
    void updateRight();

    AchievementVoPtr m_achieveData;
    engine::Ref<BaseItem> m_itemcell;
    bool is_init = false;
};

class AchievementWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "AchievementWnd"; }
    // The shared item cell template, the manager's list and the group to show; a missing list is
    // refused (logged).
    void setData(engine::GameObject* itemcellgo, std::shared_ptr<AchievementData> data, int32_t showtype);

    void onProgressChange(const std::vector<qz_net::ac>& changedata);
    void onAddAchieve(const std::vector<qz_net::ac>& data);
    void onReplaceAchieve(const std::vector<qz_net::ac>& data, int32_t origionId);
    void onDeleteAchieve(int32_t protoId);
    // The tutorial's target: the button of the list's cell of that achievement, when one shows it.
    engine::GameObject* getWidgetByIndex(int32_t protoId) const;

    int32_t showType() const { return m_showtype; }
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<engine::Ref<AchievementCell>>& fixCells() const { return m_fixcells; }

    // Of the given entries, the fixed ones (tag 1: show index 0) or the scrolling ones (tag 0).
    static std::vector<AchievementVoPtr> getAchieveDatasByTag(const std::vector<AchievementVoPtr>& alldatas,
                                                              int32_t tag);
    static bool isHaveFixTag(const std::vector<qz_net::ac>& entries, int32_t tag);
    static bool isHaveFixTag(int32_t protoId, int32_t tag);

private:
    void init();
    void initWnd();
    void initFixCell(const std::vector<AchievementVoPtr>& fixdatas);
    void updateGridSize(int32_t n);
    // The group's scrolling entries in list order, to the grid: from its top, or where it is.
    void fillGrid(const std::vector<AchievementVoPtr>& all, bool fromTop);
    void onNoAchieve();
    std::vector<AchievementVoPtr> groupEntries() const;
    void onCreateCell(engine::GameObject* go);

    std::vector<engine::Ref<AchievementCell>> m_fixcells;
    engine::Ref<engine::GameObject> m_colseBtn, m_topform, m_topparent, m_contentpanel, m_contentwg;
    engine::Ref<engine::GameObject> m_achievecellgo, m_itemcellgo, m_xianSp, m_contentbgsp, m_tipLb, m_wndtitleLb;
    engine::Ref<QVGridList> m_grid;
    std::shared_ptr<AchievementData> m_data;
    int32_t m_showtype = 0;

    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
