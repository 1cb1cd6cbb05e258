/*
 * Drives the recruit screen that lies over the bar window's 3D card table, with one column of
 * interface for the NORMAL card and one for the SPECIAL card. The window stays mostly hidden until
 * Update sees the table at rest; becomeReady then projects the cards into interface space, places
 * the columns and hooks up taps and events. A tap on a column turns its card over and puts a
 * NewBarRecruitCard panel on the card itself, and taps on that panel are found by a ray through
 * the table's camera. Free waits, prices and activity state are read from NewBarManager at each
 * refresh, so panels and columns agree without keeping copies. NewBarRecruitCell is a separate
 * list form of the same draw types, with its own countdown.
 */
#include "features/recruiting/tavern/NewBarRecruitWnd.h"

#include "core/EventCenterManager.h"
#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ColorDefine.h"
#include "defs/EffectDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "engine/Camera.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "features/guide/GuideManager.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarServices.h"
#include "features/recruiting/tavern/NewBarWidgets.h"
#include "features/recruiting/tavern/NewBarWnd.h"
#include "tables/RowLookup.h"
#include "tables/tavern.h"
#include "ui/root/UIManager.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/tween/TransformTween.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "world/action/ActionController.h"

#include <vector>

namespace kt {

using engine::ui::UILabel;
using engine::ui::UISprite;

using newbar::setText;

namespace {

// The pose the card table must be in before the cards' positions are projected; cardTableResting
// compares against it.
constexpr std::string_view REST_ACTION = "idle_02";

// Null when the type has no table row. Callers return early then, so the template's own texts stay
// and nothing after that point is filled in.
const Proto::bar_draw_protoItem* drawRow(int32_t type) {
    return Proto::findRow<Proto::bar_draw_proto>(type, "the draw card stays blank");
}

// Whether the score-table event discounts the ten-draw of a type.
bool scoreTableDiscounts(int32_t type) {
    // 1000 stands for the full price and is also the fallback, so an unanswered call counts as no
    // discount. A result of 800 gives true, 1000 gives false.
    return NewBarHooks::callOr("score table", &NewBarServices::getTenRecruitDisCount, 1000, type) != 1000;
}

// The interface point of a world point seen by the camera under `holder`; none when there is no
// camera or nothing projects it.
std::optional<engine::Vector3> seenAt(engine::GameObject* holder, engine::Vector3 world) {
    engine::Camera* camera = holder ? holder->GetComponentInChildren<engine::Camera>(true) : nullptr;
    if (!camera) {
        return std::nullopt;
    }
    return NewBarHooks::callOr("camera projection", &NewBarServices::cameraToUI, std::optional<engine::Vector3>(),
                               camera, world);
}

} // namespace

// --- NewBarRecruitCard ---------------------------------------------------------------------------

void NewBarRecruitCard::_Awake() {
    // The lookup runs on the panel's first awakening, whether or not SetData has been called yet;
    // init and SetData each check the other's flag.
    init();
    if (GameLanguageManager::Instance().isArabic()) {
        // The x scale is negated rather than set to -1, so the template's own size survives: 0.5
        // becomes -0.5.
        engine::Vector3 s = transform()->localScale();
        s.x = -s.x;
        transform()->setLocalScale(s);
    }
}

// Finds the parts once. The done flag is set at the very end, so a panel without its Card child
// stays uninitialised and SetData will merely store the type instead of drawing into empty
// references.
void NewBarRecruitCard::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* card = gameObject()->findChild("Card");
    if (!card) {
        LoggerHelper::ErrorF("card panel: no child Card");
        return;
    }
    m_titleLb = UIUtils::componentAt<UILabel>(card, "PartOne/Title");
    m_bgcollider = card->findChild("bgcollider");
    m_freeLb = UIUtils::componentAt<UILabel>(card, "PartOne/FreeLabel");
    m_oneCost = card->findChild("PartOne/NoFree");
    m_oneCostLb = UIUtils::componentAt<UILabel>(card, "PartOne/NoFree");
    m_oneCostSp = UIUtils::componentAt<UISprite>(card, "PartOne/NoFree/Sprite");
    m_oneBtn = card->findChild("PartOne/ButtonOne");
    m_shineSp = UIUtils::componentAt<UISprite>(card, "PartOne/ButtonOne/Sprite");
    // The shine animation is added in code, not taken from the template; UpdateFreeUI plays it
    // while the single draw is free and pauses it otherwise.
    if (m_shineSp) {
        m_shine = m_shineSp->gameObject()->AddComponent<QVSpriteAnimation>();
    }
    m_tenBtn = card->findChild("ButtonTen");
    m_tenCost = card->findChild("ButtonTen/NoFree");
    m_tenCostLb = UIUtils::componentAt<UILabel>(card, "ButtonTen/NoFree");
    m_tenCostSp = UIUtils::componentAt<UISprite>(card, "ButtonTen/NoFree/Sprite");
    m_tenFreeLb = UIUtils::componentAt<UILabel>(card, "ButtonTen/FreeLabel");
    m_leftFree = card->findChild("ButtonTen/LeftFree");
    m_leftfreeLb = UIUtils::componentAt<UILabel>(card, "ButtonTen/LeftFree/leftfreetimesLb");
    setText(UIUtils::componentAt<UILabel>(card, "PartOne/ButtonOne/Label"),
            UIUtils::lanStr("NEW_BAR_RESURITE_BUTTON_ONE"));
    setText(UIUtils::componentAt<UILabel>(card, "ButtonTen/Label"), UIUtils::lanStr("NEW_BAR_RESURITE_BUTTON_TEN"));
    setText(m_freeLb.get(), UIUtils::lanStr("NEW_BAR_RECRUIT_NOW_FREE_STR"));
    setText(m_tenFreeLb.get(), UIUtils::lanStr("NEW_BAR_RECRUIT_NOW_FREE_STR"));
    is_init = true;
    // SetData came first and could only store the type, so the drawing it skipped happens here.
    if (is_havedata) {
        initUI();
    }
}

