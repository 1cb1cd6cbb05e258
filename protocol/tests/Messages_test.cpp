// Every generated message, from the schema: round trips with non-default values, every truncation,
// the debug text and its secrets.
#include "protocol/MessageTable.h"
#include "protocol/messages.h"
#include "protocol/tests/SampleFiller.h"

#include <gtest/gtest.h>
#include <set>

using qz_net::PacketStream;
using qz_samples::SampleFiller;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes encode(const qz_net::base_message& m) {
    PacketStream ps;
    EXPECT_TRUE(m.encode(ps)) << m.messageName() << ": " << ps.error();
    return ps.getBuff();
}

TEST(GeneratedMessages, TheSchemaHoldsTheWholeProtocol) {
    EXPECT_EQ(qz_samples::SCHEMA_COUNTS.requests, 501u);
    EXPECT_EQ(qz_samples::SCHEMA_COUNTS.serverMessages, 1129u);
    EXPECT_EQ(qz_samples::SCHEMA_COUNTS.records, 163u);
    EXPECT_EQ(qz_samples::allMessages().size(), 1630u);
    EXPECT_EQ(qz_net::MessageTable::size(), 1129u);
    std::set<uint32_t> ids;
    std::set<std::string> names;
    for (const auto* md : qz_samples::allMessages()) {
        EXPECT_TRUE(ids.insert(md->id).second) << md->id;
        EXPECT_TRUE(names.insert(md->name).second) << md->name;
    }
    EXPECT_EQ(*ids.begin(), 2u);
    EXPECT_EQ(*ids.rbegin(), qz_net::MessageTable::MAX_ID);
}

TEST(GeneratedMessages, EveryMessageRoundTripsWithEveryFieldSet) {
    SampleFiller f;
    for (const auto* md : qz_samples::allMessages()) {
        SCOPED_TRACE(md->name);
        auto m = f.make(*md);
        Bytes a = encode(*m);
        ASSERT_GE(a.size(), 5u);
        EXPECT_EQ(Bytes(a.begin(), a.begin() + 5),
                  (Bytes{0, 0, 0, static_cast<uint8_t>(md->id >> 8), static_cast<uint8_t>(md->id)}));
        std::unique_ptr<qz_net::base_message> fresh(md->create());
        EXPECT_EQ(fresh->msgid, md->id);
        if (md->fieldCount > 0) {
            EXPECT_NE(encode(*fresh), a) << "the sample left every field at its default";
        } else {
            EXPECT_EQ(a.size(), 5u);
        }

        // Server messages decode through the table; requests are not in it but decode the same way.
        const qz_net::Decoder* dec = qz_net::MessageTable::GetDecoder(md->id);
        if (md->s2c) {
            ASSERT_NE(dec, nullptr);
            EXPECT_STREQ(dec->name(), md->name);
        } else {
            EXPECT_EQ(dec, nullptr);
        }
        Bytes fields(a.begin() + 5, a.end());
        fields.push_back(0xEE); // bytes after the last field are ignored
        PacketStream in(fields);
        auto back = dec ? dec->Invoke(in) : md->frompacket(in);
        ASSERT_TRUE(back) << in.error();
        EXPECT_EQ(back->msgid, md->id);
        EXPECT_STREQ(back->messageName(), md->name);
        EXPECT_EQ(in.remaining(), 1u);
        EXPECT_EQ(encode(*back), a);

        // The debug text shows the same content for both, and never a secret field's value.
        std::string text = back->debugString();
        EXPECT_EQ(text, m->debugString());
        EXPECT_EQ(text.rfind(std::string(md->name) + "(" + std::to_string(md->id) + "){", 0), 0u) << text;
        EXPECT_EQ(text.find(SampleFiller::SECRET_MARK), std::string::npos) << text;
    }
}

TEST(GeneratedMessages, EveryTruncationIsADecodeFailure) {
    SampleFiller f;
    size_t cuts = 0;
    for (const auto* md : qz_samples::allMessages()) {
        auto m = f.make(*md);
        Bytes a = encode(*m);
        size_t n = a.size() - 5;
        for (size_t k = 0; k < n; ++k) {
            // Exactly k bytes on the heap, so reading past them is caught.
            PacketStream in(Bytes(a.begin() + 5, a.begin() + 5 + static_cast<long>(k)));
            auto back = md->frompacket(in);
            ASSERT_FALSE(back) << md->name << " decoded from " << k << " of " << n << " bytes";
            ASSERT_FALSE(in.ok());
            ASSERT_LE(in.position(), k);
            ++cuts;
        }
    }
    EXPECT_GT(cuts, 10000u);
}

TEST(GeneratedMessages, SecretFieldsAreMaskedInTheDebugText) {
    qz_net::user_request_info_c2s info("acc", "1#2#3", "0123456789abcdef", 7);
    EXPECT_EQ(info.debugString(), "user_request_info_c2s(19){account=\"acc\", key=\"1#2#3\", sign=***, sn=7}");
    qz_net::user_auth_succese_s2c ok("ak", "acc", "the-session");
    EXPECT_EQ(ok.debugString(), "user_auth_succese_s2c(15){authkey=***, account=\"acc\", session=***}");
    qz_net::league_modify_pw_c2s pw("old", "new");
    EXPECT_EQ(pw.debugString(), "league_modify_pw_c2s(3640){ori_pw=***, new_pw=***}");

    // Renamed members keep their wire name in the text.
    qz_net::dungeon_error_s2c err(10032);
    EXPECT_EQ(err.debugString(), "dungeon_error_s2c(3071){errno=10032}");
    qz_net::set_auto_battle_c2s sab(1);
    EXPECT_EQ(sab.auto_, 1);
    EXPECT_EQ(sab.debugString(), "set_auto_battle_c2s(211){auto=1}");

    // Long lists are cut short; nested records and attributes show their content.
    qz_net::recruit_success_s2c rs;
    rs.protoids.assign(20, 3);
    rs.change_attrs = {qz_net::kvobject(3016, int32_t{25}), qz_net::kvobject(5002, std::string("a\n"))};
    EXPECT_EQ(rs.debugString(), "recruit_success_s2c(913){protoids=[3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, "
                                "...(+4)], change_attrs=[3016=25, 5002=\"a\\x0a\"], type=0, use_card=0}");
}

TEST(GeneratedMessages, FieldsSharingARecordNameKeepTheirTypes) {
    qz_net::skill_update_s2c su;
    static_assert(std::is_same_v<decltype(su.hero_skill), qz_net::hero_skill>);
    qz_net::treasure_chip_hint_s2c th;
    static_assert(std::is_same_v<decltype(th.battle_data), qz_net::battle_data>);
    qz_net::inspect_role_base_s2c ir;
    static_assert(std::is_same_v<decltype(ir.horse), std::vector<qz_net::horse>>);
    qz_net::add_item_s2c ai;
    static_assert(std::is_same_v<decltype(ai.item_attr), qz_net::i>); // beside the record item_attr
    // Embedded records exist from the start, and list fields are empty, not absent.
    EXPECT_TRUE(th.battle_data.attack.empty());
    // A message without fields decodes from no bytes at all.
    PacketStream none(Bytes{});
    EXPECT_TRUE(qz_net::hero_attr_exchange_refresh_c2s::frompacket(none));
    EXPECT_TRUE(qz_net::force_letter_add_board_message_success_s2c::frompacket(none));
    EXPECT_EQ(encode(qz_net::arena_records_list_s2c()), (Bytes{0, 0, 0, 0x04, 0xD8, 0x00, 0x00}));
}

} // namespace
