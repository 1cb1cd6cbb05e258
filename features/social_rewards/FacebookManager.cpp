/*
 * Runs the social rewards feature: liking, sharing, inviting and rewarded videos. Server messages
 * are written into one data record owned by the manager, which then redraws the window if it is
 * open and refreshes the main screen's tip. The window keeps a pointer to that same record, so it
 * must be given the data before any panel is filled. Button presses send requests, some only after
 * the platform reports success, and the liked, shared and invited states change when the server
 * answers. The list cells get their row and their shared item template in separate calls, and
 * build their rewards once both are there.
 */
#include "features/social_rewards/FacebookManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "platform/ADManager.h"
#include "platform/Facebook.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/social_share.h"
#include "tables/store_recharge.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <charconv>
#include <random>

namespace kt {

namespace {

using engine::GameObject;
namespace eui = engine::ui;

} // namespace

// Splits a comma-separated list and drops empty parts, so ",12,,34," gives "12" and "34". Text
// that is empty or only commas gives an empty vector, which onInvite takes as nothing to send.
// Spaces are kept as part of an id.
std::vector<std::string> splitInviteIds(std::string_view text) {
    std::vector<std::string> out;
    const size_t first = text.find_first_not_of(',');
    // Without this return, substr below would be asked to start at npos and would throw.
    if (first == std::string_view::npos) {
        return out;
    }
    // Cuts the outer commas; both searches run on the text before it is reassigned. In ",12,,34,"
    // the first kept index is 1 and the last is 6, so six characters remain: "12,,34".
    text = text.substr(first, text.find_last_not_of(',') - first + 1);
    size_t at = 0;
    while (at <= text.size()) {
        const size_t comma = text.find(',', at);
        const std::string_view part =
            text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        if (!part.empty()) {
            out.emplace_back(part);
        }
        // The last part has no comma after it. Leaving here also keeps npos + 1 from wrapping
        // round to 0 and starting the scan again.
        if (comma == std::string_view::npos) {
            break;
        }
        at = comma + 1;
    }
    return out;
}

// The largest invite count in the table, whatever the row order. An empty table gives 0, and then
// checkInvitePoint is false for every list size.
int32_t topInviteCount() {
    int32_t top = 0;
    Proto::facebook_invite_proto::Instance().ListItem(
        [&](const Proto::facebook_invite_protoItem& row) { top = std::max(top, row.count); });
    return top;
}

// Subscribes the handlers and tip sources, and keeps the handles in m_subs and m_tips, so the
// registrations are held by the manager itself.
FacebookManager::FacebookManager() {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    using M = FacebookManager;
    m_subs += d->on(this, &M::recv_facebook_like_init_s2c);
    m_subs += d->on(this, &M::recv_facebook_like_result_s2c);
    m_subs += d->on(this, &M::recv_facebook_share_init_s2c);
    m_subs += d->on(this, &M::recv_facebook_share_s2c);
    m_subs += d->on(this, &M::recv_facebook_invite_init_s2c);
    m_subs += d->on(this, &M::recv_facebook_invite_result_s2c);
    m_subs += d->on(this, &M::recv_facebook_invite_reward_s2c);
    m_subs += d->on(this, &M::recv_facebook_errno_s2c);
    m_subs += d->on(this, &M::recv_facebook_share_rewards_s2c);
    // The source looks the manager up each time it is asked and does not capture this.
    m_tips += TipSources::add(MainUIDefine::FACEBOOKTIP, [] { return Global::use<FacebookManager>().checkTips(); });
    // The main screen's social button shows where the channel has the social network and the
    // configuration does not close it.
    m_tips += TipSources::add(MainUITipKeys::button(MainUIDefine::FACEBOOKTIP),
                              [] { return FacebookHelper::facebookOpen() && FaceBookUtil::isFacebookShow(); });
}

void FacebookManager::send_facebook_like_init_c2s() {
    sendRequest(qz_net::facebook_like_init_c2s());
}

void FacebookManager::send_facebook_like_c2s() {
    sendRequest(qz_net::facebook_like_c2s());
}

void FacebookManager::send_facebook_share_c2s() {
    sendRequest(qz_net::facebook_share_c2s());
}

void FacebookManager::send_facebook_invite_c2s(const std::vector<std::string>& ids) {
    sendRequest(qz_net::facebook_invite_c2s(ids));
}

// True while fewer friends are invited than the highest tier needs. With tiers at 5, 10 and 20, 12
// invites give true and 20 give false. The size is cast to a signed 64-bit value so that the
// comparison with the signed count is not done unsigned.
bool FacebookManager::checkInvitePoint() const {
    return static_cast<int64_t>(m_data.m_inviteList.size()) < topInviteCount();
}

// The tip stays on until the like, the share and the highest invite tier are all done. The invite
// table is walked only when the first two are finished.
bool FacebookManager::checkTips() const {
    if (!m_data.m_likeVo.m_isLike || !m_data.m_isShared) {
        return true;
    }
    return checkInvitePoint();
}

// Call this after m_data has been changed, because checkTips reads it. The center is fetched with
// get and tested, so a message that arrives before the center exists just skips the refresh.
void FacebookManager::updateTips() {
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::FACEBOOKTIP), false);
    }
}

