/*
 * Opens, fills and keeps current a list of event goals, and turns a tap on a row's button into a
 * reward request or a trip to an outpost. The rows come from the event table, while each goal's
 * state is read from RacingManager whenever it is drawn or tapped, so neither window nor row holds
 * a copy of it. The grid exists only after bind has found its two layout parts, which is why the
 * methods that use it test it first. A state change redraws just the right side of one row, found
 * by its outpost id.
 */
#include "features/racing/RacingWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "core/util/TimeUtils.h"
#include "defs/EffectDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/guide/GuideManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/login/loading/LoadingManager.h"
#include "features/racing/RacingManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/quest_points.h"
#include "tables/resource_model.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <charconv>

namespace kt {

namespace {

using engine::GameObject;
// The row layout has the nodes rewards/reward0 and rewards/reward1; a third reward in the table
// would not be drawn.
constexpr int32_t REWARD_SLOTS = 2;
} // namespace

// Cell.

void RacingCell::init() {
    // SetData calls this for each goal the cell is given, so the guard keeps the fixed captions
    // and the click handler to a single setup.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* go = gameObject();
    auto* beat = widget::labelAt(go, "beatLb");
    widget::setText(beat, UIUtils::lanStr("RACING_LANGUAGE_BEAT_STR"));
    widget::placeAfter(beat, widget::childAt(go, "nameLb"), 6.0f);
    auto* get = widget::labelAt(go, "getLb");
    widget::setText(get, UIUtils::lanStr("Common_GET_REWARD_STR"));
    widget::placeAfter(get, widget::childAt(go, "rewards"), 6.0f);
    widget::setText(widget::labelAt(go, "hadget/hadLb"), UIUtils::lanStr("COMMON_HAD_CLAMINED_STR"));
    // setEffect only looks the animation up and does not add it, so it has to be attached here. It
    // starts hidden until updateRight knows the goal's state.
    if (GameObject* fx = widget::childAt(go, "goBtn/effectSp")) {
        fx->GetOrAddComponent<QVSpriteAnimation>();
        fx->SetActive(false);
    }
    // The handler reads the outpost id at the moment of the tap, so a cell given another goal acts
    // for the one it shows now.
    widget::onRowClick(widget::childAt(go, "goBtn"), this, [](RacingCell& s) { s.onGoField(); });
}

void RacingCell::SetData(const GridData& data) {
    // A row value that is not a number is turned away before the id changes, so the cell keeps the
    // goal it had.
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("RacingCell: a row that is not an outpost is not shown");
        return;
    }
    m_outpostId = static_cast<int32_t>(*id);
    init();
    is_havedata = true;
    updateUI();
}

void RacingCell::updateUI() {
    GameObject* go = gameObject();
    // Without an outpost row only the name and head are skipped; the rewards and the button are
    // still drawn.
    const auto* outpost =
        Proto::findRow<Proto::wild_outpost_proto>(m_outpostId, "the racing outpost's name is not shown");
    if (outpost) {
        widget::setText(widget::labelAt(go, "nameLb"),
                        outpost->name.str() + " " +
                            UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(outpost->show_level)}));
        // A head_icon of "0" means there is no sprite to set.
        if (std::string_view(outpost->head_icon) != "0") {
            widget::setSprite(widget::spriteAt(go, "frameSp/headSp"), std::string(outpost->head_icon));
        }
    }
    // A goal missing from the event table counts as having no rewards, which hides both slots.
    const auto* goal = Proto::findRow<Proto::racing_proto>(m_outpostId, Proto::mayLack);
    const size_t count = goal ? goal->rewards.size() : 0;
    for (int32_t i = 0; i < REWARD_SLOTS; ++i) {
        const std::string slot = "rewards/reward" + std::to_string(i);
        // An entry is a pair of resource type and amount: [[3, 100], [4, 5]] puts 100 of type 3 in
        // slot 0 and 5 of type 4 in slot 1. The index is checked before the entry is touched, and
        // the size of at least 2 is what lets r.at(0) and r.at(1) below succeed.
        const bool has = static_cast<size_t>(i) < count && goal->rewards[static_cast<size_t>(i)] &&
                         goal->rewards[static_cast<size_t>(i)]->size() >= 2;
        // Set both ways, because the cell may still show a slot from the goal it held before.
        widget::show(widget::childAt(go, slot), has);
        if (!has) {
            continue;
        }
        const auto& r = *goal->rewards[static_cast<size_t>(i)];
        if (const auto* res = Proto::findRow<Proto::res_type_proto>(r.at(0), Proto::mayLack)) {
            widget::setSprite(widget::spriteAt(go, slot + "/iconSp"), std::string(res->smallicon));
        }
        if (GameObject* icon = widget::childAt(go, slot + "/iconSp")) {
            icon->GetOrAddComponent<BaseResTips>()->setProtoId(r.at(0), ITEM_TIP_OFFSET_Y, true);
        }
        widget::setText(widget::labelAt(go, slot + "/numLb"), std::to_string(r.at(1)));
    }
    updateRight();
}

