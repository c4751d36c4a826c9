#pragma once
// Event screen tests: the city-bar fixture (logged-in store with Ann, uid 501; requests
// recorded; layout paths watched) with the event screens' strings, event records by type and
// time, and the list and detail dialogs opened as their openers open them.

#include <string>
#include <vector>

#include "CityBars/CityBarsFixture.h"
#include "Model/EventRecords.h"

class EventBaseDetailDialog;
class EventDialog;

namespace varnhelm::test {

class EventFixture : public CityBarsFixture {
public:
    // n goods: gid 10 + i, count i + 1.
    static std::vector<MemEventGoodInfoItem> goods(int n);

protected:
    void SetUp() override;

    // The current whole second of the server clock.
    long long second();
    // An "eventList" entry.
    static std::string eventJson(int id, int type, long long start, long long end);
    static MemEventItem event(int type, long long start, long long end);
    // A running event of the type, ending an hour from now.
    MemEventItem running(int type);
    // "goodsList" of n goods (gid 10 + i, count i + 1).
    static std::string goodsJson(int n);

    // The list dialog shown and slid in (its request sent).
    EventDialog* openList();
    // The list's reply with these entries.
    void feedList(const std::vector<std::string>& events);
    // The detail dialog of the event's type, shown, prepared and slid in.
    EventBaseDetailDialog* openDetail(const MemEventItem& event);
};

} // namespace varnhelm::test
