/*
 * Shows the score sequences as a scrolling list, with the reward state of each sequence and of its
 * number boxes. setData() joins the manager's sequences with the numbers from the server message,
 * and the grid hands one record to each row. A row draws once it has both its record and the
 * templates for its role and item cells, then passes each box on to a progress cell. Whether
 * something is complete or received is asked of ScoreTableManager at the time of drawing, so a
 * reply needs only a redraw of the part it concerns.
 */
#include "features/score_table/ScoreTableSeqWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/ScoreTableDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/mainui/BoxRewardServices.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/score_table/ScoreTableManager.h"
#include "tables/RowLookup.h"
#include "tables/activity.h"
#include "tables/servant_hero.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

namespace {

using W = WndNameDefine;
using engine::GameObject;
using From = ScoreTableDefine::SCORE_SEQ_OPEN_FROM_TYPE;

// Without a template an empty object with the given name takes its place, so the caller can still
// add its component to the result. The copy is activated explicitly, because a template may be
// inactive in the layout.
GameObject* copyAt(GameObject* tmpl, GameObject* parent, float x, const char* name) {
    GameObject* go = tmpl ? engine::Instantiate(tmpl, parent) : GameObject::Create(name, parent);
    go->SetActive(true);
    go->transform()->setLocalPosition({x, 0.0f, 0.0f});
    return go;
}

} // namespace

// ---------------------------------------------------------------- cell data

bool ScoreTableSeqCellVo::getScoreTableSeqIsActive() const {
    return Global::use<ScoreTableManager>().getScoreTableSeqIsActive(p_protodata);
}

bool ScoreTableSeqCellVo::getScoreTableSeqRewardIsGot() const {
    return Global::use<ScoreTableManager>().getScoreTableSeqRewardIsGot(p_protodata.p_seq_id);
}

bool ScoreTableSeqCellVo::getScoreTableSeqRewardIsActiveAndUnGot() const {
    return getScoreTableSeqIsActive() && !getScoreTableSeqRewardIsGot();
}

// A box opens in two ways: the current number reaches it and the sequence is complete, or
// p_offer_no_number reaches it, complete or not. For a box at 10 in an incomplete sequence,
// p_number = 12 is not enough, while p_offer_no_number = 10 is. One open box that has not been
// received makes the result true.
bool ScoreTableSeqCellVo::getScoreTableBoxRewardIsActiveAndUnGot() const {
    const bool complete = getScoreTableSeqIsActive();
    const ScoreTableManager& mgr = Global::use<ScoreTableManager>();
    return std::any_of(p_protodata.p_boxes.begin(), p_protodata.p_boxes.end(), [&](const auto& box) {
        const bool open = (p_number >= box.p_number && complete) || p_protodata.p_offer_no_number >= box.p_number;
        return open && !mgr.getScoreTableSeqBoxRewardIsGot(box.p_id);
    });
}

// ---------------------------------------------------------------- number box

void ScoreTableSeqProgressCell::init() {
    // setData() comes here each time the row is drawn; the flag keeps the click handler from being
    // added again.
    if (is_init) {
        return;
    }
    is_init = true;
    widget::onRowClick(widget::childAt(gameObject(), "boxBtn"), this,
                       [](ScoreTableSeqProgressCell& s) { s.onClickBox(); });
}

// The box, the number and the sequence are stored before updateUI(), because the bar, the picture
// and the glow are worked out from them together.
void ScoreTableSeqProgressCell::setData(const scoretable::ScoreTableSeqnoBoxVo& box, int32_t seqnum,
                                        const scoretable::ScoreTableSeqprotoVo& seq) {
    m_data = box;
    m_seqnum = seqnum;
    m_seqprotodata = seq;
    init();
    updateUI();
}

void ScoreTableSeqProgressCell::updateUI() {
    widget::setText(widget::labelAt(gameObject(), "numLb"),
                    UIUtils::lanStr("GUILDBATTLE_LANGUAGE_TEAM_MAX_ROLE_STR", {std::to_string(m_data->p_number)}));
    updateProgress();
    updateReward();
}

