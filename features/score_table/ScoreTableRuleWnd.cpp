/*
 * Builds a list of texts from score_chart_proto in one pass when the window awakes. initWnd()
 * sorts the table's keys into two groups, then copies the layout's row template once for each key
 * and places the copies from top to bottom. A row is given just its key and looks up its own
 * score.
 */
#include "features/score_table/ScoreTableRuleWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/score_sign_in.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"

#include <charconv>
#include <string>

namespace kt {

namespace {

constexpr float LINE_HEIGHT = 26;
constexpr float MOUNT_GAP = 10;

} // namespace

void ScoreTableRuleCell::setData(int32_t protokey) {
    m_protokey = protokey;
    updateUI();
}

void ScoreTableRuleCell::updateUI() {
    engine::GameObject* root = gameObject();
    // The last four digits of the key are the star count: 20003 gives 3.
    const std::string stars = std::to_string(m_protokey % 10000);
    widget::setText(
        widget::labelAt(root, "heroLb"),
        UIUtils::lanStr(isHeroKey(m_protokey) ? "COMMON_STAR_ASSISTANT_STR" : "COMMON_STAR_RIDET_STR", {stars}));
    // A key without a row in the table is accepted here and shows a score of 0.
    const auto* row = Proto::findRow<Proto::score_chart_proto>(std::to_string(m_protokey), Proto::mayLack);
    widget::setText(widget::labelAt(root, "scoreLb"),
                    UIUtils::lanStr("SCORE_TABLE_SOME_SCORE_STR", {std::to_string(row ? row->value : 0)}));
}

void ScoreTableRuleWnd::_Awake() {
    BaseWnd::_Awake();
    engine::GameObject* root = gameObject();
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("SCORE_TABLE_SEP_RULE_BTN_STR"));
    closeOnRelease(widget::childAt(root, "btnClose"), WndNameDefine::SCORETABLE_RULE_WND_NAME, CloseSound::Back);
    initWnd();
}

void ScoreTableRuleWnd::initWnd() {
    engine::GameObject* root = gameObject();
    engine::GameObject* parent = widget::childAt(root, "rolenode");
    engine::GameObject* line = widget::childAt(root, "rolenode/RuleCell");
    if (!parent || !line) {
        LoggerHelper::Error("score table rules: the layout has no \"rolenode/RuleCell\"; no rule is listed");
        return;
    }
    std::vector<int32_t> heroes;
    std::vector<int32_t> mounts;
    for (const auto& row : Proto::score_chart_proto::Instance().table()) {
        const auto number = Proto::decimalRowId<Proto::score_chart_proto>(row.id);
        // A row whose id yields no number has no key to show, so it is passed over.
        if (!number) {
            continue;
        }
        const int32_t key = *number;
        (ScoreTableRuleCell::isHeroKey(key) ? heroes : mounts).push_back(key);
    }
    auto add = [&](int32_t key, float y) {
        engine::GameObject* go = engine::Instantiate(line, parent);
        go->SetActive(true);
        go->transform()->setLocalPosition({0, y, 0});
        auto* cell = go->AddComponent<ScoreTableRuleCell>();
        cell->setData(key);
        m_cells.emplace_back(cell);
    };
    for (size_t i = 0; i < heroes.size(); ++i) {
        add(heroes[i], -LINE_HEIGHT * static_cast<float>(i));
    }
    for (size_t j = 0; j < mounts.size(); ++j) {
        // Mounts continue the heroes' line count and sit one gap lower. With three heroes at 0,
        // -26 and -52, the first mount is at -3 * 26 - 10 = -88 and the next at -114.
        add(mounts[j], -LINE_HEIGHT * static_cast<float>(heroes.size() + j) - MOUNT_GAP);
    }
}

} // namespace kt
