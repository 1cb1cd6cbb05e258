/*
 * Fills a grid with the heroes or mounts that may be sold, keeps the ids the player ticks in two
 * lists and sends one of them as a sale. `setData` passes the templates to `SetGos`, which wires
 * the widgets once and then announces tab 0; that reaches `onSelectTab`, and `refreshList` fills
 * the grid. Ticks in the cells and both group switches end in `OnAddHero` and `OnRemoveHero`,
 * which change a list and let the cell read it again, so the lists decide and a cell's tick is a
 * copy. `onSell` checks the choice, asks first where needed and leaves the sending to `sendSale`.
 * The success calls then empty the list sold from and fill the grid anew.
 */
#include "features/recruiting/recycle/HeroRecycleWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemTipWidgets.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/HeroCollectionServices.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <cmath>

namespace qz_net {
// Declaring the type is enough: `openRecord` passes an empty pointer to it and never looks inside.
struct inspect_role_base_s2c;
}

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;
using engine::ui::UIToggle;

namespace {

int64_t idOf(const World::BaseData& d) {
    return d.getValueInt64(A::ATTR_ID);
}

// A linear search; the lists keep the order in which entries were chosen.
bool contains(const std::vector<int64_t>& list, int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The record of a chosen id, from the hero store or the mounts.
World::BaseDataPtr chosenRecord(int64_t id, int32_t kind) {
    // Mounts are reached through a hook, with an empty record as the fallback, so callers test the
    // result before using it.
    if (kind == CreatureDefine::HEROTYPE_RIDE) {
        return HeroRecycleHooks::callOr("mounts", &HeroRecycleServices::getOneRideData, World::BaseDataPtr(), id);
    }
    return Global::use<HeroInfoManager>().getHeroDataById(id);
}

} // namespace

// ---------------------------------------------------------------- the cell

GridDataId NewBarRecycleCell::GetDataId() {
    // A cell without a record has the empty id, so a lookup by a record's id does not match it.
    return m_data ? GridDataId(idOf(*m_data)) : GridDataId();
}

// Whatever is not a mount counts as a hero, even a cell without a record. The result picks which
// of the window's two lists the tick belongs to.
int32_t NewBarRecycleCell::kind() const {
    return m_data && m_data->getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_RIDE
               ? CreatureDefine::HEROTYPE_RIDE
               : CreatureDefine::HEROTYPE_HERO;
}

// Finds the widgets and builds the portrait once, on the first record. `p_parent` has to be set by
// then: the portrait's template and the grid come from it, and `is_init` prevents a second
// attempt.
void NewBarRecycleCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_nameLb = UIUtils::componentAt<UILabel>(root, "rolenameLb");
    m_sellSp = UIUtils::componentAt<UISprite>(root, "sellsp");
    m_sellLb = UIUtils::componentAt<UILabel>(root, "sellLb");
    if (m_sellSp) {
        // Added here so that `SetData` finds the tip with a plain lookup each time the record
        // changes.
        m_sellSp->gameObject()->GetOrAddComponent<BaseResTips>();
    }
    engine::Ref<NewBarRecycleCell> self(this);
    if (engine::GameObject* tick = root->findChild("chooseToggle")) {
        m_checkmark = tick->findChild("Checkmark");
        widget::onRowPress(
            tick, this, [](NewBarRecycleCell& c, bool pressed) { c.onTickPress(pressed); },
            p_parent ? p_parent->m_grid.get() : nullptr);
        auto* listener = engine::ui::UIEventListener::get(tick);
        // Just the vertical part is passed on, as that is what `onTickPress` weighs when it tells
        // a tap from a scroll.
        listener->onDrag = [self](engine::GameObject*, engine::Vector2 delta) {
            if (self) {
                self->onTickDrag(delta.y);
            }
        };
    }
    m_herocell = hero_collection::placeHeroCell(
        p_parent ? p_parent->heroCellTemplate() : nullptr, root, "RolePos",
        [self] {
            if (self) {
                self->onHeroTap();
            }
        },
        "NewBarRecycleCell");
    if (m_herocell) {
        // Set before the first record goes in, so the portrait shows the level from the start.
        m_herocell->p_isshowLevel = true;
    }
    is_init = true;
}