// May be called before or after init; whichever of the two comes second does the drawing. A later
// call with another type redraws the same panel.
void NewBarRecruitCard::SetData(int32_t type) {
    m_type = type;
    is_havedata = true;
    if (is_init) {
        initUI();
    }
}

// Fills the panel from the draw row and binds its buttons. It can run again for a new type,
// because everything it writes is set afresh from m_type.
void NewBarRecruitCard::initUI() {
    const auto* row = drawRow(m_type);
    if (!row) {
        return;
    }
    const bool gold = m_type == NewBarRecruitWnd::SPECIAL;
    if (UILabel* t = m_titleLb.get()) {
        t->setText(UIUtils::lanStr("NEW_BAR_TEM_MUST_GET_STR", {std::to_string(row->must_show)}));
        t->setApplyGradient(true);
        t->setGradientTop(engine::Color(1, 1, 1));
        t->setGradientBottom(gold ? engine::Color(1.0f, 0.835f, 0.663f) : engine::Color(0.71f, 0.71f, 0.71f));
        t->setEffectStyle(UILabel::Effect::Outline8);
        t->setEffectColor(gold ? engine::Color(0.29f, 0.004f, 0.0275f) : engine::Color(0.04f, 0.098f, 0.176f));
        t->setEffectDistance(engine::Vector2(1, 1));
    }
    const std::string icon = ResourceTypeDefine::getRespath(row->cost_type);
    for (UISprite* sp : {m_oneCostSp.get(), m_tenCostSp.get()}) {
        if (sp) {
            sp->setSpriteName(icon);
        }
    }
    setText(m_oneCostLb.get(), std::to_string(row->single_cost));
    // The single price comes straight from the row, but the ten-draw price depends on running
    // activities and is therefore left to updateActivityCost, which can also be called alone when
    // an activity changes.
    updateActivityCost();
    for (engine::GameObject* btn : {m_oneBtn.get(), m_tenBtn.get()}) {
        if (!btn) {
            continue;
        }
        if (auto* sp = btn->GetComponent<UISprite>()) {
            sp->setSpriteName(std::string(gold ? ColorDefine::YellowBtnBigPath : ColorDefine::BlueBtnBigPath));
        }
        if (auto* b = btn->GetComponent<engine::ui::UIButton>()) {
            b->pressed = gold ? ColorDefine::YellowBtnPressedColor : ColorDefine::BlueBtnPressedColor;
        }
        if (auto* lb = UIUtils::componentAt<UILabel>(btn, "Label")) {
            lb->setEffectColor(gold ? ColorDefine::YellowBtnBandingColor : ColorDefine::BlueBtnBandingColor);
        }
    }
    UpdateFreeUI();
    UpdateFree10DrawLefttime();
    // The handler reads m_type when the tap happens, not when it is bound, so it follows a later
    // SetData.
    widget::onClick(m_oneBtn.get(), this,
                    [](NewBarRecruitCard& s) { Global::use<NewBarManager>().onRecruitDraw(s.m_type, 1); });
    widget::onClick(m_tenBtn.get(), this,
                    [](NewBarRecruitCard& s) { Global::use<NewBarManager>().onRecruitDraw(s.m_type, 10); });
    // Taps on the panel never reach the window behind it.
    widget::onClick(m_bgcollider.get(), this, [](auto&) {});
}

// Chooses between the free label and the price on the ten-draw button. The free label needs both a
// running free-ten activity and a count of exactly 0 draws left before the free one. With 3 left,
// or outside the activity, the manager's current ten-draw price is shown.
void NewBarRecruitCard::updateActivityCost() {
    const NewBarManager& m = Global::use<NewBarManager>();
    if (m.getIsInFree10DrawActivity() && m.getFree10DrawLeftTimes(m_type) == 0) {
        widget::show(m_tenFreeLb ? m_tenFreeLb->gameObject() : nullptr, true);
        widget::show(m_tenCost.get(), false);
        return;
    }
    widget::show(m_tenFreeLb ? m_tenFreeLb->gameObject() : nullptr, false);
    widget::show(m_tenCost.get(), true);
    setText(m_tenCostLb.get(), std::to_string(m.getTenDrawCost(m_type)));
}

