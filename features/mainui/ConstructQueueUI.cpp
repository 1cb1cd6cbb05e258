/*
 * Draws the construction queue bar and decides what a queue's button shows and does. The bar asks
 * the queue store for the running queues, lays out a row for each below an optional idle row, and
 * builds the list again on the events it listens to. A row hands its record to its own
 * ConstructActionBtn, which takes both look and action from ConstructQueueRules. Nothing is
 * counted down between rebuilds: once a second, time, progress and look are worked out again from
 * the stored record and the server time.
 */
#include "features/mainui/ConstructQueueUI.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/ConstructQueueRules.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/HudUtil.h"
#include "features/mainui/MainUIServices.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/WidgetAccess.h"

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UIProgressBar;
using engine::ui::UISprite;

// The first test that holds wins. A building queue too long to finish free offers guild help; once
// help has been asked for, that rule fails and the same button opens the speed-up window; when the
// free time covers the rest, it finishes free. lookOf tests in the same order, so a change here
// has to be made there too, or the button shows one thing and does another.
ConstructAction decideConstructAction(const ConstructQueueView& q, int64_t now) {
    if (q.p_type == ConstructQueueView::TASK) {
        return ConstructAction::TaskWindow;
    }
    if (!ConstructQueueRule::takesSpeedUps(q.p_type)) {
        return ConstructAction::None;
    }
    if (ConstructQueueRules::getIsCanFree(q, now)) {
        return ConstructAction::FreeFinish;
    }
    if (ConstructQueueRules::getIsCanApplyHelp(q)) {
        return ConstructAction::GuildHelp;
    }
    return ConstructAction::SpeedUp;
}

void runConstructAction(const ConstructQueueView& q, int64_t now) {
    switch (decideConstructAction(q, now)) {
    case ConstructAction::FreeFinish:
        MainUIHooks::call("queue free finish", &MainUIServices::send_construct_queue_free_clear_c2s, q.p_id);
        break;
    case ConstructAction::GuildHelp:
        MainUIHooks::call("guild help request", &MainUIServices::send_guild_queue_help_apply_c2s, q.p_id);
        break;
    case ConstructAction::SpeedUp:
        hud::openWnd(WndNameDefine::CONSTRUCT_SPEEDUP_WND_NAME, {q});
        break;
    case ConstructAction::TaskWindow:
        hud::openWnd(WndNameDefine::COMMONTASK_WND_NAME);
        break;
    case ConstructAction::None:
        break;
    }
}

namespace {

// The look of an action: the progress fill, the button sprite, the label key (empty: label
// hidden, icon shown) and the icon.
struct ActionLook {
    const char* fill;
    const char* button;
    const char* label;
    const char* icon;
};

// TASK is kept out of the free test because decideConstructAction sends it to the task window
// before asking that rule. A queue neither free nor open to help gets the last look, whose empty
// label key makes the button show an icon, chosen by whether the type takes speed-ups.
ActionLook lookOf(const ConstructQueueView& q, int64_t now) {
    if (q.p_type != ConstructQueueView::TASK && ConstructQueueRules::getIsCanFree(q, now)) {
        return {"jiugongge_jz_zi", "jz_mianfeianniu", "COMMON_FREE_STR", ""};
    }
    if (ConstructQueueRules::getIsCanApplyHelp(q)) {
        return {"jiugongge_jz_lan", "jz_lananniu", "GUILD_HELP_HELP_BTN_STR", ""};
    }
    const bool speedUp = ConstructQueueRule::takesSpeedUps(q.p_type);
    return {"jiugongge_jz_zong", "jz_zonganniu", "", speedUp ? "jz_zonganniu_kuaijin" : "jz_lananniu_chakan"};
}

// Label and icon exclude each other, with the empty label key as the switch. The icon's sprite is
// set only while it is shown, because the looks with a label carry an empty icon name. A null
// widget is skipped.
void applyButtonLook(const ActionLook& look, GameObject* button, UISprite* icon, UILabel* label) {
    if (button) {
        hud::setSprite(button->GetComponent<UISprite>(), look.button);
    }
    const bool text = look.label[0] != '\0';
    if (label) {
        widget::show(label->gameObject(), text);
        if (text) {
            label->setText(hud::lan(look.label));
        }
    }
    if (icon) {
        widget::show(icon->gameObject(), !text);
        if (!text) {
            icon->setSpriteName(look.icon);
        }
    }
}

} // namespace

// --- Action button -----------------------------------------------------------------------------

