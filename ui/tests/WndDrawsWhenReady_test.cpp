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
            dataCame([this] { bind(); });
            break;
        case 'F':
            log += firstDataCame([this] { bind(); }) ? "first " : "";
            break;
        default:
            FAIL() << "unknown event " << e;
        }
    }

private:
    // The data counts as come while the window binds; the templates do not yet.
    void bind() { log += dataHasCome() && !templateHasCome() ? "bind " : "BAD-bind "; }
    void drawWhenReady() override { log += readyToDraw() ? "draw " : "BAD-draw "; }
};

TEST(WndDrawsWhenReadyTest, DrawsOnceBothHaveComeAndOnLaterDataUnlessItShowsTheFirstOnly) {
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
        {"F", "bind draw first "},
        {"FF", "bind draw first "}, // shows its first data only: data again draws nothing
        {"TF", "draw first "},      // templates bound apart: the first data draws
        {"TFF", "draw first "},
        {"DTF", "draw "}, // the data had come: not the first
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