// Switches the single draw between its free and its paid look. A remaining wait of 0 means free
// now; anything else shows the price and starts the countdown that Update watches.
void NewBarRecruitCard::UpdateFreeUI() {
    const bool free = Global::use<NewBarManager>().GetfreeTime(m_type) == 0;
    widget::show(m_oneCost.get(), !free);
    widget::show(m_freeLb ? m_freeLb->gameObject() : nullptr, free);
    widget::show(m_shineSp ? m_shineSp->gameObject() : nullptr, free);
    if (!free) {
        if (m_shine) {
            m_shine->Pause();
        }
        m_timecount = true;
        // Counting from now makes Update wait a whole second before it asks the manager again.
        m_lastTime = TimeUtils::GetTime();
        return;
    }
    if (m_shine) {
        UIUtils::setUIEffectShow(m_shine.get(), static_cast<int32_t>(EffectDefine::EffectUIEffectType::BTN), true);
        m_shine->Play();
    }
    m_timecount = false;
}

// The counterpart of updateActivityCost: during the activity a count of 2 shows the hint with 2
// beside the normal price, while a count of 0 hides the hint because the button itself then reads
// as free. A negative count shows neither.
void NewBarRecruitCard::UpdateFree10DrawLefttime() {
    const NewBarManager& m = Global::use<NewBarManager>();
    const int32_t n = m.getFree10DrawLeftTimes(m_type);
    const bool show = m.getIsInFree10DrawActivity() && n > 0;
    widget::show(m_leftFree.get(), show);
    if (show) {
        setText(m_leftfreeLb.get(), UIUtils::lanStr("ACTIVITY_FREE_TEN_LEFT_STR", {std::to_string(n)}));
    }
}

void NewBarRecruitCard::UpdateFree10Draw() {
    updateActivityCost();
    UpdateFree10DrawLefttime();
}

// Asks the manager about once a second while a wait is running. The panel shows no remaining time,
// so nothing is redrawn until the wait reaches 0 and UpdateFreeUI swaps the price for the free
// label.
void NewBarRecruitCard::Update() {
    if (!m_timecount) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    if (now - m_lastTime < 1) {
        return;
    }
    m_lastTime = now;
    if (Global::use<NewBarManager>().GetfreeTime(m_type) == 0) {
        m_timecount = false;
        UpdateFreeUI();
    }
}

// --- NewBarRecruitCell ---------------------------------------------------------------------------

void NewBarRecruitCell::init() {
    // SetData calls this each time, so the guard keeps the lookups and the click bindings to one
    // pass per cell.
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_nameLb = UIUtils::componentAt<UILabel>(root, "nameLb");
    m_tentipLb = UIUtils::componentAt<UILabel>(root, "tentipLb");
    m_recruitLb = UIUtils::componentAt<UILabel>(root, "recruitLb");
    m_freetimeLb = UIUtils::componentAt<UILabel>(root, "freetimeLb");
    m_freeLb = UIUtils::componentAt<UILabel>(root, "recruitone/freeLb");
    m_oneCost = root->findChild("recruitone/costnode");
    m_oneCostLb = UIUtils::componentAt<UILabel>(root, "recruitone/costnode/costLb");
    m_tenCostLb = UIUtils::componentAt<UILabel>(root, "recruitten/costnode/costLb");
    m_tipsp = root->findChild("recruitone/recruitbtn/tipsp");
    // Unlike the card panel, which goes through onRecruitDraw, the cell sends its draw request to
    // the manager directly.
    widget::onClick(root->findChild("recruitone/recruitbtn"), this,
                    [](NewBarRecruitCell& s) { Global::use<NewBarManager>().send_recruit_draw_c2s(s.m_type, 1, 0); });
    widget::onClick(root->findChild("recruitten/recruitbtn"), this,
                    [](NewBarRecruitCell& s) { Global::use<NewBarManager>().send_recruit_draw_c2s(s.m_type, 10, 0); });
    is_init = true;
}

// The parts must be found before they are filled, so init comes first; the cell does not depend on
// its own awakening and can be given data right after it is created. Calling it again with another
// type reuses the cell.
void NewBarRecruitCell::SetData(int32_t type) {
    init();
    m_type = type;
    is_havedata = true;
    const auto* row = drawRow(type);
    if (!row) {
        return;
    }
    const bool gold = type == NewBarRecruitWnd::SPECIAL;
    if (UILabel* n = m_nameLb.get()) {
        n->setText(std::string(row->name));
        n->setApplyGradient(true);
        n->setEffectStyle(UILabel::Effect::Outline8);
        n->setEffectDistance(engine::Vector2(2, 2));
        n->setEffectColor(gold ? engine::Color(0.29f, 0.004f, 0.0275f) : engine::Color(0.04f, 0.098f, 0.176f));
    }
    if (UILabel* t = m_tentipLb.get()) {
        t->setText(UIUtils::lanStr("NEW_BAR_TEM_MUST_GET_STR", {std::to_string(row->must_show)}));
        t->setApplyGradient(true);
        t->setEffectStyle(UILabel::Effect::Outline8);
        t->setEffectDistance(engine::Vector2(1.7f, 1.7f));
    }
    setText(m_recruitLb.get(), UIUtils::lanStr("NEW_BAR_RESURITE_ROUND_STR",
                                               {std::to_string(row->minstar), std::to_string(row->maxstar)}));
    const std::string icon = ResourceTypeDefine::getRespath(row->cost_type);
    for (const char* path : {"recruitone/costnode/costsp", "recruitten/costnode/costsp"}) {
        if (auto* sp = UIUtils::componentAt<UISprite>(gameObject(), path)) {
            sp->setSpriteName(icon);
        }
    }
    setText(m_oneCostLb.get(), std::to_string(row->single_cost));
    setText(m_tenCostLb.get(), std::to_string(row->ten_cost));
    updateFree();
}

