#pragma once
// Troop queue updates when gathering on a field starts or ends, and the troops the bars watch.

#include <functional>
#include <vector>

struct MemGatherInfo;

class TroopUtil {
public:
    // Every queued troop whose target is the field wid stops gathering.
    static void endTroopGather(int wid);
    // The same for each field of the list in its order, with each(wid) run after that field's
    // troops; one walk of the troop table for the whole list. A field listed again has no troops
    // left to hand over; each still runs for it.
    static void endTroopGathers(const std::vector<int>& wids, const std::function<void(int wid)>& each);
    // The troop of the record starts gathering at its start time; nothing without that troop.
    static void refreshTroopQueueWithGatherInfo(const MemGatherInfo* info);
    // A tile id (y * 1000 + x) as the raw grid id of the world's fields.
    static int tileIdToGridId(int cid);
    // Troops waiting at or fighting on their target: what the top bars glow and sound for.
    static bool hasTroopsToWatch();
    // Makes the city handler's gather notices reach the two operations above.
    static void installAsHandlerHooks();
};