// m_wnd is the slot handed to registerWindow. With no window nothing is lost: the data is already
// stored, and setData fills the panels from it at the next opening.
void FacebookManager::refresh(int32_t kind) {
    if (m_wnd) {
        m_wnd->updateUI(kind);
    }
}

void FacebookManager::recv_facebook_like_init_s2c(const qz_net::facebook_like_init_s2c& msg) {
    auto& like = m_data.m_likeVo;
    const bool liked = msg.liked == 1;
    // Compared before the fields are overwritten, otherwise the old state would be gone. The like
    // state is requested at each opening, so an answer that repeats what is known costs no second
    // rebuild of the video list.
    const bool changed = liked != like.m_isLike || msg.fans_count != like.m_fansCount;
    like.m_fansCount = msg.fans_count;
    like.m_isLike = liked;
    if (changed) {
        refresh(FacebookWnd::LIKE_TAB_INDEX);
        updateTips();
    }
}

// The message body is not read: its arrival alone marks the like as done. Unlike the init handler,
// this one redraws without looking for a change.
void FacebookManager::recv_facebook_like_result_s2c(const qz_net::facebook_like_result_s2c&) {
    m_data.m_likeVo.m_isLike = true;
    refresh(FacebookWnd::LIKE_TAB_INDEX);
    updateTips();
    systemTip("FACEBOOK_LIKE_SUCCESS");
}

void FacebookManager::recv_facebook_share_init_s2c(const qz_net::facebook_share_init_s2c& msg) {
    // Only the value 1 counts as shared; any other number leaves the share open.
    m_data.m_isShared = msg.beshared == 1;
    refresh(FacebookWnd::SHARE_TAB_INDEX);
    updateTips();
}

void FacebookManager::recv_facebook_share_s2c(const qz_net::facebook_share_s2c&) {
    m_data.m_isShared = true;
    refresh(FacebookWnd::SHARE_TAB_INDEX);
    updateTips();
    systemTip("FACEBOOK_SHARE_SUCCESS");
}

void FacebookManager::recv_facebook_invite_init_s2c(const qz_net::facebook_invite_init_s2c& msg) {
    // The message carries the whole list, so it replaces the old one. Appending would count the
    // same invites twice.
    m_data.m_inviteList = msg.invite_list;
    refresh(FacebookWnd::INVITE_TAB_INDEX);
}

void FacebookManager::recv_facebook_invite_result_s2c(const qz_net::facebook_invite_result_s2c& msg) {
    // The old size must be read before the list is replaced. Going from 3 to 5 entries shows the
    // success tip; staying at 3 redraws without a tip.
    const size_t before = m_data.m_inviteList.size();
    m_data.m_inviteList = msg.invite_list;
    refresh(FacebookWnd::INVITE_TAB_INDEX);
    if (m_data.m_inviteList.size() > before) {
        systemTip("FACEBOOK_INVITE_SUCCESS");
    }
}

void FacebookManager::recv_facebook_invite_reward_s2c(const qz_net::facebook_invite_reward_s2c&) {
    systemTip("FACEBOOK_INVITE_REWARD");
    updateTips();
}

void FacebookManager::recv_facebook_share_rewards_s2c(const qz_net::facebook_share_rewards_s2c& msg) {
    openRewardWnd(msg.rewards);
}

