/*
 * Shows packs from LimitPacketManager as a horizontal list with one pack to a page. The window
 * keeps the item template and creates the grid; when the grid creates a cell it gets its component
 * and that template, and it later draws itself from the pack passed to SetData. A cell needs the
 * template before its data, because SetData draws only once setCellGo has run. While time remains,
 * the cell re-reads it in Update. A purchase leaves through ChargeManager, and its result comes
 * back through onBoughtSuccess, which finds the cell by charge id.
 */
#include "features/offers/LimitPacketWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/OfferPageLook.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mainui/ResourceBars.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/pack_price_title.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/QVGridTag.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WndTitle.h"

namespace kt {

using engine::GameObject;
using engine::Vector3;

namespace {

// Path from the cell's root to the panel with the visible page. The cell's clonenode is looked up
// from the root, outside this path, so moving the panel does not carry along a copy placed there.
constexpr const char* PANEL = "node/rolepanel";

} // namespace

// Cell.

void LimitPacketCell::init() {
    // Both setCellGo and SetData call this, in either order, so the flag keeps the click handler
    // and the fixed captions to a single setup.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* p = widget::childAt(gameObject(), PANEL);
    widget::onRowClick(widget::childAt(p, "content/buyBtn"), this, [](LimitPacketCell& s) { s.onCharge(); });
    widget::setText(widget::labelAt(p, "counttime/captionLb"),
                    UIUtils::lanStr("COMMON_COUNT_TIME_WITH_OUT_MAOHAO_STR"));
    widget::setText(widget::labelAt(p, "content/refundLb"), UIUtils::lanStr("LIMIT_PACKET_CANNOT_REBACK_STR"));
    widget::setText(widget::labelAt(p, "content/hadbuy/label"),
                    UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_HADBUY_STR"));
    widget::setText(widget::labelAt(p, "content/sale/captionLb"), UIUtils::lanStr("LIMIT_PACKET_SALE_STR_STR"));
}

// Stores the template and marks the cell ready, but draws nothing itself. Call it before SetData:
// a pack that arrives earlier is kept, yet stays undrawn until SetData runs again.
void LimitPacketCell::setCellGo(GameObject* itemTemplate) {
    m_itemcellGo = itemTemplate;
    is_cellready = true;
    init();
}

void LimitPacketCell::SetData(const GridData& data) {
    auto pack = data.as<LimitPacketInfoVo>();
    // Data of another type is logged and dropped before any member changes, so the cell keeps the
    // pack it had.
    if (!pack) {
        LoggerHelper::Error("LimitPacketCell: the page's data is no pack");
        return;
    }
    init();
    m_data = std::move(pack);
    is_havedata = true;
    // Without the template the pack is stored but not drawn, since the reward items are built from
    // that template.
    if (is_cellready) {
        updateUI();
    }
}

// Redraws the whole page from m_data, which must be set; SetData guarantees that. The charge id is
// the key into both the recharge table and the pack table. If a row is absent the page still
// draws, with an empty title, 0 VIP experience or 0 percent.
void LimitPacketCell::updateUI() {
    initItem();
    GameObject* p = widget::childAt(gameObject(), PANEL);
    const int32_t id = m_data->p_chargeid;
    const auto* charge = Proto::findRow<Proto::recharge_proto>(id, "the limited pack is shown without it");
    const auto* pack = Proto::findRow<Proto::time_limit_pack_proto>(id, "the limited pack is shown without it");
    auto* vip = widget::labelAt(p, "content/vipLb");
    widget::show(vip ? vip->gameObject() : nullptr, true);
    widget::setText(widget::labelAt(p, "content/titleLb"), charge ? charge->itemdes.str() : std::string());
    widget::setText(vip, UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_REWARD_VIP_EXP_STR",
                                         {std::to_string(charge ? charge->vipexp : 0)}));
    widget::setText(widget::labelAt(p, "content/sale/percentLb"),
                    UIUtils::lanStr("COMMON_PERCENT_STR", {std::to_string(pack ? pack->percent : 0)}));
    updateLimitChargeState();
    initPosAndColor();
    updateTime();
}

// Hides the reward items and moves them to the recycle list instead of destroying them, so that a
// redraw can reuse them. Items that no longer exist are dropped here.
void LimitPacketCell::clearItem() {
    for (auto& item : m_itemcells) {
        if (item) {
            widget::show(item->gameObject(), false);
            m_recycleitemcells.push_back(item);
        }
    }
    m_itemcells.clear();
}

// Takes the oldest recycled item that still exists, otherwise creates one under the anchor. Each
// pass removes one entry, so the loop ends even when all the recycled references are empty.
// Returns null only when the layout has no anchor.
BaseItem* LimitPacketCell::createItemcell() {
    while (!m_recycleitemcells.empty()) {
        engine::Ref<BaseItem> item = m_recycleitemcells.front();
        m_recycleitemcells.erase(m_recycleitemcells.begin());
        if (item) {
            widget::show(item->gameObject(), true);
            return item.get();
        }
    }
    GameObject* anchor = widget::childAt(gameObject(), std::string(PANEL) + "/content/Itempos");
    if (!anchor) {
        return nullptr;
    }
    // Without a template a bare node stands in, and GetOrAddComponent below gives it the BaseItem
    // that a plain node lacks.
    GameObject* go =
        m_itemcellGo ? engine::Instantiate(m_itemcellGo.get(), anchor) : GameObject::Create("item", anchor);
    return go->GetOrAddComponent<BaseItem>();
}

// Rebuilds the reward row. The old items are recycled before the table lookup, so a pack without a
// row ends up with no rewards rather than with those of the previous pack.
void LimitPacketCell::initItem() {
    clearItem();
    const auto* pack = Proto::findRow<Proto::time_limit_pack_proto>(m_data->p_chargeid, Proto::mayLack);
    if (!pack) {
        return;
    }
    // Usable rewards are gathered as id and count pairs before anything is placed, because the
    // position of each item depends on the final total. With three entries of which one has a
    // single value, total is 2 and the two items are laid out as a pair, with no gap for the
    // dropped one.
    std::vector<std::pair<int32_t, int32_t>> gifts;
    for (const auto& entry : pack->rewards) {
        if (entry && entry->size() >= 2) {
            gifts.emplace_back(entry->at(0), entry->at(1));
        } else {
            LoggerHelper::ErrorF("time_limit_pack_proto {}: a reward without its count is left out",
                                 m_data->p_chargeid);
        }
    }
    GameObject* anchor = widget::childAt(gameObject(), std::string(PANEL) + "/content/Itempos");
    const float anchorX = anchor ? anchor->transform()->localPosition().x : 0.0f;
    const auto total = static_cast<int32_t>(gifts.size());
    // The index starts at 1 because it is passed to giftX, while the vector starts at 0. With two
    // gifts, i = 1 reads gifts[0] and i = 2 reads gifts[1].
    for (int32_t i = 1; i <= total; ++i) {
        BaseItem* item = createItemcell();
        // A null item means the anchor is missing, which would be the same for the remaining
        // gifts, so the loop stops.
        if (!item) {
            break;
        }
        GameObject* go = item->gameObject();
        widget::show(go, true);
        go->transform()->setLocalPosition({offer_page::giftX(i, total, anchorX), 0.0f, 0.0f});
        auto vo = std::make_shared<ItemVo>();
        const auto& [proto, count] = gifts[static_cast<size_t>(i - 1)];
        if (vo->initDataByProtoId(proto, count, 0)) {
            item->SetData(vo);
        }
        // The item is recorded even when its data could not be built, so that the next clearItem
        // hides and recycles it too.
        m_itemcells.emplace_back(item);
    }
}

// Shows either the bought mark or the buy button, never both. The price is fetched only for a pack
// that can still be bought, since its label sits inside the button.
void LimitPacketCell::updateLimitChargeState() {
    GameObject* p = widget::childAt(gameObject(), PANEL);
    const bool bought = Global::use<LimitPacketManager>().getLimitPacketIsCharged(m_data->p_chargeid);
    widget::show(widget::childAt(p, "content/hadbuy"), bought);
    widget::show(widget::childAt(p, "content/buyBtn"), !bought);
    if (!bought) {
        widget::setText(widget::labelAt(p, "content/buyBtn/priceLb"),
                        Global::use<ChargeManager>().getChargeCost(m_data->p_chargeid));
    }
}

// Applies the layout of the pack's type: which side is used, the colours and the role picture. It
// needs two lookups, from charge id to pack and from the pack's type to the type row. If either
// fails, the page keeps the layout it already has.
void LimitPacketCell::initPosAndColor() {
    const auto* pack =
        Proto::findRow<Proto::time_limit_pack_proto>(m_data->p_chargeid, "the limited pack's page keeps its layout");
    const auto* type = pack ? Proto::findRowF<Proto::time_limit_pack_type_proto>(
                                  pack->type, "limited pack {}: the page keeps its layout", m_data->p_chargeid)
                            : nullptr;
    if (!type) {
        return;
    }
    GameObject* p = widget::childAt(gameObject(), PANEL);
    roletexturepath = std::string(type->roletextpath);
    // A direction of 1 picks the nodes named for the left side; any other value picks those for
    // the right.
    const bool left = type->direction == 1;
    offer_page::takeFrom(p, "content", left ? "left" : "right");
    offer_page::takeFrom(p, "counttime", left ? "leftcounttime" : "rightcounttime");
    offer_page::takeFrom(p, "content/contenttex", left ? "leftsmallicon" : "rightsmallicon", true);
    offer_page::takeFrom(p, "content/contenttex1", left ? "lefticon1" : "righticon1", true);
    auto* role = UIUtils::componentAt<engine::ui::UITexture>(p, "roletexture");
    offer_page::placeRole(role, left, type->isturn, type->texturepos, type->rect);
    offer_page::tint(p, "content/titleSp", offer_page::colorOf(type->color));
    offer_page::tint(p, "content/titleRightSp", offer_page::colorOf(type->color));
    offer_page::tint(p, "content/bgTex", offer_page::colorOf(type->bgcolor));
    engine::Ref<LimitPacketCell> self(this);
    // The picture may arrive after the cell has gone, so the callback tests the reference and the
    // destroy flag first. It looks the texture up again at that moment instead of holding the
    // pointer found above, and returns null when there is nothing left to draw on.
    m_rolePicture.request(role, roletexturepath, true, [self]() -> engine::ui::UITexture* {
        return self && !self->m_is_destroy ? UIUtils::componentAt<engine::ui::UITexture>(
                                                 widget::childAt(self->gameObject(), PANEL), "roletexture")
                                           : nullptr;
    });
}

// Writes the time left and decides whether the cell goes on ticking. It leaves early only while
// the activity runs and time remains; a closed activity or a time of 0 or less both fall through
// to onCountDown.
void LimitPacketCell::updateTime() {
    GameObject* p = widget::childAt(gameObject(), PANEL);
    if (Global::use<LimitPacketManager>().getIsInActivity()) {
        const int32_t left = m_data->getLeftTime();
        widget::setText(widget::labelAt(p, "counttime/timeLb"), ServerDataTimeManager::getHaveDayInfoTime(left));
        if (left > 0) {
            m_timecount = true;
            return;
        }
    }
    onCountDown();
}

// Ends the countdown: the label shows the text for zero and Update stops refreshing it. A later
// updateTime that finds time left switches ticking on again.
void LimitPacketCell::onCountDown() {
    widget::setText(widget::labelAt(widget::childAt(gameObject(), PANEL), "counttime/timeLb"),
                    ServerDataTimeManager::getHaveDayInfoTime(0));
    m_timecount = false;
}

// Refreshes the label when GetTime has advanced by at least 1 rather than on each frame.
// m_lastTime starts at 0, so the first ticking frame normally refreshes at once.
void LimitPacketCell::Update() {
    if (!m_timecount || !m_data) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    if (now - m_lastTime >= 1) {
        m_lastTime = now;
        updateTime();
    }
}

// The button is wired in init, which setCellGo can run before a pack has arrived, so a click
// without data is ignored.
void LimitPacketCell::onCharge() {
    if (!m_data) {
        return;
    }
    // The outcome reaches the window through the server's pack messages.
    Global::use<ChargeManager>().doCharge(m_data->p_chargeid, [](bool) {});
}

// Plays the change of packs on the cell that already shows the new one. A copy of the cell,
// refilled with the bought pack given by lastchargeId, slides down and out while this cell's own
// panel slides in from above. It does nothing without data or when the layout lacks either node.
void LimitPacketCell::OnBoughtSuccessPlayAction(int32_t lastchargeId) {
    if (!is_havedata || !m_data) {
        return;
    }
    GameObject* parent = widget::childAt(gameObject(), "clonenode");
    GameObject* moving = widget::childAt(gameObject(), PANEL);
    if (!parent || !moving) {
        return;
    }
    GameObject* copy = engine::Instantiate(gameObject(), parent);
    copy->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    // The copied cell would show this pack; the fresh one shows the pack just bought.
    if (auto* old = copy->GetComponent<LimitPacketCell>()) {
        engine::Object::DestroyImmediate(old);
    }
    // The copied tree has a clonenode of its own, with copies of whatever the original held, so it
    // is emptied. The loop runs from the last child down because DestroyImmediate takes children
    // out at once and would shift the indices of those after them.
    if (GameObject* nested = widget::childAt(copy, "clonenode")) {
        for (size_t i = nested->transform()->childCount(); i-- > 0;) {
            engine::Object::DestroyImmediate(nested->child(i));
        }
    }
    // A newly added component starts with its flags false, so its init wires the copied widgets to
    // itself. The template goes in first, so that SetData draws straight away.
    auto* shown = copy->AddComponent<LimitPacketCell>();
    shown->setCellGo(m_itemcellGo.get());
    // The bought pack is rebuilt from its id with the left time of the pack now on this cell, so
    // both pages count from the same remainder while they pass.
    shown->SetData(GridData(std::make_shared<LimitPacketInfoVo>(lastchargeId, 1, m_data->getLeftTime())));
    m_copy = copy;
    auto* out = copy->GetOrAddComponent<engine::ui::TweenPosition>();
    // Both tweens share delay, duration and easing, so the two pages stay 520 apart and move as
    // one strip: with the copy at -260 the panel is at 260, and at the end they stand at -520 and
    // 0.
    out->from = {0.0f, 0.0f, 0.0f};
    out->to = {0.0f, -520.0f, 0.0f};
    out->delay = 0.2f;
    out->duration = 0.8f;
    out->method = engine::ui::UITweener::Method::EaseOut;
    out->resetToBeginning();
    out->playForward();
    moving->transform()->setLocalPosition({0.0f, 520.0f, 0.0f});
    auto* in = moving->GetOrAddComponent<engine::ui::TweenPosition>();
    in->from = {0.0f, 520.0f, 0.0f};
    in->to = {0.0f, 0.0f, 0.0f};
    in->delay = 0.2f;
    in->duration = 0.8f;
    in->method = engine::ui::UITweener::Method::EaseOut;
    engine::Ref<LimitPacketCell> self(this);
    // By the time the slide ends the cell may be gone, hence the test of the reference. Otherwise
    // the copy is destroyed and the panel is set exactly to its resting place, where the next
    // slide expects it.
    in->setOnFinished([self] {
        if (!self) {
            return;
        }
        if (self->m_copy) {
            engine::Object::Destroy(self->m_copy.get());
        }
        self->m_copy.reset();
        if (GameObject* m = widget::childAt(self->gameObject(), PANEL)) {
            m->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
        }
    });
    in->resetToBeginning();
    in->playForward();
}

void LimitPacketCell::_OnDestroy() {
    // The flag is set before the picture is released and the base class cleans up, so a picture
    // callback that still runs finds the cell marked as gone.
    m_is_destroy = true;
    m_rolePicture.release();
    QVBaseCell::_OnDestroy();
}

// Window.

void LimitPacketWnd::setData(GameObject* itemTemplate) {
    // The template is stored before init can run, because the cells that the grid creates read it
    // from this member.
    m_itemcellGo = itemTemplate;
    dataCame([this] { init(); });
}

// One-time setup of the resource bar, grid, buttons and captions. Page data is not touched here;
// initWnd fills it in through drawWhenReady. Either arrow may be absent from the layout.
void LimitPacketWnd::init() {
    GameObject* go = gameObject();
    attachResourceBar(widget::childAt(go, "top/resbar"), ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY,
                      ResourceTypeDefine::GOLD, typeName());
    initGrid();
    closeOnRelease(widget::childAt(go, "closeBtn"), LimitPacketManager::WND, CloseSound::Back);
    if (GameObject* l = widget::childAt(go, "leftSp")) {
        widget::onClick(l, this, [](LimitPacketWnd& s) { s.onClickLeft(); });
    }
    if (GameObject* r = widget::childAt(go, "rightSp")) {
        widget::onClick(r, this, [](LimitPacketWnd& s) { s.onClickRight(); });
    }
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("LIMIT_PACKET_TITLE_STR"));
    widget::setText(widget::labelAt(go, "slide/label"), UIUtils::lanStr("LIMIT_CHARGE_SLIP_MOVE_TIP_STR"));
}