void ConstructActionBtn::InitAction(GameObject* button, UISprite* icon, UILabel* label) {
    m_actionBtn = engine::Ref<GameObject>(button);
    m_actionTagSp = engine::Ref<UISprite>(icon);
    m_actionBtnLb = engine::Ref<UILabel>(label);
    // A tap may come before setData; m_data is then still the default record with id 0, so nothing
    // is run. The action uses the server time of the tap and can therefore be newer than the look,
    // which may have been drawn up to a second earlier.
    widget::onClick(button, this, [this](auto&) {
        if (dataHasCome()) {
            runConstructAction(m_data, hud::serverNow());
        }
    });
    // On a row of a list, a drag that starts on the button scrolls the list.
    widget::dragsItsList(button);
    templateCame();
}

void ConstructActionBtn::setData(const ConstructQueueView& q) {
    m_data = q;
    dataCame();
}

void ConstructActionBtn::refresh() {
    if (readyToDraw()) {
        applyButtonLook(lookOf(m_data, hud::serverNow()), m_actionBtn.get(), m_actionTagSp.get(), m_actionBtnLb.get());
    }
}

// A queue can become free merely by time passing, so the button looks again each second even when
// no owner calls refresh. In a queue row onUpdateTime refreshes it as well, so refresh has to stay
// harmless to repeat.
void ConstructActionBtn::Update() {
    if (!readyToDraw()) {
        return;
    }
    m_gointtime += engine::Time::deltaTime();
    if (m_gointtime >= 1.0) {
        m_gointtime = 0.0;
        refresh();
    }
}

// --- Queue row ---------------------------------------------------------------------------------

void ConstructQueueCell::bind() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    m_tagSp = engine::Ref<UISprite>(hud::at<UISprite>(go, "tagSp"));
    m_progressBar = engine::Ref<UIProgressBar>(hud::at<UIProgressBar>(go, "progressBar"));
    m_progresstopSp = engine::Ref<UISprite>(hud::at<UISprite>(go, "progressBar/topSp"));
    m_nameLb = engine::Ref<UILabel>(hud::at<UILabel>(go, "nameLb"));
    m_timeLb = engine::Ref<UILabel>(hud::at<UILabel>(go, "timeLb"));
    m_actionBtn = engine::Ref<GameObject>(hud::node(go, "actionBtn"));
    // Read before fill first changes the width. Both branches of fill set the width from this
    // value, so a refilled row does not keep growing: 100 becomes 160 when idle and goes back to
    // 100 with a queue.
    m_nameorigionwidth = m_nameLb ? m_nameLb->width() : 0;
    if (m_nameLb) {
        m_labelTween = engine::Ref<TwoLabelChangeTween>(m_nameLb->gameObject()->AddComponent<TwoLabelChangeTween>());
    }
    m_action = engine::Ref<ConstructActionBtn>(go->AddComponent<ConstructActionBtn>());
    m_action->InitAction(m_actionBtn.get(), hud::at<UISprite>(go, "actionBtn/iconSp"),
                         hud::at<UILabel>(go, "actionBtn/btnLb"));
}

void ConstructQueueCell::setData(const ConstructQueueCellData& data) {
    bind();
    m_data = data;
    fill();
}

void ConstructQueueCell::fill() {
    // An idle row has no queue to time, so this branch returns before the button gets data. Hiding
    // the time label and the button makes room for the wider name.
    if (m_data.p_isempty) {
        hud::setSprite(m_tagSp.get(), "jz_duihuancd");
        if (m_progressBar) {
            m_progressBar->setValue(0.0f);
        }
        widget::show(m_timeLb ? m_timeLb->gameObject() : nullptr, false);
        widget::show(m_actionBtn.get(), false);
        auto has = [](int32_t type) {
            return MainUIHooks::callOr("queue store", &MainUIServices::getIsHaveFreeQueueByType, false, type);
        };
        std::string which;
        if (has(ConstructQueueView::BUILD)) {
            which += hud::lan("BUILDING_CREATE_BTN_STR");
        }
        if (has(ConstructQueueView::SCENE)) {
            // Both free: a language that writes words apart needs its list separator between them.
            which += (which.empty() ? "" : hud::lan("Common_FUHAO_DOUHAO_STR")) + hud::lan("TECH_GRADE_BTN_STR");
        }
        const std::string text = hud::lan("CONSTRUCT_HAD_FREE_TIP_STR", {which});
        if (m_nameLb) {
            m_nameLb->setWidth(m_nameorigionwidth + 60);
        }
        // The tween takes two texts; giving it the same one twice keeps the idle row's name steady
        // while it alternates.
        if (m_labelTween) {
            m_labelTween->setShowTwoStr(m_nameLb.get(), {text, text});
        }
        return;
    }
    const ConstructQueueView& q = m_data.p_queueData;
    widget::show(m_actionBtn.get(), true);
    hud::setSprite(m_tagSp.get(), q.p_type == ConstructQueueView::BUILD   ? "jz_jianzhuweidacheng"
                                  : q.p_type == ConstructQueueView::SCENE ? "yanjiu"
                                                                          : "renwu");
    if (m_nameLb) {
        m_nameLb->setWidth(m_nameorigionwidth);
    }
    const std::string name = MainUIHooks::callOr("queue names", &MainUIServices::getConstructName, std::string(), q);
    const std::string going =
        MainUIHooks::callOr("queue names", &MainUIServices::getConstructGoingName, std::string(), q);
    if (m_labelTween) {
        m_labelTween->setShowTwoStr(m_nameLb.get(), {name, going});
    }
    // The button needs the new record before onUpdateTime refreshes it; the other way round, a
    // reused row would first draw the button for its former queue.
    m_action->setData(q);
    onUpdateTime();
}