// Ties the window class to its name, its layer and the manager's m_wnd slot.
void registerFacebookWindows() {
    LayoutWindowCalls<FacebookWnd> calls;
    calls.opened = [](FacebookWnd& wnd, const std::vector<GameObject*>& objs, const Args&) {
        // The second loaded object is the item template. If it did not come, null is passed on:
        // the share panel then makes bare objects, and the list cells build no reward items.
        wnd.setData(Global::use<FacebookManager>().data(), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<FacebookWnd>(FacebookManager::WND, WindowLayer::Wnd, &FacebookManager::m_wnd, std::move(calls));
}

// ---------------------------------------------------------------- window

void FacebookWnd::setData(FacebookData& data, GameObject* itemCell) {
    m_data = &data;
    m_itemgo = itemCell;
    takeData(&FacebookWnd::build);
    fillLike();
    fillShare();
    fillInvite();
    // The like state is asked for at every opening.
    Global::use<FacebookManager>().send_facebook_like_init_c2s();
}

// Does the setup that does not depend on the player's state: button handlers, fixed texts, hidden
// dots and the two grids. What changes with the data is left to the fill methods.
void FacebookWnd::build() {
    GameObject* root = gameObject();
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::Back);
    widget::onRelease(widget::childAt(root, "like/likeBtn"), this, [](FacebookWnd& w) { w.onLike(); });
    widget::onRelease(widget::childAt(root, "share/shareBtn"), this, [](FacebookWnd& w) { w.onShare(); });
    widget::onRelease(widget::childAt(root, "invite/inviteBtn"), this, [](FacebookWnd& w) { w.onInvite(); });
    widget::setText(widget::labelAt(root, "top/likeBtn/btnLb"), UIUtils::lanStr("FACEBOOK_LIKE_STR"));
    widget::setText(widget::labelAt(root, "top/shareBtn/btnLb"), UIUtils::lanStr("FACEBOOK_SHARE_STR"));
    widget::setText(widget::labelAt(root, "top/inviteBtn/btnLb"), UIUtils::lanStr("FACEBOOK_INVITE_STR"));
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("GUILD_LANGUAGE_FUNC_WELFARE_TIP_STR"));
    widget::setText(widget::labelAt(root, "like/tipLb"), UIUtils::lanStr("FACEBOOK_LIKE_TIPS_STR"));
    widget::show(widget::labelAt(root, "like/fansLb"), false);
    widget::setText(widget::labelAt(root, "share/tipLb"), UIUtils::lanStr("FACEBOOK_SHARE_TIPS1_STR"));
    widget::setText(widget::labelAt(root, "share/shareBtn/btnLb"), UIUtils::lanStr("FACEBOOK_SHARE_BTN_STR"));
    widget::setText(widget::labelAt(root, "invite/tipLb"), UIUtils::lanStr("FACEBOOK_INVITR_TIPS_STR"));
    widget::setText(widget::labelAt(root, "invite/tip1Lb"), UIUtils::lanStr("FACEBOOK_INVITR_TIPS1_STR"));
    widget::setText(widget::labelAt(root, "invite/inviteBtn/btnLb"), UIUtils::lanStr("FACEBOOK_INVITE_STR"));
    for (const char* dot : {"top/likeBtn/tipsp", "top/shareBtn/tipsp", "top/inviteBtn/tipsp"}) {
        widget::show(widget::childAt(root, dot), false);
    }
    buildLikeGrid();
    buildInviteGrid();
}

