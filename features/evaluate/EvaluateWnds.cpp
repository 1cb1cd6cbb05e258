/*
 * Fills the two evaluation windows and registers them under their names. Opening a window calls
 * its setData, which stores the input and hands init to dataCame; init sets the captions, hides
 * the row template and sets up the grid, and initWnd draws the values. The record window works
 * directly on the EvaluateManager's data and passes copies of the records to its grid, where
 * EvaluateRecordCell turns them into rich text lines. The explanation window receives only the
 * player's rank and reads the remaining counts and the reward table itself when it draws.
 * fillRewards serves both the player's own reward and the table rows.
 */
#include "features/evaluate/EvaluateWnds.h"

#include "core/Global.h"
#include "core/config/AppConfig.h"
#include "core/log/LoggerHelper.h"
#include "defs/ExplainDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/boss_activity.h"
#include "tables/exchange_explain.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

namespace {

using W = WndNameDefine;
using engine::GameObject;
constexpr const char* RECORD_COLOR = "ffffff";
constexpr size_t REWARD_SLOTS = 3;

std::string thumbSprite(int32_t type) {
    return std::string(type == EvaluateKind::LIKE ? EvaluateDefine::LIKE_SP_NAME : EvaluateDefine::HATE_SP_NAME);
}

// Changes x alone and keeps y and z; a missing object is passed over, as xOf and widthOf below
// answer 0 for one.
void moveX(GameObject* go, float x) {
    if (go) {
        const engine::Vector3 p = go->transform()->localPosition();
        go->transform()->setLocalPosition({x, p.y, p.z});
    }
}

float xOf(GameObject* go) {
    return go ? go->transform()->localPosition().x : 0.0f;
}

int widthOf(GameObject* go) {
    auto* w = go ? go->GetComponent<engine::ui::UIWidget>() : nullptr;
    return w ? w->width() : 0;
}

// The first three (proto id, count) pairs of a reward row on the slots "reward1" to "reward3".
void fillRewards(GameObject* root, const Proto::like_hate_reward_protoItem& row) {
    // Good pairs are gathered first so that a bad one leaves no gap: with a malformed first entry
    // followed by (5, 10) and (7, 2), reward1 shows 5 with count 10, reward2 shows 7 with count 2
    // and reward3 is hidden.
    std::vector<std::pair<int32_t, int32_t>> rewards;
    for (size_t i = 0; i < row.rewards.size(); ++i) {
        const auto& pair = row.rewards[i];
        if (!pair || pair->size() < 2) {
            LoggerHelper::ErrorF("like_hate_reward_proto {}: reward {} is not a (proto id, count) pair", row.id, i);
            continue;
        }
        rewards.emplace_back(pair->at(0), pair->at(1));
    }
    for (size_t i = 0; i < REWARD_SLOTS; ++i) {
        GameObject* slot = widget::childAt(root, fmt::format("reward{}", i + 1));
        // Unused slots are hidden explicitly because myReward can be filled again on a later draw
        // and could still show an earlier, longer reward.
        widget::show(slot, i < rewards.size());
        if (i >= rewards.size()) {
            continue;
        }
        if (GameObject* icon = widget::childAt(slot, "iconSp")) {
            if (BaseResTipsBase* tip = addResTips(*icon)) {
                tip->setProtoId(rewards[i].first, ITEM_TIP_OFFSET_Y, true);
            }
            // The rules scroll: a drag that starts on a reward still scrolls them.
            widget::dragsList(icon);
        }
        widget::setText(widget::labelAt(slot, "numLb"), std::to_string(rewards[i].second));
    }
}

} // namespace

// Record.

std::string evaluateRecordText(const EvaluateRecordVo& record) {
    const std::string link =
        PlayerText::roleLink(record.p_role.roleid, record.p_role.rolename, record.p_role.role_title);
    return UIUtils::lanStr(
        record.p_type == EvaluateKind::LIKE ? "EVALUATE_LANGUAGE_LIKE_STR" : "EVALUATE_LANGUAGE_HATE_STR", {link});
}

void EvaluateRecordCell::init() {
    // SetData calls this for each record the cell is given, but the rich text view must be built
    // once.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    // Without msg/content there is no view, and SetData then fills just the time and the thumb.
    if (GameObject* content = widget::childAt(go, "msg/content")) {
        m_richText = std::make_unique<RichTextView>(content, widget::childAt(go, "msg/ChatLabel"), nullptr);
        m_richText->setStartPos(0, 0);
        m_richText->cellWidth(widthOf(content));
        m_richText->p_minWidth = 100;
    }
}

