/*
 * Expands one macro list into two constant tables, so event names and ids come from the same
 * entries in the same order.
 */
#include "Service/LogicTriggerEvent.h"

#include <iterator>

namespace {

struct EventEntry {
    int32_t id;
    const char* name;
};

const EventEntry kEvents[] = {
#define VARNHELM_EVENT_ENTRY(id, name) {id, #name},
    VARNHELM_LOGIC_TRIGGER_EVENTS(VARNHELM_EVENT_ENTRY)
#undef VARNHELM_EVENT_ENTRY
};

const int32_t kEventIds[] = {
#define VARNHELM_EVENT_ID(id, name) id,
    VARNHELM_LOGIC_TRIGGER_EVENTS(VARNHELM_EVENT_ID)
#undef VARNHELM_EVENT_ID
};

} // namespace

const char* getLogicTriggerEventName(int32_t event) {
    for (const EventEntry& entry : kEvents) {
        if (entry.id == event) return entry.name;
    }
    // Ids outside the list have no name, so callers must handle null.
    return nullptr;
}

const int32_t* getLogicTriggerEventIds(std::size_t* count) {
    // The count is optional; the returned array is static and must not be freed.
    if (count) *count = std::size(kEventIds);
    return kEventIds;
}
