/*
 * Fills two arena windows, the rules page and the notice of a new best rank. In both, setData
 * stores the data and passes build to takeData; build writes the fixed captions and sets up the
 * buttons, and initWnd writes what depends on the data. The layout is computed from measured text:
 * labels are filled first, then processed, and only then are their sizes used to place what
 * follows them. The rules page also copies one row per daily reward and sizes its scroll area to
 * fit.
 */
#include "features/arena/ArenaInfoWnds.h"

#include "core/Global.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/arena/ArenaCells.h"
#include "features/arena/ArenaData.h"
#include "features/arena/ArenaManager.h"
#include "features/arena/ArenaSupport.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MainLordManager.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/arena.h"
#include "tables/exchange_explain.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::UILabel;
using widget::setText;

// Changes x alone and keeps y and z. A missing object is passed over, so callers need not check
// optional widgets.
void moveX(GameObject* go, float x) {
    if (go) {
        Vector3 p = go->transform()->localPosition();
        p.x = x;
        go->transform()->setLocalPosition(p);
    }
}

float xOf(const GameObject* go) {
    // A missing object counts as x = 0.
    return go ? go->transform()->localPosition().x : 0;
}

} // namespace

// The rules.

void ArenaExplainWnd::setData(ArenaData& data) {
    // Only the address is kept, so the ArenaData must outlive its use here. The rank is read from
    // it when initWnd runs.
    m_data = &data;
    takeData(&ArenaExplainWnd::build);
}

void ArenaExplainWnd::build() {
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("ARENA_LANGUAGE_RANK_TITLE_STR"));
    setText(widget::labelAt(root, "page/content/rankCaptionLb"),
            UIUtils::lanStr("ARENA_LANGUAGE_RULES_HELP_RANKING_STR"));
    setText(widget::labelAt(root, "page/content/rewardCaptionLb"),
            UIUtils::lanStr("ARENA_LANGUAGE_RULES_HELP_REWARD_STR"));
    setText(widget::labelAt(root, "page/content/noRewardLb"),
            UIUtils::lanStr("ARENA_LANGUAGE_CHALLENGE_NO_REWARD_STR"));
    setText(widget::labelAt(root, "page/content/bands/captionLb"),
            UIUtils::lanStr("ARENA_LANGUAGE_RULES_HELP_DAILY_REWARD_STR"));
    // The reward group scrolls with the page: a drag that starts on an icon drags the page.
    arenaScrollingTipIcon(root, "page/content/reward/stoneIcon", ResourceTypeDefine::FUSHI);
    arenaScrollingTipIcon(root, "page/content/reward/honourIcon", ResourceTypeDefine::HONOR);
    arenaScrollingTipIcon(root, "page/content/reward/moneyIcon", ResourceTypeDefine::MONEY);
    // The row template stays hidden; initWnd copies it and switches each copy on.
    widget::show(widget::childAt(root, "rewardCellTmpl"), false);
    if (GameObject* content = widget::childAt(root, "page/content")) {
        // Added with AddComponent, so a second run of build on the same page would add a second
        // grid. The scroll height is not known yet and is set at the end of initWnd.
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .startX = 480,
                          .startY = -106,
                          .changePageDis = 50,
                          .irregularity = true});
        grid->init(nullptr, nullptr);
        m_grid = grid;
    }
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::None);
}

