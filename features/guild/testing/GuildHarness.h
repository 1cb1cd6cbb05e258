#pragma once
// The whole client against the loopback peer, for the guild's end-to-end tests: the peer's guild
// answers (`guilds`, and `items` where the test's rewards reach the bag) that the test's set-up
// makes and arranges. At the tear-down the answers go after the client has stopped, a feature's
// own ones first (`dropFeatureAnswers`), then the window manager.
#include "tools/peer/GuildAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/testing/ClientHarness.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace kt::testing {

class GuildHarness : public ClientHarness {
protected:
    void TearDown() override {
        ClientHarness::TearDown();
        dropFeatureAnswers();
        items.reset();
        guilds.reset();
        PopWindowManager::dropInstance();
    }
    // The answers of the feature under test, which may use the guild's and the items' answers.
    virtual void dropFeatureAnswers() {}

    std::unique_ptr<peer::GuildAnswers> guilds;
    std::unique_ptr<peer::ItemAnswers> items;
};

} // namespace kt::testing
