/*
 * Fills the queue badges with what the building-state summary says. The base class polls, calling
 * show and then refresh; each refresh here reads the summary and picks the icon, the text and
 * whether the badge stays up. Counting badges share one refresh driven by a Kind record, while the
 * college and barrack compare an end time with the current time and switch between a working and a
 * sleeping face.
 */
#include "View/City/Building/BuildingQueueBadges.h"

#include "Core/GameController.h"
#include "Util/SaturatingMath.h"
#include "label/LabelAtlas.h"
#include "Model/MemBuilding.h"
#include "Model/MemBuildingState.h"
#include "sprites/Sprite.h"

namespace {
double nowSeconds() {
    return GameController::getInstance()->getCurrentTimeSeconds();
}

// The label may be null, as a kind without text never makes one, so these helpers skip it and
// callers need no check.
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

// ---- counting badges ----

bool CountingQueueState::init() {
    if (!BuildingQueueState::init()) return false;
    // Overrides the height set by the base init, which therefore has to run first.
    if (m_kind.text == Text::None) m_icon->setPositionY(1.f);
    else addCountLabel();
    pollOnNextFrame();
    return true;
}

void CountingQueueState::toNormalState() {
    setIconFrame(m_kind.icon);
}

void CountingQueueState::writeCount(int count) {
    // For Text::None neither branch applies and nothing is written.
    if (m_kind.text == Text::Count) setCount(m_countLabel, count);
    else if (m_kind.text == Text::CountOfLevel) setFraction(m_countLabel, count, getTargetLevel());
}

void CountingQueueState::refresh() {
    MemBuildingState* summary = getSummary();
    if (!summary) {
        // Without a summary the count is unknown, so the badge goes away instead of keeping an old
        // number.
        hide();
        toNormalState();
        return;
    }
    toNormalState();
    const int count = m_kind.count(*summary);
    // The two tests differ only below zero: a count of -1 hides a positiveOnly badge but shows any
    // other.
    const bool shown = m_kind.positiveOnly ? count >= 1 : count != 0;
    if (m_kind.positiveOnly) {
        setLabelVisible(m_countLabel, shown);
        if (shown) writeCount(count);
    } else {
        // Written even for 0: a level 5 market with no trades holds "0/5" while hidden, and shows
        // "2/5" once there are two.
        writeCount(count);
    }
    // The poll has already called show, so hide is what takes an empty badge down again. Going
    // through show keeps the player's setting in force.
    if (shown) show();
    else hide();
}

namespace {
using Text = CountingQueueState::Text;

constexpr CountingQueueState::Kind kMarketKind{
    "building_state_market_icon_big.png", [](const MemBuildingState& s) { return s.market.myCount; },
    Text::CountOfLevel, false};
constexpr CountingQueueState::Kind kSchoolKind{
    "building_state_school_icon_big.png", [](const MemBuildingState& s) { return s.woundedNum; },
    Text::Count, true};
constexpr CountingQueueState::Kind kEmbassyKind{
    "building_state_embassy_icon_big.png", [](const MemBuildingState& s) { return s.unionTroop.troopNum; },
    Text::CountOfLevel, true};
constexpr CountingQueueState::Kind kOfficeKind{
    "building_state_office_icon_big.png", [](const MemBuildingState& s) { return s.captiveHeroCount; },
    Text::None, false};
} // namespace

// The Kind is copied into the badge. The table entries are compile-time constants with captureless
// functions, so they are ready whenever a badge is made.
MarketQueueState::MarketQueueState() : CountingQueueState(kMarketKind) {}
SchoolQueueState::SchoolQueueState() : CountingQueueState(kSchoolKind) {}
EmbassyQueueState::EmbassyQueueState() : CountingQueueState(kEmbassyKind) {}
OfficeQueueState::OfficeQueueState() : CountingQueueState(kOfficeKind) {}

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
    // Assumes the sleeping face and takes it back below if research is running. Both happen within
    // one call, so the change is not drawn in between.
    showFree();
    MemBuildingState* summary = getSummary();
    // A technic id alone is not enough: once its end time has passed the college sleeps even if
    // the id is still set. The end second itself still counts as running.
    if (summary && summary->upgradingTechnic.tid != 0 &&
        nowSeconds() <= static_cast<double>(summary->upgradingTechnic.state_endtime)) {
        hideFree();
        // Not reset when research ends, so getTechnicId then still returns the last one.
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
    // Icons are named for ids 1 to 12; any other id leaves the current icon in place while the
    // count is still written.
    if (m_soldierId >= 1 && m_soldierId <= 12) {
        setIconFrame("building_state_barrack_icon_" + std::to_string(m_soldierId) + ".png");
    }
    setFraction(m_countLabel, m_queueCount, m_queueLimit);
}

void BarrackQueueState::refresh() {
    MemBuildingState* summary = getSummary();
    MemBuilding* record = getTargetRecord();
    if (summary && record) {
        // Packs the position into one number to match the queue's xy: inner 1, x 3, y 4 gives 134.
        // The parts stay separate decimal places while x and y are below 10. The products are
        // taken in 64 bits, so large values do not overflow before the narrowing.
        const int xy = SaturatingMath::to32(int64_t{record->inner} * 100 + int64_t{record->x} * 10 + record->y);
        for (const MemBuilingStateBarrack& queue : summary->soldierQueue) {
            if (queue.xy != xy) continue;
            if (nowSeconds() <= static_cast<double>(queue.state_endtime)) {
                m_soldierId = queue.sid;
                m_queueCount = queue.queueCount;
                m_queueLimit = queue.queueLimit;
                toProgressState();
                return;
            }
            // Only the first queue at this position counts; if its time is up, the search stops
            // and the barrack sleeps.
            break;
        }
    }
    toNormalState();
}