void NewBarRecycleCell::SetData(const GridData& data) {
    auto record = data.as<World::BaseData>();
    if (!record) {
        LoggerHelper::Error("NewBarRecycleCell: an entry is a hero or mount record; nothing changed");
        return;
    }
    // The widgets must exist before the record is written into them.
    init();
    m_data = record;
    const int32_t proto = record->getValueInt32(A::ATTR_PROTOID);
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(int64_t{proto});
    if (m_nameLb) {
        // Without a table row the name is emptied and takes the look of quality 0, so the previous
        // record's name cannot remain.
        m_nameLb->setText(row ? std::string(row->name) : std::string());
        RoleUtil::setRoleNameByQuality(m_nameLb.get(), row ? row->quality : 0);
    }
    if (m_sellSp && row) {
        m_sellSp->setSpriteName(ResourceTypeDefine::getRespath(row->sell_cost_type));
        if (auto* tip = m_sellSp->gameObject()->GetComponent<BaseResTips>()) {
            tip->setProtoId(row->sell_cost_type, ITEM_TIP_OFFSET_Y, true);
        }
    }
    // Uses the same function as the window's total, so the entries' prices add up to the sum shown
    // below them.
    widget::setText(m_sellLb, std::to_string(NewBarRecycleWnd::costStone(*record)));
    if (m_herocell) {
        m_herocell->SetData(record);
    }
    // The old tick may belong to the record shown before, so it is read afresh from the window's
    // choice.
    updateChoose();
}

// Takes the tick from the window's list and not from the cell's last state. A cell without a
// record or window is unticked.
void NewBarRecycleCell::updateChoose() {
    m_choose = m_data && p_parent && p_parent->GetIsInChoose(idOf(*m_data), kind());
    if (m_checkmark) {
        m_checkmark->SetActive(m_choose);
    }
}

void NewBarRecycleCell::onTickPress(bool pressed) {
    // The distance is the signed sum of the drags. Moves of 6 and 3 make 9 and still count as a
    // tap; one more makes 10, and the release leaves the tick alone.
    if (!pressed && std::abs(m_dragdis) < m_maxdragdis) {
        toggle();
    }
    m_dragdis = 0.0f;
}

void NewBarRecycleCell::onTickDrag(float dy) {
    m_dragdis += dy;
}

// Flips the cell's own flag first and then tells the window. The window calls back into
// `updateChoose`, so the list has the last word if it did not take the change. The `true` asks for
// a new total at once, since a single entry changed.
void NewBarRecycleCell::toggle() {
    if (!m_data || !p_parent) {
        return;
    }
    const int64_t id = idOf(*m_data);
    if (m_choose) {
        m_choose = false;
        p_parent->OnRemoveHero(id, true, kind());
    } else {
        m_choose = true;
        p_parent->OnAddHero(id, true, kind());
    }
}

void NewBarRecycleCell::onHeroTap() {
    if (p_parent && m_data) {
        p_parent->openRecord(m_data);
    }
}

// ---------------------------------------------------------------- the window

int32_t NewBarRecycleWnd::costStone(const World::BaseData& record) {
    return RoleUtil::getHeroOrRideCostStone(RecordBag(record));
}

// The templates depend on what was loaded with the window; one that is absent is passed on as
// null.
void NewBarRecycleWnd::setData(const Args& list) {
    NewBarWindow::setData(list);
    SetGos(m_templates.size() > 0 ? m_templates[0].get() : nullptr,
           m_templates.size() > 1 ? m_templates[1].get() : nullptr);
}

