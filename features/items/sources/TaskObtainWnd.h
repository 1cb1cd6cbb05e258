#pragma once
// Where an item, or the goods of a quest goal, can be obtained: the sources window around the
// equipment window's source panel, and the line of one source with its go button.
#include "features/items/ItemServices.h"
#include "features/items/ItemSourceServices.h"

#include "core/lang/TextFamily.h"
#include "defs/ItemDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <functional>
#include <memory>
#include <string>

namespace kt {

namespace engine::ui {
class UILabel;
}

// The names of the field shops, by their field: a source line names one, and the field's map shows
// it over its shop.
extern const TextFamily FIELD_SHOP_TEXTS;

// One source of an item.
struct TaskObtainVo {
    int32_t p_fromtype = 0; // ItemDefine::ItemFromType
    bool p_canshowgo = true;
    int32_t p_levelId = 0; // the level, shop or scene the kind refers to
};
using TaskObtainVoPtr = std::shared_ptr<TaskObtainVo>;

// What a source line shows: which part, its text, the go button and the level state tag.
struct TaskObtainLine {
    std::string part; // the node name of the part shown; empty when the kind is unknown
    std::string text;
    bool showArea = false;
    std::string areaText;
    std::string fightText;
    bool goShown = false;
    std::string goText;
    bool tagShown = false;
    bool tagOpen = false;
    std::string tagText;
    engine::Color tagTop, tagBottom;
};

// The line of a source (none for an unknown kind: the cell keeps what it shows).
std::optional<TaskObtainLine> describeTaskObtain(const TaskObtainVo& vo);

// Takes the player to a source.
void goToTaskObtain(const TaskObtainVo& vo);

class TaskObtainCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "TaskObtainCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    bool getIsReady() const { return is_init && m_data != nullptr; }
    void onSelectCell(engine::GameObject* go);

    TaskObtainVoPtr m_data;
    bool is_init = false;

protected:
    void _Awake() override;

private:
    void init();
    void updateUI();
};

class TaskObtainWnd : public NewBaseWnd {
public:
    std::string_view typeName() const override { return "TaskObtainWnd"; }

    using NewBaseWnd::setData;
    void setData(engine::GameObject* sourcepanelgo, int32_t goalId, bool canshowgo, bool is_taskgole);
    void initWnd() override;

    engine::Ref<engine::ui::UILabel> m_wndtitleLb;
    engine::Ref<engine::GameObject> m_closeBtnGo, m_infoform, m_sourcepanelgo, m_sourcepanel;
    int32_t m_taskgoalId = 0;
    bool m_canshowgo = true;
    bool m_istask = true;

private:
    void _init();
};

} // namespace kt
