#pragma once
// The peer's mailbox and foe letters: the held mails and letters sent with the world
// initialisation; a mail delivered (or a letter added) by a test goes out as a push; taking a
// mail's attachments puts them into the bag and answers what was given (a mail without them, or
// one not held, is refused with the family's error), and the mail stays until deleted; a delete
// removes the mail, a delete-all or take-all works on one box (delete-all leaves mails with
// attachments held); a guild mail is acknowledged. A read mark and a letter read are recorded.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/foe_letter.h"
#include "protocol/mail.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;
struct PeerWorld;

struct PeerMailWorld {
    std::vector<qz_net::mi> mails;
    std::vector<qz_net::fl> letters;
    int32_t noSuchMailCode = 10601;
    int32_t nothingToTakeCode = 10602;
    // What the client sent.
    std::vector<int64_t> reads;
    std::vector<int64_t> taken;
    std::vector<qz_net::mail_send_c2s> sent;
    std::vector<int32_t> lettersRead;
};

class MailAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;

    explicit MailAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~MailAnswers();
    MailAnswers(const MailAnswers&) = delete;
    MailAnswers& operator=(const MailAnswers&) = delete;

    void with(const std::function<void(PeerMailWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();
    // Holds the mail (the letter) and pushes its arrival: over the push connection when one is
    // open, else with the answer to the client's next poll.
    void deliver(const qz_net::mi& mail);
    void addLetter(const qz_net::fl& letter);

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onTake(const std::vector<uint8_t>& packet);
    Replies onDelete(const std::vector<uint8_t>& packet);
    Replies onDeleteAll(const std::vector<uint8_t>& packet);
    Replies onTakeAll(const std::vector<uint8_t>& packet);
    Replies give(const std::vector<qz_net::rw>& rewards);
    void send(qz_net::MessagePtr msg);

    GameServerPeer& m_peer;
    std::mutex m_mu;
    PeerMailWorld m_world;
    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
    Replies m_unsent;
};

} // namespace kt::peer
