/*
 * Maps event and reward codes to picture paths through small tables, orders event lists by time
 * and condenses the event list into one state and time for a countdown. The lookups depend only on
 * the code passed in. The countdown reads the stored events and the game clock afresh on each
 * call.
 */
#include "Service/EventUtil.h"

#include <algorithm>
#include <climits>

#include "Service/GameServices.h"
#include "Model/DataManager.h"
#include "Util/CodeTable.h"

namespace {

constexpr const char* kEventUi = "TarnholtUI/event_ui/";

// Types not listed, such as 4, get the green picture named in getItemTopImage.
const CodeText kTopImages[] = {{1, "event_ui_item_top_red.png"},
                               {2, "event_ui_item_top_red.png"},
                               {3, "event_ui_item_top_red.png"},
                               {6, "event_ui_item_top_yellow.png"},
                               {7, "event_ui_item_top_purpele.png"}};

// Several types share a picture: 15 uses that of 9, and 7 that of 1 to 3. Type 5 is not listed
// because the fallback in getItemEventIcon is its picture.
const CodeText kItemIcons[] = {{1, "event_ui_item_icon_3.png"},  {2, "event_ui_item_icon_3.png"},
                               {3, "event_ui_item_icon_3.png"},  {7, "event_ui_item_icon_3.png"},
                               {4, "event_ui_item_icon_4.png"},  {6, "event_ui_item_icon_6.png"},
                               {8, "event_ui_item_icon_8.png"},  {9, "event_ui_item_icon_9.png"},
                               {15, "event_ui_item_icon_9.png"}, {10, "event_ui_item_icon_10.png"},
                               {11, "event_ui_item_icon_11.png"}, {12, "event_ui_item_icon_12.png"},
                               {14, "event_ui_item_icon_14.png"}, {16, "event_ui_item_icon_16.png"}};

const CodeText kScoreIcons[] = {{0, "event_ui_score_icon_gold.png"},
                                {1, "event_ui_score_icon_kill.png"},
                                {2, "event_ui_score_icon_score.png"}};

// Ascending by key; equal keys keep their order (n log n, whatever the server sends).
template <class Key>
void sortByKey(std::vector<MemMainEventStartEndInfo>& events, Key key) {
    using Event = MemMainEventStartEndInfo;
    // The comparison has to stay a strict <; with <= equal keys would break the ordering that
    // std::stable_sort requires.
    std::stable_sort(events.begin(), events.end(), [&key](const Event& a, const Event& b) { return key(a) < key(b); });
}

} // namespace

std::string EventUtil::getItemTopImage(int eventType) {
    return kEventUi + codeTextOr(kTopImages, eventType, "event_ui_item_top_green.png");
}

std::string EventUtil::getItemEventIcon(int eventType) {
    return kEventUi + codeTextOr(kItemIcons, eventType, "event_ui_item_icon_5.png");
}

std::string EventUtil::getEventScoreRewardIcon(int rewardType) {
    // No fallback picture here: an unknown reward type gives an empty path, which callers have to
    // expect.
    const char* icon = findCodeText(kScoreIcons, rewardType);
    return icon ? kEventUi + std::string(icon) : std::string();
}

void EventUtil::sortEventItemByStartTime(std::vector<MemMainEventStartEndInfo>& events) {
    sortByKey(events, [](const MemMainEventStartEndInfo& e) { return e.starttime; });
}

void EventUtil::sortEventItemByEndTimeTime(std::vector<MemMainEventStartEndInfo>& events) {
    sortByKey(events, [](const MemMainEventStartEndInfo& e) { return e.endtime; });
}

std::pair<int, int> EventUtil::getMainEventShow() {
    const long long now = static_cast<long long>(GameServices::getInstance()->getClock()->getCurrentTimeSeconds());
    int earliestEnd = INT_MAX;
    int earliestStart = INT_MAX;
    bool running = false;
    bool upcoming = false;
    bool ended = false;
    // Both ends count as running. At 100, events 50-200, 80-150 and 120-300 give two running and
    // one to come, so the result is (0, 150).
    for (const MemMainEventStartEndInfo& event : DataManager::getInstance()->getEventTimeList()) {
        if (event.starttime > now) {
            upcoming = true;
            earliestStart = std::min(earliestStart, event.starttime);
        } else if (event.endtime < now) {
            ended = true;
        } else {
            running = true;
            earliestEnd = std::min(earliestEnd, event.endtime);
        }
    }
    // The order of these checks is the priority. Each time is returned only when its flag is set,
    // so the INT_MAX start value does not stand for "no event".
    if (running) return {0, earliestEnd};
    if (upcoming) return {1, earliestStart};
    if (ended) return {2, 0};
    return {3, 0};
}
