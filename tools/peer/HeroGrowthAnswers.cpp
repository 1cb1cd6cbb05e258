/*
 * Advances a hero by one step and pays for it with unadvanced heroes of the same prototype from
 * the roster of HeroAnswers. The search, the payment and the new value all happen inside one
 * locked call on that roster, with this object's own mutex taken first. Replies are gathered
 * during that call, and a list still empty afterwards means that a condition failed and the
 * request is refused.
 */
#include "tools/peer/HeroGrowthAnswers.h"

#include "protocol/hero_roster.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"

#include <algorithm>

namespace kt::peer {

namespace {


using HA = HeroAnswers;

} // namespace

constinit const PeerFamily HeroGrowthAnswers::family{
    .name = "heroGrowth",
    .install = [](PeerFamilies& f) { f.make<HeroGrowthAnswers>(f.peer(), f.get<HeroAnswers>()); },
};

HeroGrowthAnswers::HeroGrowthAnswers(GameServerPeer& peer, HeroAnswers& heroes) : m_heroes(heroes) {
    peer.onRequest(qz_net::hero_upgrade_exe_c2s::MSG_ID, [this](const PeerRequest&, const std::vector<uint8_t>& p) {
        std::lock_guard lock(m_mu);
        // Logged before decoding, so it counts refused requests as well.
        m_world.answered.push_back(qz_net::hero_upgrade_exe_c2s::MSG_ID);
        return advance(p);
    });
}

void HeroGrowthAnswers::with(const std::function<void(PeerHeroGrowthWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> HeroGrowthAnswers::advance(const std::vector<uint8_t>& packet) {
    auto refuse = [this] {
        auto e = std::make_shared<qz_net::hero_upgrade_error_s2c>();
        e->err_no = m_world.refusedErrno;
        return std::vector<qz_net::MessagePtr>{e};
    };
    qz_net::hero_upgrade_exe_c2s m;
    if (!decodeInto(m, packet)) {
        return refuse();
    }
    // Logged for every request that decodes, whatever comes of it.
    m_world.cardSlots.push_back(m.card_slot);
    std::vector<qz_net::MessagePtr> out;
    m_heroes.with([&](PeerHeroWorld& w) {
        auto hero =
            std::find_if(w.heroes.begin(), w.heroes.end(), [&](const qz_net::ho& h) { return h.objectid == m.heroid; });
        // Returning early leaves `out` empty, which becomes the refusal below. The lord is refused
        // here too, as he is not in this list.
        if (hero == w.heroes.end() || HA::attrOf(*hero, KEY_ADVANCE) >= m_world.maxAdvance) {
            return;
        }
        const int64_t proto = HA::attrOf(*hero, KEY_PROTO);
        std::vector<int64_t> spent;
        // Collects in roster order and stops at the number needed: if two are needed and three
        // match, the first two go. A hero without the advance attribute reads as 0 and so counts
        // as unadvanced.
        for (const qz_net::ho& h : w.heroes) {
            if (static_cast<int32_t>(spent.size()) >= m_world.duplicatesPerAdvance) {
                break;
            }
            if (h.objectid != m.heroid && HA::attrOf(h, KEY_PROTO) == proto && HA::attrOf(h, KEY_ADVANCE) == 0) {
                spent.push_back(h.objectid);
            }
        }
        // Nothing has been changed up to this point, so too few duplicates cost the player
        // nothing.
        if (static_cast<int32_t>(spent.size()) < m_world.duplicatesPerAdvance) {
            return;
        }
        const auto level = static_cast<int32_t>(HA::attrOf(*hero, KEY_ADVANCE) + 1);
        // Must come before the removal below, which can shift the vector's elements and leave
        // `hero` pointing at another record.
        HA::setAttr(*hero, qz_net::kvobject(KEY_ADVANCE, qz_net::KvValue(level)));
        auto update = std::make_shared<qz_net::hero_update_statu_s2c>();
        update->heroid = m.heroid;
        update->kvs.push_back(qz_net::kvobject(KEY_ADVANCE, qz_net::KvValue(level)));
        update->kvs.insert(update->kvs.end(), m_world.advanceGains.begin(), m_world.advanceGains.end());
        std::erase_if(w.heroes, [&](const qz_net::ho& h) {
            return std::find(spent.begin(), spent.end(), h.objectid) != spent.end();
        });
        // With zero duplicates required nothing is spent, and no empty deletion is sent.
        if (!spent.empty()) {
            auto gone = std::make_shared<qz_net::hero_delete_s2c>();
            gone->heroids = spent;
            out.push_back(gone);
        }
        out.push_back(update);
        auto done = std::make_shared<qz_net::hero_upgrade_success_s2c>();
        done->heroid = m.heroid;
        done->change_attrs = m_world.advanceGains;
        out.push_back(done);
    });
    return out.empty() ? refuse() : out;
}

} // namespace kt::peer
