/*
 * Drives a campaign field's star progress bar, its reward boxes, the star flight and the
 * off-screen pointers. Joining a field picks its boxes from the tables, sorts them by threshold
 * and draws the bar as if the new stars had not arrived yet. Update then launches the flight, and
 * each landing moves the bar on by one star. The progress shown is thus the manager's figure less
 * m_leftFlyStar. Cells, markers and thresholds share one index, so entry i of each vector stands
 * for the same box. The geometry sits in static functions that touch no screen state.
 */
#include "features/campaign/field/FieldUI.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "features/campaign/CampaignLookups.h"
#include "features/campaign/FieldData.h"
#include "features/campaign/FiledManager.h"
#include "features/campaign/OutPostManager.h"
#include "features/mainui/MainUIServices.h"
#include "features/mainui/ResourceBars.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kt {

namespace {

using campaign::detail::outposts;

} // namespace

// The screen: what it computes.

FieldUI::Segment FieldUI::segmentOf(int32_t shown, const std::vector<int32_t>& parts) {
    // k counts the thresholds already reached, and a value equal to a threshold counts as reached.
    // With parts {10, 20, 30}, shown 14 passes 10 and stops at 20, giving k 1 and fraction (14 -
    // 10) / (20 - 10) = 0.4. The parts must be in ascending order, since the search stops at the
    // first one above the value.
    int32_t k = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (shown < parts[i]) {
            const int32_t lo = k == 0 ? 0 : parts[static_cast<size_t>(k - 1)];
            const int32_t hi = parts[static_cast<size_t>(k)];
            // Thresholds come from the table: an empty segment is full rather than a division by 0.
            const float f = hi > lo ? static_cast<float>(shown - lo) / static_cast<float>(hi - lo) : 1.0f;
            // The shown value can fall below zero when unlanded stars outnumber the progress; the
            // clamp then leaves the bar empty.
            return Segment{k, std::clamp(f, 0.0f, 1.0f)};
        }
        k = static_cast<int32_t>(i) + 1;
    }
    return Segment{k, 0.0f};
}

float FieldUI::barValue(Segment s, float barX, float width, const std::array<float, BOX_NUM>& markerX) {
    // Six reached boxes fill the bar. With fewer boxes, k stops at their number with fraction 0,
    // so the bar ends at the last reached marker instead.
    if (s.k >= BOX_NUM) {
        return 1.0f;
    }
    if (!(width > 0.0f)) {
        return 0.0f;
    }
    // The bar runs from marker to marker, so equal progress may move it by unequal lengths. With
    // barX -300, width 600, markers at -200 and -100 and segment (1, 0.4), the end lies at -200 +
    // 100 * 0.4 = -160, and the value is 140 / 600, about 0.23.
    const float a = s.k == 0 ? barX : markerX[static_cast<size_t>(s.k - 1)];
    const float b = markerX[static_cast<size_t>(s.k)];
    return std::clamp((a + (b - a) * s.fraction - barX) / width, 0.0f, 1.0f);
}

int32_t FieldUI::flyStarCount(int32_t outpostId) {
    if (outpostId == 0) {
        return 0;
    }
    // The count takes two lookups: the outpost's row gives its type, and the type's row gives the
    // stars. A missing row at either step means no flight.
    const auto* level = Proto::findRow<Proto::wild_outpost_proto>(outpostId, "no stars fly in for it");
    const auto* process =
        level ? Proto::findRowF<Proto::outpost_process_proto>(level->type, "no stars fly in for outpost {}", outpostId)
              : nullptr;
    if (!process) {
        return 0;
    }
    return std::max(0, process->star);
}

float FieldUI::starOffset(int32_t j, int32_t n, float width) {
    // Neighbours stand one and a half sprite widths apart, centred on 0. At width 40 the step is
    // 60: three stars get -60, 0 and 60, and four get -90, -30, 30 and 90, where the half step
    // makes up for there being no middle star.
    const float d = 1.5f * width;
    return d * static_cast<float>(j) - d * static_cast<float>(n / 2) + (n % 2 == 0 ? d / 2.0f : 0.0f);
}

