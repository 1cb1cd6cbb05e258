/*
 * Answers tech upgrades in two ways: an immediate one raises the level within `onUpgrade`, while a
 * timed one marks the tech as researching and stores a `PeerResearch` whose end `onPoll` later
 * compares with `now`, raising the level then. `m_mu` guards the shared `m_world`, and `now`
 * relies on its callers holding it. With a login world, the tech list also joins the login
 * messages until this object is destroyed.
 */
#include "tools/peer/TechAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <chrono>

namespace kt::peer {

namespace {

constexpr uint8_t TECH_NORMAL = 1;
constexpr uint8_t RESEARCHING = 2;
constexpr int32_t RESEARCH_QUEUE = 3;

} // namespace

constinit const PeerFamily TechAnswers::family{
    .name = "tech",
    .install = [](PeerFamilies& f) { f.make<TechAnswers>(f.peer(), &f.world()); },
};

TechAnswers::TechAnswers(GameServerPeer& peer, PeerWorld* world) : m_peer(peer), m_peerWorld(world) {
    peer.onRequest(qz_net::tech_upgrade_c2s::MSG_ID,
                   [this](const PeerRequest&, const std::vector<uint8_t>& p) { return onUpgrade(p); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
    peer.onPoll(this, [this](const PeerRequest&) { return onPoll(); });
}

TechAnswers::~TechAnswers() {
    // The same key as in the constructor, now with an empty function, so that polls stop calling
    // into this object before its members go.
    m_peer.onPoll(this, nullptr);
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

int64_t TechAnswers::now() const {
    // A nonzero `now` in the world fixes the clock, so a test can end a research without waiting.
    if (m_world.now != 0) {
        return m_world.now;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::vector<qz_net::MessagePtr> TechAnswers::onPoll() {
    std::vector<qz_net::MessagePtr> out;
    std::lock_guard lock(m_mu);
    const int64_t t = now();
    for (size_t i = 0; i < m_world.researches.size();) {
        // An end equal to the present second counts as finished: a research with end 100 stays at
        // 99 and completes at 100. The index moves only past unfinished entries, since erasing
        // brings the next one to `i`.
        if (m_world.researches[i].end > t) {
            ++i;
            continue;
        }
        // Copied, because after the erase below a reference would no longer refer to this entry.
        const PeerResearch r = m_world.researches[i];
        m_world.researches.erase(m_world.researches.begin() + static_cast<std::ptrdiff_t>(i));
        auto del = std::make_shared<qz_net::construct_queue_delete_data_s2c>();
        del->id = r.q.id;
        out.push_back(del);
        const int32_t id = r.q.extra_data.empty() ? 0 : r.q.extra_data.front();
        for (auto& rec : m_world.techs) {
            if (rec.id == id) {
                rec.level += 1;
                rec.status = TECH_NORMAL;
                out.push_back(std::make_shared<qz_net::tech_update_s2c>(rec));
                out.push_back(std::make_shared<qz_net::tech_upgrade_success_s2c>(id, uint8_t(0)));
            }
        }
    }
    return out;
}

void TechAnswers::with(const std::function<void(PeerTechWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> TechAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto init = std::make_shared<qz_net::tech_init_s2c>();
    init->list = m_world.techs;
    return {init};
}

std::vector<qz_net::MessagePtr> TechAnswers::onUpgrade(const std::vector<uint8_t>& packet) {
    std::vector<qz_net::MessagePtr> out;
    qz_net::tech_upgrade_c2s rq;
    if (!decodeInto(rq, packet)) {
        return out;
    }
    std::lock_guard lock(m_mu);
    m_world.requests.emplace_back(rq.id, rq.is_immediately);
    qz_net::tech* rec = nullptr;
    for (auto& t : m_world.techs) {
        if (t.id == rq.id) {
            rec = &t;
        }
    }
    // Refuses immediate requests too while a research runs; only the request log has changed by
    // then.
    if (rec && rec->status == RESEARCHING) {
        out.push_back(std::make_shared<qz_net::tech_error_s2c>(ERR_RESEARCHING));
        return out;
    }
    const bool added = !rec;
    if (added) {
        qz_net::tech t;
        t.id = rq.id;
        m_world.techs.push_back(t);
        // Taken after the push, which may move the whole vector; no later step here adds to
        // `techs`, so the pointer stays valid.
        rec = &m_world.techs.back();
    }
    if (rq.is_immediately == 1) {
        rec->level += 1;
        rec->status = TECH_NORMAL;
    } else {
        // The level stays as it is until `onPoll` ends the research.
        rec->status = RESEARCHING;
        out.push_back(std::make_shared<qz_net::tech_start_upgrade_s2c>(rq.id));
    }
    if (added) {
        out.push_back(std::make_shared<qz_net::tech_add_s2c>(*rec));
    } else {
        out.push_back(std::make_shared<qz_net::tech_update_s2c>(*rec));
    }
    if (rq.is_immediately == 1) {
        out.push_back(std::make_shared<qz_net::tech_upgrade_success_s2c>(rq.id, uint8_t(1)));
        return out;
    }
    PeerResearch r;
    r.q.id = m_world.nextQueueId++;
    r.q.type = RESEARCH_QUEUE;
    r.q.duration = m_world.researchSeconds;
    r.q.target_left_sec = m_world.researchSeconds;
    r.q.exist_left_sec = m_world.researchSeconds;
    // `onPoll` reads the tech's id back from this first value.
    r.q.extra_data = {rq.id};
    // With the clock at 1000 and 60 seconds of research the end is 1060; zero seconds would finish
    // at the next poll.
    r.end = now() + m_world.researchSeconds;
    m_world.researches.push_back(r);
    auto add = std::make_shared<qz_net::construct_queue_add_data_s2c>();
    add->data = r.q;
    out.push_back(add);
    return out;
}

} // namespace kt::peer