namespace {

// The like and invite panels' lists: one row of 680 by 152 per entry, from `startY` below the view's
// top; each new row gets its cell component, and `give` hands it what the window holds.
template <class Cell, class Give>
QVGridList* panelGrid(GameObject* root, const char* content, const char* tmpl, int startY, const char* missing,
                      engine::Ref<FacebookWnd> self, Give give) {
    QVGridList* grid = addGrid(widget::childAt(root, content), widget::childAt(root, tmpl),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 680,
                                .cellH = 152,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 276,
                                .startY = startY,
                                .riskDis = -10,
                                .changePageDis = 100,
                                .totaladd = true,
                                .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
    // A missing list or template is logged and gives null. The window stores that null, and the
    // fill methods test it, so the rest of the panel still works.
    if (!grid) {
        LoggerHelper::Error(missing);
        return nullptr;
    }
    // Added before init so that cells made from then on pass through it. The window is held as a
    // Ref and tested, because a cell may be created when the window is already gone.
    grid->OnCreateCell.add([self, give](GameObject* go) {
        if (!self || !go) {
            return;
        }
        // An existing component is reused, so one object never carries two cells of the same type
        // from here.
        Cell* c = go->GetComponent<Cell>();
        if (!c) {
            c = go->AddComponent<Cell>();
        }
        give(*self, *c);
    });
    grid->init();
    return grid;
}

} // namespace

// The template and the fan count are read when a cell is made, not when the grid is built, so new
// cells see the window's current values.
void FacebookWnd::buildLikeGrid() {
    m_likeGrid = panelGrid<FBLikeCell>(
        gameObject(), "like/scroll/content", "like/adTmpl", -36,
        "social rewards: the like panel has no video list or no video template; no video is shown",
        engine::Ref<FacebookWnd>(this), [](FacebookWnd& w, FBLikeCell& c) {
            c.setCellsObject(w.m_itemgo.get(), w.m_data ? w.m_data->m_likeVo.m_fansCount : 0);
        });
}

// Each cell is given m_curLevel as it stands at creation. fillInvite therefore works out the level
// before it hands the grid its data.
void FacebookWnd::buildInviteGrid() {
    m_inviteGrid = panelGrid<FBInviteCell>(
        gameObject(), "invite/scroll/content", "invite/tierTmpl", -33,
        "social rewards: the invite panel has no tier list or no tier template; no tier is shown",
        engine::Ref<FacebookWnd>(this),
        [](FacebookWnd& w, FBInviteCell& c) { c.setCellsObject(w.m_itemgo.get(), w.m_curLevel); });
}

void FacebookWnd::_OnDestroy() {
    Services<UIAssets>::call("interface assets", &UIAssets::release, UIUtils::getLogoTexturePath());
    NewBaseWnd::_OnDestroy();
}

// A server message can come before the layout or the data has arrived; then nothing is drawn, and
// setData fills the panels later. The like panel is redrawn for every kind, the invite panel only
// for its own, and the share panel not at all because its items are made once.
void FacebookWnd::updateUI(int32_t kind) {
    if (!templateHasCome() || !dataHasCome()) {
        return;
    }
    fillLike();
    if (kind == INVITE_TAB_INDEX) {
        fillInvite();
    }
    for (const char* dot : {"top/likeBtn/tipsp", "top/shareBtn/tipsp", "top/inviteBtn/tipsp"}) {
        widget::show(widget::childAt(gameObject(), dot), false);
    }
}

void FacebookWnd::fillLike() {
    // This runs on each refresh, so the old ids must go first or every video would be listed
    // again. Rows whose id is not a decimal number are skipped.
    m_ads.clear();
    Proto::AdInfo::Instance().ListItem([&](const Proto::AdInfoItem& row) {
        if (const auto adId = Proto::decimalRowId<Proto::AdInfo>(row.id)) {
            m_ads.push_back(*adId);
        }
    });
    if (m_likeGrid) {
        // New cells every time, laid out from the first video.
        m_likeGrid->ClearCells();
        std::vector<GridData> ids;
        for (int32_t id : m_ads) {
            ids.emplace_back(int64_t{id});
        }
        m_likeGrid->SetData(GridDataList(std::move(ids)), 0, true, true);
    }
    if (m_data && m_data->m_likeVo.m_fansCount > 0) {
        widget::setText(widget::labelAt(gameObject(), "like/fansLb"),
                        UIUtils::lanStr("FACEBOOK_LIKE_INFO_STR", {std::to_string(m_data->m_likeVo.m_fansCount)}));
    }
}

void FacebookWnd::fillShare() {
    // The items are added under the node and not cleared, so a second pass would lay a second set
    // over the first. The flag is set before the node is looked up, so a missing node is not tried
    // again.
    if (m_shareFilled) {
        return;
    }
    m_shareFilled = true;
    GameObject* node = widget::childAt(gameObject(), "share/items");
    if (!node) {
        return;
    }
    int32_t i = 0;
    Proto::facebook_share_proto::Instance().ListItem([&](const Proto::facebook_share_protoItem& row) {
        // Without a template a bare object takes its place, and BaseItem is added to it below.
        GameObject* go = m_itemgo ? engine::Instantiate(m_itemgo.get(), node) : GameObject::Create("item", node);
        go->SetActive(true);
        go->transform()->setLocalPosition(
            engine::Vector3(static_cast<float>(i % 3) * 155.0f, -static_cast<float>(i / 3) * 108.0f, 0));
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(row.itemid, row.itemcount, 0)) {
            go->GetOrAddComponent<BaseItem>()->SetData(vo);
        }
        // Counted even when the item data could not be set up, so the following items keep their
        // places.
        ++i;
    });
}

