#pragma once
// The peer's dungeon ladder: the state sent with the world initialisation; the status check; a
// fate drawn from a pool in turn, redrawn the same way, and fixed by the enter, which answers the
// fate, the enter and the current level's rival; a rival's refresh and change (changes counted);
// a challenge fought here (the recorded battle played back, then the result), a win beating the
// level, which is pushed before the battle; boxes claimed once their level is beaten; one reset a
// day (progress and boxes cleared); statistics with the declaration kept; the top records and
// their recordings; soul goods bought. Refusals answer the family's error. What the client sent
// is kept.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/dungeon.h"
#include "protocol/soul.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
struct PeerWorld;

struct PeerDungeonWorld {
    int32_t fate = 0;
    int32_t suspendFate = 0;
    int32_t lastBeaten = 0;
    std::vector<int32_t> recvedBox;
    int32_t changeRivalTimes = 3;
    int32_t isClick = 0;
    int32_t resetToday = 0;
    // The fates a draw gives, in turn.
    std::vector<int32_t> fatePool{1, 2};
    size_t nextFate = 0;
    // Each level's rival (level index -> rival), and the rivals a change gives, in turn.
    std::map<int32_t, qz_net::dungeon_base_info> rivals;
    std::vector<qz_net::dungeon_base_info> changeRivals;
    // The recorded battle a challenge plays back, whether it is won, and its rewards.
    qz_net::battle_data battle;
    bool winNext = true;
    std::vector<qz_net::rw_add> battleRewards;
    // Box id -> its rewards.
    std::map<int32_t, std::vector<qz_net::rw>> boxRewards;
    std::vector<qz_net::dungeon_result_data> statistics;
    std::string declaration;
    std::vector<qz_net::dungeon_top_record> topRecords;
    std::map<int64_t, qz_net::battle_data> videos;
    // Soul goods id -> the items a purchase gives.
    std::map<int32_t, std::vector<qz_net::rw>> soulGoods;
    // What the client sent, in order.
    int32_t checks = 0;
    int32_t divines = 0;
    std::vector<int32_t> fateChanges;
    int32_t enters = 0;
    std::vector<int64_t> refreshes;
    std::vector<int64_t> challenges;
    std::vector<int32_t> boxClaims;
    int32_t rivalChanges = 0;
    int32_t statisticsQueries = 0;
    int32_t resets = 0;
    std::vector<int64_t> videoRequests;
    std::vector<std::pair<int32_t, int32_t>> soulBuys;
};

class DungeonAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    static constexpr int32_t NO_FATE = 13101;
    static constexpr int32_t NO_SUCH_RIVAL = 13102;
    static constexpr int32_t BOX_NOT_READY = 13103;
    static constexpr int32_t NO_RESET_LEFT = 13104;
    static constexpr int32_t NO_CHANGE_LEFT = 13105;
    static constexpr int32_t NO_SUCH_VIDEO = 13106;
    static constexpr int32_t NO_SUCH_GOODS = 13107;

    explicit DungeonAnswers(GameServerPeer& peer, PeerWorld* world = nullptr);
    ~DungeonAnswers();
    DungeonAnswers(const DungeonAnswers&) = delete;
    DungeonAnswers& operator=(const DungeonAnswers&) = delete;

    void with(const std::function<void(PeerDungeonWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onDivine();
    Replies onChangeFate(const std::vector<uint8_t>& packet);
    Replies onEnter();
    Replies onRefresh(const std::vector<uint8_t>& packet);
    Replies onChangeRival();
    Replies onBattle(const std::vector<uint8_t>& packet);
    Replies onBox(const std::vector<uint8_t>& packet);
    Replies onDeclaration(const std::vector<uint8_t>& packet);
    Replies onReset();
    Replies onVideo(const std::vector<uint8_t>& packet);
    Replies onSoulBuy(const std::vector<uint8_t>& packet);
    // Under the lock.
    int32_t currentLevel() const { return m_world.lastBeaten + 1; }
    std::shared_ptr<qz_net::dungeon_update_s2c> update() const;
    static Replies error(int32_t code);

    PeerWorld* m_peerWorld;
    std::mutex m_mu;
    PeerDungeonWorld m_world;
};

} // namespace kt::peer
