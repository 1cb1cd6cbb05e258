/*
 * Turns bounty messages into shared records kept in four lists, and works out what a list row
 * shows by looking up the bounty table and then the type table. A full snapshot goes through fill,
 * which replaces three lists and the ongoing tag; the ongoing list is filled only by
 * initongoingData. Later messages add, remove or replace entries in one list at a time.
 * getBountyDatasByType hands the records out through their common base class, so the caller owns
 * its vector while the records in it stay shared.
 */
#include "features/guild_bounty/GuildDissuasionData.h"

#include "core/Global.h"
#include "core/PlayerIds.h"
#include "core/util/TimeUtils.h"
#include "defs/AttrKeyDefine.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/guild_boss_war.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <cstdint>

namespace kt {

namespace {

// Passes a null row through as null, so callers can chain row() into it and test only the result.
// A non-null type therefore proves the bounty row was non-null too, which getTaskTargetDes relies
// on when it reads totalvalue.
const Proto::guild_bounty_type_protoItem* typeRow(const Proto::guild_bounty_protoItem* row) {
    if (!row) {
        return nullptr;
    }
    const auto* type = Proto::findRow<Proto::guild_bounty_type_proto>(int64_t{row->type});
    return type;
}

// Removes at most one match and keeps the order of the rest; with no match the list is left as it
// was, so a delete for an unknown id does no harm.
template <class List, class Pred> void eraseFirst(List& list, Pred pred) {
    if (auto it = std::find_if(list.begin(), list.end(), pred); it != list.end()) {
        list.erase(it);
    }
}

} // namespace

const Proto::guild_bounty_protoItem* GuildBountyCellData::row() const {
    const int32_t id = getTaskProtoId();
    // Id 0 names no bounty: that it has no row is no fault.
    return id == 0 ? Proto::findRow<Proto::guild_bounty_proto>(id, Proto::mayLack)
                   : Proto::findRow<Proto::guild_bounty_proto>(id, "the bounty shows no name, target or star");
}

std::string GuildBountyCellData::getTaskName() const {
    const auto* type = typeRow(row());
    return type ? UIUtils::lanStr(std::string(type->name)) : std::string();
}

std::string GuildBountyCellData::getTaskTargetDes() const {
    const auto* r = row();
    const auto* type = typeRow(r);
    return type ? UIUtils::lanStr(std::string(type->targetdes), {std::to_string(r->totalvalue)}) : std::string();
}

int32_t GuildBountyCellData::getTaskStar() const {
    const auto* r = row();
    return r ? r->star : 0;
}

bool GuildBountyVo::getIsSelfPublish() const {
    return PlayerIds::isSelf(RoleId(p_publisher.roleid));
}

// The remaining seconds are stored together with the local time of arrival, because the message
// gives a duration and not an end time. With m_left_sec 60, getLeftTime gives 45 after 15 seconds
// and 0 from 60 seconds on.
GuildBountyPendingVo::GuildBountyPendingVo(const qz_net::bounty_pending& d)
    : GuildBountyWrapVo(GuildDissuasionTag::PENDINT, d.data), m_left_sec(d.left_sec),
      m_currenttime(TimeUtils::GetTime()) {}

int32_t GuildBountyPendingVo::getLeftTime() const {
    return TimeUtils::getLeftTime(m_currenttime, m_left_sec);
}

// Shows the value reached against the row's total: p_value 3 with totalvalue 10 fills in 3 and 10.
// Without a row the total reads 0.
std::string GuildBountyGoingVo::getProgressStr() const {
    const auto* r = row();
    return UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                           {std::to_string(p_value), std::to_string(r ? r->totalvalue : 0)});
}

void GuildDissuasionData::fill(const std::vector<qz_net::bounty_publish>& publish,
                               const std::vector<qz_net::bounty>& canReward,
                               const std::vector<qz_net::bounty_pending>& pending, int32_t ongoingTag) {
    p_publish_list.clear();
    for (const auto& d : publish) {
        addpublishData(d);
    }
    reinitcanrewardData(canReward);
    reinitpendingData(pending);
    p_ongoing_tag = ongoingTag;
}