// Redraws the free state and decides whether the countdown goes on. With 90 seconds left the time
// and the price show and m_timecount stays true; at 0 the free label and the tip mark take their
// place and Update stops calling, until SetData or another call to updateFree finds a new wait.
void NewBarRecruitCell::updateFree() {
    const int32_t left = Global::use<NewBarManager>().GetfreeTime(m_type);
    const bool free = left == 0;
    widget::show(m_freetimeLb ? m_freetimeLb->gameObject() : nullptr, !free);
    widget::show(m_oneCost.get(), !free);
    widget::show(m_freeLb ? m_freeLb->gameObject() : nullptr, free);
    widget::show(m_tipsp.get(), free);
    if (!free) {
        setText(m_freetimeLb.get(),
                UIUtils::lanStr("NEW_BAR_RESURITE_FREE_COUNT_TIME_STR", {TimeUtils::formatTime(int64_t{left})}));
    }
    m_timecount = !free;
    m_lastTime = TimeUtils::GetTime();
}

void NewBarRecruitCell::Update() {
    if (!is_havedata || !m_timecount) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // The time is in whole seconds, so many frames share one value and the label is rewritten once
    // per change.
    if (now != m_lastTime) {
        updateFree();
    }
}

// --- NewBarRecruitWnd ----------------------------------------------------------------------------

void NewBarRecruitWnd::_Awake() {
    NewBarWindow::_Awake();
    lookUp();
}

// Collects the child objects and sets the texts that do not change while the window lives. A
// missing column leaves its Group empty, and the later steps run with empty references rather than
// stopping the other column.
void NewBarRecruitWnd::lookUp() {
    if (m_lookedUp) {
        return;
    }
    m_lookedUp = true;
    engine::GameObject* root = gameObject();
    m_closeBtnGo = root->findChild("closebgsp/btnClose");
    m_left = root->findChild("Left");
    m_talknode = m_left ? m_left->findChild("talknode") : nullptr;
    m_talkLb = m_talknode ? UIUtils::componentAt<UILabel>(m_talknode.get(), "talkLb") : nullptr;
    m_right = root->findChild("Right");
    m_topcenter = root->findChild("TopCenter");
    setText(m_talkLb.get(), UIUtils::lanStr("NEW_BAR_RECRUIT_TALK_STR"));
    // The columns have no valid place until the cards can be projected, so this half stays hidden
    // until becomeReady shows it.
    widget::show(m_right.get(), false);
    for (int32_t type : {NORMAL, SPECIAL}) {
        Group& g = group(type);
        engine::GameObject* r =
            m_right ? m_right->findChild(type == NORMAL ? "PartButtomNormal" : "PartButtomGold") : nullptr;
        if (!r) {
            continue;
        }
        g.root = r;
        g.banner = r->findChild("Parttop");
        g.bannerParent = g.banner ? g.banner->findChild("parent") : nullptr;
        if (g.bannerParent) {
            g.bannerLb = UIUtils::componentAt<UILabel>(g.bannerParent.get(), "Label2");
            g.bannerStar = g.bannerParent->findChild("StarSprite");
            g.bannerStarLb = UIUtils::componentAt<UILabel>(g.bannerParent.get(), "StarLabel");
        }
        g.tapArea = r->findChild("Part1");
        g.heroLb = UIUtils::componentAt<UILabel>(r, "Part1/Label2");
        g.ride = r->findChild("Part1/Ride");
        g.rideLb = g.ride ? UIUtils::componentAt<UILabel>(g.ride.get(), "RideLabel2") : nullptr;
        g.leftTimeLb = UIUtils::componentAt<UILabel>(r, "Part2/LeftTime");
        g.tipsp = r->findChild("Part2/tipsp");
        g.ribbon = r->findChild("activitySp");
        g.ribbonLb = UIUtils::componentAt<UILabel>(r, "activitySp/activityLb");
        setText(g.bannerLb.get(), UIUtils::lanStr("NEW_BAR_FIRST_DRAW_STR"));
        setText(g.heroLb.get(), UIUtils::lanStr("NEW_BAR_HERO_STR"));
        setText(g.rideLb.get(), UIUtils::lanStr("NEW_MAINUI_RIDE_BTN_STR"));
        setText(g.ribbonLb.get(), UIUtils::lanStr("COMMON_DISCOUNT_SALE_STR"));
        // The banner's text and star mark centred together on the banner: one line of the text, the
        // star in the 46 units after the text's end and the star's count after it.
        if (g.bannerParent && g.bannerLb && g.bannerStarLb) {
            // Widths are read after the texts are set, since they vary with the language. With a
            // text 100 wide, a count 30 wide and the gap of 46, the star goes to 123, the count to
            // 146 and the parent to -(100 + 30 + 46) / 2 = -88, which centres the 176 units.
            const int32_t w1 = g.bannerLb->printedWidth();
            const int32_t w2 = g.bannerStarLb->printedWidth();
            const auto after = [w1](engine::GameObject* go, float by) {
                engine::Transform* at = go->transform();
                at->setLocalPosition(engine::Vector3(static_cast<float>(w1) + by, at->localPosition().y, 0));
            };
            if (g.bannerStar) {
                after(g.bannerStar.get(), STAR_GAP / 2.0f);
            }
            after(g.bannerStarLb->gameObject(), STAR_GAP);
            engine::Transform* t = g.bannerParent->transform();
            const engine::Vector3 p = t->localPosition();
            t->setLocalPosition(engine::Vector3(static_cast<float>((-w1 - w2 - STAR_GAP) / 2), p.y, 0));
        }
    }
    // Turned by -1 in x for Arabic, as the card panels are.
    if (m_talknode && GameLanguageManager::Instance().isArabic()) {
        m_talknode->transform()->setLocalScale(engine::Vector3(-1, 1, 1));
    }
}