void ScoreTableSeqProgressCell::updateProgress() {
    GameObject* go = gameObject();
    const int32_t s = m_seqnum;
    const int32_t n = m_data->p_number;
    auto* bar = UIUtils::componentAt<engine::ui::UIProgressBar>(go, "tiaosp");
    auto* label = widget::labelAt(go, "numLb");
    if (s < n) {
        // The bar covers just the stretch from p, the number getLastSeqBoxNums() gives, to this
        // box's own number. With p = 10, n = 20 and s = 15 it is half full. At s = 10 or below it
        // stays empty, and n > p also keeps the division from having a zero divisor.
        const int32_t p = Global::use<ScoreTableManager>().getLastSeqBoxNums(m_data->p_seq_id, m_data->p_id);
        const float value = s > p && n > p ? static_cast<float>(s - p) / static_cast<float>(n - p) : 0.0f;
        if (bar) {
            bar->setValue(std::clamp(value, 0.0f, 1.0f));
        }
        // Both branches set the mark, the bar and the colour, since the same cell may have shown a
        // different box before.
        widget::show(widget::childAt(go, "finish"), false);
        if (label) {
            label->setColor(ColorDefine::UnFinishConditionColor);
        }
    } else {
        if (bar) {
            bar->setValue(1.0f);
        }
        widget::show(widget::childAt(go, "finish"), true);
        if (label) {
            label->setColor(ColorDefine::NORMALNUMCOLOR);
        }
    }
}

// Picks one of three looks, testing in this order: received, number not reached, number reached.
// Received comes first because a received box has normally reached its number too and would
// otherwise look open again. If the look row is missing, the picture stays as it was, but the grey
// tint and the glow are still updated.
void ScoreTableSeqProgressCell::updateReward() {
    auto* box = widget::spriteAt(gameObject(), "boxBtn");
    const auto* look = Proto::findRow<Proto::box_show_type>(std::to_string(m_data->p_box_des_type),
                                                            "the number box keeps its picture");
    const ScoreTableManager& mgr = Global::use<ScoreTableManager>();
    if (mgr.getScoreTableSeqBoxRewardIsGot(m_data->p_id)) {
        UIUtils::setSpGray(box);
        if (look) {
            widget::setSprite(box, look->hadgetpath.str());
        }
        removeEffect();
        return;
    }
    UIUtils::setSpNormal(box);
    if (m_seqnum < m_data->p_number) {
        if (look) {
            widget::setSprite(box, look->unopenpath.str());
        }
        removeEffect();
        return;
    }
    if (look) {
        widget::setSprite(box, look->openpath.str());
    }
    // Reaching the number already gives the open picture; the glow needs more, either
    // p_offer_no_number at the box's number or a complete sequence. An open box without a glow is
    // therefore one whose sequence is still incomplete.
    if (m_seqprotodata->p_offer_no_number >= m_data->p_number || mgr.getScoreTableSeqIsActive(*m_seqprotodata)) {
        addEffect();
    } else {
        removeEffect();
    }
}

// The glow goes on the box button, or on the cell itself when the layout has no such button.
void ScoreTableSeqProgressCell::addEffect() {
    GameObject* box = widget::childAt(gameObject(), "boxBtn");
    m_glow.show(FX_OWNER, box ? box : gameObject(), 0.0f, true);
}

void ScoreTableSeqProgressCell::removeEffect() {
    m_glow.hide();
}

void ScoreTableSeqProgressCell::_OnDestroy() {
    // The effect is the effect manager's: it goes with the box, not with the window.
    removeEffect();
    KetravoBehaviour::_OnDestroy();
}

// Receiving a box changes neither the number nor the bar, so just the picture and the glow are
// redone. A cell that has not been given a box ignores the call.
void ScoreTableSeqProgressCell::onRecvSeqBoxRewardSuccess() {
    if (m_data) {
        updateReward();
    }
}

void ScoreTableSeqProgressCell::onClickBox() {
    if (!m_data || !m_seqprotodata || !Global::get<PopWindowManager>()) {
        return;
    }
    // The number-box window reads its own records of the box and the sequence.
    ScoreTableSeqnoBoxVo box{m_data->p_id, m_data->p_number, m_data->p_rewards};
    // Completeness is asked for at the click rather than taken from the last draw, so the opened
    // window gets the current answer.
    ScoreTableSeqprotoVo seq{m_seqprotodata->p_offer_no_number,
                             Global::use<ScoreTableManager>().getScoreTableSeqIsActive(*m_seqprotodata)};
    // The arguments are nested: first the kind of box reward, then a second Args holding the box,
    // the current number and the sequence, in that order.
    Global::use<PopWindowManager>().open(
        W::COMMON_BOX_REWARD_WND_NAME, Args{static_cast<int32_t>(RewardGetDefine::BoxRewardGetType::FROM_SCORE_SEQ_BOX),
                                            Args{box, int32_t{m_seqnum}, seq}});
}