void ArenaExplainWnd::initWnd() {
    // Both the template and the data are needed; with either missing nothing is drawn.
    if (!templateHasCome() || !m_data) {
        return;
    }
    GameObject* root = gameObject();
    // Rank 0 means the player is not on the ladder, so a text is shown in place of the number.
    const int32_t rank = m_data->p_cur_rank;
    setText(widget::labelAt(root, "page/content/rankLb"),
            rank == 0 ? UIUtils::lanStr(ARENA_OFF_LADDER) : std::to_string(rank));

    UILabel* explain = widget::labelAt(root, "page/content/explainLb");
    const auto* text = Proto::fixed_rows::EXPLAIN_ARENA.find("the rules show no explanation");
    // Without the table row the label is emptied, so no placeholder text from the layout remains.
    setText(explain, text ? std::string(text->des) : std::string());
    int32_t explainH = 0;
    if (explain) {
        // The height must belong to the text just set, so the label is processed before it is
        // measured. Without a label explainH stays 0 and the page height counts no explanation.
        explain->processText();
        explainH = explain->height();
    }
    if (GameObject* bands = widget::childAt(root, "page/content/bands"); bands && explain) {
        // The bands hang 20 below the explanation, with y falling down the page: a label at y -100
        // and 240 high puts them at -360. Their x is kept.
        const Vector3 at = explain->gameObject()->transform()->localPosition();
        Vector3 p = bands->transform()->localPosition();
        bands->transform()->setLocalPosition(Vector3(p.x, at.y - static_cast<float>(explainH) - 20, 0));
    }

    // An id of -1 means no band holds the rank, so the table is not searched and no missing row is
    // reported. An id without a row ends the same way, with the "no reward" label shown and the
    // reward group hidden.
    const int32_t rewardId = Global::use<ArenaManager>().getMyArenaDailyRewardId();
    const auto* row = rewardId == -1
                          ? nullptr
                          : Proto::findRow<Proto::arena_day_reward_proto>(rewardId, "the arena rules show no reward");
    widget::show(widget::childAt(root, "page/content/noRewardLb"), row == nullptr);
    widget::show(widget::childAt(root, "page/content/reward"), row != nullptr);
    if (row) {
        // Same rule as in ArenaExplainRewardCell::draw: the money is multiplied by the level in
        // int64, and the other two amounts are fixed.
        const int64_t level = Global::get<MainLordManager>()
                                  ? Global::use<MainLordManager>().getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL)
                                  : 0;
        setText(widget::labelAt(root, "page/content/reward/stoneLb"), std::to_string(row->goldnum));
        setText(widget::labelAt(root, "page/content/reward/honourLb"), std::to_string(row->honornum));
        setText(widget::labelAt(root, "page/content/reward/moneyLb"), std::to_string(int64_t{row->moneynum} * level));
    }

    // Ids are gathered first, so that the index below counts only usable rows. A row whose id does
    // not convert leaves no gap in the list.
    std::vector<int32_t> ids;
    Proto::arena_day_reward_proto::Instance().ListItem([&](const Proto::arena_day_reward_protoItem& r) {
        if (const auto id = Proto::decimalRowId<Proto::arena_day_reward_proto>(r.id)) {
            ids.push_back(*id);
        }
    });
    GameObject* tmpl = widget::childAt(root, "rewardCellTmpl");
    GameObject* rows = widget::childAt(root, "page/content/bands/rows");
    for (size_t i = 0; i < ids.size() && tmpl && rows; ++i) {
        GameObject* go = engine::Instantiate(tmpl, rows);
        go->setName("band_" + std::to_string(i));
        go->transform()->setLocalScale(Vector3::one());
        // Rows are stacked downwards by index: the first is at 0, the third at -2 * BAND_ROW_H.
        go->transform()->setLocalPosition(Vector3(0, -BAND_ROW_H * static_cast<float>(i), 0));
        go->SetActive(true);
        auto* cell = go->AddComponent<ArenaExplainRewardCell>();
        // Fills the row at once, as this cell waits for no head template.
        cell->setData(ids[i]);
        m_rows.emplace_back(cell);
    }
    // Adds the measured explanation, one BAND_ROW_H per id and a fixed extra. A longer explanation
    // therefore lengthens the scroll area by as much as it pushes the bands down.
    m_pageHeight = explainH + static_cast<int32_t>(BAND_ROW_H) * static_cast<int32_t>(ids.size()) + PAGE_EXTRA;
    if (m_grid) {
        m_grid->setContainerSize(PAGE_WIDTH, m_pageHeight);
    }
}

// The new best rank.

void ArenaBreakWnd::setData(const qz_net::arena_break_best_rank_s2c& msg) {
    // The message is copied, so the window does not depend on the caller's object, unlike the
    // rules page, which keeps a pointer.
    m_data = msg;
    takeData(&ArenaBreakWnd::build);
}