// Builds the pager, with one cell of 920 by 378 to a page. If the list or the page template is
// missing, m_grid stays null, which is why the other methods test it before use. The page tags are
// optional, and without their node the grid is given a null tag.
void LimitPacketWnd::initGrid() {
    GameObject* go = gameObject();
    GameObject* content = widget::childAt(go, "gridview/gridwd");
    GameObject* cell = widget::childAt(go, "LimitPacketCell");
    if (!content || !cell) {
        LoggerHelper::Error("LimitPacketWnd: the layout has no page list or no page template");
        return;
    }
    if (GameObject* tagNode = widget::childAt(go, "tagnode")) {
        auto* tag = tagNode->GetOrAddComponent<QVGridTag>();
        tag->Init(widget::spriteAt(tagNode, "tagSp"), "zuoyouhuadong_changtai", "zuoyouhuadong_dangqian", 30);
        m_tag = tag;
    }
    auto* grid = addGrid(content, cell,
                         {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 920,
                          .cellH = 378,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 456,
                          .startY = -194,
                          .riskDis = 2,
                          .changePageDis = 100,
                          .smoothDrag = true,
                          .totaladd = true,
                          .dampen = GridSetup::Dampen{15.0f, 150.0f, 80.0f}});
    engine::Ref<LimitPacketWnd> self(this);
    // Both callbacks are attached before grid->init, so cells created during that call are covered
    // too. The component check keeps a cell object that already has a LimitPacketCell from getting
    // a second one.
    grid->OnCreateCell.add([self](GameObject* c) {
        if (c && self && !c->GetComponent<LimitPacketCell>()) {
            c->AddComponent<LimitPacketCell>()->setCellGo(self->m_itemcellGo.get());
        }
    });
    grid->OnPageChangeed.add([self] {
        if (self) {
            self->onPageChanged();
        }
    });
    grid->init(nullptr, m_tag.get());
    m_grid = grid;
}