// The templates are stored before `setUp` and the first fill, because cells ask for the hero
// template while they are being built.
void NewBarRecycleWnd::SetGos(engine::GameObject* herocell, engine::GameObject* title) {
    p_baseHeroGo = herocell;
    m_titleGo = title;
    m_ishaveGo = true;
    setUp();
    if (m_tabbar) {
        // The handler was connected in `setUp`. `m_currentTab` starts at -1, so the first
        // announcement gets past the check for the current tab and fills the list; if the hero tab
        // is already showing, it changes nothing.
        m_tabbar->OnTabChange.emit(0);
    }
    if (!m_titleBar) {
        m_titleBar = hero_collection::addTitleBar(m_titleGo.get(), gameObject()->findChild("contentnode/top/title"),
                                                  ResourceTypeDefine::FUSHI, 0, 0);
    }
}

// Finds the widgets, builds the grid and the tabs, and connects the handlers. The check at the top
// keeps a second call from connecting them twice, which would make one tap act twice.
void NewBarRecycleWnd::setUp() {
    if (templateHasCome()) {
        return;
    }
    engine::GameObject* root = gameObject();
    engine::GameObject* content = root->findChild("contentnode");
    // Looks below the content node and gives null when that node is absent, so callers need to
    // test just the result.
    auto at = [content](const char* path) { return content ? content->findChild(path) : nullptr; };
    m_closeBtn = UIUtils::componentAt<engine::ui::UIButton>(root, "topleft/btnClose");
    m_heroIcon = root->findChild("topleft/herobtn/icon");
    m_rideIcon = root->findChild("topleft/ridebtn/icon");
    // Both switches are wired alike. A missing one leaves its pointers empty, and later code tests
    // them before use.
    for (auto [path, toggle, label] :
         {std::tuple{"top/oneToggle", &m_oneToggle, &m_oneLb}, std::tuple{"top/twoToggle", &m_twoToggle, &m_twoLb}}) {
        engine::GameObject* go = at(path);
        if (!go) {
            continue;
        }
        *toggle = go->GetOrAddComponent<UIToggle>();
        *label = UIUtils::componentAt<UILabel>(go, "Label");
    }
    m_sellLb = content ? UIUtils::componentAt<UILabel>(content, "bottom/sellLb") : nullptr;
    m_notipLb = UIUtils::componentAt<UILabel>(root, "notipLb");

    // The list.
    GridShape shape;
    shape.cols = 2;
    shape.rows = 1;
    shape.cellW = 370;
    shape.cellH = 110;
    shape.startX = 48;
    shape.startY = -73;
    // `m_grid` is set when the grid could be built; otherwise it stays null, and the list, the
    // cell refresh and the empty notice allow for that.
    if (QVGridList* grid = hero_collection::cellGrid<NewBarRecycleCell>(this, at("contentview/content"), shape,
                                                                        root->findChild("RecycleCell"))) {
        grid->changePageDis = 150;
        m_grid = grid;
    }
    if (engine::GameObject* sp = at("bottom/sellsp")) {
        sp->GetOrAddComponent<BaseResTips>()->setProtoId(ResourceTypeDefine::FUSHI, ITEM_TIP_OFFSET_Y, true);
    }

    // The tabs keep their own sprites whether selected or not; the marker shows the current one.
    m_tabbar = std::make_unique<QVIconTab>();
    // The order matters: tabs are numbered as they are added, and `m_tabindextotag` expects heroes
    // at 0 and mounts at 1.
    for (auto [path, key] :
         {std::pair{"topleft/herobtn", "NEWBAR_RECYCLE_TAG_1"}, std::pair{"topleft/ridebtn", "NEWBAR_RECYCLE_TAG_2"}}) {
        engine::GameObject* btn = root->findChild(path);
        if (!btn) {
            continue;
        }
        auto* button = btn->GetOrAddComponent<engine::ui::UIButton>();
        auto* sprite = btn->GetOrAddComponent<UISprite>();
        UILabel* lb = UIUtils::componentAt<UILabel>(btn, "btnLb");
        if (lb) {
            lb->setText(UIUtils::lanStr(key));
        }
        m_tabbar->addBtn(QVIconButton(button, lb, sprite, sprite->spriteName(), sprite->spriteName(), 1));
    }
    // Has to be connected before `SetGos` announces tab 0, or the window would open with an empty
    // list.
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onSelectTab(index); });

    m_chooseIds.clear();
    m_chooseRideIds.clear();
    if (content) {
        UILabel* title = UIUtils::componentAt<UILabel>(content, "bottom/sellstrLb");
        if (title) {
            // The layout ends the title at the stone's icon, the sum after it: the mirrored
            // interface of a right-to-left language reads them in its order as they stand.
            title->setText(UIUtils::lanStr("REA_LANGUAGE_TOTAL_PRICE_STR"));
        }
        widget::setText(UIUtils::componentAt<UILabel>(content, "bottom/surebtn/btnLb"),
                        UIUtils::lanStr("REA_LANGUAGE_SURE_SELL_STR"));
    }
    for (auto [toggle, first] : {std::pair{&m_oneToggle, true}, std::pair{&m_twoToggle, false}}) {
        if (*toggle) {
            // The init-capture copies `first` because a structured binding cannot be captured
            // directly before C++20.
            m_subs += (*toggle)->onChange.connect(*this, [this, one = first] { onToggle(one); });
        }
    }
    widget::onRelease(root->findChild("topleft/btnClose"), this, [](NewBarRecycleWnd& w) { w.onClose(); });
    widget::onClick(at("bottom/surebtn"), this, [](NewBarRecycleWnd& w) { w.onSell(); });
    // Comes last, once the widgets and handlers are in place.
    templateCame();
}