FieldUI::PointerPlace FieldUI::pointerPlace(float viewPortx, float viewPorty, bool isoutpost) {
    const float u = viewPortx - 0.5f;
    const float v = viewPorty - 0.5f;
    const float r = std::sqrt(u * u + v * v);
    PointerPlace p;
    if (!(r > 0.0f)) {
        return p;
    }
    constexpr float DEG = 180.0f / std::numbers::pi_v<float>;
    if (isoutpost) {
        // acos covers 0 to 180 degrees, so points below the centre are mirrored: straight down
        // gives 90 and becomes 270. Rounding can push the quotient a hair past 1, where acos would
        // return NaN; the clamp prevents that.
        float angle = std::acos(std::clamp(u / r, -1.0f, 1.0f)) * DEG;
        if (v < 0.0f) {
            angle = 360.0f - angle;
        }
        p.angle = angle;
    } else {
        // The zero angle is the up-left diagonal, and the sign of the cross product tells the
        // side: counterclockwise is positive. A point straight above the centre lies 45 degrees
        // clockwise from the diagonal and gives -45.
        const float rx = -1.0f / std::sqrt(2.0f);
        const float ry = 1.0f / std::sqrt(2.0f);
        const float angle = std::acos(std::clamp((rx * u + ry * v) / r, -1.0f, 1.0f)) * DEG;
        p.angle = rx * v - ry * u > 0.0f ? angle : -angle;
    }
    // The pointer sits on an ellipse with half-axes 400 and 200 around the centre, however far off
    // the target is: viewport points (1.5, 0.5) and (3, 0.5) both give (400, 0).
    p.pos = {u / r * 400.0f, v / r * 200.0f, 0.0f};
    return p;
}

// The screen: set-up and refreshes.

namespace {
engine::Ref<FieldUI>& currentScreen() {
    static engine::Ref<FieldUI> screen;
    return screen;
}
} // namespace

FieldUI* FieldUI::current() {
    return currentScreen().get();
}

void FieldUI::_Awake() {
    FieldPanel::_Awake();
    currentScreen() = this;
    init();
}

void FieldUI::_Start() {
    if (currentScreen().get() == this && Global::get<FiledManager>()) {
        Global::use<FiledManager>().onFieldScreenBack();
    }
}

void FieldUI::init() {
    // Both _Awake and onJoinField call this, so a join works whichever comes first, and a repeat
    // call must not bind the widgets or the click handler twice.
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    widget::show(widget::childAt(root, "outpostPointer"), false);
    widget::show(widget::childAt(root, "specialPointer"), false);
    m_partSprits.clear();
    for (int32_t i = 1; i <= BOX_NUM; ++i) {
        engine::GameObject* marker = widget::childAt(root, "progress/markers/marker" + std::to_string(i));
        widget::show(marker, false);
        // A missing marker is still stored, as an empty ref, so that the index keeps matching the
        // box number less one; m_cells below follows the same rule.
        m_partSprits.emplace_back(marker);
    }
    widget::show(widget::childAt(root, "progress/tip"), false);
    widget::setText(widget::labelAt(root, "progress/tip/tipLb"), UIUtils::lanStr("FIELD_BOX_CAN_GET_TIPS"));
    const int32_t types[] = {ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::GOLD, ResourceTypeDefine::MONEY};
    for (int32_t i = 0; i < 3; ++i) {
        if (engine::GameObject* res = widget::childAt(root, "res/res" + std::to_string(i + 1))) {
            res->GetOrAddComponent<TopTitleCell>()->setResType(types[i]);
        }
    }
    if (engine::GameObject* chat = widget::childAt(root, "chat")) {
        m_chat = MainUIHooks::callOr("mini chat", &MainUIServices::attachMiniChat, nullptr, *chat);
    }
    m_cells.clear();
    for (int32_t i = 1; i <= BOX_NUM; ++i) {
        engine::GameObject* slot = widget::childAt(root, "progress/boxes/box" + std::to_string(i));
        m_cells.emplace_back(slot ? slot->GetOrAddComponent<FieldBoxCell>() : nullptr);
    }
    widget::show(widget::childAt(root, "progress"), false);
    m_lasttime = engine::Time::utcNowSeconds();
    if (engine::GameObject* tag = widget::childAt(root, "specialPointer/tagSp")) {
        widget::onClick(tag, this, [](FieldUI& s) { s.onClickSpecialPointer(); });
    }
    is_init = true;
}