void ConstructQueueCell::SynTween() {
    if (m_labelTween) {
        m_labelTween->RePlay();
    }
}

// Called by fill and by the bar's tick. The guard covers a row that is not bound yet, where
// m_action is still null, and an idle row, whose queue data is only a default record.
void ConstructQueueCell::onUpdateTime() {
    if (!m_isinit || m_data.p_isempty) {
        return;
    }
    const ConstructQueueView& q = m_data.p_queueData;
    const int64_t now = hud::serverNow();
    const ActionLook look = lookOf(q, now);
    hud::setSprite(m_progresstopSp.get(), look.fill);
    m_action->refresh();
    if (m_timeLb) {
        widget::show(m_timeLb->gameObject(), true);
        m_timeLb->setText(ServerDataTimeManager::getDateTimeShortestShowStr(q.getLeftTime(now)));
    }
    if (m_progressBar) {
        // A queue without a duration shows as done rather than dividing by zero.
        m_progressBar->setValue(q.progress(now));
    }
}

std::string ConstructQueueCell::nameText() const {
    return m_nameLb ? m_nameLb->text() : std::string();
}
// Hiding the label leaves its old text in place, so the active check is what makes an idle row
// read as having no time.
std::string ConstructQueueCell::timeText() const {
    return m_timeLb && m_timeLb->gameObject()->activeSelf() ? m_timeLb->text() : std::string();
}
float ConstructQueueCell::progressValue() const {
    return m_progressBar ? m_progressBar->value() : 0.0f;
}
std::string ConstructQueueCell::progressSprite() const {
    return m_progresstopSp ? m_progresstopSp->spriteName() : std::string();
}

// --- The bar -----------------------------------------------------------------------------------

void ConstructQueueUI::_Awake() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    GameObject* go = gameObject();
    m_chooseBtn = engine::Ref<GameObject>(hud::node(go, "chooseBtn"));
    m_lefttagSp = engine::Ref<GameObject>(hud::node(go, "chooseBtn/lefttag"));
    m_righttagSp = engine::Ref<GameObject>(hud::node(go, "chooseBtn/righttag"));
    m_shouqiform = engine::Ref<GameObject>(hud::node(go, "shouqiform"));
    m_tipform = engine::Ref<GameObject>(hud::node(m_shouqiform.get(), "tipform"));
    m_tipLb = engine::Ref<UILabel>(hud::at<UILabel>(m_tipform.get(), "tipLb"));
    m_queueform = engine::Ref<GameObject>(hud::node(go, "constructlistform"));
    m_constructemptypos = engine::Ref<GameObject>(hud::node(go, "constructemptypos"));
    m_queuecellgo = engine::Ref<GameObject>(hud::node(go, "constructcell"));
    // Leaving here keeps m_freequeuecell null, which makes buildList return at once, so the bar
    // stays without rows. m_isinit is already set, so a second call does not try again.
    if (!m_queuecellgo || !m_queueform || !m_constructemptypos) {
        LoggerHelper::Error("construction bar: the layout lacks its row template or list nodes");
        return;
    }
    // Copies of the hidden template start hidden too and have to be shown one by one: the idle row
    // just below, the queue rows in buildList.
    widget::show(m_queuecellgo.get(), false);
    GameObject* idle = engine::Instantiate(m_queuecellgo.get(), m_constructemptypos.get());
    idle->setName("freecell");
    widget::show(idle, true);
    m_freequeuecell = engine::Ref<ConstructQueueCell>(idle->AddComponent<ConstructQueueCell>());
    widget::onClick(m_chooseBtn.get(), this, [](auto& s) { s.onToggle(); });
    // Each event leads to the same full rebuild, so the handlers ignore their arguments. They hold
    // a bare pointer to the bar, which is why _OnDestroy has to drop the connections.
    auto events = Global::hold<EventCenterManager>();
    for (EventCenterType t : {EventCenterType::CONSTRUCT_QUEUE_ADD, EventCenterType::CONSTRUCT_QUEUE_DELETE,
                              EventCenterType::CONSTRUCT_QUEUE_MAXCOUNT, EventCenterType::GUILD_HELP_APPLY_SUCCESS,
                              EventCenterType::CONSTRUCT_QUEUE_REINIT}) {
        m_handlers += events->connect(t, [this](const Args&) { buildList(); });
    }
    buildList();
}