// Switches the red dot and the button effect together. The dot is set first, so it still follows
// the state when the effect or its animation is absent.
void RacingCell::setEffect(bool on) {
    GameObject* go = gameObject();
    widget::show(widget::childAt(go, "goBtn/redSp"), on);
    GameObject* fx = widget::childAt(go, "goBtn/effectSp");
    widget::show(fx, on);
    auto* anim = fx ? fx->GetComponent<QVSpriteAnimation>() : nullptr;
    if (!anim) {
        return;
    }
    if (on) {
        UIUtils::setUIEffectShow(anim, static_cast<int32_t>(EffectDefine::EffectUIEffectType::BTN), false);
        anim->Play();
    } else {
        anim->Pause();
    }
}

// Redraws only what depends on the goal's state, so it can run alone when the server changes a
// goal. Its branches set the mark, the button and the effect anew, whatever the row showed before.
void RacingCell::updateRight() {
    GameObject* go = gameObject();
    switch (Global::use<RacingManager>().getRewardType(m_outpostId)) {
    case RacingRewardTag::CANNOTGET:
        widget::show(widget::childAt(go, "hadget"), false);
        widget::show(widget::childAt(go, "goBtn"), true);
        widget::setText(widget::labelAt(go, "goBtn/btnLb"), UIUtils::lanStr("RACING_LANGUAGE_GOCHANGLE_STR"));
        setEffect(false);
        break;
    case RacingRewardTag::CATGET:
        widget::show(widget::childAt(go, "hadget"), false);
        widget::show(widget::childAt(go, "goBtn"), true);
        widget::setText(widget::labelAt(go, "goBtn/btnLb"), UIUtils::lanStr("RACING_LANGUAGE_GETREWARD_STR"));
        setEffect(true);
        break;
    // The button is hidden here, so its label is left with the text of the previous state.
    case RacingRewardTag::HADGET:
        widget::show(widget::childAt(go, "hadget"), true);
        widget::show(widget::childAt(go, "goBtn"), false);
        setEffect(false);
        break;
    default:
        break;
    }
}

// Decides by the manager's present state, not by the label. Collecting only sends the request; the
// row is not changed here and waits for the state to be updated.
void RacingCell::onGoField() {
    const int32_t state = Global::use<RacingManager>().getRewardType(m_outpostId);
    if (state == RacingRewardTag::CATGET) {
        Global::use<RacingManager>().send_racing_receive_c2s(m_outpostId);
        return;
    }
    if (state != RacingRewardTag::CANNOTGET) {
        return;
    }
    const auto* outpost = Proto::findRow<Proto::wild_outpost_proto>(m_outpostId, "there is no field to go to");
    if (!outpost) {
        return;
    }
    // Starts from the row's own outpost. If that is locked, the next one of the same player_type
    // chain takes its place, together with its scene: tapping locked 102 while 101 is next leads
    // to 101.
    int32_t level = m_outpostId;
    int32_t field = outpost->sceneId;
    if (!Global::use<OutPostManager>().getLevelIsUnlock(m_outpostId)) {
        level = Global::use<OutPostManager>().getNextOutpostIdByDifficultyModel(outpost->player_type);
        // An id of 0 means the chain has nothing next and is not looked up. An id without a table
        // row ends in the same tip, and the window stays open.
        const auto* next = level != 0 ? Proto::findRow<Proto::wild_outpost_proto>(level, Proto::mayLack) : nullptr;
        if (!next) {
            Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FIELD_LEVEL_IS_NOT_OPEN"));
            return;
        }
        field = next->sceneId;
    }
    FiledManager& fields = Global::use<FiledManager>();
    if (fields.FieldId() != field) {
        fields.showField(field, level);
        return;
    }
    // The overlay goes up before the camera is asked to move, since done takes it down; in the
    // other order a done that ran at once would leave it showing.
    Global::use<LoadingManager>().ShowLoading(LoadingType::LOAD_FIELD);
    // Captures nothing, so it does not depend on this row, whose window hideAll closes.
    auto done = [] {
        if (Global::get<PopWindowManager>()) {
            Global::get<PopWindowManager>()->hideAll();
        }
        Global::use<LoadingManager>().HideLoading(LoadingType::LOAD_FIELD);
    };
    // A level that cannot be framed now must not leave the overlay up.
    if (!fields.setViewPortTo(level, done)) {
        Global::use<LoadingManager>().HideLoading(LoadingType::LOAD_FIELD);
    }
}

// Window.

int32_t RacingWnd::getFirstcangetData(const std::vector<int32_t>& allData) {
    const RacingManager& mgr = Global::use<RacingManager>();
    // Two full passes, so a collectable goal late in the list wins over an unbeaten one near its
    // start. States 1, 3, 1, 3, 2 give index 4, not 1.
    for (int32_t want : {int32_t{RacingRewardTag::CATGET}, int32_t{RacingRewardTag::CANNOTGET}}) {
        for (size_t i = 0; i < allData.size(); ++i) {
            if (mgr.getRewardType(allData[i]) == want) {
                return static_cast<int32_t>(i);
            }
        }
    }
    // Also the answer for an empty list, so a 0 does not prove that there is a goal at that place.
    return 0;
}