void FieldUI::onJoinField(int32_t fieldId, int32_t flyOutPostId) {
    m_fieldId = fieldId;
    m_needFlyOutPostId = flyOutPostId;
    is_data = true;
    m_needFlyStar = flyStarCount(flyOutPostId);
    // All the stars start out as not landed, so setFieldProgress below draws the bar without them:
    // a progress of 20 with 3 stars to come is drawn as 17.
    m_leftFlyStar = m_needFlyStar;
    init();
    const auto* scene = Proto::findRow<Proto::out_scene_proto>(fieldId, "the field's progress stays hidden");
    engine::GameObject* progress = widget::childAt(gameObject(), "progress");
    if (!scene || scene->worldid == 0) {
        widget::show(progress, false);
        return;
    }
    widget::show(progress, true);
    initBox();
    setFieldProgress();
    updateCurFlyTarget();
}

void FieldUI::initBox() {
    std::vector<std::pair<int32_t, int32_t>> boxes; // id, process, in table order
    Proto::wild_box_proto::Instance().ListItem([&](const Proto::wild_box_protoItem& row) {
        if (row.sceneid == m_fieldId) {
            if (const auto id = Proto::decimalRowId<Proto::wild_box_proto>(row.id)) {
                boxes.emplace_back(*id, row.process);
            }
        }
    });
    // Equal thresholds keep their table order.
    std::stable_sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (boxes.size() > static_cast<size_t>(BOX_NUM)) {
        LoggerHelper::ErrorF("field {}: {} star boxes, the screen shows the first {}", m_fieldId, boxes.size(),
                             BOX_NUM);
        boxes.resize(BOX_NUM);
    }
    m_partStars.clear();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        FieldBoxCell* cell = m_cells[i].get();
        const bool active = i < boxes.size();
        if (cell) {
            cell->gameObject()->SetActive(active);
            if (active) {
                cell->SetData(boxes[i].first);
            }
        }
        // The threshold is kept even where the layout lacks the cell, so m_partStars stays in step
        // with the cells and markers.
        if (active) {
            m_partStars.push_back(boxes[i].second);
        }
    }
    p_activeCells = static_cast<int32_t>(boxes.size());
}

int32_t FieldUI::shownProgress() const {
    const int32_t progress = outposts() ? outposts()->getFieldProgress(m_fieldId) : 0;
    return progress - m_leftFlyStar;
}

void FieldUI::setFieldProgress() {
    const int32_t shown = shownProgress();
    const Segment s = segmentOf(shown, m_partStars);
    for (int32_t i = 0; i < s.k && i < static_cast<int32_t>(m_partSprits.size()); ++i) {
        widget::show(m_partSprits[static_cast<size_t>(i)].get(), true);
    }
    engine::GameObject* bar = widget::childAt(gameObject(), "progress/bar");
    auto* pb = bar ? bar->GetComponent<engine::ui::UIProgressBar>() : nullptr;
    std::array<float, BOX_NUM> markers{};
    for (size_t i = 0; i < markers.size() && i < m_partSprits.size(); ++i) {
        // Marker x is local to progress/markers and the bar's x to progress, so barValue can
        // compare them as long as the markers node adds no shift or scale of its own.
        markers[i] = m_partSprits[i] ? m_partSprits[i]->transform()->localPosition().x : 0.0f;
    }
    float width = 0.0f;
    if (engine::GameObject* fg = widget::childAt(gameObject(), "progress/bar/fg")) {
        if (auto* w = fg->GetComponent<engine::ui::UIWidget>()) {
            width = static_cast<float>(w->width());
        }
    }
    p_barValue = barValue(s, bar ? bar->transform()->localPosition().x : 0.0f, width, markers);
    if (pb) {
        pb->setValue(p_barValue);
    }
}

void FieldUI::updateCurFlyTarget() {
    const int32_t shown = shownProgress();
    m_flyTarget = {};
    // The stars head for the first box not yet reached by the progress shown without them. The
    // target is picked once per join, so all the stars of a flight go to one box even if they
    // carry the bar past it.
    for (size_t i = 0; i < m_partStars.size() && i < m_cells.size(); ++i) {
        if (m_partStars[i] > shown && m_cells[i]) {
            m_flyTarget = widget::childAt(m_cells[i]->gameObject(), "starSp");
            return;
        }
    }
    if (!m_cells.empty() && m_cells.back()) {
        m_flyTarget = widget::childAt(m_cells.back()->gameObject(), "starSp");
    }
}

void FieldUI::Update() {
    const int64_t now = engine::Time::utcNowSeconds();
    if (now - m_lasttime > m_durationtime) {
        m_lasttime = now;
        CheckandDoTween();
    }
    // startFly sets m_hasFlyStar, which stops the next frame from launching the same stars again.
    if (is_data && is_init && m_hasFlyStar == 0 && m_needFlyStar > 0 && m_flyTarget) {
        startFly();
    }
}