// The base class has to take the arguments first, because m_openValid, m_templates and m_open are
// read after it. A missing template is passed on as null: without the first there is no title bar,
// without the second startCardRotate logs an error and puts no panel on the card.
void NewBarRecruitWnd::setData(const Args& list) {
    NewBarWindow::setData(list);
    if (!m_openValid) {
        return;
    }
    setCardPanel(m_templates.size() > 0 ? m_templates[0].get() : nullptr,
                 m_templates.size() > 1 ? m_templates[1].get() : nullptr, m_open.index);
}

// Stores what becomeReady and startCardRotate need later. Setting m_templatesSet is what allows
// Update to finish the opening, so it comes last, after the values it vouches for.
void NewBarRecruitWnd::setCardPanel(engine::GameObject* titleBar, engine::GameObject* cardPanel, int32_t firstindex) {
    m_titleGo = titleBar;
    m_cardTemplate = cardPanel;
    m_firstchooseIndex = firstindex;
    m_templatesSet = true;
}

// Null when there is no manager, when no bar window is open or when the window it returns is of
// another type. Callers must check, and should fetch it anew rather than keep it.
NewBarWnd* NewBarRecruitWnd::barWnd() const {
    return Global::get<NewBarManager>() ? dynamic_cast<NewBarWnd*>(Global::use<NewBarManager>().getBarWnd()) : nullptr;
}

// Tells whether the cards stand where they will stay. False with no bar window or no controller,
// and false while another animation plays, so Update simply asks again in the next frame.
bool NewBarRecruitWnd::cardTableResting() {
    NewBarWnd* bar = barWnd();
    ActionController* c = bar ? bar->p_cardControl.get() : nullptr;
    if (!c) {
        return false;
    }
    if (c->isAction(std::string(REST_ACTION))) {
        return true;
    }
    if (!c->hasAction(std::string(REST_ACTION))) {
        // Content without the resting pose would keep the window empty for good.
        if (!m_noRestLogged) {
            m_noRestLogged = true;
            LoggerHelper::WarningF("BarCardWnd: the card table has no animation {}; shown without waiting for it",
                                   REST_ACTION);
        }
        return true;
    }
    return false;
}

void NewBarRecruitWnd::Update() {
    NewBarWindow::Update();
    // Runs becomeReady once, in the first frame where both the templates are set and the table
    // rests; the countdown starts with the next frame.
    if (!m_isReady && m_templatesSet && cardTableResting()) {
        becomeReady();
        return;
    }
    if (!m_isCountNormal && !m_isCountGold) {
        return;
    }
    m_timeTag += static_cast<float>(engine::Time::deltaTime());
    if (m_timeTag > 1.0f) {
        // The remainder is dropped, so a refresh comes a little later than each full second. That
        // adds up to no error, because updateFreeTime reads the remaining time from the data
        // instead of counting it down itself.
        m_timeTag = 0.0f;
        if (m_isCountNormal) {
            updateFreeTime(NORMAL);
        }
        if (m_isCountGold) {
            updateFreeTime(SPECIAL);
        }
    }
}