// An unknown index or the tab already showing is ignored, so tapping the current tab keeps the
// choice and the scroll position.
void NewBarRecycleWnd::onSelectTab(int32_t index) {
    auto it = m_tabindextotag.find(index);
    if (it == m_tabindextotag.end() || it->second == m_currentTab) {
        return;
    }
    // Set before `refreshList`, which takes the list, the labels and the colours from it.
    m_currentTab = it->second;
    widget::show(m_heroIcon.get(), m_currentTab == NewBarRecycleTag::HERO);
    widget::show(m_rideIcon.get(), m_currentTab == NewBarRecycleTag::RIDE);
    if (m_tabbar) {
        m_tabbar->OnSetSelected(index);
    }
    refreshList(true);
}

// Asked anew on each call, for filling the grid as well as for the group switches. A switch
// therefore reaches entries that have no cell on screen.
std::vector<World::BaseDataPtr> NewBarRecycleWnd::candidates() const {
    if (m_currentTab == NewBarRecycleTag::RIDE) {
        return HeroRecycleHooks::callOr("mounts", &HeroRecycleServices::getAllCansellRide,
                                        std::vector<World::BaseDataPtr>());
    }
    return Global::use<NewBarManager>().GetAllCansellHero();
}

// Rebuilds the grid for the current tab. A tab change also resets the switches, while after a sale
// they stay as the player left them.
void NewBarRecycleWnd::refreshList(bool resetSwitches) {
    // Emptying the other kind's list here is what keeps at most one of the two filled, which
    // `onSell` and `sendSale` build on. It happens before the grid is filled, because new cells
    // read their ticks from the lists.
    const bool hero = m_currentTab == NewBarRecycleTag::HERO;
    (hero ? m_chooseRideIds : m_chooseIds).clear();
    if (m_grid) {
        GridDataList items;
        for (const World::BaseDataPtr& d : candidates()) {
            if (d) {
                items.emplace_back(d);
            }
        }
        m_grid->SetData(std::move(items));
    }
    if (resetSwitches) {
        widget::setText(m_oneLb,
                        UIUtils::lanStr(hero ? "NEW_BAR_SELL_CHOOSE_ONE_TIP_STR" : "NEW_BAR_SELL_CHOOSE_RIDE_TIP_STR"));
        widget::setText(m_twoLb, UIUtils::lanStr(hero ? "NEW_BAR_SELL_CHOOSE_TWO_TIP_STR"
                                                      : "NEW_BAR_SELL_CHOOSE_RIDE_TWO_TIP_STR"));
        if (m_oneLb) {
            // The colours go with the star ranges in `onToggle`: blue for heroes up to 4 and green
            // for mounts up to 3, then purple for five-star heroes and blue for four-star mounts.
            m_oneLb->setColor(hero ? ColorDefine::BLUE : ColorDefine::GREEN);
        }
        if (m_twoLb) {
            m_twoLb->setColor(hero ? ColorDefine::PURPUSE : ColorDefine::BLUE);
        }
        for (const auto& t : {m_oneToggle, m_twoToggle}) {
            if (t) {
                const bool instant = t->instantTween;
                // The switches jump to off without their animation, and the setting is put back so
                // the player's own taps still animate. This tab's list is already empty after a
                // tab change, so a removal that `onToggle` starts from here finds nothing to take
                // out.
                t->instantTween = true;
                t->set(false);
                t->instantTween = instant;
            }
        }
    }
    refreshEmpty();
    updatePrice();
}