void EvaluateRecordCell::SetData(const GridData& data) {
    auto vo = data.as<EvaluateRecordVo>();
    if (!vo) {
        LoggerHelper::Error(
            "evaluation record: a row was given something other than an evaluation; it is left as it was");
        return;
    }
    init();
    m_data = *vo;
    GameObject* go = gameObject();
    if (m_richText) {
        RichLine line;
        HtmlUtils::getRichlineContent(evaluateRecordText(*m_data), line, RECORD_COLOR);
        m_richText->setRichLine(line);
    }
    // Without the time manager the label is emptied, so a reused cell does not keep the previous
    // record's time.
    widget::setText(widget::labelAt(go, "timeLb"),
                    Global::get<ServerDataTimeManager>()
                        ? Global::get<ServerDataTimeManager>()->getDateTimeStrExcetyToday(m_data->p_timestamp)
                        : "");
    widget::setSprite(widget::spriteAt(go, "typeSp"), thumbSprite(m_data->p_type));
}

GridData EvaluateRecordCell::GetData() {
    return m_data ? GridData(std::make_shared<EvaluateRecordVo>(*m_data)) : GridData();
}

void EvaluateRecordCell::_OnDestroy() {
    if (m_richText) {
        // The view's own cleanup has to run while it still exists, so reset follows it, and the
        // base class comes last.
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

void EvaluateRecordWnd::init() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("EVALUATE_LANGUAGE_TITLE_STR"));
    widget::setText(widget::labelAt(go, "beStrLb"), UIUtils::lanStr("EVALUATE_LANGUAGE_BE_EV_STR"));
    widget::setText(widget::labelAt(go, "emptyLb"), UIUtils::lanStr("EVALUATE_LANGUAGE_EMPTY_STR"));
    // The like sprite and count follow the caption; the dislike keeps its place.
    GameObject* caption = widget::childAt(go, "beStrLb");
    GameObject* likeSp = widget::childAt(go, "likeSp");
    if (caption && likeSp) {
        // Order matters, as the second move reads the sprite's new x. A caption at x 20 and 100
        // wide puts the sprite at 166, and a sprite 30 wide puts the count at 166 + 15 + 6 = 187.
        moveX(likeSp, xOf(caption) + static_cast<float>(widthOf(caption)) + 46.0f);
        moveX(widget::childAt(go, "likeLb"), xOf(likeSp) + static_cast<float>(widthOf(likeSp)) / 2.0f + 6.0f);
    }
    GameObject* tmpl = widget::childAt(go, "RecordCell");
    // The template serves only to be copied by the grid, so it is not to appear as a record
    // itself.
    widget::show(tmpl, false);
    if (GameObject* content = widget::childAt(go, "list/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 940,
                          .cellH = 55,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 7,
                          .startY = -7,
                          .cellPrefabObj = engine::Ref<GameObject>(tmpl)});
        // Connected before grid->init so that no cell escapes it; the check keeps a cell from
        // getting the component twice.
        m_subs += grid->OnCreateCell.connect(*this, [](GameObject* cell) {
            if (cell && !cell->GetComponent<EvaluateRecordCell>()) {
                cell->AddComponent<EvaluateRecordCell>();
            }
        });
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), W::EVALUATE_RECORD_WND_NAME, CloseSound::Back);
}

void EvaluateRecordWnd::setData(EvaluateData* data) {
    if (!data) {
        LoggerHelper::Error("evaluation record: opened without the evaluations; nothing is shown");
        return;
    }
    // Stored before dataCame, because initWnd reads through the pointer without a check. The
    // window does not own the data, which must outlive it.
    m_data = data;
    dataCame([this] { init(); });
}

void EvaluateRecordWnd::initWnd() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "likeLb"), std::to_string(m_data->p_be_like_times));
    widget::setText(widget::labelAt(go, "hateLb"), std::to_string(m_data->p_be_hate_times));
    // The newest first; equal times keep their order.
    std::stable_sort(
        m_data->p_records.begin(), m_data->p_records.end(),
        [](const EvaluateRecordVo& a, const EvaluateRecordVo& b) { return a.p_timestamp > b.p_timestamp; });
    // The sort above works on the manager's own list, so later records are appended behind a
    // sorted one and find their place at the next draw. The grid gets copies because
    // EvaluateData::takeAll clears that list when the server sends it anew.
    std::vector<std::shared_ptr<EvaluateRecordVo>> rows;
    rows.reserve(m_data->p_records.size());
    for (const auto& r : m_data->p_records) {
        rows.push_back(std::make_shared<EvaluateRecordVo>(r));
    }
    m_rowCount = rows.size();
    if (m_grid) {
        m_grid->SetData(toGridData(rows), 0, true, true);
    }
    widget::show(widget::childAt(go, "emptyLb"), rows.empty());
}