// Hides and pools the current rows, then takes rows back from the front of the pool and copies the
// template only when the pool has run out. Going from three queues to two leaves one hidden row
// waiting for the next addition.
void ConstructQueueUI::buildList() {
    if (!m_freequeuecell) {
        return;
    }
    auto free = [](int32_t type) {
        return MainUIHooks::callOr("queue store", &MainUIServices::getIsHaveFreeQueueByType, false, type);
    };
    // The idle row takes the first slot when it is shown. Two queues then stand at -48 and -96;
    // without it they stand at 0 and -48.
    int y = 0;
    if (free(ConstructQueueView::BUILD) || free(ConstructQueueView::SCENE)) {
        widget::show(m_freequeuecell->gameObject(), true);
        ConstructQueueCellData idle;
        idle.p_isempty = true;
        m_freequeuecell->setData(idle);
        y = -ROW_PITCH;
    } else {
        widget::show(m_freequeuecell->gameObject(), false);
    }
    for (auto& row : m_queuecells) {
        if (row) {
            widget::show(row->gameObject(), false);
            m_recycleCells.push_back(row);
        }
    }
    m_queuecells.clear();
    const std::vector<ConstructQueueView> queues =
        MainUIHooks::callOr("queue store", &MainUIServices::getAllQueue, std::vector<ConstructQueueView>{});
    for (const auto& q : queues) {
        engine::Ref<ConstructQueueCell> row;
        // Pool entries whose reference is empty are thrown away until a usable row turns up or the
        // pool is empty.
        while (!m_recycleCells.empty() && !row) {
            row = m_recycleCells.front();
            m_recycleCells.erase(m_recycleCells.begin());
        }
        if (!row) {
            GameObject* go = engine::Instantiate(m_queuecellgo.get(), m_queueform.get());
            row = engine::Ref<ConstructQueueCell>(go->AddComponent<ConstructQueueCell>());
        }
        GameObject* go = row->gameObject();
        widget::show(go, true);
        row->setData({false, q});
        go->transform()->setLocalPosition({0.0f, static_cast<float>(y), 0.0f});
        y -= ROW_PITCH;
        m_queuecells.push_back(row);
    }
    // The number counts running queues only, not the idle row, and with none running the tip is
    // hidden instead of showing 0.
    if (queues.empty()) {
        widget::show(m_tipform.get(), false);
    } else {
        widget::show(m_tipform.get(), true);
        hud::setText(m_tipLb.get(), std::to_string(queues.size()));
    }
}

void ConstructQueueUI::onToggle() {
    m_isshow = !m_isshow;
    widget::show(m_queueform.get(), m_isshow);
    widget::show(m_lefttagSp.get(), !m_isshow);
    widget::show(m_righttagSp.get(), m_isshow);
    widget::show(m_shouqiform.get(), !m_isshow);
    // Restarting the name tweens of all rows in one go makes them alternate in step after the list
    // opens.
    if (m_isshow) {
        if (m_freequeuecell) {
            m_freequeuecell->SynTween();
        }
        for (auto& row : m_queuecells) {
            if (row) {
                row->SynTween();
            }
        }
    }
}

// Resetting to 0 drops the fraction above one second, which does no harm because the rows read the
// server time and do not add up ticks. A queue whose time has run out keeps its row at 0 until an
// event rebuilds the list.
void ConstructQueueUI::Update() {
    m_gointtime += engine::Time::deltaTime();
    if (m_gointtime < 1.0) {
        return;
    }
    m_gointtime = 0.0;
    for (auto& row : m_queuecells) {
        if (row) {
            row->onUpdateTime();
        }
    }
}

void ConstructQueueUI::_OnDestroy() {
    m_handlers.clear();
}

} // namespace kt
