/*
 * Keeps a mailbox and a list of foe letters that tests fill and the client's requests read and
 * empty. Requests are handled under m_mu on one shared world. Messages that start on the peer's
 * side go through send, which tries the push connection and otherwise queues them for the next
 * poll. Attachments leave a mail through give, which turns them into bag pushes placed ahead of
 * the success reply. The login part sends the current mails and letters.
 */
#include "tools/peer/MailAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <utility>

namespace kt::peer {

namespace {

// Maps a mail's type to the box that the delete-all and take-all requests name. Types 1 and 2 are
// their own boxes and every other type, such as 4 or 0, lands in box 3.
int32_t boxOf(int32_t type) {
    return type == 2 ? 2 : type == 1 ? 1 : 3;
}

} // namespace

constinit const PeerFamily MailAnswers::family{
    .name = "mail",
    .install = [](PeerFamilies& f) { f.make<MailAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
};

MailAnswers::MailAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peer(peer), m_peerWorld(world), m_items(items) {
    using P = std::vector<uint8_t>;
    // Only marks the mail and records its id. The client gets no reply, and an id that is not held
    // is recorded all the same.
    peer.onRequest(qz_net::mail_read_c2s::MSG_ID, [this](const PeerRequest&, const P& p) {
        qz_net::mail_read_c2s m;
        std::lock_guard lock(m_mu);
        if (decodeInto(m, p)) {
            m_world.reads.push_back(m.mailid);
            for (auto& mail : m_world.mails) {
                if (mail.mailid == m.mailid) {
                    mail.has_read = 1;
                }
            }
        }
        return Replies{};
    });
    peer.onRequest(qz_net::mail_obtain_addition_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onTake(p); });
    peer.onRequest(qz_net::mail_delete_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onDelete(p); });
    peer.onRequest(qz_net::mail_delete_all_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onDeleteAll(p); });
    peer.onRequest(qz_net::mail_obtain_all_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onTakeAll(p); });
    peer.onRequest(qz_net::mail_send_c2s::MSG_ID, [this](const PeerRequest&, const P& p) {
        qz_net::mail_send_c2s m;
        std::lock_guard lock(m_mu);
        if (!decodeInto(m, p)) {
            return Replies{};
        }
        m_world.sent.push_back(m);
        return Replies{std::make_shared<qz_net::mail_send_success_s2c>()};
    });
    // Unlike a read mail, a read letter is dropped, so the next login no longer sends it.
    peer.onRequest(qz_net::foe_letter_read_c2s::MSG_ID, [this](const PeerRequest&, const P& p) {
        qz_net::foe_letter_read_c2s m;
        std::lock_guard lock(m_mu);
        if (decodeInto(m, p)) {
            m_world.lettersRead.push_back(m.id);
            std::erase_if(m_world.letters, [&](const qz_net::fl& l) { return l.id == m.id; });
        }
        return Replies{};
    });
    // Without a push connection, pushes go out with the answer to the client's next poll.
    peer.onPoll(this, [this](const PeerRequest&) {
        // The exchange hands over the queue and leaves it empty under one lock, so a queued
        // message goes out with one poll only.
        std::lock_guard lock(m_mu);
        return std::exchange(m_unsent, {});
    });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