// Works out the highest tier reached and the count label. With tier 1 at 5 invites, tier 2 at 10
// and 7 friends invited, the level becomes 1 and the label reads "7/10". Without data the count is
// 0.
void FacebookWnd::fillInvite() {
    const size_t n = m_data ? m_data->m_inviteList.size() : 0;
    int32_t top = 0;
    m_tiers.clear();
    Proto::facebook_invite_proto::Instance().ListItem([&](const Proto::facebook_invite_protoItem& row) {
        const auto tier = Proto::decimalRowId<Proto::facebook_invite_proto>(row.id);
        // A row without a decimal id is left out altogether: it is neither listed nor counted in
        // the label's maximum.
        if (!tier) {
            return;
        }
        const int32_t id = *tier;
        m_tiers.push_back(id);
        top = std::max(top, row.count);
        if (static_cast<int64_t>(row.count) <= static_cast<int64_t>(n)) {
            // The level is the largest id reached, not the largest count. The cells compare ids
            // with it, so ids in the table must rise together with their counts.
            m_curLevel = std::max(m_curLevel, id);
        }
    });
    widget::setText(widget::labelAt(gameObject(), "invite/countLb"), std::to_string(n) + "/" + std::to_string(top));
    if (m_inviteGrid) {
        // New cells every time: each keeps the tier reached when it was made.
        m_inviteGrid->ClearCells();
        std::vector<GridData> ids;
        for (int32_t id : m_tiers) {
            ids.emplace_back(int64_t{id});
        }
        m_inviteGrid->SetData(GridDataList(std::move(ids)), m_curLevel, true, true);
    }
}

// ---------------------------------------------------------------- rewarded video

void FBLikeCell::init() {
    // Both setCellsObject and SetData call init, since either may come first. The flag keeps the
    // click handler from being registered twice.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "watchBtn/btnLb"), UIUtils::lanStr("WATCH_AD_BUTTON"));
    widget::onRowClick(widget::childAt(go, "watchBtn"), this, [](FBLikeCell& c) { c.onWatch(); });
}

// Takes what the window holds. If the row is already known, the rewards can be built now;
// otherwise SetData builds them when it comes.
void FBLikeCell::setCellsObject(GameObject* itemcellGo, int32_t fansCount) {
    init();
    is_cellready = true;
    m_fansCount = fansCount;
    m_itemcellGo = itemcellGo;
    if (is_havedata) {
        buildRewards();
    }
}

void FBLikeCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    // Rejected before any member changes, so the cell keeps what it showed.
    if (!id) {
        LoggerHelper::Error("social rewards: a video row that is not a row id is not shown");
        return;
    }
    // The narrowing loses nothing, as fillLike makes these numbers from 32-bit ids.
    m_id = static_cast<int32_t>(*id);
    const auto* row = Proto::findRow<Proto::AdInfo>(int64_t{m_id}, "the video is not drawn");
    // Stays null when there is no ad service, no row or no such placement. The cell is still
    // drawn, but then no time updates are followed.
    IAdplacement* placement = nullptr;
    if (ADManager* ads = ADManager::instance(); ads && row) {
        placement = ads->GetAdplacementById(row->AdId);
    }
    // One redraw per time update, however often the cell is given data.
    m_timeSub.disconnect();
    init();
    is_havedata = true;
    if (is_cellready) {
        updateUI();
    }
    buildRewards();
    if (placement) {
        // The callback holds a Ref and tests it, so an update that comes after the cell is
        // destroyed does nothing.
        engine::Ref<FBLikeCell> self(this);
        m_timeSub = placement->OnTimeUpdate.connect([self] {
            if (self) {
                self->updateUI();
            }
        });
    }
}

