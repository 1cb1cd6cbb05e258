// Scene documents from outside: registered under a name, loaded as the scene loader does (a few
// frames), and dropped again with the engine's reset.
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/SceneLoader.h"
#include "fuzz/FuzzSupport.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kt::fuzz::quiet();
    using namespace kt::engine;
    Engine& eng = Engine::instance();
    SceneLoader::setLoadFrames(1);
    SceneLoader::registerScene("Fuzz", std::string(kt::fuzz::asText(data, size)));
    auto op = SceneLoader::LoadSceneAsync("Fuzz", (size & 1) ? LoadSceneMode::Additive : LoadSceneMode::Single);
    for (int i = 0; i < 4 && op && !op->isDone(); ++i) {
        eng.runFrame(16);
    }
    kt::fuzz::check(op && op->isDone());
    eng.reset();
    return 0;
}
