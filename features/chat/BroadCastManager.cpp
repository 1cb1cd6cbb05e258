/*
 * Turns a broadcast from the server into a line of text and shows it either as a flying banner or
 * as a chat message. Each arriving message overwrites the stored copy and the parameter queue,
 * then the table row for its id supplies a template and a display position. Expanding the template
 * takes parameters off the queue from the front, one per recognised placeholder, so the order of
 * the placeholders must match the order in which the server sends them. Expansion also notes the
 * role it mentions in m_roleId, which the chat path reads afterwards, so the text has to be built
 * before the chat record is completed.
 */
#include "features/chat/BroadCastManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/BroadCastDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Json.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatUtils.h"
#include "net/NetMsgDispatch.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "tables/league.h"
#include "tables/shared_constant.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/PlayerText.h"
#include "world/data/AttrValue.h"

#include <fmt/format.h>

namespace kt {

using D = BroadCastDefine;
using T = BroadCastDefine::BroadCastType;

BroadCastPacket::BroadCastPacket(BroadCastManager* mgr) : ManagerPacket(mgr) {
    // The manager passes itself here while it is still being constructed, so this constructor may
    // register the pointer but must not call into the manager.
    m_subs += QZNetLib::NetMsgDispatch::Instance()->on(mgr, &BroadCastManager::recv_system_broadcast_s2c);
}

BroadCastManager::BroadCastManager() : m_packet(this) {}

namespace {

// The position is a raw number from the table. Values that name no chat channel, TOPFLY among
// them, give nullopt, and the caller then adds no chat line.
std::optional<ChatChannelType> channelOfPosition(int32_t position) {
    switch (static_cast<D::BroadCastPosType>(position)) {
    case D::BroadCastPosType::CHATWORLD:
        return ChatChannelType::WORLD;
    case D::BroadCastPosType::GUILD:
        return ChatChannelType::GUILD;
    case D::BroadCastPosType::TEAM:
        return ChatChannelType::TEAM;
    case D::BroadCastPosType::LEAGUE:
        return ChatChannelType::LEAGUE;
    case D::BroadCastPosType::FORCE:
        return ChatChannelType::FORCE;
    default:
        return std::nullopt;
    }
}

// Keeps empty pieces, so fields stay at their positions: "x||y" gives "x", "" and "y". The result
// is never empty, since an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The n-th attribute's value as a number, for the team parameter whose ids are read by position.
int64_t numberAt(const std::vector<qz_net::kvobject>& detail, size_t n) {
    // A missing position reads as 0, the same result as a value that fails to convert, but without
    // a log entry.
    if (n >= detail.size()) {
        return 0;
    }
    try {
        return World::AttrValue::fromKv(detail[n].value).toInt64();
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("broadcast: parameter attribute {}: {}", n, e.what());
        return 0;
    }
}

} // namespace

// The first match wins if a key occurs twice. The pointer refers into the given vector and is
// valid only while that vector is alive and unchanged.
const qz_net::KvValue* BroadCastManager::getValue(const std::vector<qz_net::kvobject>& detail, int32_t key) {
    for (const qz_net::kvobject& kv : detail) {
        if (kv.key == static_cast<uint32_t>(key)) {
            return &kv.value;
        }
    }
    return nullptr;
}

// A result of 0 can mean a real zero, an absent key or a failed conversion; only the last is
// logged.
int64_t BroadCastManager::valueNumber(const std::vector<qz_net::kvobject>& detail, int32_t key) {
    const qz_net::KvValue* v = getValue(detail, key);
    if (!v) {
        return 0;
    }
    try {
        return World::AttrValue::fromKv(*v).toInt64();
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("broadcast: parameter {}: {}", key, e.what());
        return 0;
    }
}

// An absent key and a failed conversion both give an empty string, so one bad parameter does not
// stop the rest of the message from being shown.
std::string BroadCastManager::valueText(const std::vector<qz_net::kvobject>& detail, int32_t key) {
    const qz_net::KvValue* v = getValue(detail, key);
    if (!v) {
        return {};
    }
    try {
        return World::AttrValue::fromKv(*v).toString();
    } catch (const std::exception& e) {
        LoggerHelper::ErrorF("broadcast: parameter {}: {}", key, e.what());
        return {};
    }
}

void BroadCastManager::recv_system_broadcast_s2c(const qz_net::system_broadcast_s2c& msg) {
    m_serverdata = msg;
    // Assigning replaces the whole queue, so parameters that the previous template left unused
    // cannot shift into this message.
    m_params.assign(msg.param.begin(), msg.param.end());
    // A message with this id is stored like the others but displays nothing.
    if (msg.id == D::BROADCASTGMTAG) {
        return;
    }
    showServerBroadcast();
}

void BroadCastManager::showServerBroadcast() {
    // Cleared for each broadcast; otherwise a template without a role would offer evaluation of
    // the role from an earlier one.
    m_roleId = 0;
    const std::string id = std::to_string(m_serverdata.id);
    const auto* row = Proto::findRow<Proto::broadcast_proto>(id, "nothing shown");
    if (!row) {
        return;
    }
    // Expansion uses up m_params and sets m_roleId, so it runs once per message and before either
    // is needed below.
    const std::string text = analysisTempStr(row->message);
    if (row->position == static_cast<int32_t>(D::BroadCastPosType::TOPFLY)) {
        if (FlyWordManager* fly = Global::get<FlyWordManager>().get(); fly && fly->p_broadcastword) {
            fly->p_broadcastword->showBroadCastTips(text);
        }
        // Returns even when the banner is unavailable; the text does not fall back to chat.
        return;
    }
    const std::optional<ChatChannelType> channel = channelOfPosition(row->position);
    if (!channel) {
        return;
    }
    auto vo = std::make_shared<ChatVo>();
    vo->content = text;
    vo->type = *channel;
    vo->issystem = true;
    const qz_net::display_role& caster = m_serverdata.caster;
    // A caster id of 0 means that no player stands behind the message, so the sender gets a
    // localized name instead.
    if (caster.roleid != 0) {
        vo->roleid = caster.roleid;
        vo->rolename = caster.rolename;
        vo->iconid = caster.icon;
        vo->frameid = caster.frame;
        vo->title = caster.role_title;
        vo->p_legend = caster.legend_label;
        vo->isSelf = caster.roleid == selfRoleId();
    } else {
        vo->rolename = ChatUtils::lan("Chat_0001");
    }
    // The evaluated role comes from the template's parameters, not from the caster. With role
    // parameters 11 and then 22, it is 22, as the last one overwrites the first.
    if (row->evaluate_type != 0 && m_roleId != 0) {
        vo->setNeedShowEvaluate(m_roleId, row->evaluate_type);
    }
    Global::use<ChatManager>().addChat(vo, false);
}

// Cuts at every "]" and then looks for "[" in each piece. "Hi [A|B] bye" becomes "Hi [A|B" and "
// bye": the first adds "Hi " and the expansion of {"A", "B"}, the second is copied as it is. A "]"
// without a partner disappears from the output.
std::string BroadCastManager::analysisTempStr(std::string_view tmpl) {
    std::string out;
    for (const std::string& part : split(tmpl, ']')) {
        const size_t open = part.find('[');
        if (open == std::string::npos) {
            out += part;
            continue;
        }
        out.append(part, 0, open);
        std::string_view placeholder(part);
        placeholder.remove_prefix(open + 1);
        // Whatever follows a second "[" in the same part is dropped.
        placeholder = placeholder.substr(0, placeholder.find('['));
        out += organizeData(split(placeholder, '|'));
    }
    return out;
}

std::string BroadCastManager::organizeData(const std::vector<std::string>& parts) {
    if (parts.empty()) {
        return {};
    }
    const std::string& kind = parts[0];
    const bool isNormal = kind == D::BROADCASTMESSAGETYPE_NORMAL;
    const bool isLink = kind == D::BROADCASTMESSAGETYPE_LINK;
    // An unknown kind leaves before a parameter is taken, so later placeholders still meet their
    // own parameters.
    if (!isNormal && !isLink) {
        return {};
    }
    // When the template has more placeholders than the server sent parameters, the surplus ones
    // expand to nothing.
    if (m_params.empty()) {
        return {};
    }
    // Moved into a local because pop_front destroys the queue's element, while the code below
    // keeps a reference to its details. From here on the parameter counts as used, even if its
    // type turns out to be unsupported.
    const qz_net::rkv param = std::move(m_params.front());
    m_params.pop_front();
    const std::string color = parts.size() > 1 ? parts[1] : std::string();
    const std::string third = parts.size() > 2 ? parts[2] : std::string();
    const auto& d = param.detail;

    engine::JsonValue data = engine::JsonValue::object();
    data.set(std::string(ChatUtils::JSON_DATE_TYPE), param.type);
    std::string shown;
    std::string shownColor = color;
    bool linkable = true;
    bool fromPlayer = false;
    switch (static_cast<T>(param.type)) {
    case T::ROLE: {
        const int64_t roleId = valueNumber(d, D::SYSTEM_BROAD_TYPE_KEY_DEFAULT_INT64);
        shown = valueText(d, D::SYSTEM_BROAD_TYPE_KEY_DEFAULT_STRING);
        fromPlayer = true;
        // The colour follows the role's title and replaces the one written in the template.
        shownColor = RoleUtil::getRoleNameColorByTitle(
            static_cast<int32_t>(valueNumber(d, D::SYSTEM_BROAD_TYPE_KEY_DEFAULT_INT)));
        data.set(std::string(ChatUtils::ROLEID), roleId);
        data.set(std::string(ChatUtils::ROLENAME), shown);
        m_roleId = roleId;
        break;
    }
    case T::STRING:
        shown = valueText(d, D::SYSTEM_BROAD_TYPE_KEY_DEFAULT_STRING);
        fromPlayer = true;
        // Text has no link form, so a link placeholder shows nothing for it, though its parameter
        // has been used.
        if (isLink) {
            return {};
        }
        break;
    case T::NUM:
        shown = std::to_string(valueNumber(d, D::SYSTEM_BROAD_TYPE_KEY_DEFAULT_INT));
        // Unlike text, a number in a link placeholder is still shown, as plain coloured text.
        linkable = false;
        break;
    case T::TEAM:
        // Read by position, not by key: the first attribute is the outpost and the second the
        // team, so their order in the message matters. The visible words come from the template's
        // third field.
        data.set(std::string(ChatUtils::OUTPOSTID), static_cast<int32_t>(numberAt(d, 0)));
        data.set(std::string(ChatUtils::TEAMID), numberAt(d, 1));
        shown = third;
        break;
    case T::OUTPOST: {
        const int64_t outpost = numberAt(d, 0);
        data.set(std::string(ChatUtils::OUTPOSTID), outpost);
        // Without a table row the shown text stays empty, while the id is already in the link
        // data.
        if (const auto* row = Proto::findRow<Proto::wild_outpost_proto>(std::to_string(outpost))) {
            shown = row->name + " " + ChatUtils::lan("Common_LevelSymbol_Str", {std::to_string(row->show_level)});
        }
        break;
    }
    case T::GUILDPOINT: {
        const int64_t point = valueNumber(d, D::SYSTEM_BROAD_TYPE_GROUP_OUTPOST_KEY_GUILDPOINT_ID);
        data.set(std::string(ChatUtils::GUILDPOINTID), point);
        if (const auto* row = Proto::findRow<Proto::guild_war_point_proto>(std::to_string(point))) {
            shown = row->name;
        }
        break;
    }
    case T::WARCITY: {
        const int64_t city = valueNumber(d, D::SYSTEM_BROAD_TYPE_WAR_CITY_ID);
        data.set(std::string(ChatUtils::CITYID), city);
        if (const auto* row = Proto::findRow<Proto::league_city_proto>(std::to_string(city))) {
            // This table holds a language key that must be looked up, whereas the guild point's
            // name above is used directly.
            shown = ChatUtils::lan(row->namekey);
        }
        break;
    }
    case T::GATHER:
        data.set(std::string(ChatUtils::CITYID), valueNumber(d, D::SYSTEM_BROAD_TYPE_WAR_CITY_ID));
        data.set(std::string(ChatUtils::GATHERID), valueNumber(d, D::SYSTEM_BROAD_TYPE_GATHER_ID));
        shown = third;
        break;
    default:
        return {};
    }
    if (isNormal || !linkable) {
        // Names and texts of players are made inert before they meet colour markup, and cannot
        // open a link when the chat cells cut the text into link pieces.
        return HtmlUtils::getWidgetColorText(fromPlayer ? PlayerText::inLink(shown) : shown, shownColor);
    }
    // Reached only by link placeholders whose type filled in data for the link; text and numbers
    // have returned by now.
    return PlayerText::link(data, shown, shownColor);
}

} // namespace kt
