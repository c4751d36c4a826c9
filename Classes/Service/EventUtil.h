#pragma once
// Pictures of event items and the event countdown that the city's top bar shows.

#include <string>
#include <utility>
#include <vector>

#include "Model/EventRecords.h"

class EventUtil {
public:
    static std::string getItemTopImage(int eventType);
    static std::string getItemEventIcon(int eventType);
    // 0 gold, 1 kills, 2 score.
    static std::string getEventScoreRewardIcon(int rewardType);

    // Ascending by start or end; equal keys keep their order.
    static void sortEventItemByStartTime(std::vector<MemMainEventStartEndInfo>& events);
    static void sortEventItemByEndTimeTime(std::vector<MemMainEventStartEndInfo>& events);

    // (0, earliest end) while events run; else (1, earliest start) with events to come; else
    // (2, 0) when all have ended; (3, 0) without events.
    static std::pair<int, int> getMainEventShow();
};
