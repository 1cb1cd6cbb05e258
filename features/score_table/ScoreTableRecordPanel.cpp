/*
 * Shows prize records in two forms fed from one list: a detail that can be dragged, and a still
 * summary of the last three records. The panel sorts the records oldest first and gives them to
 * two grids, whose creation callbacks set the layout fields of each line before its init reads
 * them. setData has to come first, because it leads to _init, which builds the grids. After that,
 * additions refill both forms, and taps fade and scale the detail in or out.
 */
#include "features/score_table/ScoreTableRecordPanel.h"

#include "core/log/LoggerHelper.h"
#include "defs/RoleUtil.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/RichTextView.h"
#include "features/items/ItemUtil.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;

constexpr int32_t DETAIL_INTERVAL = 5;
// Negative to close the gap between lines: with a content height of 22, GetContentHeight gives 22
// - 3 = 19, so three lines take 57.
constexpr int32_t SUMMARY_INTERVAL = -3;
// Three records of one line of 16-point text each, 19 apart, within the summary's view of 60.
constexpr int32_t SUMMARY_LINE_HEIGHT = 22;
constexpr size_t SUMMARY_LINES = 3;

// Gives null when the layout lacks the content or the cell. The panel then keeps a null grid,
// which initWnd skips.
QVGridList* makeList(GameObject* content, GameObject* cell, bool drag, std::function<void(GameObject*)> made) {
    if (!content || !cell) {
        return nullptr;
    }
    GridSetup setup{.direction = QVGridList::ScrollDirection::VERTICAL,
                    .colNum = 1,
                    .rowNum = 1,
                    .startX = 24,
                    .startY = -6,
                    .riskDis = -10,
                    .irregularity = true,
                    .canDrag = drag};
    if (drag) {
        setup.changePageDis = 100;
        setup.dampen = GridSetup::Dampen{10.0f, 30.0f, 40.0f};
    }
    auto* grid = addGrid(content, cell, setup);
    if (grid) {
        // Attached before init, so that cells made during init also get their component and
        // settings.
        grid->OnCreateCell.add(std::move(made));
        grid->init();
    }
    return grid;
}

} // namespace

// ---------------------------------------------------------------- line

ScoreTableGetRewardRecordCell::ScoreTableGetRewardRecordCell() = default;
ScoreTableGetRewardRecordCell::~ScoreTableGetRewardRecordCell() = default;

// The order of the list is the order of the text's placeholders: server, role, prize. Names pass
// through PlayerText::literal because the line is built as marked-up text, where characters in a
// name could otherwise be read as markup.
std::string ScoreTableGetRewardRecordCell::lineText(const scoretable::ScoreTableTurnRecordVo& record) {
    const std::string prize = UIUtils::lanStr("ITEM_LANGUAGE_CURRENT_BOX_NUM_STR", {std::to_string(record.p_count)}) +
                              ItemUtil::getItemNameWithHtml(record.p_protoId);
    return UIUtils::lanStr(
        "SCORE_TABLE_GETREWARD_RECORE_STR",
        {PlayerText::literal(record.p_server_name),
         RoleUtil::getRoleNameByTitleWithHtml(PlayerText::literal(record.p_role.rolename), record.p_role.role_title),
         prize});
}

void ScoreTableGetRewardRecordCell::init() {
    GameObject* root = gameObject();
    GameObject* content = widget::childAt(root, "MsgContent");
    if (!content) {
        return;
    }
    // A drag on a line moves its list; the summary's list keeps still, and a tap on its lines
    // reaches the summary's background below them, which opens the detail.
    if (auto* list = engine::ui::UITools::findInParents<QVGridList>(root); list && list->canDrag) {
        widget::dragsList(content);
        // Over the whole line, however many rows of text it takes (refitted as it is laid out).
        engine::ui::BoxCollider::addWidgetCollider(content);
    }
    m_richText = std::make_unique<RichTextView>(content, widget::childAt(root, "ChatLabel"), nullptr);
    m_richText->setStartPos(0, 0);
    // The line height and the one-line setting are taken over here, once. They must be set before
    // init runs, which the creation callbacks do right after AddComponent.
    m_richText->cellHeight(p_lineHeight);
    m_richText->p_omit = p_oneLine;
    if (auto* w = content->GetComponent<engine::ui::UIWidget>()) {
        m_richText->cellWidth(w->width());
    }
}

void ScoreTableGetRewardRecordCell::SetData(const GridData& data) {
    // Data of another type leaves m_data null, so updateInfo does nothing for this cell either.
    m_data = data.as<scoretable::ScoreTableTurnRecordVo>();
    if (!m_data) {
        LoggerHelper::Error("ScoreTableGetRewardRecordCell: a line that is no prize record is not shown");
        return;
    }
    dataCame([this] { init(); });
}

void ScoreTableGetRewardRecordCell::updateInfo() {
    if (!m_richText || !m_data) {
        return;
    }
    RichLine line;
    line.addLineItem(LineItem::create(ChatInfoType::TEXT, lineText(*m_data), "ffffff"));
    m_richText->setRichLine(line);
    // The number of text rows can change with each record, so the collider is fitted again after
    // the text is set.
    engine::ui::BoxCollider::updateWidgetCollider(widget::childAt(gameObject(), "MsgContent"));
}

int ScoreTableGetRewardRecordCell::GetContentHeight() {
    GameObject* content = widget::childAt(gameObject(), "MsgContent");
    auto* w = content ? content->GetComponent<engine::ui::UIWidget>() : nullptr;
    return (w ? w->height() : 0) + p_interval;
}

void ScoreTableGetRewardRecordCell::_OnDestroy() {
    QVBaseCell::_OnDestroy();
    if (m_richText) {
        m_richText->destory();
        // Leaves the pointer null, so an updateInfo that comes later returns at once.
        m_richText.reset();
    }
}