// Fills the grid on the first draw and picks the page to open on. It also decides on the slide
// hint, which needs at least two packs and a player who has not paged yet.
void LimitPacketWnd::initWnd() {
    GameObject* go = gameObject();
    // The manager's packs as they are now: it may have replaced them since the window opened.
    const auto& packs = Global::use<LimitPacketManager>().data().getOrderedPackInfos();
    if (m_grid) {
        m_grid->SetData(toGridData(packs), 0, true, true);
    }
    const bool hint = packs.size() >= 2 && !Global::use<LimitPacketManager>().getIsCheckedLimit();
    widget::show(widget::childAt(go, "slide"), hint);
    // Opens on the first pack whose p_tag is not 1. With tags 1, 1, 0 the loop jumps to index 2.
    // When the first pack already qualifies no jump is made, and when all tags are 1 the list
    // stays at its start.
    for (size_t i = 0; i < packs.size(); ++i) {
        if (packs[i]->p_tag != 1) {
            if (i > 0 && m_grid) {
                m_grid->DirectToIndex(static_cast<int>(i));
            }
            break;
        }
    }
    Global::use<LimitPacketManager>().setOpenCheck();
}

// Shows the arrows that lead somewhere. With three packs, page 1 has the right arrow, page 2 both
// and page 3 the left one; with one pack or none, both are hidden. Pages count from 1 here.
void LimitPacketWnd::updateRow() {
    GameObject* go = gameObject();
    const size_t count = dataHasCome() ? Global::use<LimitPacketManager>().data().p_packinfos.size() : 0;
    const int page = m_grid ? m_grid->CrtPage() : 1;
    const int last = m_grid ? m_grid->MaxPage() : 1;
    bool left = false;
    bool right = false;
    if (count > 1) {
        left = page > 1;
        // The first page of several shows the right arrow whatever MaxPage reports; later pages
        // compare against it.
        right = page <= 1 || page < last;
    }
    widget::show(widget::childAt(go, "leftSp"), left);
    widget::show(widget::childAt(go, "rightSp"), right);
}