engine::Vector3 FieldUI::flightStart(engine::GameObject* parent, engine::Vector3 fallback) {
    // The stars rise from below the screen's middle, whatever the layout puts the fly sprite at.
    engine::ui::UICamera* cam = Global::get<UIManager>() ? Global::get<UIManager>()->uiCamera.get() : nullptr;
    if (!cam) {
        LoggerHelper::Error("field screen: no interface camera; the stars fly from the fly sprite");
        return fallback;
    }
    const float w = static_cast<float>(engine::ui::Screen::width());
    const float h = static_cast<float>(engine::ui::Screen::height());
    const engine::Vector3 world = cam->screenToWorldPoint({w / 2.0f, h / 1.5f});
    return parent ? parent->transform()->InverseTransformPoint(world) : world;
}

void FieldUI::startFly() {
    engine::GameObject* fly = widget::childAt(gameObject(), "progress/flyStar");
    if (!fly) {
        LoggerHelper::Error("field screen: no flying star in the layout; the stars are counted at once");
        // The bar must not wait for stars that cannot fly: they count as landed, and the tip check
        // that the last landing would make is done here.
        m_hasFlyStar = m_needFlyStar;
        m_leftFlyStar = 0;
        setFieldProgress();
        CheckandDoTween();
        return;
    }
    engine::GameObject* parent = fly->parent();
    const engine::Vector3 start = flightStart(parent, fly->transform()->localPosition());
    const engine::Vector3 target =
        parent ? parent->transform()->InverseTransformPoint(m_flyTarget->transform()->position()) : start;
    auto* sp = fly->GetComponent<engine::ui::UISprite>();
    const float w = sp ? static_cast<float>(sp->width()) : 0.0f;
    const int32_t n = m_needFlyStar;
    m_hasFlyStar = n;
    engine::Ref<FieldUI> self(this);
    for (int32_t j = 0; j < n; ++j) {
        engine::GameObject* star = engine::Instantiate(fly, parent ? parent : gameObject());
        star->SetActive(true);
        star->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
        star->transform()->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        star->transform()->setLocalPosition(start);
        const engine::Vector3 spread{start.x + starOffset(j, n, w), start.y, start.z};
        UIUtils::addpositionTween(star, start, spread, 0, 0.0f, UIUtils::Method::Linear, 0.25f);
        // Stars leave one after another, the first as the 0.25 second spread ends. Each trip takes
        // half a second, so three stars land at 0.75, 1.0 and 1.25 seconds.
        const float delay = 0.25f * static_cast<float>(j + 1);
        UIUtils::addpositionTween(star, start, target, 1, delay, UIUtils::Method::EaseOut, 0.5f);
        engine::Ref<engine::GameObject> ref(star);
        // The scale tween shares the trip's delay and length, so its end marks the landing. By
        // then the screen or the clone may be gone, hence the test of both refs.
        UIUtils::addScaleTween(star, 0, 0.5f, delay, 1.5f, 1.0f, UIUtils::Method::Linear)->setOnFinished([self, ref] {
            if (self && ref) {
                self->onStarLanded(ref.get());
            }
        });
        p_flying.emplace_back(star);
    }
}

void FieldUI::onStarLanded(engine::GameObject* star) {
    engine::Object::Destroy(star);
    // The count drops before setFieldProgress runs, since the bar is drawn from it.
    m_leftFlyStar = std::max(0, m_leftFlyStar - 1);
    widget::playSound(SoundDefine::ITEM_SHOW);
    if (m_flyTarget) {
        UIUtils::addScaleTween(m_flyTarget.get(), 0, 0.15f, 0.0f, 1.0f, 2.0f, UIUtils::Method::Linear);
        UIUtils::addScaleTween(m_flyTarget.get(), 1, 0.15f, 0.15f, 2.0f, 1.0f, UIUtils::Method::Linear);
    }
    setFieldProgress();
    if (m_leftFlyStar == 0) {
        CheckandDoTween();
    }
}