// Explanation.

std::string evaluateRankRangeText(int32_t from, int32_t to, bool arabic) {
    // From 3 to 3 gives the language text with 3, whatever arabic says. From 4 to 10 gives "4-10"
    // and the colon, or ": 10-4" with arabic set.
    if (from == to) {
        return UIUtils::lanStr("ARENA_LANGUAGE_EXPLAINT_RANK_STR", {std::to_string(from)});
    }
    if (arabic) {
        return ": " + std::to_string(to) + "-" + std::to_string(from);
    }
    return std::to_string(from) + "-" + std::to_string(to) + "\xEF\xBC\x9A";
}

void EvaluateExplainWnd::init() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("ARENA_LANGUAGE_RANK_TITLE_STR"));
    widget::setText(widget::labelAt(go, "scroll/content/rankStrLb"),
                    UIUtils::lanStr("ARENA_LANGUAGE_RULES_HELP_RANKING_STR"));
    widget::setText(widget::labelAt(go, "scroll/content/leftStrLb"),
                    UIUtils::lanStr("EVALUATE_LANGUAGE_LEFT_EVALUATE_TIMES_STR"));
    widget::setText(widget::labelAt(go, "scroll/content/rewardStrLb"),
                    UIUtils::lanStr("ARENA_LANGUAGE_RULES_HELP_REWARD_STR"));
    widget::setText(widget::labelAt(go, "scroll/content/noRewardLb"),
                    UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_NO_REWARD_STR"));
    widget::setText(widget::labelAt(go, "scroll/content/table/captionLb"),
                    UIUtils::lanStr("ARENA_LANGUAGE_RULES_HELP_DAILY_REWARD_STR"));
    // Copies of this template inherit its hidden state, so initWnd switches each row on.
    widget::show(widget::childAt(go, "scroll/content/table/RowCell"), false);
    // The explanation scrolls as one page: the grid holds no cells, only the content's extent.
    if (GameObject* content = widget::childAt(go, "scroll/content")) {
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {
                             .direction = QVGridList::ScrollDirection::VERTICAL,
                             .startX = 480,
                             .startY = -106,
                         });
        grid->init();
        m_scroll = grid;
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), W::EVALUATE_EXPLAIN_WND_NAME, CloseSound::None);
}

void EvaluateExplainWnd::setData(int32_t rank) {
    m_rank = rank;
    dataCame([this] { init(); });
}