void LimitPacketWnd::onClickLeft() {
    if (m_grid) {
        m_grid->TweentoPage(m_grid->CrtPage() - 1, 0.15f, false, 0.1f, 2.0f);
    }
}

void LimitPacketWnd::onClickRight() {
    if (m_grid) {
        m_grid->TweentoPage(m_grid->CrtPage() + 1, 0.15f, false, 0.1f, 2.0f);
    }
}

// Runs on the grid's page change. The first change while the hint is visible hides it and records
// that with the manager, so initWnd does not show it again; the arrows are then matched to the new
// page.
void LimitPacketWnd::onPageChanged() {
    if (!templateHasCome()) {
        return;
    }
    GameObject* slide = widget::childAt(gameObject(), "slide");
    if (slide && slide->activeSelf()) {
        widget::show(slide, false);
        Global::use<LimitPacketManager>().setCheckedLimit();
    }
    updateRow();
}

// Redraws with the manager's current packs while passing the current page back in, so that a
// refresh does not throw the player to the start. The notice text is set only when no pack is
// left.
void LimitPacketWnd::onRefreshWnd() {
    if (!dataHasCome()) {
        return;
    }
    const auto& packs = Global::use<LimitPacketManager>().data().getOrderedPackInfos();
    if (m_grid) {
        m_grid->SetData(toGridData(packs), m_grid->CrtPage(), false, false);
    }
    auto* empty = widget::labelAt(gameObject(), "emptyLb");
    widget::show(empty ? empty->gameObject() : nullptr, packs.empty());
    if (packs.empty()) {
        widget::setText(empty, UIUtils::lanStr("ACTIVITY_LANGUAGE_LIMIT_TIME_COUNT_END_TIME_STR"));
    }
}

// Finds a page by charge id. This relies on LimitPacketCell::GetDataId building its key from the
// same id in the same 64-bit form. The result is null when there is no grid or no matching cell,
// so callers must test it.
LimitPacketCell* LimitPacketWnd::cellOf(int32_t chargeId) const {
    return m_grid ? dynamic_cast<LimitPacketCell*>(m_grid->GetCellById(GridDataId(int64_t{chargeId}))) : nullptr;
}

// The lookup uses the new pack's id, not the bought one, because the animation runs on the page
// that now shows the replacement. If buy_id is 101 and new_id is 102, the cell for 102 plays and
// its copy shows 101. Without a cell for the new id nothing is played.
void LimitPacketWnd::onBoughtSuccess(const qz_net::time_limit_pack_buy_s2c& msg) {
    if (LimitPacketCell* cell = cellOf(msg.new_id)) {
        cell->OnBoughtSuccessPlayAction(msg.buy_id);
    }
}

} // namespace kt
