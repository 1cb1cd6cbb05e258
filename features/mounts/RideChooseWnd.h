#pragma once
// The common picker of heroes and mounts: the caller fills a request record with the candidates
// (already filtered and ordered), the ids chosen before, the most that may be chosen, a callback
// and a type, and opens "RideChooseWnd" with it. The player marks and unmarks candidates under the
// rules of the type (types 1, 2, 4 and 5 choose one, a new pick replacing the old; the others add
// up to the limit); confirming hands the chosen ids to the callback once and closes the window.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class NewBarRoleCell;
class RideChooseWnd;

struct RideChooseWndData {
    std::vector<World::BaseDataPtr> p_alldatas;
    std::vector<int64_t> p_hadchooseIds;
    int32_t p_maxChooseNum = 0;
    std::function<void(std::vector<int64_t>)> p_chooseCall;
    std::string p_wndTitle;
    std::string p_notice;
    int32_t p_type = 0;
};

class RideChooseCell : public QVBaseCell {
public:
    engine::Ref<RideChooseWnd> p_parent;

    std::string_view typeName() const override { return "RideChooseCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_basedata); }
    GridDataId GetDataId() override;
    // Re-reads the chosen mark from the window.
    void updateSelect();

    engine::Ref<NewBarRoleCell> m_herocell;
    engine::Ref<engine::GameObject> m_selectSp;

private:
    void init();

    World::BaseDataPtr m_basedata;
    bool is_init = false;
    bool is_havedata = false;
};

class RideChooseWnd : public NewBaseWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::RIDE_CHOOSE_WND_NAME;

    std::string getWndName() override { return std::string(WND); }
    // A missing record is refused (logged): the window shows nothing to choose and confirming
    // calls nothing.
    void SetData(const std::shared_ptr<RideChooseWndData>& data, engine::GameObject* herocellgo);
    bool getIsSelectRideId(int64_t id) const;
    void onClickRoleCell(int64_t id);
    void onSure();
    void onClose();
    void onGoBar();

    const std::vector<int64_t>& chooseIds() const { return m_chooseIds; }
    const std::shared_ptr<RideChooseWndData>& data() const { return m_data; }
    engine::GameObject* heroCellTemplate() const { return p_herocellgo.get(); }

    engine::Ref<engine::ui::UILabel> m_titleLb, m_toptipLb, m_surebtnLb, m_emptytipLb, m_gobtnLb, m_commonEmptyLb;
    engine::Ref<engine::GameObject> m_closeGo, m_sureBtn, m_goBtn, m_empty, m_commonEmpty, m_cellTmpl;

private:
    void setUp();
    void refreshCell(int64_t id);
    bool isOneChoice() const;

    std::shared_ptr<RideChooseWndData> m_data;
    std::vector<int64_t> m_chooseIds;
    engine::Ref<engine::GameObject> p_herocellgo;
};

} // namespace kt
