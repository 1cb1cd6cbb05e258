/*
 * Ties each hero window's name to the manager field that holds it and to a reader that turns
 * untyped open arguments into one typed call. registerRoleWindows walks that table and hands the
 * window manager a maker and an opened callback per name; the refund window has a class of its own
 * and is registered apart. The relays then cast a held window to the interface they need and do
 * nothing when there is none. Red dots are worked out afresh from the line-up's heroes when asked
 * for. The one-step wear answers arrive in free functions, which reach the manager through Global.
 */
#include "features/hero_window/RoleManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/RoleWnd.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/heroes/HeroServices.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemWindow.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "protocol/exp_rush.h"
#include "protocol/inspection.h"
#include "protocol/line_up.h"
#include "protocol/soul.h"
#include "protocol/treasure_fragment.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

namespace kt {

using W = WndNameDefine;

namespace {

using Slot = engine::Ref<RoleWindow> RoleManager::*;
using Reader = void (*)(RoleWindow& wnd, const std::string& name, const Args& list);

// Only logs; its callers return right after it, so the window's data call is not made. The two
// phrases carry their own comma, giving for an empty list "argument 0 is missing, not a hero id".
// The test is on emptiness alone, so a null record in the list also gets the second wording.
void refuse(const std::string& name, const char* wanted, const Args& list) {
    LoggerHelper::ErrorF("{}: argument 0 is {} not {}; the window shows nothing", name,
                         list.empty() ? "missing," : "of another type,", wanted);
}

// Fills the reader column for windows that take nothing at opening, so the opened callback can
// call its reader without testing for null.
void noArgs(RoleWindow&, const std::string&, const Args&) {}

// The window as the interface of its name; none (logged) when the window made for the name does
// not take it (one a test stands in).
template <class Calls> Calls* roleWindowTakes(RoleWindow& wnd, const std::string& name) {
    // The cast goes by the window's run-time class, so Calls may be an interface that the concrete
    // window inherits beside RoleWindow.
    auto* calls = dynamic_cast<Calls*>(&wnd);
    if (!calls) {
        LoggerHelper::ErrorF("{}: its window takes no open data; it shows nothing", name);
    }
    return calls;
}

// Arguments are optional from the end: a field whose position is past the list keeps the default
// of RoleWndOpenData. A list of two sets firstroleindex and firsttagindex and leaves the other
// three fields alone.
void readRoleWnd(RoleWindow& wnd, const std::string& name, const Args& list) {
    RoleWndOpenData d;
    if (list.size() > 0) {
        d.firstroleindex = itemArgInt32(list, 0, 1);
    }
    if (list.size() > 1) {
        d.firsttagindex = itemArgInt32(list, 1, 0);
    }
    if (list.size() > 2) {
        d.is_myself = itemArgBool(list, 2, true);
    }
    // Any other value than a profile counts as none.
    if (list.size() > 3 && argIs<std::shared_ptr<const qz_net::inspect_role_base_s2c>>(list, 3)) {
        d.otherdata = argAt<std::shared_ptr<const qz_net::inspect_role_base_s2c>>(list, 3);
    }
    if (list.size() > 4) {
        d.isonlyshow = itemArgBool(list, 4, false);
    }
    if (auto* w = roleWindowTakes<HeroWindowCalls>(wnd, name)) {
        w->setRoleWndData(d);
    }
}

void readSelectEquip(RoleWindow& wnd, const std::string& name, const Args& list) {
    // All three arguments are required here, unlike for the hero window: a list of two is logged
    // with its count and nothing is set.
    if (list.size() < 3) {
        LoggerHelper::ErrorF("{}: opened with {} of its 3 arguments; the window shows nothing", name, list.size());
        return;
    }
    EquipSelectOpenData d;
    d.slot = itemArgInt32(list, 0, 0);
    d.fieldId = itemArgInt32(list, 1, 0);
    // The kind may come as the enum or as an integer. The enum is tried first, and whatever is not
    // one goes through the integer reader with 0 as its fallback.
    if (argIs<RoleDefine::RoleEquipType>(list, 2)) {
        d.euqiptype = argAt<RoleDefine::RoleEquipType>(list, 2);
    } else {
        d.euqiptype = static_cast<RoleDefine::RoleEquipType>(itemArgInt32(list, 2, 0));
    }
    if (auto* w = roleWindowTakes<EquipSelectCalls>(wnd, name)) {
        w->setEquipSelectData(d);
    }
}

void readPointReset(RoleWindow& wnd, const std::string& name, const Args& list) {
    // There is no fallback id: an argument that is not an int64_t is logged rather than replaced
    // by a default, so the window is not pointed at a hero nobody asked for.
    if (!argIs<int64_t>(list, 0)) {
        refuse(name, "a hero id", list);
        return;
    }
    if (auto* w = roleWindowTakes<PointResetCalls>(wnd, name)) {
        w->setPointResetHero(argAt<int64_t>(list, 0));
    }
}

// Serves the windows whose interface has setHeroData. A missing argument, one of another type and
// a null record all end as a null hero, so one test covers the three and setHeroData gets a record
// that exists.
template <class Calls> void readHero(RoleWindow& wnd, const std::string& name, const Args& list) {
    const auto hero = argIs<World::BaseDataPtr>(list, 0) ? argAt<World::BaseDataPtr>(list, 0) : nullptr;
    if (!hero) {
        refuse(name, "a hero record", list);
        return;
    }
    if (auto* w = roleWindowTakes<Calls>(wnd, name)) {
        w->setHeroData(hero);
    }
}

void readRushResult(RoleWindow& wnd, const std::string& name, const Args& list) {
    using R = std::shared_ptr<const qz_net::exp_rush_result_s2c>;
    // Folds a missing, mistyped or null result into one null, as readHero does, so setRushResult
    // is not called without a result.
    const R result = argIs<R>(list, 0) ? argAt<R>(list, 0) : nullptr;
    if (!result) {
        refuse(name, "an experience-rush result", list);
        return;
    }
    if (auto* w = roleWindowTakes<ExpSwapTipCalls>(wnd, name)) {
        w->setRushResult(result);
    }
}

// One row per window. The slot is a pointer to a member, not to a Ref, so the table can be
// constant and exist before there is a RoleManager.
struct Entry {
    std::string_view name;
    Slot slot;
    Reader read;
};

// The refund window cannot have a row, because its field is a Ref of another type than Slot points
// to. A further hero window needs a field in RoleManager and a row here; giving two rows the same
// field would make them compete for one reference.
const Entry ENTRIES[] = {
    {W::ROLE_WND_NAME, &RoleManager::m_wnd, readRoleWnd},
    {W::ROLE_INFO_WND_NAME, &RoleManager::m_roleinfownd, noArgs},
    {W::ROLE_RESINFO_WND_NAME, &RoleManager::m_rilereswnd, noArgs},
    {W::SELECT_ROLE_WND_NAME, &RoleManager::m_roleselectwnd, noArgs},
    {W::SELECT_EQUIP_WND_NAME, &RoleManager::m_equipselectwnd, readSelectEquip},
    {W::ROLE_POINT_RESET_WND_NAME, &RoleManager::m_pointresetwnd, readPointReset},
    {W::HERO_EXP_SWAP_WND_NAME, &RoleManager::m_expswapwnd, readHero<ExpSwapCalls>},
    {W::HERO_EXP_SWAP_TIP_WND_NAME, &RoleManager::m_expswaptipwnd, readRushResult},
    {W::HERO_EXP_ITEM_WND_NAME, &RoleManager::m_expItemwnd, readHero<ExpItemCalls>},
};

// Runs `f` on the open window of a slot as the interface of its name.
template <class Calls, class F> void ifOpen(const engine::Ref<RoleWindow>& wnd, F&& f) {
    // Casting a null pointer gives null, so a closed window and one without the interface are
    // skipped alike. Nothing is logged, in contrast to roleWindowTakes: a notice that finds its
    // window closed is normal.
    if (auto* w = dynamic_cast<Calls*>(wnd.get())) {
        f(*w);
    }
}

const HeroWindowView* heroViewOf(const engine::Ref<RoleWindow>& wnd) {
    // Gives the getters null instead of skipping the call, since they must answer even when no
    // hero window is open.
    return dynamic_cast<const HeroWindowView*>(wnd.get());
}

} // namespace

// The null result is what the maker in registerRoleWindows passes on, so no window comes out of
// it. The layout is not touched.
RoleWindow* refuseRoleWindow(std::string_view wndName, engine::GameObject& /*layout*/) {
    LoggerHelper::ErrorF("hero window {}: no window class is installed for it; it does not open", wndName);
    return nullptr;
}

void registerRoleWindows() {
    PopWindowManager& pw = Global::use<PopWindowManager>();
    for (const Entry& e : ENTRIES) {
        // The callbacks are kept after this pass of the loop ends, so each lambda captures its own
        // copy of this local string and not a reference to it.
        std::string name(e.name);
        LayoutWindowCalls<RoleWindow> calls;
        calls.make = [name](engine::GameObject& go) -> RoleWindow* {
            // The factories are looked up when a window is made, not when it is registered, so
            // they may be installed after the manager is constructed. A non-empty factory under
            // the window's own name wins, then the general maker, then the refusal.
            const RoleWindowFactories& makers = Services<RoleWindowFactories>::get();
            if (auto it = makers.byName.find(name); it != makers.byName.end() && it->second) {
                return it->second(go);
            }
            // A name with no window class of its own is refused (logged), and nothing opens.
            return makers.make ? makers.make(name, go) : refuseRoleWindow(name, go);
        };
        calls.opened = [name, read = e.read](RoleWindow& wnd, const std::vector<engine::GameObject*>& objs,
                                             const Args& list) {
            // The name and the templates are set before the reader runs, so the window can already
            // use both when its data call arrives.
            wnd.m_wndName = name;
            // Object 0 is the window's own layout and is left out. With three objects loaded, the
            // second and third become templates 0 and 1.
            for (size_t i = 1; i < objs.size(); ++i) {
                wnd.m_templates.emplace_back(objs[i]);
            }
            read(wnd, name, list);
        };
        // The callbacks are moved away here, which is why they are built anew on each pass.
        registerWindow<RoleWindow, RoleWindow>(pw, name, WindowLayer::Wnd, managerSlot(e.slot), std::move(calls));
    }
    // The refund window: its layout, then the item cell's.
    LayoutWindowCalls<ReturnPointWnd> refund;
    refund.opened = [](ReturnPointWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // Wrong or missing data goes on as null instead of stopping here, and so does the cell
        // layout when only one object was loaded.
        const auto data = argIs<ReturnPointWndDataPtr>(list, 0) ? argAt<ReturnPointWndDataPtr>(list, 0) : nullptr;
        // setData refuses none, logged.
        wnd.setData(data, objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<ReturnPointWnd, ReturnPointWnd>(pw, W::RETURN_POINT_WND_NAME, WindowLayer::Wnd,
                                                   managerSlot(&RoleManager::m_returnpointwnd), std::move(refund));
}

RoleManager::RoleManager() {
    registerRoleWindows();
    // The sources capture nothing and fetch the manager when they are asked, so the answer follows
    // the state of that moment. The connections go into m_subs, which the manager holds.
    m_subs += TipSources::add(MainUIDefine::ROLEBTN, [] { return Global::use<RoleManager>().getTipVisible(); });
    m_subs +=
        TipSources::add(MainUITipKeys::ROLE_EQUIP, [] { return Global::use<RoleManager>().getIsHaveNeedTipEquip(); });
    listenOneKeyWearAnswers(this, m_subs);
}

int32_t RoleManager::getStartSlotByField(int32_t fieldnum, RoleEquipType equiptype) {
    // The item rules number the same slots; here every kind but equipment and souls, none
    // included, takes the treasure numbering.
    const bool own = equiptype == RoleEquipType::EQUIP || equiptype == RoleEquipType::SOUL;
    return ItemUtil::getStartSlotByField(fieldnum, own ? equiptype : RoleEquipType::TREASURE);
}

int32_t RoleManager::getFieldNumByslot(int32_t slot) {
    return ItemUtil::getFieldNumByslot(slot);
}

// With no hero window open the answer is true; only an open one that is not showing the player's
// own heroes gives false.
bool RoleManager::getIsSelf() const {
    const HeroWindowView* view = heroViewOf(m_wnd);
    return !view || view->getIsShowSelf();
}

// The default is the reverse of getIsSelf: without an open hero window this is false.
bool RoleManager::getIsOnlyShow() const {
    const HeroWindowView* view = heroViewOf(m_wnd);
    return view && view->getIsOnlyShow();
}

void RoleManager::setChangeEquip(bool ischange) {
    ifOpen<HeroWindowCalls>(m_wnd, [&](HeroWindowCalls& w) { w.setChangeEquip(ischange); });
}

void RoleManager::playWin() {
    ifOpen<HeroWindowCalls>(m_wnd, [](HeroWindowCalls& w) { w.playWin(); });
}

// Fetches the line-up on each call and stops at the first hit, so the test may not run for later
// heroes and should have no side effects. The fallback handed to callOr is an empty list, and an
// empty list gives false.
bool RoleManager::anyFieldHero(const std::function<bool(int64_t heroId)>& test) {
    const std::vector<int64_t> ids =
        HeroHooks::callOr("line-up", &HeroServices::getAllFieldRoleIds, std::vector<int64_t>{});
    for (int64_t id : ids) {
        if (test(id)) {
            return true;
        }
    }
    return false;
}

bool RoleManager::getIshavepoint() const {
    return anyFieldHero([](int64_t id) { return Global::use<HeroInfoManager>().getIshavePoint(id); });
}

bool RoleManager::getIsHaveBatterEquip() const {
    return anyFieldHero([](int64_t id) { return ItemUtil::getIsHaveBatterEquipByType(id, RoleEquipType::EQUIP); });
}

bool RoleManager::getIsHaveBatterTreasure() const {
    return anyFieldHero([](int64_t id) { return ItemUtil::getIsHaveBatterEquipByType(id, RoleEquipType::TREASURE); });
}

bool RoleManager::getIsHaveBatterSoul() const {
    return anyFieldHero([](int64_t id) { return ItemUtil::getIsHaveBatterEquipByType(id, RoleEquipType::SOUL); });
}

// Feeds the ROLE_EQUIP source only; getTipVisible does not include it, so the hero button's dot
// can differ from this one.
bool RoleManager::getIsHaveNeedTipEquip() const {
    return anyFieldHero([](int64_t id) { return ItemUtil::getIsHaveNeedTipEquip(id); });
}

// Each term walks the line-up again, and the first true one ends the search. With no dot to show,
// all four walks are made, so this is dearest when the answer is false.
bool RoleManager::getTipVisible() const {
    return getIshavepoint() || getIsHaveBatterEquip() || getIsHaveBatterTreasure() || getIsHaveBatterSoul();
}

// The type narrows only what the open hero window redraws. The main screen is told even when that
// window is closed, because the button's dot sums up several checks over the whole line-up.
void RoleManager::updateTipVisible(TipType type) {
    ifOpen<HeroWindowCalls>(m_wnd, [&](HeroWindowCalls& w) { w.updateTipVisible(type, false); });
    Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::ROLEBTN), false);
}

int32_t RoleManager::CompareFunc(const World::BaseData* data1, const World::BaseData* data2) {
    return heroCompare(data1, data2);
}

void RoleManager::updateHeroPoint(int64_t heroId, const std::vector<int32_t>& type,
                                  const std::vector<qz_net::kvobject>* attrs) {
    ifOpen<HeroWindowCalls>(m_wnd, [&](HeroWindowCalls& w) { w.updateHeroPoint(heroId, type, attrs); });
}

void RoleManager::updateHeroLeftPoint(int64_t heroId, int32_t type) {
    ifOpen<HeroWindowCalls>(m_wnd, [&](HeroWindowCalls& w) { w.updateLeftPoint(heroId, type); });
}

void RoleManager::updateFieldInfo(const qz_net::field& field, const std::vector<qz_net::kvobject>* changeattr) {
    // The cast is made here and not through ifOpen because the message below must also be left out
    // when the hero window is closed.
    auto* wnd = dynamic_cast<HeroWindowCalls*>(m_wnd.get());
    if (!wnd) {
        return;
    }
    wnd->updateFieldInfo(field, changeattr);
    // A heroid of 0 marks a position with no hero in it: a field with heroid 7 shows the GO text,
    // one with heroid 0 the DOWN text.
    Global::use<FlyWordManager>().showSystemTipsWithLanguageKey(field.heroid != 0 ? "ROLE_LANGUAGE_GO_SUCCESS"
                                                                                  : "ROLE_LANGUAGE_DOWN_SUCCESS");
}

void RoleManager::updateEquipWnd(const std::vector<int32_t>& slot, const std::vector<qz_net::kvobject>& change_attrs) {
    ifOpen<HeroWindowCalls>(m_wnd, [&](HeroWindowCalls& w) { w.updateEquipWnd(slot, change_attrs); });
    // The guide moves on only if the change came while the selection window was open; a one-step
    // wear from a tab leaves it where it is. The field is tested before hide, which may empty it.
    if (m_equipselectwnd) {
        Global::use<GuideManager>().execuitNextGuide();
        Global::use<PopWindowManager>().hide(W::SELECT_EQUIP_WND_NAME, {});
    }
    // This window is not among the ten the manager holds, so there is no field to test and the
    // hide is asked for each time.
    Global::use<PopWindowManager>().hide(W::EQUIP_INFO_WND, {});
}

void RoleManager::onEquipEnchantUpdate() {
    ifOpen<HeroWindowCalls>(m_wnd, [](HeroWindowCalls& w) { w.updateEquipEnchant(); });
}

void RoleManager::onEquipEnhanceSuccess() {
    ifOpen<HeroWindowCalls>(m_wnd, [](HeroWindowCalls& w) { w.updateEquipEnhance(); });
}

void RoleManager::onTreasuerEnhanceSuccess() {
    ifOpen<HeroWindowCalls>(m_wnd, [](HeroWindowCalls& w) { w.updateTreasureEnhance(); });
}

void RoleManager::onSoulEnhanceSuccess(int32_t /*addlevel*/) {
    ifOpen<HeroWindowCalls>(m_wnd, [](HeroWindowCalls& w) { w.updateSoulEnhance(); });
}

void RoleManager::updateOnRoleAttrChange(int64_t roleId, int32_t attrkey, const World::AttrValue& attrvalue,
                                         const World::AttrValue& oldvalue) {
    // Neither relay filters by role: both windows get the id, and telling whether it is the hero
    // they show is up to them.
    ifOpen<HeroWindowCalls>(
        m_wnd, [&](HeroWindowCalls& w) { w.updateOnRoleAttrChange(roleId, attrkey, attrvalue, oldvalue); });
    ifOpen<ExpItemCalls>(m_expItemwnd, [&](ExpItemCalls& w) { w.undateAttr(roleId, attrkey, attrvalue, oldvalue); });
}

void RoleManager::onExpItemUpdateChange(int32_t itemproto) {
    ifOpen<HeroWindowCalls>(m_wnd, [&](HeroWindowCalls& w) { w.onExpItemCountChange(itemproto); });
    ifOpen<ExpItemCalls>(m_expItemwnd, [&](ExpItemCalls& w) { w.onExpItemCountChange(itemproto); });
}

// A deletion goes to the item window alone, while a change of count goes to the hero window as
// well.
void RoleManager::onExpItemdelete(const ItemVo& item) {
    ifOpen<ExpItemCalls>(m_expItemwnd, [&](ExpItemCalls& w) { w.onExpItemdelete(item); });
}

void RoleManager::onExpRushSuccess() {
    ifOpen<HeroWindowCalls>(m_wnd, [](HeroWindowCalls& w) { w.onExpRushSuccess(); });
    ifOpen<ExpSwapCalls>(m_expswapwnd, [](ExpSwapCalls& w) { w.onExpRushSuccess(); });
}

void RoleManager::onExpAdd(int64_t addexp) {
    ifOpen<ExpSwapCalls>(m_expswapwnd, [&](ExpSwapCalls& w) { w.onExpAdd(addexp); });
    ifOpen<ExpItemCalls>(m_expItemwnd, [&](ExpItemCalls& w) { w.onExpAdd(addexp); });
}

void RoleManager::onDisCountTagChange() {
    ifOpen<HeroWindowCalls>(m_wnd, [](HeroWindowCalls& w) { w.onDisCountTagChange(); });
    ifOpen<ExpSwapCalls>(m_expswapwnd, [](ExpSwapCalls& w) { w.onDisCountTagChange(); });
}

void RoleManager::onExpRushCri(const qz_net::exp_rush_cri_result_s2c& gg) {
    ifOpen<ExpSwapCalls>(m_expswapwnd, [&](ExpSwapCalls& w) { w.onCrit(gg); });
}

// No state travels with this call, so an open swap window has to look up for itself whether the
// activity is running.
void RoleManager::onExpRushCriActChange() {
    ifOpen<ExpSwapCalls>(m_expswapwnd, [](ExpSwapCalls& w) { w.updateIsInAct(); });
}

// Takes the same path as other equipment changes, so the selection and info windows are closed
// too. The slots are redrawn before the dots are refreshed.
void recv_treasure_one_key_wear_success_s2c(const qz_net::treasure_one_key_wear_success_s2c& msg) {
    Global::use<RoleManager>().updateEquipWnd(msg.slots, msg.change_attrs);
    Global::use<RoleManager>().updateTipVisible(RoleDefine::RoleTipUpdateType::HADBATTERTREASURE);
}

// Differs from the treasure answer only in the dot it refreshes; the slot numbers alone tell the
// hero window what changed.
void recv_soul_one_key_wear_success_s2c(const qz_net::soul_one_key_wear_success_s2c& msg) {
    Global::use<RoleManager>().updateEquipWnd(msg.slots, msg.change_attrs);
    Global::use<RoleManager>().updateTipVisible(RoleDefine::RoleTipUpdateType::HADBATTERSOUL);
}

// The handlers are plain functions that fetch the manager themselves, so the owner matters only to
// the dispatcher. The connections go to the caller's collection, m_subs when the constructor calls
// this.
void listenOneKeyWearAnswers(RoleManager* owner, engine::Connections& into) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    into += d->on<qz_net::treasure_one_key_wear_success_s2c>(owner, &recv_treasure_one_key_wear_success_s2c);
    into += d->on<qz_net::soul_one_key_wear_success_s2c>(owner, &recv_soul_one_key_wear_success_s2c);
}

} // namespace kt