// ---------------------------------------------------------------- row

void ScoreTableSeqCell::init(GameObject* rolecellgo, GameObject* itemcellgo) {
    GameObject* go = gameObject();
    GameObject* roles = widget::childAt(go, "seq/conditionnode");
    GameObject* rewards = widget::childAt(go, "seq/rewardnode");
    // The copies are made once, 100 apart (0, 100, 200 and so on), and reused for each sequence
    // the row shows. If a parent node is missing its list stays empty, and the drawing methods,
    // which go by the size of the lists, then draw nothing there.
    for (int32_t i = 0; i < SHOWN; ++i) {
        if (roles) {
            auto* cell =
                copyAt(rolecellgo, roles, static_cast<float>(100 * i), "role")->GetOrAddComponent<NewBarRoleCell>();
            cell->p_isshowStar = false;
            cell->p_isshowLevel = false;
            m_newbarCells.emplace_back(cell);
        }
        if (rewards) {
            auto* item =
                copyAt(itemcellgo, rewards, static_cast<float>(100 * i), "item")->GetOrAddComponent<BaseItem>();
            item->is_needShowCount = true;
            m_rewarditemCells.emplace_back(item);
        }
    }
    for (int32_t k = 1; k <= BOXES; ++k) {
        if (GameObject* slot = widget::childAt(go, "progress/finish" + std::to_string(k))) {
            m_cells.emplace_back(slot->GetOrAddComponent<ScoreTableSeqProgressCell>());
        }
    }
    widget::setText(widget::labelAt(go, "conditionLb"), UIUtils::lanStr("SCORE_TABLE_SEQ_CONDITION_STR"));
    widget::setText(widget::labelAt(go, "seq/getBtn/btnLb"), UIUtils::lanStr("Common_Receive_Str"));
    widget::setText(widget::labelAt(go, "seq/hadget/hadLb"), UIUtils::lanStr("COMMON_HAD_CLAMINED_STR"));
    widget::setText(widget::labelAt(go, "progress/rewardstrLb"), UIUtils::lanStr("SCORE_TABLE_SELF_SERVER_REWARD_STR"));
    widget::onRowClick(widget::childAt(go, "seq/getBtn"), this, [](ScoreTableSeqCell& s) { s.onClickGet(); });
}

void ScoreTableSeqCell::SetCellGo(GameObject* rolecellgo, GameObject* itemcellgo) {
    // The cells are built on the first call only, as a second init() would add another set. They
    // must exist before templateCame() reports the row's templates, so that a draw following it
    // finds cells to fill.
    if (!templateHasCome()) {
        init(rolecellgo, itemcellgo);
    }
    templateCame();
}

void ScoreTableSeqCell::SetData(const GridData& data) {
    // m_data is overwritten even when the conversion fails, so the row does not go on offering the
    // sequence it held before. dataCame() is then not called.
    m_data = data.as<ScoreTableSeqCellVo>();
    if (!m_data) {
        LoggerHelper::Error("ScoreTableSeqCell: a row that is no sequence is not shown");
        return;
    }
    dataCame();
}

void ScoreTableSeqCell::drawWhenReady() {
    // A row given something else after its sequence shows nothing until a sequence comes again.
    if (!m_data) {
        return;
    }
    initHeroHorse();
    initRewardItems();
    initGetState();
    initBoxProgress();
}

