/*
 * Fills a profile window from one shared inspection reply and turns taps on its buttons into
 * requests to the chat, friend, guild, league and duel services. setData stores the reply, builds
 * one attribute object per hero plus one for the mount, and leaves _init to dataCame; _init finds
 * the widgets and binds the taps, and initWnd then writes the values. initWnd depends on the
 * button references and the like and dislike widgets that _init stores, so it must run second. The
 * handlers read m_data again at each tap and do nothing without it. Later friend list notices
 * reach the window through one static reference and redraw just the friend and enemy captions, or
 * hide the window.
 */
#include "features/chat/CheckRoleWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/FriendDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/chat/ChatItemServices.h"
#include "features/chat/ChatServices.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/ChatVo.h"
#include "protocol/inspection.h"
#include "tables/RowLookup.h"
#include "tables/field_outpost.h"
#include "tables/map_scene.h"
#include "tables/pack_price_title.h"
#include "tables/servant_hero.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"
#include "world/scene/SceneManager.h"

namespace kt {

using engine::GameObject;
using engine::Vector3;
namespace eui = engine::ui;
using A = AttrKeyDefine;

namespace {

// Relation kinds of the friend requests.
constexpr int32_t FRIEND = static_cast<int32_t>(FriendDefine::FriendType::FRIEND);
constexpr int32_t BLACK = static_cast<int32_t>(FriendDefine::FriendType::BLACK);
// FRIEND and ENEMY serve both adding and deleting, while BLACK is used here for adding alone, so
// the black list button has no second state.
constexpr int32_t ENEMY = static_cast<int32_t>(FriendDefine::FriendType::ENEMY);

const engine::Color kGreyText(154.0f / 255.0f, 154.0f / 255.0f, 154.0f / 255.0f);
const engine::Color kGreyOutline(46.0f / 255.0f, 46.0f / 255.0f, 46.0f / 255.0f);

// The one reference to the window, created on first use. registerWindow receives its address and
// the notice functions read it, so both sides must go through this function to see the same
// window.
engine::Ref<CheckRoleWnd>& slot() {
    static engine::Ref<CheckRoleWnd> s;
    return s;
}

using widget::setText;
using widget::show;

// Reads one attribute without letting an exception stop the drawing: a failed read is logged and
// counts as 0. For the upgrade level this means the "+0" label is hidden, and the rest of the icon
// is still drawn.
int32_t attr(const World::BaseData& d, int32_t key) {
    try {
        return d.getValueInt32(key);
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("inspection window: hero attribute {}: {}", key, e.what());
        return 0;
    }
}

} // namespace

// Gives 0 while no reply is held, so callers that must not act on such an id check m_data first.
int64_t CheckRoleWnd::roleId() const {
    return m_data ? m_data->d_role.roleid : 0;
}

bool CheckRoleWnd::isCampView() const {
    return m_data && m_data->type == CAMP_VIEW;
}

// True for the player's own profile and for a role from another server (is_same_server of 0).
// Without a reply it is false, which does not mean the role is a local stranger.
bool CheckRoleWnd::isOwnOrForeign() const {
    return m_data && (m_data->d_role.roleid == selfRoleId() || m_data->is_same_server == 0);
}

void CheckRoleWnd::setData(Reply reply, GameObject* evaluateLayout) {
    // Returning before any member is touched keeps the previous reply and hero list paired with
    // each other.
    if (!reply) {
        LoggerHelper::Error("inspection window: opened without an inspection reply");
        return;
    }
    m_data = std::move(reply);
    m_evaluateGo = evaluateLayout;
    // The list is rebuilt from nothing, so a second call does not append to the heroes of the
    // previous role.
    m_roleData.clear();
    for (const qz_net::ho& h : m_data->heros) {
        m_roleData.push_back(std::make_shared<World::BaseData>(h.attrs, h.objectid, h.d_attrs));
    }
    // The mount must be pushed after the last hero, because initServant recognises it by its
    // position alone. With 3 heroes and a horse the list has 4 entries and index 3 is the mount;
    // with no horse, index 2 is an ordinary hero. Only the first horse of the reply is used.
    m_hasMount = !m_data->horse.empty();
    if (m_hasMount) {
        const qz_net::horse& h = m_data->horse.front();
        m_roleData.push_back(std::make_shared<World::BaseData>(h.attrs, h.horseid, std::vector<qz_net::kvobject>{}));
    }
    // Widgets are not touched here, since the layout may not have arrived yet; the members above
    // have to be complete before _init and the drawing read them.
    dataCame([this] { _init(); });
}

void CheckRoleWnd::_init() {
    GameObject* root = gameObject();
    setText(root, "bottomNormal/blackBtn/btnLb", ChatUtils::lan("FRIEND_LANGUAGE_ADD_TO_BLACK_LIST_STR"));
    setText(root, "bottomNormal/challengeBtn/btnLb", ChatUtils::lan("ARENA_LANGUAGE_CHALLENGE_STR"));
    setText(root, "titleLb", ChatUtils::lan("ROLEINFO_LANGUAGE_TITLE_STR"));
    // Puts a copy of the evaluate layout under an anchor. If the anchor or the layout is missing
    // the result is null, which setEvaluate later accepts by doing nothing.
    auto place = [this](GameObject* anchor) -> GameObject* {
        if (!anchor || !m_evaluateGo) {
            return nullptr;
        }
        GameObject* go = engine::Instantiate(m_evaluateGo.get(), anchor);
        go->SetActive(true);
        return go;
    };
    m_likeGo = place(widget::childAt(root, "likeAnchor"));
    m_hateGo = place(widget::childAt(root, "hateAnchor"));
    // A button missing from the layout gives an empty reference, so each later use has to test it,
    // as initWnd and setButtonEnabled do.
    auto button = [root](std::string_view path) {
        return engine::Ref<eui::UIButton>(UIUtils::componentAt<eui::UIButton>(root, path));
    };
    m_inviteBtn = button("inviteBtn");
    m_chatBtn = button("chatBtn");
    m_blackBtn = button("bottomNormal/blackBtn");
    m_friendBtn = button("bottomNormal/friendBtn");
    m_enemyBtn = button("bottomNormal/enemyBtn");
    m_challengeBtn = button("bottomNormal/challengeBtn");
    m_changePosBtn = button("bottomCamp/changePosBtn");
    widget::onRelease(widget::childAt(root, "closeBtn"), this, [](CheckRoleWnd& w) { w.onClickClose(); });
    widget::onClick(widget::childAt(root, "headBtn"), this, [](CheckRoleWnd& w) { w.onClickProfile(); });
    widget::onClick(widget::childAt(root, "chatBtn"), this, [](CheckRoleWnd& w) { w.onClickChat(); });
    widget::onClick(widget::childAt(root, "bottomNormal/friendBtn"), this, [](CheckRoleWnd& w) { w.onClickFriend(); });
    widget::onClick(widget::childAt(root, "bottomNormal/enemyBtn"), this, [](CheckRoleWnd& w) { w.onClickEnemy(); });
    widget::onClick(widget::childAt(root, "bottomNormal/blackBtn"), this, [](CheckRoleWnd& w) { w.onClickBlack(); });
    widget::onClick(widget::childAt(root, "bottomNormal/challengeBtn"), this,
                    [](CheckRoleWnd& w) { w.onClickChallenge(); });
    widget::onClick(widget::childAt(root, "inviteBtn"), this, [](CheckRoleWnd& w) { w.onClickInvite(); });
    widget::onClick(widget::childAt(root, "bottomCamp/changePosBtn"), this,
                    [](CheckRoleWnd& w) { w.onClickChangePosition(); });
    // Captions do not depend on the role shown, so they are set and measured once here rather than
    // in initWnd.
    initFixLb();
}

void CheckRoleWnd::initFixLb() {
    GameObject* root = gameObject();
    // Each caption is followed by its value, 6 units to its right; the legend picture sits left of
    // its caption.
    auto caption = [root](std::string_view captionPath, std::string_view valuePath, const std::string& text) {
        auto* cap = UIUtils::componentAt<eui::UILabel>(root, captionPath);
        if (!cap) {
            return;
        }
        // The text has to be set before the width is read below, because the value is placed by
        // the width of the caption in the current language. A caption at x -200 that is 80 wide
        // puts its value at -200 + 80 + 6 = -114. The new x comes from the caption and not from
        // the value's old x, so running this again does not shift the value further.
        cap->setText(ChatUtils::lan("COMMON_MAOHAO_STR", {text}));
        if (auto* value = UIUtils::componentAt<eui::UILabel>(root, valuePath)) {
            const Vector3 c = cap->transform()->localPosition();
            const Vector3 v = value->transform()->localPosition();
            value->transform()->setLocalPosition(Vector3(c.x + static_cast<float>(cap->width()) + 6.0f, v.y, v.z));
        }
    };
    caption("camp/medalCaptionLb", "camp/medalLb",
            ChatItemHooks::call("item names", &ChatItemServices::itemName, ResourceTypeDefine::MEDAL));
    caption("camp/campCaptionLb", "camp/campLb", ChatUtils::lan("CAMP_LANGUAGE_STR"));
    caption("camp/campPosCaptionLb", "camp/campPosLb", ChatUtils::lan("CAMP_POSITION_LANGUAGE_STR"));
    caption("camp/leagueCaptionLb", "camp/leagueLb", ChatUtils::lan("LEAGUE_LANGUAGE_STR"));
    caption("camp/countryPosCaptionLb", "camp/countryPosLb", ChatUtils::lan("LEAGUEWAR_COUNTRYPOS_STR"));
    caption("normal/guildCaptionLb", "normal/guildLb", ChatUtils::lan("CITY_MAIN_BUILDING_xueshenghui"));
    caption("normal/titleCaptionLb", "normal/titleValueLb", ChatUtils::lan("Common_Title_Str"));
    caption("levelCaptionLb", "levelLb", ChatUtils::lan("Common_Level_Str"));
    caption("normal/legendCaptionLb", "normal/legendLb",
            ChatItemHooks::call("item names", &ChatItemServices::itemName, ResourceTypeDefine::LEGEND));
    caption("normal/rankCaptionLb", "normal/rankLb", ChatUtils::lan("Common_Arena_Rank_STR"));
    auto* legendCap = UIUtils::componentAt<eui::UILabel>(root, "normal/legendCaptionLb");
    auto* legendSp = UIUtils::componentAt<eui::UISprite>(root, "normal/legendSp");
    // The picture is placed by half its width, divided as an integer: with the caption at x -200
    // and a picture 41 wide, the half is 20 and the x becomes -200 - 20 - 6 = -226.
    if (legendCap && legendSp) {
        const Vector3 c = legendCap->transform()->localPosition();
        const Vector3 s = legendSp->transform()->localPosition();
        legendSp->transform()->setLocalPosition(
            Vector3(c.x - static_cast<float>(legendSp->width() / 2) - 6.0f, s.y, s.z));
    }
}

// Switches a button and greys its "btnLb" label when disabling. Enabling leaves the label colours
// as they are, so a caller that wants a greyed button back must also set the colours.
void CheckRoleWnd::setButtonEnabled(const engine::Ref<eui::UIButton>& btn, bool enabled) {
    if (!btn) {
        return;
    }
    btn->setIsEnabled(enabled);
    if (!enabled) {
        if (auto* lb = UIUtils::componentAt<eui::UILabel>(btn->gameObject(), "btnLb")) {
            lb->setColor(kGreyText);
            lb->setEffectColor(kGreyOutline);
        }
    }
}

void CheckRoleWnd::setEvaluate(GameObject* widget, int32_t type, int32_t count, bool reacts) {
    if (!widget) {
        return;
    }
    // The like and dislike widgets always show their counts (none too); their taps belong to the
    // evaluation feature, and only where the profile lets them react.
    setText(widget, "numLb", std::to_string(count));
    // The colliders of the whole widget are switched, not just one on its root, so that no child
    // still takes a tap when reacts is false.
    std::vector<eui::BoxCollider*> colliders;
    widget->GetComponentsInChildren(colliders, true);
    for (eui::BoxCollider* c : colliders) {
        c->setEnabled(reacts);
    }
    ChatHooks::call("evaluate widget", &ChatServices::setEvaluateData, widget, roleId(), type, count, true, reacts);
}

// Writes the reply into the widgets: first the parts common to both views, then one of two
// branches for the camp or the normal view, then captions, heroes and evaluation counts. It reads
// m_data without a check, so it may run only after setData has accepted a reply.
void CheckRoleWnd::initWnd() {
    GameObject* root = gameObject();
    const qz_net::display_role& role = m_data->d_role;
    // The title row may be null. The title text is then emptied, so no text from the layout
    // remains, and the name keeps its colour.
    const auto* title = Proto::findRow<Proto::title_contrast_proto>(std::to_string(role.role_title));
    setText(root, "normal/titleValueLb", title ? title->name : std::string());
    if (auto* name = UIUtils::componentAt<eui::UILabel>(root, "nameLb")) {
        name->setPlayerText(role.rolename);
        if (title) {
            RoleUtil::setRoleNameByQuality(name, title->quality);
        }
    }
    // The badge name is built from the title number alone, whether or not a title row was found:
    // title 3 gives "1zjm_huizhang3".
    if (auto* badge = UIUtils::componentAt<eui::UISprite>(root, "titleSp")) {
        badge->setSpriteName("1zjm_huizhang" + std::to_string(role.role_title));
    }
    setText(root, "vipLb", "V" + std::to_string(m_data->vip));
    setText(root, "normal/legendLb", std::to_string(m_data->legend));
    RoleUtil::setRoleLegend(UIUtils::componentAt<eui::UISprite>(root, "normal/legendSp"), role.legend_label);
    RoleUtil::setRoleIconSp(UIUtils::componentAt<eui::UISprite>(root, "headBtn/iconSp"), role.icon);
    RoleUtil::setRoleIconFrameSp(UIUtils::componentAt<eui::UISprite>(root, "headBtn/frameSp"), role.frame);
    // The number is set before the background is adjusted, because the adjustment is given the
    // label with its final text.
    if (auto* fight = UIUtils::componentAt<eui::UILabel>(root, "fightLb")) {
        fight->setText(std::to_string(m_data->fightforce));
        UIUtils::adjustFightLbBg(fight, UIUtils::componentAt<eui::UISprite>(root, "fightBgSp"));
    }
    setText(root, "levelLb", std::to_string(role.rolelevel));
    // A rank of 0 stands for no rank and shows a text in place of the number.
    setText(root, "normal/rankLb",
            m_data->arena_rank == 0 ? ChatUtils::lan("FRIEND_LANGUAGE_RANK_EMPTY")
                                    : std::to_string(m_data->arena_rank));
    const bool own = role.roleid == selfRoleId();
    const bool camp = isCampView();
    // Both pairs of panels are set explicitly each time, so exactly one view is visible whatever
    // state the layout or an earlier drawing left.
    show(widget::childAt(root, "camp"), camp);
    show(widget::childAt(root, "bottomCamp"), camp);
    show(widget::childAt(root, "normal"), !camp);
    show(widget::childAt(root, "bottomNormal"), !camp);
    if (camp) {
        setText(root, "camp/medalLb", std::to_string(m_data->medal));
        widget::setPlayerText(root, "camp/leagueLb", m_data->leaguename);
        show(widget::childAt(root, "camp/leagueKingSp"), false);
        setText(root, "camp/campLb",
                ChatHooks::callOr("camp name", &ChatServices::getCampName, std::string(),
                                  static_cast<int32_t>(m_data->force)));
        setText(root, "camp/campPosLb",
                ChatHooks::callOr("camp position name", &ChatServices::getCampPositionName, std::string(),
                                  static_cast<int32_t>(m_data->force_position)));
        const auto* pos = Proto::findRow<Proto::mainland_pos_proto>(std::to_string(m_data->mainland_position));
        setText(root, "camp/countryPosLb", pos ? ChatUtils::lan(pos->namekey) : std::string());
        setText(root, "camp/serverLb", m_data->server_name);
        setText(root, "inviteBtn/btnLb", ChatUtils::lan("LEAGUE_INVITE_MENBER_STR"));
        // The right to invite decides whether the button is seen at all. If the service gives no
        // answer the fallback is false and the button stays hidden.
        if (m_inviteBtn) {
            show(m_inviteBtn->gameObject(),
                 ChatHooks::callOr("league rights", &ChatServices::leagueCanAddMember, false));
        }
        // On the player's own camp profile the position button disappears and the invite button,
        // if the rights show it, is greyed. A role from another server keeps both here, unlike in
        // the normal view.
        if (own) {
            if (m_changePosBtn) {
                show(m_changePosBtn->gameObject(), false);
            }
            setButtonEnabled(m_inviteBtn, false);
        } else {
            setText(root, "bottomCamp/changePosBtn/btnLb", ChatUtils::lan("CAMP_CHANGE_POSITION_STR"));
        }
        // Hiding the anchors also hides the like and dislike copies placed under them, although
        // setEvaluate below still fills them.
        show(widget::childAt(root, "likeAnchor"), false);
        show(widget::childAt(root, "hateAnchor"), false);
        if (m_chatBtn) {
            show(m_chatBtn->gameObject(), false);
        }
    } else {
        setText(root, "inviteBtn/btnLb", ChatUtils::lan("CHECK_LANGUAGE_INVENT_BTN_STR"));
        if (m_inviteBtn) {
            show(m_inviteBtn->gameObject(), ChatHooks::callOr("guild rights", &ChatServices::guildCanAddMember, false));
        }
        // The guild name comes from the reply and passes through PlayerText::literal, while the
        // text for having no guild is a language string and is used as it is.
        setText(root, "normal/guildLb",
                m_data->guildname.empty() ? ChatUtils::lan("FRIEND_LANGUAGE_GUILD_EMPTY")
                                          : PlayerText::literal(m_data->guildname));
        setText(root, "normal/roleIdLb", std::to_string(role.roleid));
        show(widget::childAt(root, "normal/kingTagSp"), m_data->king_guild_tag == 1);
        if (isOwnOrForeign()) {
            // The position button is not in this list because its parent, bottomCamp, is hidden in
            // the normal view. The loop goes over pointers to the members, so the references are
            // not copied.
            for (const auto* b : {&m_inviteBtn, &m_blackBtn, &m_friendBtn, &m_enemyBtn, &m_challengeBtn, &m_chatBtn}) {
                setButtonEnabled(*b, false);
            }
        }
    }
    updateAddOrDeleteBtnStr();
    initServant();
    // In the normal view the counts react to taps only for another role of the same server; for
    // the player's own or a foreign role they are plain numbers.
    const bool reacts = camp || !isOwnOrForeign();
    setEvaluate(m_likeGo.get(), 1, m_data->be_like_count, reacts);
    setEvaluate(m_hateGo.get(), 2, m_data->be_hate_count, reacts);
}

// Sets the friend and enemy captions from the current friend list. onClickFriend and onClickEnemy
// ask the same questions again at the tap, so caption and action agree as long as this runs after
// each change. With no answer from the service both captions offer to add.
void CheckRoleWnd::updateAddOrDeleteBtnStr() {
    GameObject* root = gameObject();
    const int64_t id = roleId();
    const bool enemy = ChatHooks::callOr("friend list", &ChatServices::isEnemy, false, id);
    const bool friendOf = ChatHooks::callOr("friend list", &ChatServices::isFriend, false, id);
    setText(root, "bottomNormal/enemyBtn/btnLb",
            ChatUtils::lan(enemy ? "FRIEND_DELETE_ENEMY_SEND_STR" : "FRIEND_ADD_ENEMY_SEND_STR"));
    setText(root, "bottomNormal/friendBtn/btnLb",
            ChatUtils::lan(friendOf ? "FRIEND_LANGUAGE_DELETE_FRIEND_SEND_STR" : "FRIEND_LANGUAGE_ADD_FRIEND_STR"));
}

// Rebuilds the hero row, with one icon for each entry of m_roleData except the lord. The old icons
// are destroyed first, so repeated drawing does not stack them.
void CheckRoleWnd::initServant() {
    GameObject* root = gameObject();
    GameObject* row = widget::childAt(root, "heroRow");
    GameObject* tmpl = widget::childAt(root, "heroTmpl");
    for (auto& icon : m_heroIcons) {
        if (icon) {
            engine::Object::Destroy(icon.get());
        }
    }
    m_heroIcons.clear();
    if (!row || !tmpl) {
        LoggerHelper::Error("inspection window: no hero row in the layout");
        return;
    }
    for (size_t i = 0; i < m_roleData.size(); ++i) {
        const World::BaseData& d = *m_roleData[i];
        // The mount's kind is fixed by its position and is not read from its attributes. Comparing
        // i + 1 with the size avoids subtracting from an unsigned size.
        const bool mount = m_hasMount && i + 1 == m_roleData.size();
        const int32_t kind = mount ? CreatureDefine::HEROTYPE_RIDE : attr(d, A::ATTR_HERO_TYPE);
        if (kind == CreatureDefine::HEROTYPE_LORD) {
            continue;
        }
        GameObject* icon = engine::Instantiate(tmpl, row);
        icon->SetActive(true);
        // The place follows the number of icons already made and not i, so a skipped lord leaves
        // no gap: lord, hero, hero, mount gives x 0, 96 and 192. This needs m_heroIcons cleared
        // above and each icon appended at the end of the loop.
        icon->transform()->setLocalPosition(Vector3(HERO_GAP * static_cast<float>(m_heroIcons.size()), 0, 0));
        icon->transform()->setLocalScale(Vector3(1, 1, 1));
        const int32_t proto = attr(d, A::ATTR_PROTOID);
        const auto* hero = Proto::findRow<Proto::servant_hero_proto>(std::to_string(proto));
        // Without a table row the icon keeps the picture of the template, and its frame is drawn
        // for 0 stars.
        if (auto* head = UIUtils::componentAt<eui::UISprite>(icon, "iconSp"); head && hero) {
            head->setSpriteName(hero->headicon);
        }
        RoleUtil::setHeroIconBgSp(UIUtils::componentAt<eui::UISprite>(icon, "frameSp"), hero ? hero->star : 0);
        show(widget::childAt(icon, "rideSp"), kind == CreatureDefine::HEROTYPE_RIDE);
        const int32_t advance = attr(d, A::ATTR_UPGRADE_LEVEL);
        if (auto* lb = UIUtils::componentAt<eui::UILabel>(icon, "advanceLb")) {
            lb->setText("+" + std::to_string(advance));
            show(lb->gameObject(), advance != 0);
        }
        m_heroIcons.emplace_back(icon);
    }
}

// Handles a confirmed deletion, whichever role it concerned, since the id is not used. If the
// friend window is open this window is hidden; otherwise it stays and its captions are refreshed.
// Before the layout has come there is nothing to redraw, and initWnd will read the friend list
// itself.
void CheckRoleWnd::onDeleteSuccess(int64_t) {
    if (!templateHasCome()) {
        return;
    }
    if (Global::use<PopWindowManager>().isOpen(WndNameDefine::FRIEND_WND_NAME)) {
        Global::use<PopWindowManager>().hide(WndNameDefine::CHECK_ROLE_WND_NAME, {});
        return;
    }
    updateAddOrDeleteBtnStr();
}

void CheckRoleWnd::onAddEnemySuccess(int64_t) {
    if (templateHasCome()) {
        updateAddOrDeleteBtnStr();
    }
}

// Without a scene manager the scene counts as 0, and if the map table has no row for it the duel
// goes ahead. A map type of 2 sends the challenge; a type of 0 or 4 shows the tip and sends
// nothing.
void CheckRoleWnd::onClickChallenge() {
    if (!m_data) {
        return;
    }
    // Duels are fought only from scenes of map types 1 to 3; a scene without a map row allows one.
    const int32_t scene = Global::get<SceneManager>() ? Global::use<SceneManager>().SceneId() : 0;
    if (const auto* map = Proto::findRow<Proto::map_proto>(scene, Proto::mayLack);
        map && (map->maptype < 1 || map->maptype > 3)) {
        Global::use<FlyWordManager>().showSystemTips(ChatUtils::lan("CHANELLGE_LANGUAGE_CANCHANELLGE_INTHISSCENE_STR"));
        return;
    }
    ChatItemHooks::call("duel", &ChatItemServices::duelChallenge, roleId());
}

void CheckRoleWnd::onClickClose() {
    closeWindow(WndNameDefine::CHECK_ROLE_WND_NAME);
}

void CheckRoleWnd::onClickProfile() {
    if (m_data) {
        Global::use<PopWindowManager>().open(WndNameDefine::ROLE_WND_NAME, {int32_t{1}, int32_t{0}, false, m_data});
    }
}

void CheckRoleWnd::onClickChat() {
    if (!m_data) {
        return;
    }
    // The reply is handed to the chat before this window, which holds it, is hidden.
    ChatHooks::call("friend chat", &ChatServices::openFriendChat, m_data);
    Global::use<PopWindowManager>().hide(WndNameDefine::CHECK_ROLE_WND_NAME, {});
}

// Deleting asks for confirmation and works by role id, while adding is sent at once and works by
// role name. The caption is not changed here.
void CheckRoleWnd::onClickFriend() {
    if (!m_data) {
        return;
    }
    const int64_t id = roleId();
    if (ChatHooks::callOr("friend list", &ChatServices::isFriend, false, id)) {
        Global::use<DialogManager>().showDialog(
            ChatUtils::lan("FRIEND_LANGUAGE_DELETESURE_TIPS_STR"),
            [id](MessageResult) { ChatHooks::call("friend list", &ChatServices::sendDeleteFriend, id, FRIEND); },
            nullptr);
        return;
    }
    ChatHooks::call("friend list", &ChatServices::sendAddFriend, FRIEND, m_data->d_role.rolename);
}

// Follows the same course as onClickFriend with the enemy list. The caption changes later, when
// onAddEnemySuccess or onDeleteSuccess reports the result.
void CheckRoleWnd::onClickEnemy() {
    if (!m_data) {
        return;
    }
    const int64_t id = roleId();
    if (ChatHooks::callOr("friend list", &ChatServices::isEnemy, false, id)) {
        Global::use<DialogManager>().showDialog(
            ChatUtils::lan("FRIEND_DELETE_ENEMY_TIP_STR"),
            [id](MessageResult) { ChatHooks::call("friend list", &ChatServices::sendDeleteFriend, id, ENEMY); },
            nullptr);
        return;
    }
    ChatHooks::call("friend list", &ChatServices::sendAddFriend, ENEMY, m_data->d_role.rolename);
}

void CheckRoleWnd::onClickBlack() {
    if (m_data) {
        ChatHooks::call("friend list", &ChatServices::sendAddFriend, BLACK, m_data->d_role.rolename);
    }
}

// The order of the checks matters: the camp view invites to the league and ends there, so a guild
// name is of no concern to it. In the normal view a role already in a guild gets a tip before the
// player's own rights are looked at, and the rights are asked again at the tap because they may
// have changed since the button was drawn.
void CheckRoleWnd::onClickInvite() {
    if (!m_data) {
        return;
    }
    if (isCampView()) {
        ChatHooks::call("league invitation", &ChatServices::sendLeagueInvite, roleId());
        return;
    }
    if (!m_data->guildname.empty()) {
        Global::use<FlyWordManager>().showSystemTips(ChatUtils::lan("CHECK_LANGUAGE_INVENT_HAD_GUILD_TIP_STR"));
        return;
    }
    if (ChatHooks::callOr("guild rights", &ChatServices::guildCanAddMember, false)) {
        ChatHooks::call("guild invitation", &ChatServices::sendGuildInvite, roleId());
        return;
    }
    Global::use<FlyWordManager>().showSystemTips(ChatUtils::lan("GUILD_INVENT_LIMEI_TIP_STR"));
}

void CheckRoleWnd::onClickChangePosition() {
    if (m_data) {
        Global::use<PopWindowManager>().open(WndNameDefine::LEAGUE_POSITIONACTION_WND, {m_data});
    }
}

// ---------------------------------------------------------------- registration and notices

CheckRoleWnd* openCheckRoleWnd() {
    return slot().get();
}

// A notice with no window open is dropped without loss, since the next opening reads the friend
// list while drawing.
void checkRoleOnAddEnemySuccess(int64_t roleId) {
    if (CheckRoleWnd* w = slot().get()) {
        w->onAddEnemySuccess(roleId);
    }
}

void checkRoleOnDeleteSuccess(int64_t roleId) {
    if (CheckRoleWnd* w = slot().get()) {
        w->onDeleteSuccess(roleId);
    }
}

void registerCheckRoleWnd() {
    LayoutWindowCalls<CheckRoleWnd> calls;
    calls.opened = [](CheckRoleWnd& w, const std::vector<GameObject*>& objs, const Args& list) {
        w.setMyWndname(std::string(WndNameDefine::CHECK_ROLE_WND_NAME));
        // The first argument is the reply; if it is absent, setData receives null, logs an error
        // and draws nothing. The second layout object is the evaluate widget; if only one object
        // came, the window still opens, without like and dislike widgets.
        w.setData(argAt<CheckRoleWnd::Reply>(list, 0, nullptr), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<CheckRoleWnd, CheckRoleWnd>(
        Global::use<PopWindowManager>(), WndNameDefine::CHECK_ROLE_WND_NAME, WindowLayer::Wnd, [] { return &slot(); },
        std::move(calls));
}

} // namespace kt