// Also runs on each time update, so it looks up the row and the placement afresh. A missing row
// ends it quietly, since SetData has already looked it up with a message. Two plays out of five
// show as "(2/5)".
void FBLikeCell::updateUI() {
    const auto* row = Proto::findRow<Proto::AdInfo>(int64_t{m_id}, Proto::mayLack);
    if (!row) {
        return;
    }
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr(std::string(row->Desc)));
    // Before the ad service knows the placement, no play is counted.
    int32_t played = 0;
    if (ADManager* ads = ADManager::instance()) {
        if (IAdplacement* placement = ads->GetAdplacementById(row->AdId)) {
            played = placement->PlayedTimes();
        }
    }
    widget::setText(widget::labelAt(go, "countLb"),
                    "(" + std::to_string(played) + "/" + std::to_string(row->MaxTimes) + ")");
}

void FBLikeCell::buildRewards() {
    // Once per cell, when both the row and the item template are known.
    if (!m_itemcells.empty() || !m_itemcellGo || !is_havedata) {
        return;
    }
    const auto* row = Proto::findRow<Proto::AdInfo>(int64_t{m_id}, Proto::mayLack);
    GameObject* node = widget::childAt(gameObject(), "rewards");
    if (!row || !node) {
        return;
    }
    // The shorter list sets the limit, so the index is valid in both: three ids with two counts
    // make two items.
    const size_t n = std::min(row->RewardId.size(), row->RewardCount.size());
    for (size_t i = 0; i < n; ++i) {
        GameObject* item = engine::Instantiate(m_itemcellGo.get(), node);
        item->SetActive(true);
        item->transform()->setLocalPosition(engine::Vector3(112.0f * static_cast<float>(i), -16, 0));
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(row->RewardId[i], row->RewardCount[i], 0)) {
            auto* cell = item->GetOrAddComponent<BaseItem>();
            cell->is_needShowName = false;
            cell->SetData(vo);
        }
        // Kept even when the item data could not be set up, so the place stays taken and the guard
        // at the top holds.
        m_itemcells.emplace_back(item);
    }
}

// A missing row, a missing ad service and a failed play all end in the same tip. Success needs
// nothing here, because the play count is redrawn through the time update. The callback captures
// nothing, so the cell may be gone when it runs.
void FBLikeCell::onWatch() {
    const auto* row = Proto::findRow<Proto::AdInfo>(int64_t{m_id}, Proto::mayLack);
    ADManager* ads = ADManager::instance();
    if (!row || !ads) {
        Global::use<FlyWordManager>().showSystemTips("Play Failed");
        return;
    }
    ads->playAd(row->AdId, [](bool ok) {
        if (!ok) {
            Global::use<FlyWordManager>().showSystemTips("Play Failed");
        }
    });
}

void FBLikeCell::_OnDestroy() {
    // Ended before the base class takes the cell down, so no time update reaches it during that.
    m_timeSub.disconnect();
    QVBaseCell::_OnDestroy();
}

// ---------------------------------------------------------------- invite tier

void FBInviteCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
    // Completed is the starting text; updateUI replaces it for tiers not yet reached.
    widget::setText(widget::labelAt(gameObject(), "state/stateLb"), UIUtils::lanStr("FACEBOOK_COMPLETE_STR"));
}

void FBInviteCell::setCellsObject(GameObject* itemcellGo, int32_t curLevel) {
    init();
    is_cellready = true;
    // The level is stored here and compared in updateUI, which is why SetData draws the text only
    // once is_cellready is set.
    m_curLevel = curLevel;
    m_itemcellGo = itemcellGo;
    if (is_havedata) {
        buildRewards();
    }
}

// Follows the video cell's order, but without a subscription, as a tier has no outside value that
// changes while it is shown.
void FBInviteCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("social rewards: an invite tier that is not a row id is not shown");
        return;
    }
    m_id = static_cast<int32_t>(*id);
    init();
    is_havedata = true;
    if (is_cellready) {
        updateUI();
    }
    buildRewards();
}

void FBInviteCell::updateUI() {
    const auto* row = Proto::findRow<Proto::facebook_invite_proto>(int64_t{m_id}, "the tier is not drawn");
    if (!row) {
        return;
    }
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"),
                    UIUtils::lanStr("FACEBOOK_INVITR_TITLE_STR", {std::to_string(row->count)}));
    eui::UILabel* state = widget::labelAt(go, "state/stateLb");
    // Tiers count as reached up to and including the level. With a level of 2, tiers 1 and 2 are
    // complete, while tier 3 turns grey and loses its background. The title shows the invites
    // needed, not the tier's id.
    if (m_curLevel < m_id) {
        widget::setText(state, UIUtils::lanStr("FACEBOOK_INCOMPLETE_STR"));
        // The colour is set on the label itself, so a missing label must be ruled out first.
        if (state) {
            state->setColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        }
        widget::show(widget::childAt(go, "state/bgSp"), false);
    } else {
        widget::setText(state, UIUtils::lanStr("FACEBOOK_COMPLETE_STR"));
    }
}