void ScoreTableSeqCell::initHeroHorse() {
    const auto& seq = m_data->p_protodata;
    widget::setText(widget::labelAt(gameObject(), "nameLb"), UIUtils::lanStr(seq.p_seq_word_key));
    // Ids beyond the number of cells are left out, and cells beyond the number of ids are hidden.
    // With two ids and three cells, the third cell is switched off; an empty list hides them all.
    const size_t shown = std::min(seq.p_hero_horse_ids.size(), m_newbarCells.size());
    for (size_t i = 0; i < m_newbarCells.size(); ++i) {
        NewBarRoleCell* cell = m_newbarCells[i].get();
        if (!cell) {
            continue;
        }
        cell->gameObject()->SetActive(i < shown);
        if (i >= shown) {
            continue;
        }
        const int32_t id = seq.p_hero_horse_ids[i];
        const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{id}, "the sequence shows no one there");
        // An id with no hero row leaves its place empty: the cell was switched on above and is
        // switched off again, while the cells after it keep their positions.
        if (!row) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        auto bd = std::make_shared<World::BaseData>();
        bd->init(AttrKeyDefine::ATTR_PROTOID, id);
        bd->init(AttrKeyDefine::ATTR_ID, id);
        bd->init(AttrKeyDefine::ATTR_LEVEL, 1);
        bd->init(AttrKeyDefine::ATTR_NAME, std::string(row->name));
        bd->init(AttrKeyDefine::ATTR_HERO_TYPE, row->herotype);
        cell->SetData(bd);
        // Both outcomes are set explicitly, because a reused cell may still be grey from the
        // sequence it showed before.
        if (Global::use<ScoreTableManager>().getScoreTableSeqProtoIdIsActive(id)) {
            cell->SetNormal();
        } else {
            cell->SetGray();
        }
    }
}

void ScoreTableSeqCell::initRewardItems() {
    const auto& rewards = m_data->p_protodata.p_seq_rewards;
    // As with the roles, the smaller of the two sizes decides: surplus rewards are not shown and
    // surplus cells are hidden, which matters when a row moves from a longer list to a shorter
    // one.
    const size_t shown = std::min(rewards.size(), m_rewarditemCells.size());
    for (size_t i = 0; i < m_rewarditemCells.size(); ++i) {
        BaseItem* item = m_rewarditemCells[i].get();
        if (!item) {
            continue;
        }
        item->gameObject()->SetActive(i < shown);
        if (i >= shown) {
            continue;
        }
        auto vo = std::make_shared<ItemVo>();
        if (Status s = vo->initDataByProtoId(rewards[i].protoid, rewards[i].count, 0); !s) {
            LoggerHelper::ErrorF("score table: sequence reward {} cannot be shown: {}", rewards[i].protoid,
                                 s.error().message);
        }
        item->SetData(vo);
    }
}

// An incomplete sequence shows its condition and a disabled grey button. A complete one that has
// not been received hides the condition and enables the button. Once it is complete and received,
// the button gives way to the "seq/hadget" mark.
void ScoreTableSeqCell::initGetState() {
    GameObject* go = gameObject();
    const bool complete = m_data->getScoreTableSeqIsActive();
    const bool got = m_data->getScoreTableSeqRewardIsGot();
    GameObject* btn = widget::childAt(go, "seq/getBtn");
    auto* button = btn ? btn->GetComponent<engine::ui::UIButton>() : nullptr;
    auto* btnLb = widget::labelAt(go, "seq/getBtn/btnLb");
    widget::show(widget::childAt(go, "conditionLb"), !complete);
    widget::show(widget::childAt(go, "seq/hadget"), complete && got);
    widget::show(btn, !(complete && got));
    // The button is hidden in this state, so its enabled flag and text colour can wait until it is
    // shown again.
    if (complete && got) {
        return;
    }
    if (button) {
        button->setIsEnabled(complete);
    }
    if (btnLb) {
        btnLb->setColor(complete ? ColorDefine::BTN_LB_COLOR : ColorDefine::GREY);
    }
}

void ScoreTableSeqCell::initBoxProgress() {
    const auto boxes = m_data->p_protodata.getOrderBoxData();
    if (boxes.size() > m_cells.size()) {
        LoggerHelper::ErrorF("score table: sequence {} has {} number boxes for {} slots; the rest are not shown",
                             m_data->p_protodata.p_seq_id, boxes.size(), m_cells.size());
    }
    // Boxes go to slots by position in the order getOrderBoxData() gives. Each cell also receives
    // the row's number and the whole sequence, which it needs for the glow and for its click.
    for (size_t i = 0; i < boxes.size() && i < m_cells.size(); ++i) {
        if (m_cells[i]) {
            m_cells[i]->setData(boxes[i], m_data->p_number, m_data->p_protodata);
        }
    }
}

void ScoreTableSeqCell::onUpdateRewardState() {
    if (getIsReady()) {
        initGetState();
    }
}

void ScoreTableSeqCell::onRecvSeqBoxRewardSuccess(int32_t boxId) {
    // A row that has not drawn yet needs no update here: its first draw asks the manager for the
    // state of each box.
    if (!getIsReady()) {
        return;
    }
    for (auto& cell : m_cells) {
        // A slot that was never given a box has no data to compare, hence the test before the id
        // is read. The first match ends the search.
        if (cell && cell->getData() && cell->getData()->p_id == boxId) {
            cell->onRecvSeqBoxRewardSuccess();
            return;
        }
    }
}

