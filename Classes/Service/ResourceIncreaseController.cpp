/*
 * Grows the city's resources by the time passed since the last step and carries what is less than
 * a whole unit over to the next one. checkPerFrame runs the five resources against the same
 * m_lastTime, moves it forward, and then sees whether a sync is due. Call reset before the first
 * step: m_lastTime starts at 0, and the growth would otherwise count from there.
 */
#include "Service/ResourceIncreaseController.h"

#include "Service/GameServices.h"
#include "Service/ServiceHooks.h"
#include "Model/DataManager.h"
#include "Protocol/CityMessages.h"
#include "base/Random.h"

#include <cmath>
#include <memory>

namespace {

constexpr int64_t kSyncGapMillis = 15000;
constexpr long kSyncSpreadMillis = 30000;
constexpr float kMillisPerHour = 3600000.0f;

void sendSync()
{
    ServiceHooks::sendRequest(
        std::make_shared<Protocol::City::SynchCityResourceRequest>(DataManager::getInstance()->getCurrentCityId()));
}

// Gold per hour: tax percent of the people at the gold rate percent, less the heroes' pay.
float goldPerHour(const MemCityResource& res)
{
    // The cast makes the product 64 bits wide. Tax 20, 1000 people and rate 100 give 200 an hour;
    // heroes paid more than that make the rate negative.
    const double taxed = static_cast<double>(static_cast<int64_t>(res.tax) * res.people);
    return static_cast<float>(taxed * 0.01 * res.goldRate * 0.01) - res.heroFee;
}

} // namespace

ResourceIncreaseController::ResourceIncreaseController() : m_random([] { return engine::lrand48(); })
{
}

void ResourceIncreaseController::init() {}

void ResourceIncreaseController::reset(double nowMillis)
{
    m_lastTime = static_cast<int64_t>(nowMillis);
    setNextResouceSyncTime(static_cast<int64_t>(nowMillis));
}

void ResourceIncreaseController::toggleNetSync(bool enabled)
{
    m_netSync = enabled;
}

void ResourceIncreaseController::setRandomSource(RandomSource source)
{
    // An empty source falls back to the default, as calling an empty std::function throws.
    m_random = source ? std::move(source) : RandomSource([] { return engine::lrand48(); });
}

void ResourceIncreaseController::setNextResouceSyncTime(int64_t baseMillis)
{
    // The + 1 lets the full 30000 come up too.
    long r = m_random() % (kSyncSpreadMillis + 1);
    // The remainder of a negative number is negative in C++; this brings it back into range, so -1
    // becomes 30000.
    if (r < 0)
        r += kSyncSpreadMillis + 1;
    m_nextSyncTime = baseMillis + kSyncGapMillis + r;
}

void ResourceIncreaseController::syncResource()
{
    sendSync();
    setNextResouceSyncTime(static_cast<int64_t>(GameServices::getInstance()->getClock()->getCurrentTimeMillis()));
}

void ResourceIncreaseController::mockResourceItem(double& fraction, float& amount, float cap, float ratePerHour,
                                                  int64_t nowMillis) const
{
    // Subtract as integers first: a float has too few digits to tell two millisecond timestamps
    // apart.
    const float elapsed = static_cast<float>(nowMillis - m_lastTime);
    fraction = fraction + static_cast<double>(ratePerHour * elapsed / kMillisPerHour);
    const double total = static_cast<double>(amount) + fraction;
    if (total >= static_cast<double>(cap)) {
        fraction = 0;
    } else if (total > 0) {
        // Whole units move to the amount; trunc, as a huge fraction would not fit an integer.
        const double whole = std::trunc(fraction);
        // With a negative rate a fraction of -1.5 takes 1 off the amount and leaves -0.5 for later
        // steps.
        amount = static_cast<float>(static_cast<double>(amount) + whole);
        fraction -= whole;
    } else {
        amount = 0;
        fraction = 0;
    }
}

void ResourceIncreaseController::checkPerFrame(int64_t nowMillis, double)
{
    MemCityResource& res = *DataManager::getInstance()->getCityResource();
    mockResourceItem(m_foodFraction, res.food, res.foodMax, res.foodAdd - res.foodArmyUse, nowMillis);
    mockResourceItem(m_woodFraction, res.wood, res.woodMax, res.woodAdd, nowMillis);
    mockResourceItem(m_rockFraction, res.rock, res.rockMax, res.rockAdd, nowMillis);
    mockResourceItem(m_ironFraction, res.iron, res.ironMax, res.ironAdd, nowMillis);
    mockResourceItem(m_goldFraction, res.gold, res.goldMax, goldPerHour(res), nowMillis);
    // Must follow all five calls, since each measures its elapsed time from the old value.
    m_lastTime = nowMillis;
    if (nowMillis >= m_nextSyncTime) {
        if (m_netSync)
            sendSync();
        // The schedule moves on even with the sync switched off, so no overdue request piles up
        // for when it is switched on.
        setNextResouceSyncTime(nowMillis);
    }
}
