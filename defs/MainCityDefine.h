#pragma once
// Object names of the buildings of the main-city scene that the player touches to open a feature.
// The scene's building objects bear these names, and the feature code of the city compares the
// touched object's name with them.
#include "defs/NameList.h"

#include <cstdint>
#include <string_view>

namespace kt {

class MainCityDefine {
public:
    static constexpr std::string_view BUILD_HEISHI = "heishi";
    static constexpr std::string_view BUILD_JINGJICHANG = "jingjichang";
    static constexpr std::string_view BUILD_JIUGUAN = "jiuguan";
    static constexpr std::string_view BUILD_LIANJINSHI = "lianjinshi";
    static constexpr std::string_view BUILD_MOFAXUEYUAN = "mofaxueyuan";
    static constexpr std::string_view BUILD_SHENGXUEBU = "shengxuebu";
    static constexpr std::string_view BUILD_ZHUANZHI = "zhuanzhi";
    static constexpr std::string_view BUILD_TUSHUGUAN = "tushuguan";
    static constexpr std::string_view BUILD_XIULIANSHI = "xiulianshi";
    static constexpr std::string_view BUILD_XUESHENGHUI = "xueshenghui";
    static constexpr std::string_view BUILD_YOUXIANG = "youxiang";
    static constexpr std::string_view BUILD_RENWUBAN = "renwuban";
    static constexpr std::string_view BUILD_XUEYUANJIAOLIU = "xueyuanjiaoliu";
    static constexpr std::string_view BUILD_MIJING = "mijing";
    static constexpr std::string_view BUILD_PAIHANGBANG = "paihangbang";
    static constexpr std::string_view BUILD_GONGGAO = "gonggao";
    static constexpr std::string_view BUILD_DILAO = "dilao";
    static constexpr std::string_view BUILD_QUYEWAI = "quyewai";
    static constexpr std::string_view BUILD_HUODONG = "huodong";
    static constexpr std::string_view BUILD_HERO_EXCHANGE = "heroexchange";

    // The buildings that get a name plate when the city interface starts, in this order; each is
    // labelled with the language text "CITY_MAIN_BUILDING_" + name.
    static constexpr NameList BUILDINGS{BUILD_HEISHI,         BUILD_JINGJICHANG, BUILD_JIUGUAN,      BUILD_MOFAXUEYUAN,
                                        BUILD_SHENGXUEBU,     BUILD_ZHUANZHI,    BUILD_TUSHUGUAN,    BUILD_XUESHENGHUI,
                                        BUILD_XUEYUANJIAOLIU, BUILD_YOUXIANG,    BUILD_RENWUBAN,     BUILD_MIJING,
                                        BUILD_PAIHANGBANG,    BUILD_XIULIANSHI,  BUILD_GONGGAO,      BUILD_DILAO,
                                        BUILD_QUYEWAI,        BUILD_HUODONG,     BUILD_HERO_EXCHANGE};
};

} // namespace kt
