#include "ui/windows/WndDrawsWhenReady.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kt::testing {
namespace {

// Logs its binding step and its draws; each event is a call a window makes.
class ReadyWnd : public WndDrawsWhenReady {
public:
    std::string log;

    void event(char e) {
        switch (e) {
        case 'T':
            templateCame();
            break;
        case 'D':
            dataCame();
            break;
        case 'B':
            dataCame([this] {
                // The data counts as come while the window binds; the templates do not yet.
                log += dataHasCome() && !templateHasCome() ? "bind " : "BAD-bind ";
            });
            break;
        default:
            FAIL() << "unknown event " << e;
        }
    }

private:
    void drawWhenReady() override { log += readyToDraw() ? "draw " : "BAD-draw "; }
};

TEST(WndDrawsWhenReadyTest, DrawsOnceTemplatesAndDataHaveBothComeAndOnEveryLaterArrival) {
    struct Case {
        const char* events;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"D", ""},
        {"DT", "draw "}, // data first: the draw waits for the templates
        {"T", ""},
        {"TD", "draw "},       // templates first: the data draws
        {"TDD", "draw draw "}, // data again redraws
        {"DTD", "draw draw "},
        {"B", "bind draw "},       // binding on first data, then the draw
        {"BB", "bind draw draw "}, // bound once; data again only redraws
        {"TB", "draw "},           // templates already bound: no second binding
        {"BD", "bind draw draw "},
    };
    for (const Case& c : cases) {
        ReadyWnd wnd;
        for (const char* e = c.events; *e; ++e) {
            wnd.event(*e);
        }
        EXPECT_EQ(wnd.log, c.log) << "events " << c.events;
    }
}

} // namespace
} // namespace kt::testing