void EvaluateExplainWnd::initWnd() {
    GameObject* go = gameObject();
    GameObject* content = widget::childAt(go, "scroll/content");
    const EvaluateManager& mgr = Global::use<EvaluateManager>();
    // Rank 0 stands for a player who is not on the ranking and gets a text instead of a number.
    widget::setText(widget::labelAt(content, "rankLb"),
                    m_rank == 0 ? UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_WEISHANGBANG_STR")
                                : std::to_string(m_rank));
    widget::setText(widget::labelAt(content, "likeLb"), std::to_string(mgr.getLeftLikeOrHideTimes(EvaluateKind::LIKE)));
    widget::setText(widget::labelAt(content, "hateLb"), std::to_string(mgr.getLeftLikeOrHideTimes(EvaluateKind::HATE)));

    auto* explain = widget::labelAt(content, "explainLb");
    if (const auto* row = Proto::fixed_rows::EXPLAIN_EVALUATE.find("the explanation is empty")) {
        widget::setText(explain, std::string(row->des));
    } else {
        widget::setText(explain, "");
    }
    // Read after the text is set, since the table's position and the scroll height both follow the
    // height of the text now shown.
    const int explainH = explain ? explain->height() : 0;
    GameObject* table = widget::childAt(content, "table");
    if (explain && table) {
        const engine::Vector3 p = table->transform()->localPosition();
        // The table hangs 6 below the text: a label at y -20 and 100 high puts it at -126.
        const float y = explain->gameObject()->transform()->localPosition().y - static_cast<float>(explainH) - 6.0f;
        table->transform()->setLocalPosition({p.x, y, p.z});
    }

    // -1 means that no range gave a row for the rank, and the lookup is then skipped. Either that
    // or a row not found leaves own null, which shows noRewardLb in place of myReward.
    const int32_t rewardId = EvaluateManager::getMyDailyRewardId(m_rank);
    const auto* own = rewardId < 0 ? nullptr : Proto::findRow<Proto::like_hate_reward_proto>(rewardId, Proto::mayLack);
    widget::show(widget::childAt(content, "noRewardLb"), !own);
    widget::show(widget::childAt(content, "myReward"), own != nullptr);
    if (own) {
        fillRewards(widget::childAt(content, "myReward"), *own);
    }

    // A redraw would otherwise stack new rows over the old ones. The list must also be empty
    // because its size gives the next row's y.
    for (auto& r : m_rows) {
        if (r) {
            engine::Object::Destroy(r.get());
        }
    }
    m_rows.clear();
    GameObject* tmpl = widget::childAt(table, "RowCell");
    const bool arabic = AppConfig::Language == ELanguage::AR;
    Proto::like_hate_reward_proto::Instance().ListItem([&](const Proto::like_hate_reward_protoItem& row) {
        if (!table) {
            return;
        }
        GameObject* cell = tmpl ? engine::Instantiate(tmpl, table) : GameObject::Create("row", table);
        cell->SetActive(true);
        // Computed before the cell joins m_rows, so the rows stand at 0, -42, -84 and so on.
        cell->transform()->setLocalPosition({0.0f, -ROW_STEP * static_cast<float>(m_rows.size()), 0.0f});
        m_rows.emplace_back(cell);
        GameObject* rank = widget::childAt(cell, "rankLb");
        // The row stays in the table with its rewards; getMyDailyRewardId, by contrast, skips such
        // a row.
        if (row.rankarea.size() < 2) {
            LoggerHelper::ErrorF("like_hate_reward_proto {}: the rank range needs two values", row.id);
        } else {
            widget::setText(widget::labelAt(cell, "rankLb"),
                            evaluateRankRangeText(row.rankarea[0], row.rankarea[1], arabic));
            // In Arabic the mirrored interface already starts the row from the view's right edge
            // and lays its rewards leftwards; moving the rank in as well would push the rewards
            // out of the view's far side.
        }
        fillRewards(cell, row);
        // The slots start 40 after the rank's text and keep the row's spacing between them.
        const float after = xOf(rank) + static_cast<float>(widthOf(rank)) + 40.0f;
        // Taken once before the loop, because reward1 is the first slot to move. With a rank at x
        // 10 and 60 wide, after is 110, and slots at 200, 300 and 400 go to 110, 210 and 310.
        const float first = xOf(widget::childAt(cell, "reward1"));
        for (size_t i = 0; i < REWARD_SLOTS; ++i) {
            GameObject* slot = widget::childAt(cell, fmt::format("reward{}", i + 1));
            moveX(slot, after + xOf(slot) - first);
        }
    });
    if (m_scroll) {
        // The grid has no cells to measure, so the height is added up by hand: a text 100 high and
        // 5 rows give 100 + 210 + 260 = 570.
        m_scroll->setContainerSize(540, explainH + static_cast<int>(ROW_STEP) * static_cast<int>(m_rows.size()) + 260);
    }
}

// Registration.

void registerEvaluateWindows() {
    WindowCalls<EvaluateRecordWnd> record;
    record.opened = [](EvaluateRecordWnd& wnd, const Args&) { wnd.setData(&Global::use<EvaluateManager>().data()); };
    registerWindow<EvaluateRecordWnd>(W::EVALUATE_RECORD_WND_NAME, WindowLayer::Wnd, &EvaluateManager::m_recordwnd,
                                      std::move(record));
    WindowCalls<EvaluateExplainWnd> explain;
    explain.opened = [](EvaluateExplainWnd& wnd, const Args& a) {
        // The place is expected as the first argument, where both callers in EvaluateManager put
        // it; the 0 passed without it is the value initWnd shows as not ranked.
        if (!argIs<int32_t>(a, 0)) {
            LoggerHelper::Warning("evaluation explanation: opened without the player's place; shown as not ranked");
        }
        wnd.setData(argIs<int32_t>(a, 0) ? argAt<int32_t>(a, 0) : 0);
    };
    registerWindow<EvaluateExplainWnd>(W::EVALUATE_EXPLAIN_WND_NAME, WindowLayer::Wnd, &EvaluateManager::m_explainwnd,
                                       std::move(explain));
}

} // namespace kt