void FieldUI::CheckandDoTween() {
    OutPostManager* m = outposts();
    if (!m || !is_init) {
        return;
    }
    // The tip goes over the first box, in threshold order, that can be claimed and has not been.
    // Cells from p_activeCells on are skipped because they belong to no box of this field.
    for (size_t i = 0; i < m_cells.size() && static_cast<int32_t>(i) < p_activeCells; ++i) {
        FieldBoxCell* cell = m_cells[i].get();
        if (!cell || !m->getBoxIsCanGet(cell->m_boxId) || m->getBoxIsHadGet(cell->m_boxId)) {
            continue;
        }
        engine::GameObject* tip = widget::childAt(gameObject(), "progress/tip");
        if (tip) {
            tip->SetActive(true);
            engine::Vector3 p = tip->transform()->localPosition();
            tip->transform()->setLocalPosition({cell->gameObject()->transform()->localPosition().x, p.y, p.z});
            UIUtils::addAlphaTween(tip, 0, 0.0f, 1.0f, 0.0f, 1.0f);
        }
        p_tipCell = static_cast<int32_t>(i);
        return;
    }
}

void FieldUI::updateFieldProgress(int32_t fieldId) {
    if (!is_init || fieldId != m_fieldId) {
        return;
    }
    setFieldProgress();
    for (size_t i = 0; i < m_cells.size() && static_cast<int32_t>(i) < p_activeCells; ++i) {
        if (m_cells[i]) {
            m_cells[i]->SetData(m_cells[i]->m_boxId);
        }
    }
    CheckandDoTween();
}

void FieldUI::onUpdateFieldBoxState(int32_t boxId) {
    if (!is_init) {
        return;
    }
    // Cells beyond p_activeCells can still hold ids from a field joined earlier, so they are left
    // out of the match.
    for (size_t i = 0; i < m_cells.size() && static_cast<int32_t>(i) < p_activeCells; ++i) {
        if (m_cells[i] && m_cells[i]->m_boxId == boxId) {
            m_cells[i]->onUpdateState();
        }
    }
}

void FieldUI::setTowerorFieldType(int32_t pointertype, int32_t pointerparams) {
    m_specialpointertype = pointertype;
    m_specialpointerparams = pointerparams;
    widget::setSprite(widget::spriteAt(gameObject(), "specialPointer/tagSp"),
                      pointertype == FIELD_TARGET_TYPE_TOWER ? "yewaipsta" : "yewaifuben");
}

void FieldUI::updatePointer(bool isInview, float viewPortx, float viewPorty, bool isoutpost) {
    engine::GameObject* pointer = widget::childAt(gameObject(), isoutpost ? "outpostPointer" : "specialPointer");
    if (!pointer) {
        return;
    }
    if (isInview) {
        if (pointer->activeSelf()) {
            pointer->SetActive(false);
        }
        return;
    }
    if (!pointer->activeSelf()) {
        pointer->SetActive(true);
    }
    const PointerPlace p = pointerPlace(viewPortx, viewPorty, isoutpost);
    if (isoutpost) {
        // The outpost pointer turns as a whole, while the special one turns its arrow alone, so
        // its icon stays upright.
        pointer->transform()->setLocalEulerAngles({0.0f, 0.0f, p.angle});
    } else if (engine::GameObject* arrow = widget::childAt(pointer, "arrow")) {
        arrow->transform()->setLocalEulerAngles({0.0f, 0.0f, p.angle});
    }
    pointer->transform()->setLocalPosition(p.pos);
}

engine::GameObject* FieldUI::getGuideWidget(int32_t boxId) {
    if (!is_init) {
        return nullptr;
    }
    for (const auto& cell : m_cells) {
        if (cell && cell->is_havedata && cell->m_boxId == boxId) {
            return widget::childAt(cell->gameObject(), "boxSp");
        }
    }
    return nullptr;
}

void FieldUI::setDisplayVisible(bool visible) {
    widget::show(widget::childAt(gameObject(), "chat"), visible);
    widget::show(widget::childAt(gameObject(), "res"), visible);
}

void FieldUI::clearChatInfo(int32_t channel) {
    if (m_chat) {
        MainUIHooks::call("mini chat", &MainUIServices::miniChatClearChatInfo, m_chat.get(), channel);
    }
}

void FieldUI::onClickSpecialPointer() {
    // The stored parameter is read differently for each type, so the two must be set together; a
    // type that matches neither branch moves nothing.
    if (m_specialpointertype == FIELD_TARGET_TYPE_SECONDFIELD) {
        Global::use<FiledManager>().setViewPoartToFieldDoor(m_specialpointerparams);
    } else if (m_specialpointertype == FIELD_TARGET_TYPE_TOWER) {
        Global::use<FiledManager>().setViewPoartToPata(m_specialpointerparams);
    }
}

} // namespace kt