// ---------------------------------------------------------------- panel

void ScoreTableGetRewardRecordPanel::_init() {
    GameObject* root = gameObject();
    // One template serves both lists; they differ only in the fields set by the callbacks below.
    GameObject* cell = widget::childAt(root, "recordcell");
    m_grid = makeList(widget::childAt(root, "detailform/contentview/content"), cell, true, [](GameObject* c) {
        // The check keeps a cell object that already has the component from getting a second one.
        if (c && !c->GetComponent<ScoreTableGetRewardRecordCell>()) {
            c->AddComponent<ScoreTableGetRewardRecordCell>()->p_interval = DETAIL_INTERVAL;
        }
    });
    m_smallgrid = makeList(widget::childAt(root, "simpleform/contentview/content"), cell, false, [](GameObject* c) {
        if (c && !c->GetComponent<ScoreTableGetRewardRecordCell>()) {
            auto* line = c->AddComponent<ScoreTableGetRewardRecordCell>();
            line->p_needaction = false;
            line->p_interval = SUMMARY_INTERVAL;
            line->p_lineHeight = SUMMARY_LINE_HEIGHT;
            line->p_oneLine = true;
        }
    });
    widget::onRelease(widget::childAt(root, "detailform/closeBtn"), this,
                      [](ScoreTableGetRewardRecordPanel& s) { s.onClickClose(); });
    if (GameObject* bg = widget::childAt(root, "simpleform/bgSp")) {
        widget::onClick(bg, this, [](ScoreTableGetRewardRecordPanel& s) { s.onClickSmallBg(); });
    }
}

// Replaces all earlier records. Null data is treated as an empty list.
void ScoreTableGetRewardRecordPanel::setData(std::shared_ptr<const qz_net::score_table_bought_records_s2c> data) {
    m_data = std::move(data);
    m_recorddatas.clear();
    if (m_data) {
        for (const auto& r : m_data->records) {
            m_recorddatas.push_back(std::make_shared<scoretable::ScoreTableTurnRecordVo>(r));
        }
    }
    // Equal times keep the server's order.
    std::stable_sort(m_recorddatas.begin(), m_recorddatas.end(),
                     [](const ScoreTableTurnRecordPtr& a, const ScoreTableTurnRecordPtr& b) {
                         // Oldest first, so that summary() finds the newest at the end.
                         return a->p_timestamp < b->p_timestamp;
                     });
    dataCame([this] { _init(); });
}

// New records go to the end without another sort, so they count as the newest: after an addition
// of four, the summary shows the last three of them. Before the template has come there are no
// grids to fill, and the call does nothing.
void ScoreTableGetRewardRecordPanel::onAddBoughtRecords(const std::vector<qz_net::score_table_turn_record>& records) {
    if (!templateHasCome()) {
        return;
    }
    for (const auto& r : records) {
        m_recorddatas.push_back(std::make_shared<scoretable::ScoreTableTurnRecordVo>(r));
    }
    initWnd();
}

std::vector<ScoreTableTurnRecordPtr> ScoreTableGetRewardRecordPanel::summary() const {
    // Sizes are unsigned, so the comparison has to come before the subtraction. With 5 records
    // from is 2 and the last three are taken; with 2 records it is 0 and both are.
    const size_t from = m_recorddatas.size() > SUMMARY_LINES ? m_recorddatas.size() - SUMMARY_LINES : 0;
    return std::vector<ScoreTableTurnRecordPtr>(m_recorddatas.begin() + static_cast<ptrdiff_t>(from),
                                                m_recorddatas.end());
}

void ScoreTableGetRewardRecordPanel::initWnd() {
    if (m_grid) {
        m_grid->SetData(toGridData(m_recorddatas), static_cast<int>(m_recorddatas.size()), true, true);
    }
    if (m_smallgrid) {
        m_smallgrid->SetData(toGridData(summary()));
    }
    // A refill puts the panel into its short form at once, even if the detail was open when
    // records were added.
    changeType(true, true);
}

void ScoreTableGetRewardRecordPanel::changeType(bool small, bool isdirect) {
    GameObject* root = gameObject();
    GameObject* detail = widget::childAt(root, "detailform");
    auto apply = [small](GameObject* panel) {
        widget::show(widget::childAt(panel, "detailform"), !small);
        widget::show(widget::childAt(panel, "simpleform"), small);
    };
    if (isdirect) {
        apply(root);
        return;
    }
    if (detail) {
        // To be seen growing from half size and fading in, the detail must be active before its
        // tweens start. When closing, it stays active while it shrinks and fades, and is hidden by
        // the delayed call.
        if (!small) {
            detail->SetActive(true);
        }
        UIUtils::addScaleTween(detail, 0, SWITCH_SEC, 0.0f, small ? 1.0f : 0.5f, small ? 0.5f : 1.0f,
                               UIUtils::Method::Linear);
        UIUtils::addAlphaTween(detail, 0, 0.0f, SWITCH_SEC, small ? 1.0f : 0.0f, small ? 0.0f : 1.0f);
    }
    // The panel can be destroyed before the delay is over. The ref shows that it is gone, where a
    // captured this would dangle.
    engine::Ref<ScoreTableGetRewardRecordPanel> self(this);
    DelayCall(SWITCH_SEC, [self, apply] {
        if (self) {
            apply(self->gameObject());
        }
    });
}

void ScoreTableGetRewardRecordPanel::onClickSmallBg() {
    changeType(false, false);
}

void ScoreTableGetRewardRecordPanel::onClickClose() {
    // The whole record folds back to its short form: the back sound, and no window hidden.
    closeWindow({});
    changeType(true, false);
}

} // namespace kt
