/*
 * Builds two lookup tables from names to function ids, one keyed by window name and one by city
 * building name. init fills both in a single pass, and the two public accessors hand out read-only
 * references to them. Until init has run, those references show empty tables, so it has to come
 * before the first lookup. Several features are reached both ways and have the same id in each
 * table, for example the library.
 */
#include "defs/FunctionOpenDefine.h"

#include "defs/MainCityDefine.h"
#include "defs/WndNameDefine.h"

namespace kt {

namespace {

// A function-local static is built on the first call, so the table exists even when another file's
// static initialiser asks for it early.
FunctionOpenDefine::NameToFunctionId& wndTable() {
    static FunctionOpenDefine::NameToFunctionId table;
    return table;
}

FunctionOpenDefine::NameToFunctionId& buildTable() {
    static FunctionOpenDefine::NameToFunctionId table;
    return table;
}

} // namespace

// The reference stays valid until program exit, and one taken before init shows the entries once
// they are put in.
const FunctionOpenDefine::NameToFunctionId& FunctionOpenDefine::WNDNAMETOFUNCTIONID() {
    return wndTable();
}

const FunctionOpenDefine::NameToFunctionId& FunctionOpenDefine::BUILDNAMETOFUNCTIONID() {
    return buildTable();
}

void FunctionOpenDefine::init() {
    auto& wnd = wndTable();
    // The window table stands for both: once it holds entries, a repeated call returns before
    // touching either. Filling it elsewhere first would leave the building table empty.
    if (!wnd.empty()) {
        return;
    }
    wnd.put(std::string(WndNameDefine::ROLE_WND_NAME), FUNCTION_OPEN_ID_HERO);
    wnd.put(std::string(WndNameDefine::EMBATTLE_WND_NAME), FUNCTION_OPEN_ID_EMBATTLE);
    wnd.put(std::string(WndNameDefine::ITEM_WND_NAME), FUNCTION_OPEN_ID_PACKAGE);
    wnd.put(std::string(WndNameDefine::COLLEGE_WND), FUNCTION_OPEN_ID_COLLEGE);
    wnd.put(std::string(WndNameDefine::NEWBAR_WND_NAME), FUNCTION_OPEN_ID_BAR);
    // Two windows share the bar's id, so an id does not lead back to a single window name.
    wnd.put(std::string(WndNameDefine::BAR_SELECT_WND_NAME), FUNCTION_OPEN_ID_BAR);
    wnd.put(std::string(WndNameDefine::FRIEND_WND_NAME), FUNCTION_OPEN_ID_FRIEND);
    wnd.put(std::string(WndNameDefine::LIBRARY_WND_NAME), FUNCTION_OPEN_ID_LIBRARY);
    wnd.put(std::string(WndNameDefine::PROMOTE_WND), FUNCTION_OPEN_ID_GRADUATEUP);
    wnd.put(std::string(WndNameDefine::GEM_FRAGMENT_NAME), FUNCTION_OPEN_ID_TREASURE);
    wnd.put(std::string(WndNameDefine::TASK_WND_NAME), FUNCTION_OPEN_ID_TASK);
    wnd.put(std::string(WndNameDefine::RANK_WND_NAME), FUNCTION_OPEN_ID_RANK);
    wnd.put(std::string(WndNameDefine::HEROADVANCE_WND_NAME), FUNCTION_OPEN_ID_TRANSFER);

    auto& build = buildTable();
    build.put(std::string(MainCityDefine::BUILD_HEISHI), FUNCTION_OPEN_ID_BLACKMARKET);
    build.put(std::string(MainCityDefine::BUILD_RENWUBAN), FUNCTION_OPEN_ID_TASK);
    build.put(std::string(MainCityDefine::BUILD_JINGJICHANG), FUNCTION_OPEN_ID_ARENA);
    build.put(std::string(MainCityDefine::BUILD_JIUGUAN), FUNCTION_OPEN_ID_BAR);
    build.put(std::string(MainCityDefine::BUILD_LIANJINSHI), FUNCTION_OPEN_ID_GOLDROOM);
    build.put(std::string(MainCityDefine::BUILD_MOFAXUEYUAN), FUNCTION_OPEN_ID_COLLEGE);
    build.put(std::string(MainCityDefine::BUILD_SHENGXUEBU), FUNCTION_OPEN_ID_GRADUATEUP);
    build.put(std::string(MainCityDefine::BUILD_ZHUANZHI), FUNCTION_OPEN_ID_TRANSFER);
    build.put(std::string(MainCityDefine::BUILD_TUSHUGUAN), FUNCTION_OPEN_ID_LIBRARY);
    build.put(std::string(MainCityDefine::BUILD_XIULIANSHI), FUNCTION_OPEN_ID_XIULIAN);
    build.put(std::string(MainCityDefine::BUILD_XUESHENGHUI), FUNCTION_OPEN_ID_GUILD);
    build.put(std::string(MainCityDefine::BUILD_YOUXIANG), FUNCTION_OPEN_ID_EMAIL);
    build.put(std::string(MainCityDefine::BUILD_XUEYUANJIAOLIU), FUNCTION_OPEN_ID_EXCHANGE);
    build.put(std::string(MainCityDefine::BUILD_MIJING), FUNCTION_OPEN_ID_MIJING);
    // Separate from the FUNCTION_OPEN_ID_EXCHANGE entry above; the two buildings are looked up
    // under different ids.
    build.put(std::string(MainCityDefine::BUILD_HERO_EXCHANGE), FUNCTION_OPEN_ID_HEROEXCHANGE);
}

} // namespace kt