void GuildDissuasionData::initData(const qz_net::guild_bounty_init_s2c& msg) {
    fill(msg.publish_list, msg.can_reward_list, msg.pending_list, msg.ongoing_tag);
}

void GuildDissuasionData::reinitData(const qz_net::guild_bounty_reinit_s2c& msg) {
    fill(msg.publish_list, msg.can_reward_list, msg.pending_list, msg.ongoing_tag);
}

void GuildDissuasionData::addpublishData(const qz_net::bounty_publish& d) {
    p_publish_list.push_back(std::make_shared<GuildBountyPublishVo>(d));
}

std::shared_ptr<GuildBountyVo> GuildDissuasionData::addcanrewardData(const qz_net::bounty& d) {
    auto vo = std::make_shared<GuildBountyVo>(d);
    p_can_reward_list.push_back(vo);
    return vo;
}

std::shared_ptr<GuildBountyPendingVo> GuildDissuasionData::addpendingData(const qz_net::bounty_pending& d) {
    auto vo = std::make_shared<GuildBountyPendingVo>(d);
    p_pending_list.push_back(vo);
    return vo;
}

void GuildDissuasionData::deletepublishData(int32_t index) {
    eraseFirst(p_publish_list, [index](const auto& vo) { return vo->p_index == index; });
}

void GuildDissuasionData::refreshpublishData(const qz_net::guild_bounty_publish_list_update_s2c& msg) {
    p_publish_list.clear();
    for (const auto& d : msg.publish_list) {
        addpublishData(d);
    }
}

// getTaskId reaches the id through the wrapped bounty, since a pending record has no id field of
// its own.
void GuildDissuasionData::deletependingData(int64_t bountyid) {
    eraseFirst(p_pending_list, [bountyid](const auto& vo) { return vo->getTaskId() == bountyid; });
}

void GuildDissuasionData::reinitpendingData(const std::vector<qz_net::bounty_pending>& list) {
    p_pending_list.clear();
    for (const auto& d : list) {
        addpendingData(d);
    }
}

void GuildDissuasionData::reinitcanrewardData(const std::vector<qz_net::bounty>& list) {
    p_can_reward_list.clear();
    for (const auto& d : list) {
        addcanrewardData(d);
    }
}

// Ids are handled one by one, so {5, 9} on a list of 5, 7, 9 leaves 7, and an id not in the list
// is skipped.
void GuildDissuasionData::deletecanrewardData(const std::vector<int64_t>& bountyids) {
    for (int64_t id : bountyids) {
        eraseFirst(p_can_reward_list, [id](const auto& vo) { return vo->p_bountyid == id; });
    }
}

void GuildDissuasionData::initongoingData(const qz_net::guild_bounty_return_ongoing_s2c& msg) {
    p_ongoing_list.clear();
    for (const auto& d : msg.list) {
        p_ongoing_list.push_back(std::make_shared<GuildBountyGoingVo>(d));
    }
}

std::vector<GuildBountyCellDataPtr> GuildDissuasionData::getBountyDatasByType(GuildDissuasionTag tag) const {
    // Vectors of different shared_ptr types do not convert to each other, so each pointer is
    // converted on its own; the records themselves are not copied.
    auto copy = [](const auto& list) { return std::vector<GuildBountyCellDataPtr>(list.begin(), list.end()); };
    switch (tag) {
    case GuildDissuasionTag::GOING:
        return copy(p_ongoing_list);
    case GuildDissuasionTag::PUBLISH:
        return copy(p_publish_list);
    case GuildDissuasionTag::PENDINT:
        return copy(p_pending_list);
    default:
        return copy(p_can_reward_list);
    }
}

} // namespace kt
