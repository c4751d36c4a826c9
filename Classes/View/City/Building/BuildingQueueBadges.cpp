#include "View/City/Building/BuildingQueueBadges.h"

#include "Core/GameController.h"
#include "label/LabelAtlas.h"
#include "Model/MemBuilding.h"
#include "Model/MemBuildingState.h"
#include "sprites/Sprite.h"

namespace {
double nowSeconds() {
    return GameController::getInstance()->getCurrentTimeSeconds();
}

void setCount(engine::LabelAtlas* label, int count) {
    if (label) label->setString(std::to_string(count));
}

void setFraction(engine::LabelAtlas* label, int count, int total) {
    if (label) label->setString(std::to_string(count) + "/" + std::to_string(total));
}

void setLabelVisible(engine::LabelAtlas* label, bool visible) {
    if (label) label->setVisible(visible);
}
} // namespace

// ---- market ----

bool MarketQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addCountLabel();
    pollOnNextFrame();
    return true;
}

void MarketQueueState::toNormalState() {
    setIconFrame("building_state_market_icon_big.png");
}

void MarketQueueState::refresh() {
    MemBuildingState* summary = getSummary();
    if (!summary) {
        hide();
        toNormalState();
        return;
    }
    toNormalState();
    setFraction(m_countLabel, summary->market.myCount, getTargetLevel());
    if (summary->market.myCount != 0) show();
    else hide();
}

// ---- school field ----

bool SchoolQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addCountLabel();
    pollOnNextFrame();
    return true;
}

void SchoolQueueState::toNormalState() {
    setIconFrame("building_state_school_icon_big.png");
}

void SchoolQueueState::refresh() {
    MemBuildingState* summary = getSummary();
    if (!summary) {
        hide();
        toNormalState();
        return;
    }
    toNormalState();
    if (summary->woundedNum >= 1) {
        setLabelVisible(m_countLabel, true);
        setCount(m_countLabel, summary->woundedNum);
        show();
    } else {
        setLabelVisible(m_countLabel, false);
        hide();
    }
}

// ---- embassy ----

bool EmbassyQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addCountLabel();
    pollOnNextFrame();
    return true;
}

void EmbassyQueueState::toNormalState() {
    setIconFrame("building_state_embassy_icon_big.png");
}

void EmbassyQueueState::refresh() {
    MemBuildingState* summary = getSummary();
    if (!summary) {
        hide();
        toNormalState();
        return;
    }
    toNormalState();
    if (summary->unionTroop.troopNum >= 1) {
        setLabelVisible(m_countLabel, true);
        setFraction(m_countLabel, summary->unionTroop.troopNum, getTargetLevel());
        show();
    } else {
        setLabelVisible(m_countLabel, false);
        hide();
    }
}

// ---- office ----

bool OfficeQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    m_icon->setPositionY(1.f);
    pollOnNextFrame();
    return true;
}

void OfficeQueueState::toNormalState() {
    setIconFrame("building_state_office_icon_big.png");
}

void OfficeQueueState::refresh() {
    MemBuildingState* summary = getSummary();
    if (!summary) {
        hide();
        toNormalState();
        return;
    }
    toNormalState();
    if (summary->captiveHeroCount != 0) show();
    else hide();
}

// ---- college ----

bool CollegeQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    pollOnNextFrame();
    addIdleAndWorkAnimations();
    return true;
}

void CollegeQueueState::toNormalState() {
    setIconFrame("building_state_college_icon_big.png");
}

void CollegeQueueState::toProgressState() {
    setIconFrame("building_state_college_icon_big.png");
}

void CollegeQueueState::refresh() {
    showFree();
    MemBuildingState* summary = getSummary();
    if (summary && summary->upgradingTechnic.tid != 0 &&
        nowSeconds() <= static_cast<double>(summary->upgradingTechnic.state_endtime)) {
        hideFree();
        m_technicId = summary->upgradingTechnic.tid;
        toProgressState();
        return;
    }
    toNormalState();
}

// ---- barrack ----

bool BarrackQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    addCountLabel();
    pollOnNextFrame();
    addIdleAndWorkAnimations();
    return true;
}

void BarrackQueueState::toNormalState() {
    showFree();
}

void BarrackQueueState::toProgressState() {
    hideFree();
    if (m_soldierId >= 1 && m_soldierId <= 12) {
        setIconFrame("building_state_barrack_icon_" + std::to_string(m_soldierId) + ".png");
    }
    setFraction(m_countLabel, m_queueCount, m_queueLimit);
}

void BarrackQueueState::refresh() {
    MemBuildingState* summary = getSummary();
    MemBuilding* record = getTargetRecord();
    if (summary && record) {
        const int xy = record->inner * 100 + record->x * 10 + record->y;
        for (const MemBuilingStateBarrack& queue : summary->soldierQueue) {
            if (queue.xy != xy) continue;
            if (nowSeconds() <= static_cast<double>(queue.state_endtime)) {
                m_soldierId = queue.sid;
                m_queueCount = queue.queueCount;
                m_queueLimit = queue.queueLimit;
                toProgressState();
                return;
            }
            break;
        }
    }
    toNormalState();
}
