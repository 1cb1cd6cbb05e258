// Translation against the loopback peer's translation service, which checks the sign: the client
// booted to the world, its translation address the packaged one pointed at the peer.
#include "tools/peer/testing/ClientHarness.h"

#include "features/login/login/LoginData.h"
#include "features/settings/TranslatManager.h"
#include "net/NetSettings.h"
#include "tools/peer/TranslateAnswers.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

class TranslateEndToEndTest : public testing::ClientHarness {
protected:
    void beforePeerStart(peer::GameServerPeer& p) override {
        answers = std::make_unique<peer::TranslateAnswers>(NetSettings::signSalt());
        answers->install(p);
    }
    void SetUp() override {
        ClientHarness::SetUp();
        ASSERT_TRUE(bootToWorld()) << trace();
        AccountData a;
        a.account = "ann b";
        LoginData::Instance().setTmpAccount(a);
        LoginData::Instance().setCurAccount("ann b");
    }
    bool runRealTime(const std::function<bool()>& pred) { return runUntil(pred, 8000); }
    // Translates a text and waits for the answer.
    std::pair<bool, std::string> translate(const std::string& text) {
        std::optional<std::pair<bool, std::string>> got;
        Global::get<TranslatManager>()->translat(text, 3, [&](bool ok, const std::string& t) { got.emplace(ok, t); });
        EXPECT_TRUE(runRealTime([&] { return got.has_value(); }));
        return got.value_or(std::make_pair(false, std::string()));
    }

    std::unique_ptr<peer::TranslateAnswers> answers;
};

TEST_F(TranslateEndToEndTest, ASignedRequestIsAnsweredAndAForgedSignRefused) {
    answers->with([](peer::PeerTranslateWorld& w) { w.translations["guten Tag & mehr"] = "good day & more"; });
    const auto [ok, text] = translate("guten Tag & mehr");
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, "good day & more");
    answers->with([](peer::PeerTranslateWorld& w) {
        ASSERT_EQ(w.requests.size(), 1u);
        EXPECT_TRUE(w.requests[0].signOk);
        EXPECT_EQ(w.requests[0].params["account"], "ann b");
        EXPECT_EQ(w.requests[0].params["source_language"], "3");
    });

    // A client with another signing salt is refused; the text stays untranslated.
    NetSettings::setSignSalt("not-the-peer's");
    const auto [refusedOk, refusedText] = translate("noch etwas");
    EXPECT_FALSE(refusedOk);
    EXPECT_TRUE(refusedText.empty());
    answers->with([](peer::PeerTranslateWorld& w) { EXPECT_FALSE(w.requests.back().signOk); });
}

} // namespace
} // namespace kt