void NewBarRecycleWnd::refreshEmpty() {
    if (!m_notipLb) {
        return;
    }
    // A missing grid or one without data counts as empty too.
    const bool none = !m_grid || !m_grid->getDatas() || m_grid->getDatas()->empty();
    m_notipLb->gameObject()->SetActive(none);
    if (none) {
        m_notipLb->setText(UIUtils::lanStr(m_currentTab == NewBarRecycleTag::RIDE ? "REA_LANGUAGE_NO_RIDE_SELL_STR"
                                                                                  : "REA_LANGUAGE_NO_HERO_SELL_STR"));
    }
}

// Adds up the choice from scratch instead of adjusting the old total. An id whose record is gone
// adds nothing: with prices of 120 and 80 and one vanished record, the sum is 200.
void NewBarRecycleWnd::updatePrice() {
    // Summed wide: a long choice of costly entries never wraps into a negative total.
    int64_t total = 0;
    for (auto [list, kind] : {std::pair{&m_chooseIds, CreatureDefine::HEROTYPE_HERO},
                              std::pair{&m_chooseRideIds, CreatureDefine::HEROTYPE_RIDE}}) {
        for (int64_t id : *list) {
            if (World::BaseDataPtr d = chosenRecord(id, kind)) {
                total += costStone(*d);
            }
        }
    }
    widget::setText(m_sellLb, std::to_string(total));
}

// Null for any other type, which makes `OnAddHero` and `OnRemoveHero` leave both lists alone.
std::vector<int64_t>* NewBarRecycleWnd::choiceOf(int32_t herotype) {
    if (herotype == CreatureDefine::HEROTYPE_RIDE) {
        return &m_chooseRideIds;
    }
    if (herotype == CreatureDefine::HEROTYPE_HERO) {
        return &m_chooseIds;
    }
    return nullptr;
}

bool NewBarRecycleWnd::GetIsInChoose(int64_t roleId, int32_t herotype) const {
    return contains(herotype == CreatureDefine::HEROTYPE_RIDE ? m_chooseRideIds : m_chooseIds, roleId);
}

// An id already chosen is not added again, otherwise its price would count twice and it would be
// sent twice. Callers that add many entries pass false and update the total once at the end. The
// cell is refreshed even when nothing changed, which corrects a tick that ran ahead of the list.
void NewBarRecycleWnd::OnAddHero(int64_t heroId, bool needupdateprice, int32_t herotype) {
    if (std::vector<int64_t>* list = choiceOf(herotype); list && !contains(*list, heroId)) {
        list->push_back(heroId);
        if (needupdateprice) {
            updatePrice();
        }
    }
    refreshCell(heroId);
}

