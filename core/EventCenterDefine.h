#pragma once
// The events that features announce on the event bus; the argument array of each is fixed by
// its type. Values are the events' identity and never leave the client.
#include <cstdint>

namespace kt {

class EventCenterDefine {
public:
    enum class EventCenterType : int32_t {
        START_CREATE_BUILDING = 1,              // building location (int32)
        CREATE_BUILDING_FINISH = 2,             // building location (int32)
        START_LEVEL_UP_BUILDING = 3,            // building location (int32)
        LEVEL_UP_BUILDING_FINISH = 4,           // building location (int32)
        START_REMOVE_BUILDING = 5,              // building location (int32)
        REMOVE_BUILDING_FINISH = 6,             // building location (int32)
        BUILDING_LEVEL_CHANGE = 7,              // declared only
        CONSTRUCT_QUEUE_ADD = 9,                // queue id (int32), queue type (int32)
        CONSTRUCT_QUEUE_SPEED_UP_SUCCESS = 10,  // queue id (int32), seconds saved (int32)
        CONSTRUCT_QUEUE_DELETE = 11,            // queue id, queue type (int32), extra data (vector<int32>)
        CONSTRUCT_QUEUE_QUIT = 12,              // queue type (int32), first extra value (int32)
        CONSTRUCT_QUEUE_MAXCOUNT = 13,          // the effect's argument (int32)
        CONSTRUCT_QUEUE_REINIT = 14,            // empty
        BUY_AND_USE_RES_SUCCESS = 21,           // declared only
        ITEM_UPDATE = 22,                       // item id (int64)
        ITEM_DELETE = 23,                       // item id (int64)
        ITEM_ADD = 24,                          // the new item object
        TECH_START_GRADE = 31,                  // technology id (int32)
        TECH_FINISH_GRADE = 32,                 // technology id (int32)
        GUILD_HELP_APPLY_SUCCESS = 41,          // queue id (int32)
        RES_TOTAL_CAPACITY_CHANGE = 51,         // the effect's argument (int32)
        SLG_MALL_BUY_SUCCESS = 61,              // empty
        SCORE_TABLE_INACTIVITY_CHANGE = 62,     // empty
        SCORE_TABLE_TEN_DRAW_TIMES_CHANGE = 63, // empty
        BUILDING_RES_OUTPOST_CHANGE = 71,       // empty
    };
};

using EventCenterType = EventCenterDefine::EventCenterType;

} // namespace kt