// This just sends the request. The row keeps its button until the window is told of success
// through onRecvSeqRewardsSuccess().
void ScoreTableSeqCell::onClickGet() {
    if (m_data) {
        Global::use<ScoreTableManager>().send_score_table_recv_seq_rewards_c2s(m_data->p_protodata.p_seq_id);
    }
}

// ---------------------------------------------------------------- window

int32_t ScoreTableSeqWnd::getFirstIndex(const std::vector<ScoreTableSeqCellVoPtr>& datas) {
    // Chooses the row to open the list at. The first unreceived reward of a complete sequence wins
    // at once; failing that, the first row with an open box, then the first complete one, then the
    // first received one. If row 1 has an open box and row 4 an unreceived reward, the answer is
    // 4; without row 4's reward it is 1.
    std::optional<int32_t> openBox;
    std::optional<int32_t> complete;
    std::optional<int32_t> received;
    for (size_t i = 0; i < datas.size(); ++i) {
        const ScoreTableSeqCellVo& d = *datas[i];
        const auto at = static_cast<int32_t>(i);
        if (d.getScoreTableSeqRewardIsActiveAndUnGot()) {
            return at;
        }
        if (!openBox && d.getScoreTableBoxRewardIsActiveAndUnGot()) {
            openBox = at;
        } else if (!complete && d.getScoreTableSeqIsActive()) {
            complete = at;
        } else if (!received && d.getScoreTableSeqRewardIsGot()) {
            received = at;
        }
    }
    // The nested defaults apply that order of preference, ending at 0 when nothing qualifies or
    // the list is empty.
    return openBox.value_or(complete.value_or(received.value_or(0)));
}

void ScoreTableSeqWnd::_init() {
    GameObject* go = gameObject();
    initGrid();
    widget::onClick(widget::childAt(go, "top/detailBtn"), this, [](ScoreTableSeqWnd& s) { s.onClickDetail(); });
    widget::onClick(widget::childAt(go, "top/goBtn"), this, [](ScoreTableSeqWnd& s) { s.onClickGoBar(); });
    closeOnRelease(widget::childAt(go, "btnClose"), W::SCORETABLESEQ_WND_NAME, CloseSound::Back);
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("SCORE_TABLE_SEP_TITLE_STR"));
    widget::setText(widget::labelAt(go, "top/detailBtn/btnLb"), UIUtils::lanStr("SCORE_TABLE_SEP_RULE_BTN_STR"));
    widget::setText(widget::labelAt(go, "top/explainLb"), UIUtils::lanStr("SCORE_TABLE_SEQ_EXPLAIN_STR"));
}