// Whole days come first and the remainder, less than a day, goes to the clock format. 90061 s is 1
// day and 3661 s, shown as 01:01:01.
std::string RacingWnd::countdownText(int32_t leftSeconds) {
    const int32_t left = leftSeconds < 0 ? 0 : leftSeconds;
    return std::to_string(left / 86400) + UIUtils::lanStr("RACING_LANGUAGE_DAT_STR") +
           TimeUtils::formatTime(int64_t{left % 86400});
}

void RacingWnd::setUp() {
    firstDataCame([this] { bind(); });
}

void RacingWnd::bind() {
    GameObject* go = gameObject();
    m_audio = go->AddComponent<engine::AudioSource>();
    // Closing the window also moves a running tutorial on, if there is a guide manager.
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::RACING_WND_NAME, CloseSound::Back, [] {
        if (Global::get<GuideManager>()) {
            Global::use<GuideManager>().execuitNextGuide();
        }
    });
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("RACING_LANGUAGE_WND_TITLE_STR"));
    auto* caption = widget::labelAt(go, "timeTitleLb");
    widget::setText(caption, UIUtils::lanStr("RACING_LANGUAGE_COUNT_TIME_STR"));
    widget::placeAfter(caption, widget::childAt(go, "timeLb"), 6.0f);
    GameObject* content = widget::childAt(go, "contentview/content");
    GameObject* cell = widget::childAt(go, "cell");
    // With cellW 560 and cellH 117 the first centre is at 280 and, rounded from 58.5, at -59; a
    // change of cell size has to change startX and startY too.
    if (content && cell) {
        // A row's place is its centre: the first one fills the view's width from its top edge, so no
        // part of a row (its head on the left, its button) lies outside the view.
        auto* grid = addGrid(content, cell,
                             {.direction = QVGridList::ScrollDirection::VERTICAL,
                              .cellW = 560,
                              .cellH = 117,
                              .colNum = 1,
                              .rowNum = 1,
                              .startX = 280,
                              .startY = -59,
                              .changePageDis = 150,
                              .totaladd = false,
                              .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
        engine::Ref<RacingWnd> self(this);
        // Added before init, so no cell can be created without its RacingCell. The component test
        // keeps a template that already has one from getting a second.
        grid->OnCreateCell.add([self](GameObject* c) {
            if (c && !c->GetComponent<RacingCell>()) {
                c->AddComponent<RacingCell>()->p_parent = self;
            }
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("RacingWnd: the layout has no list or no row template");
    }
}

void RacingWnd::drawWhenReady() {
    // Emptied first, so another draw does not list the goals twice.
    m_goals.clear();
    Proto::racing_proto::Instance().ListItem([this](const Proto::racing_protoItem& row) {
        // Rows whose id is not a decimal number are left out.
        if (const auto id = Proto::decimalRowId<Proto::racing_proto>(row.id)) {
            m_goals.push_back(*id);
        }
    });
    // The grid counts positions from 1, so index 4 becomes 5. The goals must be collected before
    // this call.
    m_startIndex = getFirstcangetData(m_goals) + 1;
    if (m_grid) {
        std::vector<GridData> data;
        for (int32_t id : m_goals) {
            data.emplace_back(int64_t{id});
        }
        m_grid->SetData(GridDataList(std::move(data)), m_startIndex, true, true);
    }
    // Fills in the countdown at once; Update would leave it blank or old for the first second.
    updateTime();
}

void RacingWnd::completedOpen() {
    BaseWnd::completedOpen();
    // The event's music loops on the window's own source, which goes with the window.
    if (m_audio) {
        widget::playSound(SoundDefine::RACINGSOUNT, m_audio.get(), true);
    }
}

void RacingWnd::_OnDestroy() {
    if (m_audio) {
        m_audio->Stop();
    }
    BaseWnd::_OnDestroy();
}

void RacingWnd::updateTime() {
    widget::setText(widget::labelAt(gameObject(), "timeLb"), countdownText(Global::use<RacingManager>().getLeftTime()));
}

void RacingWnd::updateGetRewardTag(int32_t outpostId) {
    if (!m_grid) {
        return;
    }
    // A goal without a cell needs no work, since a row reads the state afresh when it is next
    // given its data.
    if (auto* cell = dynamic_cast<RacingCell*>(m_grid->GetCellById(GridDataId(int64_t{outpostId})))) {
        cell->updateRight();
    }
}

GameObject* RacingWnd::getGuideWidget(int32_t outpostId) const {
    if (!m_grid) {
        return nullptr;
    }
    QVBaseCell* cell = m_grid->GetCellById(GridDataId(int64_t{outpostId}));
    return cell ? widget::childAt(cell->gameObject(), "goBtn") : nullptr;
}

void RacingWnd::Update() {
    BaseWnd::Update();
    if (!templateHasCome()) {
        return;
    }
    // Redraws the countdown about once a second. Dropping the fraction over 1.0 causes no drift,
    // because the text comes from the manager's clock and not from counting these ticks.
    m_time += static_cast<float>(engine::Time::deltaTime());
    if (m_time > 1.0f) {
        updateTime();
        m_time = 0.0f;
    }
}

} // namespace kt
