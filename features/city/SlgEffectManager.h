#pragma once
// The player's city-wide effects as the server sends them: (effect id, argument) -> value, in
// arrival order, first match wins. The client never works an effect out itself; an effect the
// server has not sent reads as 0. The same manager carries the resource and speed-up shop's
// purchase request and its two replies.
#include "core/BaseManager.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qz_net {
struct kav;
struct slg_effects_init_s2c;
struct slg_effects_reinit_s2c;
struct slg_effects_update_s2c;
struct slg_mall_buy_success_s2c;
struct slg_mall_error_s2c;
} // namespace qz_net

namespace kt {

struct SlgEffectVo {
    SlgEffectVo() = default;
    explicit SlgEffectVo(const qz_net::kav& kav);
    void updateValue(int64_t value) { p_value = value; }

    int32_t p_key = 0;
    int32_t p_arg = 0;
    int64_t p_value = 0;
};

class SlgEffectData {
public:
    void initData(const qz_net::slg_effects_init_s2c& msg);
    void reinitData(const qz_net::slg_effects_reinit_s2c& msg);
    // Each element overwrites the first stored pair of its id and argument, or is appended; the
    // listener hears every element right after it is merged.
    void updateAndAddData(const qz_net::slg_effects_update_s2c& msg,
                          const std::function<void(const qz_net::kav&)>& merged = {});
    const SlgEffectVo* getEffectData(int32_t effectId, int32_t argone) const;
    const std::vector<SlgEffectVo>& all() const { return p_effectDatas; }

private:
    void _initData(const std::vector<qz_net::kav>& effects);
    SlgEffectVo* find(int32_t effectId, int32_t argone);

    std::vector<SlgEffectVo> p_effectDatas;
};

class SlgEffectManager;

class SlgEffectPacket : public ManagerPacket<SlgEffectManager> {
public:
    explicit SlgEffectPacket(SlgEffectManager* mgr);
    void send_slg_mall_buy_c2s(int32_t id, int32_t count);
};

class SlgEffectManager : public BaseManager<SlgEffectManager> {
public:
    SlgEffectManager();

    int64_t getEffectValue(int32_t effectId, int32_t argone) const;
    void send_slg_mall_buy_c2s(int32_t id, int32_t count) { m_packet.send_slg_mall_buy_c2s(id, count); }

    void recv_slg_effects_init_s2c(const qz_net::slg_effects_init_s2c& msg);
    void recv_slg_effects_reinit_s2c(const qz_net::slg_effects_reinit_s2c& msg);
    void recv_slg_effects_update_s2c(const qz_net::slg_effects_update_s2c& msg);
    void recv_slg_mall_buy_success_s2c(const qz_net::slg_mall_buy_success_s2c& msg);

    SlgEffectData& data() { return m_data; }

private:
    SlgEffectPacket m_packet;
    SlgEffectData m_data;
};

} // namespace kt
