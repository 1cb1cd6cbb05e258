// The ways to the tavern, mount, item, equipment and treasure windows: the tavern's and the
// treasure outposts' own windows come with their scenes, which the tour enters; the others open
// with what their buttons and cells hand them.
#include "app/tests/walk/WalkWays.h"
#include "defs/WndNameDefine.h"

namespace kt::testing {
namespace {

using W = WndNameDefine;

const WalkWays gearWays{
    {W::NEWBAR_WND_NAME, WalkWays::notOpenedAlone("the tavern's own window, shown once the camera has flown into the "
                                                  "tavern building: the tour taps the tavern and looks at it")},
    {W::GEM_CHALLENGE_UI_NAME,
     WalkWays::notOpenedAlone("the treasure outposts' own window, shown once the treasure scene has loaded: the tour "
                              "enters the scene from the treasure fragments and looks at it")},
};

} // namespace
} // namespace kt::testing