// The counterpart of `OnAddHero`: an id that is not in the list changes neither list nor total.
void NewBarRecycleWnd::OnRemoveHero(int64_t heroId, bool needupdateprice, int32_t herotype) {
    if (std::vector<int64_t>* list = choiceOf(herotype)) {
        auto it = std::find(list->begin(), list->end(), heroId);
        if (it != list->end()) {
            list->erase(it);
            if (needupdateprice) {
                updatePrice();
            }
        }
    }
    refreshCell(heroId);
}

void NewBarRecycleWnd::refreshCell(int64_t id) {
    if (!m_grid) {
        return;
    }
    // Entries without a cell at the moment are skipped; they read the list when a cell takes their
    // record.
    if (auto* cell = dynamic_cast<NewBarRecycleCell*>(m_grid->GetCellById(GridDataId(id)))) {
        cell->updateChoose();
    }
}

void NewBarRecycleWnd::onToggle(bool first) {
    UIToggle* toggle = (first ? m_oneToggle : m_twoToggle).get();
    bool& stored = first ? m_onechoose : m_twochoose;
    // `stored` remembers the last state acted on, so a change signal that brings the same value
    // does not run through the list again.
    if (!toggle || toggle->value() == stored) {
        return;
    }
    stored = toggle->value();
    const bool hero = m_currentTab == NewBarRecycleTag::HERO;
    // For heroes the first switch covers stars 2 to 4 and the second star 5; for mounts it is 2 to
    // 3 and 4. A five-star mount or a six-star hero is thus left to a tick by hand.
    m_leftone = 2;
    m_lefttwo = hero ? 4 : 3;
    m_rightone = hero ? 5 : 4;
    const int32_t kind = hero ? CreatureDefine::HEROTYPE_HERO : CreatureDefine::HEROTYPE_RIDE;
    for (const World::BaseDataPtr& d : candidates()) {
        if (!d) {
            continue;
        }
        // The switches take just entries nobody has raised: level 1 and, for heroes, upgrade level
        // 0 as well. A three-star hero at level 2 is passed over.
        const bool extra =
            d->getValueInt32(A::ATTR_LEVEL) == 1 && (!hero || d->getValueInt32(A::ATTR_UPGRADE_LEVEL) == 0);
        if (!extra) {
            continue;
        }
        const int32_t star = NewBarHeroLists::starOf(*d);
        const bool inRange = first ? (star >= m_leftone && star <= m_lefttwo) : star == m_rightone;
        if (!inRange) {
            continue;
        }
        if (stored) {
            OnAddHero(idOf(*d), false, kind);
        } else {
            // Switching off also drops entries of this range that were ticked by hand, since the
            // list does not record how an id got in.
            OnRemoveHero(idOf(*d), false, kind);
        }
    }
    // One sum for the whole group, as the calls above skipped theirs.
    updatePrice();
}