// The second half of opening the window, put off until the cards can be projected. It fills and
// places the columns, shows banners and ribbons, and binds taps last, so no card can be opened
// before its column is in place.
void NewBarRecruitWnd::becomeReady() {
    // Set before the rest because initActivityTag, called further down, does nothing while this is
    // false.
    m_isReady = true;
    if (m_titleGo && m_topcenter) {
        m_titleBar = engine::Instantiate(m_titleGo.get(), m_topcenter.get());
        if (auto* bar = Services<UIFactories>::callOr("title bar", &UIFactories::topTitle,
                                                      static_cast<TopTitleBase*>(nullptr), *m_titleBar)) {
            bar->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
        }
    }
    updateFreeTime(NORMAL);
    updateFreeTime(SPECIAL);
    widget::show(m_right.get(), true);
    if (NewBarWnd* bar = barWnd()) {
        placeGroup(group(NORMAL), bar->p_cardNormal.get(), bar->p_cardNormal.get());
        // Both columns take their height from the normal card and only their x from their own
        // card, which keeps them level with each other.
        placeGroup(group(SPECIAL), bar->p_cardGold.get(), bar->p_cardNormal.get());
    }
    const NewBarData& data = Global::use<NewBarManager>().data();
    widget::show(group(NORMAL).banner.get(), data.getDrawTypeIsFirst(NORMAL));
    widget::show(group(SPECIAL).banner.get(), data.getDrawTypeIsFirst(SPECIAL));
    initActivityTag();
    // The event handler holds a reference it can test instead of a bare pointer, and checks it at
    // each event before touching the window.
    engine::Ref<NewBarRecruitWnd> self(this);
    for (int32_t type : {NORMAL, SPECIAL}) {
        // The type is captured by value because the loop variable is gone by the time the tap
        // comes.
        widget::onRelease(group(type).tapArea.get(), this, [type](NewBarRecruitWnd& w) { w.openCard(type); });
    }
    widget::onRelease(m_closeBtnGo.get(), this, [](NewBarRecruitWnd& w) { w.onClose(); });
    if (!m_scoretabledrawtimeshandler.connected()) {
        m_scoretabledrawtimeshandler = Global::use<EventCenterManager>().connect(
            EventCenterDefine::EventCenterType::SCORE_TABLE_TEN_DRAW_TIMES_CHANGE, [self](const Args&) {
                NewBarRecruitWnd* w = self.get();
                if (!w || !w->m_isReady) {
                    return;
                }
                w->initActivityTag();
                for (int32_t type : {SPECIAL, NORMAL}) {
                    // A card that has not been opened has no panel and is skipped; its price is
                    // worked out when the panel is made.
                    if (NewBarRecruitCard* c = w->card(type)) {
                        c->updateActivityCost();
                    }
                }
            });
    }
    Global::use<GuideManager>().execuitNextGuide();
    // SPECIAL goes straight on to the gold choice; with any other index the player has to tap a
    // column.
    if (m_firstchooseIndex == SPECIAL) {
        onChooseGold();
    }
    UIUtils::addAlphaTween(m_right.get(), 0, 0.0f, 0.5f, 0.0f, 1.0f);
}

// Puts a column at the interface point of its card: x and z from cardX, y from cardY. Points (3,
// 1, 0) and (-2, 0.5, 0) give (3, 0.5, 0). If either point cannot be projected the column keeps
// the template's position and scale.
void NewBarRecruitWnd::placeGroup(Group& g, engine::GameObject* cardX, engine::GameObject* cardY) {
    if (!g.root || !cardX || !cardY) {
        return;
    }
    NewBarWnd* bar = barWnd();
    engine::GameObject* holder = bar ? bar->p_camera3DUI.get() : nullptr;
    const auto x = seenAt(holder, cardX->transform()->position());
    const auto y = seenAt(holder, cardY->transform()->position());
    if (!x || !y) {
        return;
    }
    g.root->transform()->setPosition(engine::Vector3(x->x, y->y, x->z));
    const float s = UIScreen::Instance().GetChangeScale();
    // Undoes the interface's own change of scale: 1.25 gives 0.8. A scale of 0 falls back to 1 to
    // avoid the division.
    const float inv = s != 0.0f ? 1.0f / s : 1.0f;
    g.root->transform()->setLocalScale(engine::Vector3(inv, inv, inv));
}

// Refreshes the time text and tip mark of one column. Zero leaves the counting flag as it was, so
// once a wait has been seen the column keeps refreshing about every second and picks up the next
// wait by itself.
void NewBarRecruitWnd::updateFreeTime(int32_t type) {
    Group& g = group(type);
    const int32_t left = Global::use<NewBarManager>().data().GetfreeTime(type);
    if (left != 0) {
        (type == NORMAL ? m_isCountNormal : m_isCountGold) = true;
        setText(g.leftTimeLb.get(),
                UIUtils::lanStr("NEW_BAR_RESURITE_FREE_COUNT_TIME_STR", {TimeUtils::formatTime(int64_t{left})}));
    } else {
        setText(g.leftTimeLb.get(), UIUtils::lanStr("NEW_BAR_RESURITE_FREE_NOTICE"));
    }
    widget::show(g.tipsp.get(), left < 1);
}

