#pragma once
// The guild bounties the server keeps for the player, as the client mirrors them: the player's
// publishable slots, the published bounties waiting for an officer's check (each with its
// countdown), the bounties under way with their progress, and the finished ones whose rewards
// wait to be collected. The server moves every bounty; the client only replaces what it is sent.
#include "defs/GuildDissuasionDefine.h"
#include "protocol/guild_bounty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Proto {
struct guild_bounty_protoItem;
}

namespace kt {

using GuildDissuasionTag = GuildDissuasionDefine::GuildDissuasionTag;

// One bounty as a list shows it. Publishable slots are known by their slot index, every other
// record by its bounty id.
class GuildBountyCellData {
public:
    explicit GuildBountyCellData(GuildDissuasionTag type) : p_type(static_cast<int32_t>(type)) {}
    virtual ~GuildBountyCellData() = default;

    virtual int32_t getTaskProtoId() const { return 0; }
    virtual int64_t getTaskId() const { return 0; }
    virtual int32_t getTaskValue() const { return 0; }
    virtual std::string getTaskName() const;
    virtual std::string getTaskTargetDes() const;
    virtual int32_t getTaskStar() const;
    // None for a publishable slot.
    virtual const qz_net::display_role* getPublishRole() const { return nullptr; }
    virtual bool getIsSelfPublish() const { return false; }

    GuildDissuasionTag tag() const { return static_cast<GuildDissuasionTag>(p_type); }
    // The bounty's table row; none (logged) for a bounty id the table lacks.
    const Proto::guild_bounty_protoItem* row() const;

    int32_t p_type;
};
using GuildBountyCellDataPtr = std::shared_ptr<GuildBountyCellData>;

class GuildBountyPublishVo : public GuildBountyCellData {
public:
    explicit GuildBountyPublishVo(const qz_net::bounty_publish& d)
        : GuildBountyCellData(GuildDissuasionTag::PUBLISH), p_index(d.index), p_protoid(d.protoid) {}
    int32_t getTaskProtoId() const override { return p_protoid; }
    int64_t getTaskId() const override { return p_index; }

    int32_t p_index;
    int32_t p_protoid;
};

class GuildBountyVo : public GuildBountyCellData {
public:
    explicit GuildBountyVo(const qz_net::bounty& d)
        : GuildBountyCellData(GuildDissuasionTag::CANREWARD), p_bountyid(d.bountyid), p_protoid(d.protoid),
          p_publisher(d.publisher) {}
    int32_t getTaskProtoId() const override { return p_protoid; }
    int64_t getTaskId() const override { return p_bountyid; }
    const qz_net::display_role* getPublishRole() const override { return &p_publisher; }
    bool getIsSelfPublish() const override;

    int64_t p_bountyid;
    int32_t p_protoid;
    qz_net::display_role p_publisher;
};

// The records that wrap a bounty answer what the bounty answers.
class GuildBountyWrapVo : public GuildBountyCellData {
public:
    GuildBountyWrapVo(GuildDissuasionTag type, const qz_net::bounty& d) : GuildBountyCellData(type), p_data(d) {}
    int32_t getTaskProtoId() const override { return p_data.getTaskProtoId(); }
    int64_t getTaskId() const override { return p_data.getTaskId(); }
    const qz_net::display_role* getPublishRole() const override { return p_data.getPublishRole(); }
    bool getIsSelfPublish() const override { return p_data.getIsSelfPublish(); }

    GuildBountyVo p_data;
};

class GuildBountyPendingVo : public GuildBountyWrapVo {
public:
    explicit GuildBountyPendingVo(const qz_net::bounty_pending& d);
    // Seconds left for the check, counted from when the record was made; never below 0.
    int32_t getLeftTime() const;

    int32_t m_left_sec;
    int32_t m_currenttime;
};

class GuildBountyGoingVo : public GuildBountyWrapVo {
public:
    explicit GuildBountyGoingVo(const qz_net::bounty_ongoing& d)
        : GuildBountyWrapVo(GuildDissuasionTag::GOING, d.data), p_value(d.value) {}
    int32_t getTaskValue() const override { return p_value; }
    std::string getProgressStr() const;

    int32_t p_value;
};

class GuildDissuasionData {
public:
    void initData(const qz_net::guild_bounty_init_s2c& msg);
    void reinitData(const qz_net::guild_bounty_reinit_s2c& msg);

    void addpublishData(const qz_net::bounty_publish& d);
    std::shared_ptr<GuildBountyVo> addcanrewardData(const qz_net::bounty& d);
    std::shared_ptr<GuildBountyPendingVo> addpendingData(const qz_net::bounty_pending& d);
    void deletepublishData(int32_t index);
    void refreshpublishData(const qz_net::guild_bounty_publish_list_update_s2c& msg);
    void deletependingData(int64_t bountyid);
    void reinitpendingData(const std::vector<qz_net::bounty_pending>& list);
    void reinitcanrewardData(const std::vector<qz_net::bounty>& list);
    void deletecanrewardData(const std::vector<int64_t>& bountyids);
    void initongoingData(const qz_net::guild_bounty_return_ongoing_s2c& msg);

    bool getIshavePendingData() const { return !p_pending_list.empty(); }
    bool getIshaveCanRewardData() const { return !p_can_reward_list.empty(); }
    void updateOnGoingTag(int32_t tag) { p_ongoing_tag = tag; }
    bool getIsHaveGoingTag() const { return p_ongoing_tag == 1; }
    // A new list in list order; a tag outside the four gives the can-reward records.
    std::vector<GuildBountyCellDataPtr> getBountyDatasByType(GuildDissuasionTag tag) const;

    std::vector<std::shared_ptr<GuildBountyPublishVo>> p_publish_list;
    std::vector<std::shared_ptr<GuildBountyVo>> p_can_reward_list;
    std::vector<std::shared_ptr<GuildBountyPendingVo>> p_pending_list;
    std::vector<std::shared_ptr<GuildBountyGoingVo>> p_ongoing_list;
    int32_t p_ongoing_tag = 0;

private:
    void fill(const std::vector<qz_net::bounty_publish>& publish, const std::vector<qz_net::bounty>& canReward,
              const std::vector<qz_net::bounty_pending>& pending, int32_t ongoingTag);
};

} // namespace kt