void FBInviteCell::buildRewards() {
    // Once per cell, when both the row and the item template are known.
    if (!m_itemcells.empty() || !m_itemcellGo || !is_havedata) {
        return;
    }
    const auto* row = Proto::findRow<Proto::facebook_invite_proto>(m_id, Proto::mayLack);
    GameObject* node = widget::childAt(gameObject(), "rewards");
    if (!row || !node) {
        return;
    }
    // Only missing counts are reported. Spare counts have no item to belong to and are ignored by
    // the limit below.
    if (row->rewardsCount.size() < row->rewardsId.size()) {
        LoggerHelper::ErrorF("social rewards: invite tier {} has more rewards than counts; those without are left out",
                             m_id);
    }
    const size_t n = std::min(row->rewardsId.size(), row->rewardsCount.size());
    for (size_t i = 0; i < n; ++i) {
        GameObject* item = engine::Instantiate(m_itemcellGo.get(), node);
        item->SetActive(true);
        // Items stand 112 apart, so the third one is at x = 224.
        item->transform()->setLocalPosition(engine::Vector3(112.0f * static_cast<float>(i), -16, 0));
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(row->rewardsId[i], row->rewardsCount[i], 0)) {
            auto* cell = item->GetOrAddComponent<BaseItem>();
            cell->is_needShowName = false;
            cell->SetData(vo);
        }
        m_itemcells.emplace_back(item);
    }
}

// The request goes out only while the like is still open, but the page is opened on every press.
// The state is not changed here; recv_facebook_like_result_s2c does that.
void FacebookWnd::onLike() {
    if (m_data && !m_data->m_likeVo.m_isLike) {
        Global::use<FacebookManager>().send_facebook_like_c2s();
    }
    UtilsGame::openFacebookFunsUrl();
}

// Picks one share text at random from the table. The default texts and image set first are used
// when the table is empty. Title and text in a row are language keys, while the image is used as
// it stands.
void FacebookWnd::onShare() {
    std::vector<const Proto::facebook_share_content_protoItem*> rows;
    Proto::facebook_share_content_proto::Instance().ListItem(
        [&](const Proto::facebook_share_content_protoItem& row) { rows.push_back(&row); });
    std::string title = UIUtils::lanStr("FACEBOOK_SHARE_MSG_TITLE_STR");
    std::string text = UIUtils::lanStr("FACEBOOK_SHARE_MSG_CONTENT_STR");
    std::string image = FaceBookUtil::imgurl();
    // The distribution includes its upper end, hence size - 1. On an empty table that would wrap
    // to a huge number, so the test must come first.
    if (!rows.empty()) {
        // Static, so the generator is seeded once and later presses continue the same sequence.
        static std::mt19937 gen{std::random_device{}()};
        const auto* row = rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(gen)];
        title = UIUtils::lanStr(std::string(row->title));
        text = UIUtils::lanStr(std::string(row->text));
        image = std::string(row->img);
    }
    // The server is told only after the platform reports a completed share. The callback goes
    // through the manager and captures nothing of the window, which may be closed by then.
    FaceBookUtil::share(image, title, text, [](bool ok) {
        if (ok) {
            Global::use<FacebookManager>().send_facebook_share_c2s();
        } else {
            systemTip("FACEBOOK_SHARE_FAILD");
        }
    });
}

void FacebookWnd::onInvite() {
    FaceBookUtil::invite(UIUtils::lanStr("FACEBOOK_INVITE_MSG_STR"), [](const std::string& ids) {
        // The platform hands back the invited ids as one comma-separated string. If no id is left
        // after splitting, no request is sent.
        const std::vector<std::string> parts = splitInviteIds(ids);
        if (!parts.empty()) {
            Global::use<FacebookManager>().send_facebook_invite_c2s(parts);
        }
    });
}

} // namespace kt
