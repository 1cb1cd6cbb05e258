#pragma once
// The goods records of the four league shops (normal, personal, camp, mainland), built from the
// shops' list replies and replaced by single-goods updates, the groups a shop window splits them
// into, and the order of those groups.
#include "defs/LeagueMallDefine.h"
#include "protocol/league_shop.h"
#include "protocol/records.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

// A goods group's kind (limited or normal), as the plain number a group is keyed by.
struct LeagueMallShopKind {
    static constexpr int32_t LIMIT = static_cast<int32_t>(LeagueMallDefine::NORMAL_SHOP_TYPE::LIMIT);
    static constexpr int32_t NORMAL = static_cast<int32_t>(LeagueMallDefine::NORMAL_SHOP_TYPE::NORMAL);
};

// What every shop's goods record holds, from its shop's record `R` (a list reply `L` lists them):
// its id, the goods it sells and their price.
template <class R, class L> struct LeagueMallGoodsVo {
    using Record = R;
    using List = L;
    int32_t p_id = 0;
    std::vector<qz_net::rw> p_goods;
    std::vector<qz_net::rw> p_cost_res;

protected:
    void updateGoods(const R& r) {
        p_id = r.id;
        p_goods = r.goods;
        p_cost_res = r.cost_res;
    }
};

// The camp and mainland shops count each goods down and mark the goods a player has bought.
template <class R, class L> struct LeagueMallCountedVo : LeagueMallGoodsVo<R, L> {
    bool getIsBought() const { return p_buy_tag == 1; }
    int32_t p_left_count = 0;
    int32_t p_count_limit = 0;
    int32_t p_buy_tag = 0;

protected:
    void updateCounts(const R& r) {
        this->updateGoods(r);
        p_left_count = r.left_count;
        p_count_limit = r.count_limit;
        p_buy_tag = r.buy_tag;
    }
};

struct LeagueNormalMallVo : LeagueMallGoodsVo<qz_net::l_normal_mall, qz_net::league_mall_normal_s2c> {
    explicit LeagueNormalMallVo(const Record& r) { updateData(r); }
    void updateData(const Record& r);
    bool getIsLimit() const { return p_day_limit > 0; }
    bool getIsSellOut() const { return p_day_limit > 0 && p_today_bought >= p_day_limit; }
    bool getIsBought() const { return false; }
    int32_t getLeftCount() const { return p_day_limit - p_today_bought; }
    int32_t p_day_limit = 0;
    int32_t p_today_bought = 0;
};

struct LeaguePersonalMallVo : LeagueMallGoodsVo<qz_net::l_person_mall, qz_net::league_mall_person_s2c> {
    explicit LeaguePersonalMallVo(const Record& r) { updateData(r); }
    void updateData(const Record& r);
    // A limit of 0 leaves nothing to buy.
    bool getIsSellOut() const { return p_bought >= p_count_limit; }
    bool getIsBought() const { return false; }
    int32_t p_role_medal_limit = 0;
    int32_t p_bought = 0;
    int32_t p_count_limit = 0;
};

struct LeagueForceMallVo : LeagueMallCountedVo<qz_net::l_force_mall, qz_net::league_mall_force_s2c> {
    explicit LeagueForceMallVo(const Record& r) { updateData(r); }
    void updateData(const Record& r);
    bool getIsSellOut() const { return p_left_count < 1; }
    int32_t p_force_pos = 0;
};

struct LeagueMainLandMallVo : LeagueMallCountedVo<qz_net::l_mainland_mall, qz_net::league_mall_mainland_s2c> {
    explicit LeagueMainLandMallVo(const Record& r) { updateData(r); }
    void updateData(const Record& r);
    // Goods without a limit never run out.
    bool getIsSellOut() const { return p_count_limit >= 1 && p_left_count < 1; }
    bool getIsLimit() const { return p_count_limit > 0; }
    int32_t p_mainland_pos = 0;
};

// One group of a shop window: its key and its goods in reply order.
template <class Vo> struct LeagueMallGroup {
    int32_t key = 0;
    std::vector<std::shared_ptr<Vo>> p_goods;
};

// The group key of a goods record, as each shop groups.
int32_t mallGroupKey(const LeagueNormalMallVo& g);
int32_t mallGroupKey(const LeaguePersonalMallVo& g);
int32_t mallGroupKey(const LeagueForceMallVo& g);
int32_t mallGroupKey(const LeagueMainLandMallVo& g);

// The group keys in the order their shop shows them: the normal shop's limited group before the
// rest; medals ascending; camp positions by their order (a position without a row last, logged);
// mainland positions by their order with everybody's group (0) last. Ties by key.
std::vector<int32_t> orderMallGroups(std::vector<int32_t> keys, int32_t shopKind);

// A shop's goods split into groups in the shop's order.
template <class Vo>
std::vector<std::shared_ptr<LeagueMallGroup<Vo>>> makeMallGroups(const std::vector<std::shared_ptr<Vo>>& goods,
                                                                 int32_t shopKind) {
    std::vector<std::shared_ptr<LeagueMallGroup<Vo>>> groups;
    for (const auto& g : goods) {
        const int32_t key = mallGroupKey(*g);
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& grp) { return grp->key == key; });
        if (it == groups.end()) {
            groups.push_back(std::make_shared<LeagueMallGroup<Vo>>());
            groups.back()->key = key;
            it = groups.end() - 1;
        }
        (*it)->p_goods.push_back(g);
    }
    std::vector<int32_t> keys;
    for (const auto& grp : groups) {
        keys.push_back(grp->key);
    }
    std::vector<std::shared_ptr<LeagueMallGroup<Vo>>> out;
    for (int32_t k : orderMallGroups(keys, shopKind)) {
        out.push_back(*std::find_if(groups.begin(), groups.end(), [&](const auto& grp) { return grp->key == k; }));
    }
    return out;
}

// The content height of a group cell of `count` goods, five to a row.
int32_t mallGroupHeight(size_t count);

} // namespace kt