void ScoreTableSeqWnd::initGrid() {
    GameObject* go = gameObject();
    GameObject* content = widget::childAt(go, "contentview/content");
    GameObject* cell = widget::childAt(go, "ScoreTableSeqCell");
    // Without a list or a row template m_grid stays empty. The methods that use it test for that,
    // so the title and the buttons still work.
    if (!content || !cell) {
        LoggerHelper::Error("ScoreTableSeqWnd: the layout has no list or no row template");
        return;
    }
    auto* grid = addGrid(content, cell,
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 560,
                          .cellH = 266,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 420,
                          .startY = -138,
                          .riskDis = 0,
                          .changePageDis = 150,
                          .totaladd = false,
                          .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
    engine::Ref<ScoreTableSeqWnd> self(this);
    // The handler is added before grid->init() so that cells created from then on receive their
    // templates. It reads the templates from the window when a cell is made, and does nothing if
    // the window's Ref is empty by then.
    grid->OnCreateCell.add([self](GameObject* c) {
        if (!c || !self) {
            return;
        }
        c->GetOrAddComponent<ScoreTableSeqCell>()->SetCellGo(self->m_baseherocellgo.get(), self->m_itemcellgo.get());
    });
    grid->init();
    m_grid = grid;
}

void ScoreTableSeqWnd::setData(std::shared_ptr<const qz_net::score_table_seq_number_s2c> gg, int32_t fromtype,
                               GameObject* itemcellgo, GameObject* baseherocellgo) {
    m_seqDatas.clear();
    for (auto& seq : Global::use<ScoreTableManager>().getAllScoreTableSeqOrderData()) {
        // The number stays 0 when there is no message or the message does not mention the
        // sequence. If it lists only sequence 3 with 12, sequence 3 gets 12 and sequence 4 is
        // still listed, with 0.
        int32_t number = 0;
        if (gg) {
            auto it = std::find_if(gg->number_data_list.begin(), gg->number_data_list.end(),
                                   [&](const qz_net::score_table_seq_no& n) { return n.seq_id == seq.p_seq_id; });
            if (it != gg->number_data_list.end()) {
                number = it->number;
            }
        }
        m_seqDatas.push_back(std::make_shared<ScoreTableSeqCellVo>(std::move(seq), number));
    }
    std::stable_sort(m_seqDatas.begin(), m_seqDatas.end(),
                     [](const auto& a, const auto& b) { return a->p_protodata.p_seq_id < b->p_protodata.p_seq_id; });
    m_fromtype = fromtype;
    m_itemcellgo = itemcellgo;
    m_baseherocellgo = baseherocellgo;
    // This comes last because it may lead to drawing, which reads the records, m_fromtype and both
    // templates. _init() is handed over as a callback, so the grid and the buttons are set up from
    // there.
    dataCame([this] { _init(); });
}

void ScoreTableSeqWnd::initWnd() {
    if (m_grid) {
        // getFirstIndex() counts from 0, while the position passed to the grid counts from 1, so
        // row 0 is passed as 1.
        m_grid->SetData(toGridData(m_seqDatas), getFirstIndex(m_seqDatas) + 1, true, true);
    }
    widget::setText(widget::labelAt(gameObject(), "top/goBtn/btnLb"),
                    UIUtils::lanStr(m_fromtype == static_cast<int32_t>(From::FROM_BAR)
                                        ? "SCORE_TABLE_GO_TO_TURN_STR"
                                        : "BUY_LANGUAGE_SHONE_GO_BAR_STR"));
}

// Before setData() there are no records to draw, and the first draw will pick up the current state
// anyway. Afterwards the list is filled again and its opening row chosen anew.
void ScoreTableSeqWnd::onRefreshWnd() {
    if (dataHasCome()) {
        initWnd();
    }
}

void ScoreTableSeqWnd::onUpdateSeqProto() {
    if (dataHasCome()) {
        initWnd();
    }
}

void ScoreTableSeqWnd::onRecvSeqRewardsSuccess(int32_t seqId) {
    if (!dataHasCome() || !m_grid) {
        return;
    }
    // The grid may have no cell for this sequence, or one that has not drawn yet; both are
    // skipped. Updating the one row, rather than calling initWnd(), leaves the list's position
    // alone.
    if (auto* cell = dynamic_cast<ScoreTableSeqCell*>(m_grid->GetCellById(GridDataId(int64_t{seqId})));
        cell && cell->getIsReady()) {
        cell->onUpdateRewardState();
    }
}

void ScoreTableSeqWnd::onRecvSeqBoxRewardSuccess(int32_t boxId) {
    if (!dataHasCome() || !m_grid) {
        return;
    }
    // The reply names just the box, so its sequence is looked up first, then the row showing that
    // sequence, and the row finds the box among its slots. If any step finds nothing, no cell is
    // touched.
    const auto* seq = Global::use<ScoreTableManager>().getScoreTableSeqDataByBoxId(boxId);
    if (!seq) {
        return;
    }
    if (auto* cell = dynamic_cast<ScoreTableSeqCell*>(m_grid->GetCellById(GridDataId(int64_t{seq->p_seq_id}))); cell) {
        cell->onRecvSeqBoxRewardSuccess(boxId);
    }
}

void ScoreTableSeqWnd::onClickDetail() {
    Global::use<PopWindowManager>().open(W::SCORETABLE_RULE_WND_NAME, Args{});
}

void ScoreTableSeqWnd::onClickGoBar() {
    // Opened from the bar, the button leads to the score table and this window is hidden after the
    // request to open it. Opened from elsewhere, it leads to the bar, and nothing is hidden here.
    if (m_fromtype == static_cast<int32_t>(From::FROM_BAR)) {
        Global::use<ScoreTableManager>().onOpenScoreTableWnd(nullptr);
        Global::use<PopWindowManager>().hide(W::SCORETABLESEQ_WND_NAME, Args{});
        return;
    }
    Global::use<ScoreTableManager>().onGoToBarToDraw();
}

} // namespace kt