// Shows or hides the discount ribbons. The special ribbon answers to the activity or to a
// score-table discount, the normal one to the score table alone. Callers may use it at any time,
// as it returns until the window is ready.
void NewBarRecruitWnd::initActivityTag() {
    if (!m_isReady) {
        return;
    }
    const bool gold = Global::use<NewBarManager>().getIsInActivity() || scoreTableDiscounts(SPECIAL);
    const bool normal = scoreTableDiscounts(NORMAL);
    for (auto [type, show] : {std::pair{NORMAL, normal}, std::pair{SPECIAL, gold}}) {
        engine::GameObject* ribbon = group(type).ribbon.get();
        widget::show(ribbon, show);
        if (show) {
            newbar::bob(ribbon, engine::Vector3(RIBBON_X, RIBBON_Y, 0), RIBBON_RISE);
        }
    }
}

// Null until that card has been opened. Any type other than SPECIAL yields the normal panel.
NewBarRecruitCard* NewBarRecruitWnd::card(int32_t type) const {
    return type == SPECIAL ? m_cardGoldPanel.get() : m_cardNormalPanel.get();
}

// Turns a card over on the first tap; the open flag makes further calls for the same type return
// at once, so a card never gets a second panel from here.
void NewBarRecruitWnd::openCard(int32_t type) {
    bool& open = type == SPECIAL ? m_isGoldOpen : m_isNormalOpen;
    if (open) {
        return;
    }
    setBgCooliderEnbale(false);
    makeCardTouch();
    if (engine::GameObject* tap = group(type).tapArea.get()) {
        if (auto* col = tap->GetComponent<engine::ui::BoxCollider>()) {
            // The column's tap area would otherwise go on taking touches that are now meant for
            // the opened panel.
            col->setEnabled(false);
        }
    }
    open = true;
    startCardRotate(type);
    Global::use<GuideManager>().HideCurGuideShow();
}

engine::Camera* NewBarRecruitWnd::cardCamera() const {
    NewBarWnd* bar = barWnd();
    engine::GameObject* holder = bar ? bar->p_camera3DUI.get() : nullptr;
    return holder ? holder->GetComponentInChildren<engine::Camera>(true) : nullptr;
}

// Creates one invisible touch area, shared by both cards and made when the first is opened. The
// panels hang on the 3D cards and are seen by the table's camera, so taps are caught here and
// passed on by onCardTouch.
void NewBarRecruitWnd::makeCardTouch() {
    if (m_cardTouch) {
        return;
    }
    engine::GameObject* go = engine::GameObject::Create("cardtouch", gameObject());
    go->setLayer(gameObject()->layer());
    auto* w = go->AddComponent<engine::ui::UIWidget>();
    w->setDepth(CARD_TOUCH_DEPTH);
    auto* box = go->AddComponent<engine::ui::BoxCollider>();
    const auto sw = static_cast<float>(engine::ui::Screen::width());
    const auto sh = static_cast<float>(engine::ui::Screen::height());
    // Three screens wide and high: 1920 by 1080 gives 5760 by 3240, leaving ample margin beyond
    // the screen's edges.
    box->setSize({3.0f * sw, 3.0f * sh, 0.0f});
    widget::onClick(go, this, [](NewBarRecruitWnd& w) { w.onCardTouch(); });
    m_cardTouch = go;
}

// Casts a ray from the finger's screen position through the table's camera and hands the click to
// the collider it hits, whose own click handler then runs. Without a current touch or a camera the
// tap is dropped.
void NewBarRecruitWnd::onCardTouch() {
    const engine::ui::UICamera::MouseOrTouch* touch = engine::ui::UICamera::currentTouch();
    engine::Camera* camera = cardCamera();
    if (!touch || !camera) {
        return;
    }
    // Only the open card panels' parts take the tap: whatever else lies along the finger's ray (the
    // interface itself among it) is no part of the card table.
    std::vector<engine::ui::BoxCollider*> parts;
    for (engine::GameObject* panel : {m_cardNormal.get(), m_cardGold.get()}) {
        if (panel) {
            panel->GetComponentsInChildren(parts);
        }
    }
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine::ScreenPointToRay(*camera, touch->pos), hit, parts) && hit.collider) {
        engine::ui::UICamera::notify(hit.collider->gameObject(), "click",
                                     [](engine::ui::UIEventReceiver* r) { r->OnClick(); });
    }
}