void ArenaBreakWnd::build() {
    GameObject* root = gameObject();
    setText(widget::labelAt(root, "historyCaptionLb"), UIUtils::lanStr("ARENA_LANGUAGE_HISTORY_TOP_STR"));
    setText(widget::labelAt(root, "curCaptionLb"), UIUtils::lanStr("ARENA_LANGUAGE_CUR_RANK_STR"));
    setText(widget::labelAt(root, "rewardCaptionLb"), UIUtils::lanStr("ARENA_LANGUAGE_RANK_REWARD_STR"));
    setText(widget::labelAt(root, "mailLb"), UIUtils::lanStr("ARENA_LANGUAGE_RANK_REWARD_BY_MAIL_STR"));
    setText(widget::labelAt(root, "sureBtn/btnLb"), UIUtils::lanStr("Common_notice_text_0001"));
    closeOnRelease(widget::childAt(root, "sureBtn"), NAME, CloseSound::None);
}

void ArenaBreakWnd::initWnd() {
    if (!templateHasCome()) {
        return;
    }
    GameObject* root = gameObject();
    // An earlier best of 0 means there was none. Two separate labels serve the two cases, and
    // exactly one of them is shown.
    const bool hadBest = m_data.ori_best_rank != 0;
    widget::show(widget::childAt(root, "historyLb"), hadBest);
    widget::show(widget::childAt(root, "offLb"), !hadBest);
    if (hadBest) {
        setText(widget::labelAt(root, "historyLb"), std::to_string(m_data.ori_best_rank));
    } else {
        setText(widget::labelAt(root, "offLb"), UIUtils::lanStr(ARENA_OFF_LADDER));
    }
    UILabel* cur = widget::labelAt(root, "curLb");
    setText(cur, std::to_string(m_data.best_rank));
    UILabel* change = widget::labelAt(root, "changeLb");
    setText(change, "（    " + std::to_string(m_data.rank_changed) + "）");
    if (cur && change) {
        // The new rank is measured after its text is set, because the change label follows its
        // end. With curLb at x 100 and 48 wide, changeLb goes to 145 and the arrow to 180. All
        // three are children of the root, so their local x values can be compared.
        cur->processText();
        moveX(change->gameObject(), xOf(cur->gameObject()) + static_cast<float>(cur->width()) - 3);
        moveX(widget::childAt(root, "arrowSp"), xOf(change->gameObject()) + 35);
    }

    const std::vector<qz_net::rw>& rewards = m_data.rewards;
    // The window has two reward slots. A slot without a reward is hidden, and rewards past the
    // second are not shown.
    for (size_t k = 0; k < 2; ++k) {
        const std::string icon = "reward" + std::to_string(k + 1) + "Icon";
        const std::string amount = "reward" + std::to_string(k + 1) + "Lb";
        const bool has = k < rewards.size();
        widget::show(widget::childAt(root, icon), has);
        widget::show(widget::childAt(root, amount), has);
        if (!has) {
            continue;
        }
        if (GameObject* go = widget::childAt(root, icon)) {
            // GetOrAddComponent reuses the tip component if the icon already has one, so drawing
            // again only changes its item.
            go->GetOrAddComponent<BaseResTips>()->setProtoId(rewards[k].protoid, ITEM_TIP_OFFSET_Y, true);
        }
        UILabel* lb = widget::labelAt(root, amount);
        setText(lb, std::to_string(rewards[k].count));
        // The second reward follows the end of the first amount, whose text was set in the pass
        // before; the slots must be filled in this order. With reward1Lb at x 60 and 50 wide, the
        // second icon goes to 110 + REWARD_GAP and its amount AMOUNT_GAP further.
        if (k == 1) {
            UILabel* first = widget::labelAt(root, "reward1Lb");
            if (first) {
                first->processText();
                GameObject* second = widget::childAt(root, icon);
                moveX(second, xOf(first->gameObject()) + static_cast<float>(first->width()) + REWARD_GAP);
                moveX(lb ? lb->gameObject() : nullptr, xOf(second) + AMOUNT_GAP);
            }
        }
    }
}

} // namespace kt
