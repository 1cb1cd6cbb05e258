/*
 * Checks the static table that leads from a message id to its decoder and handler. Lookups are
 * compared with the generated schema list, which says independently which ids the server sends.
 * One decoder and one handler are then invoked on a real message, and two threads finally read the
 * table at the same time.
 */
#include "protocol/MessageTable.h"
#include "protocol/role_entry.h"
#include "protocol/tests/SampleFiller.h"

#include <gtest/gtest.h>
#include <limits>
#include <thread>

using qz_net::MessageTable;

namespace {

TEST(MessageTable, EntersEveryServerMessageAndNothingElse) {
    // Ids 19 and 46 belong to requests, so the table must not know them. 3883 is one past the
    // largest id, and the maximum uint32_t shows that an id wider than 16 bits gives null too.
    for (uint32_t id : {0u, 1u, 2u, 19u, 46u, 1800u, 3883u, 65535u, std::numeric_limits<uint32_t>::max()}) {
        EXPECT_EQ(MessageTable::GetDecoder(id), nullptr) << id;
        EXPECT_EQ(MessageTable::GetHandler(id), nullptr) << id;
    }
    struct Case {
        uint32_t id;
        const char* name;
    };
    for (Case c :
         {Case{3, "server_version_s2c"}, Case{5, "user_auth_fail_s2c"}, Case{7, "random_create_role_s2c"},
          Case{9, "create_role_failed_s2c"}, Case{151, "use_item_result_s2c"}, Case{251, "verifier_battle_check_s2c"},
          Case{3881, "force_letter_add_board_message_s2c"}, Case{3882, "force_letter_add_board_message_success_s2c"}}) {
        const qz_net::Decoder* d = MessageTable::GetDecoder(c.id);
        ASSERT_NE(d, nullptr) << c.id;
        EXPECT_STREQ(d->name(), c.name);
        EXPECT_EQ(d, MessageTable::GetDecoder(c.id)); // the same object every time
        EXPECT_EQ(MessageTable::GetHandler(c.id), MessageTable::GetHandler(c.id));
    }

    size_t decoders = 0, handlers = 0;
    // Each comparison adds 0 or 1. The total of 1129 together with the schema loop below rules out
    // an entry for an id outside the schema.
    for (uint32_t id = 0; id <= 65535; ++id) {
        decoders += MessageTable::GetDecoder(id) != nullptr;
        handlers += MessageTable::GetHandler(id) != nullptr;
    }
    EXPECT_EQ(decoders, 1129u);
    EXPECT_EQ(handlers, 1129u);
    for (const auto* md : qz_samples::allMessages()) {
        EXPECT_EQ(MessageTable::GetDecoder(md->id) != nullptr, md->s2c) << md->name;
    }
}

TEST(MessageTable, DecodersAndHandlers) {
    // A decoder gets the fields alone, without flag or id: count 0x0003, then three characters.
    uint8_t fields[] = {0x00, 0x03, '1', '.', '2'};
    qz_net::PacketStream ps(fields);
    auto m = MessageTable::GetDecoder(3)->Invoke(ps);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->msgid, 3u);
    auto* v = dynamic_cast<qz_net::server_version_s2c*>(m.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->v, "1.2");
    MessageTable::GetHandler(3)->Invoke(*m); // does nothing
    EXPECT_EQ(v->v, "1.2");

    // Both reading threads look ids up at once, without locks.
    std::atomic<int> wrong{0};
    auto look = [&wrong] {
        for (int round = 0; round < 50; ++round) {
            for (uint32_t id = 0; id <= MessageTable::MAX_ID; ++id) {
                const auto* d = MessageTable::GetDecoder(id);
                if (d && d->id() != id) {
                    ++wrong;
                }
            }
        }
    };
    std::thread a(look), b(look);
    a.join();
    b.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