// Puts the panel on the card and starts the turn. The panel is a child of the card, so it moves
// and rotates with it and needs no animation of its own.
void NewBarRecruitWnd::startCardRotate(int32_t type) {
    NewBarWnd* bar = barWnd();
    engine::GameObject* cardObj = bar ? (type == SPECIAL ? bar->p_cardGold.get() : bar->p_cardNormal.get()) : nullptr;
    if (!cardObj || !m_cardTemplate) {
        LoggerHelper::ErrorF("BarCardWnd: no card {} or no card panel to put on it", type);
        return;
    }
    engine::GameObject* panel = engine::Instantiate(m_cardTemplate.get(), cardObj);
    engine::Transform* pt = panel->transform();
    // The shift is added to the template's own offset and is measured in the card's local space.
    pt->setLocalPosition(pt->localPosition() + engine::Vector3(0, -0.5f, 0));
    auto* comp = panel->AddComponent<NewBarRecruitCard>();
    comp->SetData(type);
    (type == SPECIAL ? m_cardGold : m_cardNormal) = panel;
    (type == SPECIAL ? m_cardGoldPanel : m_cardNormalPanel) = comp;
    if (bar->p_cardControl) {
        bar->p_cardControl->pauseAction(false);
    }
    engine::Transform* ct = cardObj->transform();
    // Half a turn about y, from 0 to 180 degrees, in the same 0.3 s as the lift below, so both end
    // together.
    StartTween(std::make_shared<TransformTween>(ct, TransformTween::TransfromType::LOCAL_EULER_ANGLES,
                                                engine::Vector3(-90, 0, 0), engine::Vector3(-90, 180, 0), 0.3f, nullptr,
                                                nullptr));
    const engine::Vector3 lifted = type == SPECIAL ? engine::Vector3(0, 2.4f, 0) : engine::Vector3(4, 2.4f, 0);
    // The card moves from wherever it stands to a fixed raised place, different for each type. The
    // guide goes on when this move ends, since getNeedGuidePos projects the button's current
    // position and would give a passing point earlier.
    StartTween(std::make_shared<TransformTween>(
        ct, TransformTween::TransfromType::LOCAL_POSITION, ct->localPosition(), lifted, 0.3f,
        [](engine::Transform*) { Global::use<GuideManager>().execuitNextGuide(); }, nullptr));
}

// Brings both views of a type's wait up to date: the column, and the panel if the card is open.
// The check comes first because only these two types have a column.
void NewBarRecruitWnd::OnFreetimeUpdate(int32_t type) {
    if (type != NORMAL && type != SPECIAL) {
        return;
    }
    updateFreeTime(type);
    if (NewBarRecruitCard* c = card(type)) {
        c->UpdateFreeUI();
    }
}

// The first-draw banner, shown by becomeReady, has served its purpose once that draw is made. The
// second argument is not used.
void NewBarRecruitWnd::UpdateFirstCostDraw(int32_t type, int32_t /*tag*/) {
    if (type == NORMAL || type == SPECIAL) {
        widget::show(group(type).banner.get(), false);
    }
}

// Refreshes the special panel alone, in line with initActivityTag, where the activity counts for
// the special ribbon only.
void NewBarRecruitWnd::onActivityStateChange() {
    initActivityTag();
    if (NewBarRecruitCard* c = card(SPECIAL)) {
        c->updateActivityCost();
    }
}

void NewBarRecruitWnd::UpdateFree10Draw(int32_t type) {
    if (NewBarRecruitCard* c = card(type)) {
        c->UpdateFree10Draw();
    }
}

// Gives the interface point of an open panel's single-draw button. NORMAL prefers the normal
// panel, but if that card is closed and the special one is open, the special button is used
// whatever the type. The zero vector means there is nothing to point at.
engine::Vector3 NewBarRecruitWnd::getNeedGuidePos(int32_t type) const {
    engine::GameObject* panel = nullptr;
    if (type == NORMAL && m_isNormalOpen) {
        panel = m_cardNormal.get();
    } else if (m_isGoldOpen) {
        panel = m_cardGold.get();
    }
    auto* sp = panel ? UIUtils::componentAt<UISprite>(panel, "Card/PartOne/ButtonOne") : nullptr;
    NewBarWnd* bar = barWnd();
    const auto at = sp ? seenAt(bar ? bar->p_camera3DUI.get() : nullptr, sp->transform()->position()) : std::nullopt;
    if (!at) {
        return engine::Vector3(0, 0, 0);
    }
    // The z of 1 keeps a real result apart from the zero vector: a button projected to (0, 0)
    // comes back as (0, 0, 1).
    return engine::Vector3(at->x, at->y, 1);
}

// Gives the guide an object to point at, since the button itself lives in the card table's space.
// One object is made on demand and moved on each call, so an earlier result shifts along with the
// latest one; null means no button can be located.
engine::GameObject* NewBarRecruitWnd::guidePoint(int32_t type) {
    const engine::Vector3 at = getNeedGuidePos(type);
    if (at == engine::Vector3(0, 0, 0)) {
        return nullptr;
    }
    if (!m_guidePoint) {
        m_guidePoint = engine::GameObject::Create("guidePoint", gameObject());
    }
    m_guidePoint->transform()->setPosition(engine::Vector3(at.x, at.y, 0));
    return m_guidePoint.get();
}

void NewBarRecruitWnd::onClose() {
    // The panels are children of the bar window's cards, not of this window, so closing it would
    // leave them on the table; they are destroyed here explicitly.
    for (engine::Ref<engine::GameObject>* p : {&m_cardNormal, &m_cardGold}) {
        if (*p) {
            engine::Object::Destroy(p->get());
            p->reset();
        }
    }
    StopAllCoroutines();
    closeWindow(WndNameDefine::NEWBAR_RECRUIT_WND_NAME);
    Global::use<GuideManager>().execuitNextGuide();
}

void NewBarRecruitWnd::_OnDestroy() {
    // Disconnected before the base class tears down, so no further score-table event is delivered
    // to a window on its way out.
    m_scoretabledrawtimeshandler.disconnect();
    NewBarWindow::_OnDestroy();
}

} // namespace kt
