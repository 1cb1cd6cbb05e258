#pragma once
// The content check of the main job: every table file (with each language overlay beside it) and
// every prefab and the battle maps' layouts of a content folder parsed now, as the game would parse them on first use,
// and every fault reported with the file and the place in it (a row and a column of a table, a line and a column of a
// text that does not parse, a node of a prefab). Every file the client asks for in a language it may run in (English
// and each language the language table marks open) must be there: each table's overlay and the language's texts file.
// Every row the client reads by a key fixed in its code (the shared list of tables/FixedRows.h) must be there too, with
// the values it reads, but for those the list says a package may leave out. Every template a registered window or
// panel opens must be there, but for the names the registration marks never opened.
#include <string>
#include <vector>

namespace kt::app {

struct ContentFault {
    std::string file; // relative to the content folder ("GameData/item_proto.bytes")
    std::string what; // where in the file, and what is wrong there
};

struct ContentReport {
    size_t tables = 0;
    size_t overlays = 0;
    size_t languageFiles = 0; // the start-up texts of each language ("config_extend_en.ini")
    size_t prefabs = 0;
    size_t battleMaps = 0;
    size_t fixedRows = 0;       // the rows the client reads by a fixed key (tables/FixedRows.h) that are asked for
    size_t windowTemplates = 0; // the templates a registered window or panel opens (core/assets/PathManager.h)
    std::vector<ContentFault> faults;
};

// Needs the component types registered (the launcher's wiring) so prefabs load as in the game.
ContentReport checkContent(const std::string& contentDir);

} // namespace kt::app
