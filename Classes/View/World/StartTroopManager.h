#pragma once
// The one entry for sending soldiers out of an own city: opens the troop dispatch for a source
// city, an order and a target tile, and remembers the last call.

#include "Protocol/SchoolMessages.h"

class StartTroopManager {
public:
    static StartTroopManager* getInstance();
    bool init() { return true; }
    // Shows the dispatch dialog first and fills it afterwards.
    void startTroop(int sourceCityId, StartTroopOrder order, int targetCityId);

    int getSourceCityId() const { return m_sourceCityId; }
    StartTroopOrder getOrder() const { return m_order; }
    int getTargetCityId() const { return m_targetCityId; }

private:
    StartTroopManager() = default;

    int m_sourceCityId = 0;
    StartTroopOrder m_order = StartTroopOrderTransfer;
    int m_targetCityId = 0;
};