// Both the poll callback, registered under this as its key, and the login part capture this, so
// both are taken back here.
MailAnswers::~MailAnswers() {
    m_peer.onPoll(this, nullptr);
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void MailAnswers::with(const std::function<void(PeerMailWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> MailAnswers::initMessages() {
    std::lock_guard lock(m_mu);
    auto mails = std::make_shared<qz_net::mail_info_init_s2c>();
    mails->mail_infos = m_world.mails;
    auto letters = std::make_shared<qz_net::foe_letter_init_s2c>();
    letters->letters = m_world.letters;
    return {mails, letters};
}

// Takes m_mu itself to queue the message, and the mutex is not recursive, so callers must have
// released it. A message is queued both when no client is connected and when the push reports
// failure.
void MailAnswers::send(qz_net::MessagePtr msg) {
    if (m_peer.hasTcpClient() && m_peer.push(*msg)) {
        return;
    }
    std::lock_guard lock(m_mu);
    m_unsent.push_back(std::move(msg));
}

// The mail is stored before its arrival is announced, so a client that reacts at once with a take
// finds it. The inner block ends the lock before send takes it again.
void MailAnswers::deliver(const qz_net::mi& mail) {
    {
        std::lock_guard lock(m_mu);
        m_world.mails.push_back(mail);
    }
    auto m = std::make_shared<qz_net::mail_arrived_s2c>();
    m->mail_info = mail;
    send(m);
}

void MailAnswers::addLetter(const qz_net::fl& letter) {
    {
        std::lock_guard lock(m_mu);
        m_world.letters.push_back(letter);
    }
    auto m = std::make_shared<qz_net::foe_letter_add_s2c>();
    m->letter = letter;
    send(m);
}

// Runs with m_mu already held by onTake or onTakeAll, so it must not lock it. Without ItemAnswers
// it returns no pushes, though the callers' success replies still list the rewards.
MailAnswers::Replies MailAnswers::give(const std::vector<qz_net::rw>& rewards) {
    Replies out;
    if (m_items) {
        for (const auto& r : rewards) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(push);
            }
        }
    }
    return out;
}

// Checks in order that the mail is held and that it still has attachments, each with its own error
// code from the world, which a test can change. The requested id is recorded before either check.
MailAnswers::Replies MailAnswers::onTake(const std::vector<uint8_t>& packet) {
    qz_net::mail_obtain_addition_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.taken.push_back(m.mailid);
    auto it = std::find_if(m_world.mails.begin(), m_world.mails.end(),
                           [&](const qz_net::mi& mail) { return mail.mailid == m.mailid; });
    if (it == m_world.mails.end()) {
        return {errorOf<qz_net::mail_error_s2c>(m_world.noSuchMailCode)};
    }
    if (it->systemitems.empty()) {
        return {errorOf<qz_net::mail_error_s2c>(m_world.nothingToTakeCode)};
    }
    // The attachments are moved out because both the bag and the reply need them after the mail
    // has lost them. The clear guarantees an empty list after the move, so a second take of the
    // same mail gets nothingToTakeCode.
    const std::vector<qz_net::rw> rewards = std::move(it->systemitems);
    it->systemitems.clear();
    Replies out = give(rewards);
    auto ok = std::make_shared<qz_net::mail_obtain_success_s2c>();
    ok->mailid = m.mailid;
    ok->add_itmes = rewards;
    out.push_back(ok);
    return out;
}

// Deletes a single mail even if it still has attachments, which delete-all would spare.
MailAnswers::Replies MailAnswers::onDelete(const std::vector<uint8_t>& packet) {
    qz_net::mail_delete_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    // An unchanged size after the erase means that no mail had this id.
    const size_t before = m_world.mails.size();
    std::erase_if(m_world.mails, [&](const qz_net::mi& mail) { return mail.mailid == m.mailid; });
    if (m_world.mails.size() == before) {
        return {errorOf<qz_net::mail_error_s2c>(m_world.noSuchMailCode)};
    }
    auto ok = std::make_shared<qz_net::mail_delete_s2c>();
    ok->mailid = m.mailid;
    return {ok};
}

MailAnswers::Replies MailAnswers::onDeleteAll(const std::vector<uint8_t>& packet) {
    qz_net::mail_delete_all_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    auto ok = std::make_shared<qz_net::mail_delete_all_s2c>();
    // The predicate also collects the ids for the reply. For box 3, with mail 11 (type 4, empty),
    // mail 12 (type 4, with attachments) and mail 13 (type 1, empty), only 11 is removed and
    // listed. If nothing qualifies, the reply goes out with an empty list.
    std::erase_if(m_world.mails, [&](const qz_net::mi& mail) {
        if (boxOf(mail.type) != m.type || !mail.systemitems.empty()) {
            return false;
        }
        ok->mailids.push_back(mail.mailid);
        return true;
    });
    return {ok};
}

MailAnswers::Replies MailAnswers::onTakeAll(const std::vector<uint8_t>& packet) {
    qz_net::mail_obtain_all_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    // Attachments are strung together, not summed: two mails with 50 gold each give two entries of
    // 50. A box with nothing to take is answered with success and an empty list, where a single
    // take would be refused.
    std::vector<qz_net::rw> rewards;
    for (auto& mail : m_world.mails) {
        if (boxOf(mail.type) == m.type) {
            rewards.insert(rewards.end(), mail.systemitems.begin(), mail.systemitems.end());
            mail.systemitems.clear();
        }
    }
    Replies out = give(rewards);
    auto ok = std::make_shared<qz_net::mail_obtain_all_success_s2c>();
    ok->type = m.type;
    ok->rewards = rewards;
    out.push_back(ok);
    return out;
}

} // namespace kt::peer