// Refuses an empty choice with a hint, then looks through the chosen records to decide between
// selling at once and asking first.
void NewBarRecycleWnd::onSell() {
    if (m_chooseIds.empty() && m_chooseRideIds.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("NEW_BAR_SELL_CHOOSE_TIP_STR"));
        return;
    }
    // Heroes go first, the same order as in `sendSale`, so the question is about the kind that
    // will be sold.
    const bool heroes = !m_chooseIds.empty();
    bool advanced = false;
    bool special = false;
    for (int64_t id : heroes ? m_chooseIds : m_chooseRideIds) {
        World::BaseDataPtr d = chosenRecord(id, heroes ? CreatureDefine::HEROTYPE_HERO : CreatureDefine::HEROTYPE_RIDE);
        if (!d) {
            continue;
        }
        // Each flag holds for the whole choice and may come from different entries: a two-star
        // hero with upgrade level 1 and a plain five-star hero together bring the combined
        // warning.
        advanced = advanced || d->getValueInt32(A::ATTR_UPGRADE_LEVEL) > 0;
        const int32_t star = NewBarHeroLists::starOf(*d);
        special = special || star == FIVESTAR || star == SIXSTAR;
    }
    // The warning before a sale of advanced or high-star records, heroes or mounts.
    const char* key = nullptr;
    if (advanced && special) {
        key = heroes ? "NEW_BAR_SELL_ADVANCE_AND_SPECIAL_TIP_STR" : "NEW_BAR_SELL_ADVANCE_AND_SPECIAL_RIDE_TIP_STR";
    } else if (advanced) {
        key = heroes ? "NEW_BAR_SELL_ADVANCE_TIP_STR" : "NEW_BAR_SELL_ADVANCE_RIDE_TIP_STR";
    } else if (special) {
        key = heroes ? "NEW_BAR_SELL_SPECIAL_TIP_STR" : "NEW_BAR_SELL_SPECIAL_RIDE_TIP_STR";
    }
    // Nothing valuable is in the choice, so no question is asked.
    if (!key) {
        sendSale();
        return;
    }
    // The dialog may outlive the window, so its callback holds a reference it can test and not a
    // bare `this`.
    engine::Ref<NewBarRecycleWnd> self(this);
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr(key),
        [self](MessageResult) {
            // A window closed meanwhile sells nothing.
            if (self) {
                // `sendSale` reads the lists at this moment, so what goes out is the choice as it
                // stands on confirming.
                self->sendSale();
            }
        },
        nullptr);
}

// Sends one kind per call, heroes before mounts, and nothing at all when both lists are empty.
void NewBarRecycleWnd::sendSale() {
    if (!m_chooseIds.empty()) {
        Global::use<NewBarManager>().send_recruit_sell_hero_c2s(m_chooseIds);
    } else if (!m_chooseRideIds.empty()) {
        HeroRecycleHooks::call("mounts", &HeroRecycleServices::sendHorseSell, m_chooseRideIds);
    }
}

// The list is emptied before the refresh, so the rebuilt cells come up unticked and the total
// returns to 0. `refreshList` would not do this itself, as it clears just the other kind.
void NewBarRecycleWnd::OnSellSuccess() {
    m_chooseIds.clear();
    refreshList(false);
}

void NewBarRecycleWnd::OnSellRideSuccess() {
    m_chooseRideIds.clear();
    refreshList(false);
}

// Both windows are told a place in their list and not an id, so the id is first turned into a
// position: by the hook for a mount, by sorting and searching here for a hero.
void NewBarRecycleWnd::openRecord(const World::BaseDataPtr& record) {
    if (!record) {
        return;
    }
    const int64_t id = idOf(*record);
    if (record->getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_RIDE) {
        const int32_t place = HeroRecycleHooks::callOr("mounts", &HeroRecycleServices::getRideShowIndex, 0, id);
        Global::use<PopWindowManager>().open(WndNameDefine::RIDE_WND_NAME, {place, int32_t{1}, true});
        return;
    }
    std::vector<World::BaseDataPtr> all = Global::use<HeroInfoManager>().getAllHeroData();
    // Sorted with the comparison of `RoleManager`, as the place counts in that order. The stable
    // sort keeps heroes that compare equal in the order of the store.
    std::stable_sort(all.begin(), all.end(), [](const World::BaseDataPtr& a, const World::BaseDataPtr& b) {
        return RoleManager::CompareFunc(a.get(), b.get()) < 0;
    });
    int32_t place = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] && idOf(*all[i]) == id) {
            // Places count from 1, so the third hero gives 3, and 0 remains when the id is not
            // found.
            place = static_cast<int32_t>(i + 1);
            break;
        }
    }
    // The empty message pointer holds the place of an argument, so the last flag lands in its own
    // position.
    Global::use<PopWindowManager>().open(
        WndNameDefine::ROLE_WND_NAME,
        {place, int32_t{0}, true, std::shared_ptr<const qz_net::inspect_role_base_s2c>(), true});
}

void NewBarRecycleWnd::onClose() {
    closeWindow(WndNameDefine::NEWBAR_RECYCLE_WND_NAME);
}

} // namespace kt
