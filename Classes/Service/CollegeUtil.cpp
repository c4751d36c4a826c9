/*
 * Answers questions about research from the data store and the game clock: how a technology is
 * shown, whether it can start, whether help can be asked and how far it has come. A missing record
 * gives an empty name or false. Only one technology id is kept between calls.
 */
#include "Service/CollegeUtil.h"

#include <cmath>

#include "Model/DataManager.h"
#include "Service/GameServices.h"
#include "Model/MemArmyOffer.h"
#include "Util/CheckedFormat.h"
#include "base/RealToInt.h"

int CollegeUtil::s_upgradeNowTid = 0;

std::string CollegeUtil::getTechIcon(int tid) {
    return formatChecked("TarnholtUI/college_ui/college_ui_icon_%d.jpg", {tid});
}

std::string CollegeUtil::getTechName(int tid) {
    const MemTechnicInfo* info = DataManager::getInstance()->getTechnicInfo(tid);
    return info ? info->name : std::string();
}

bool CollegeUtil::dealMatchResourceCondition(const MemCollegeTech* tech) {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    if (!tech || !city) return false;
    return city->food >= tech->foodNeed && city->wood >= tech->woodNeed && city->rock >= tech->rockNeed &&
           city->iron >= tech->ironNeed && city->gold >= tech->goldNeed;
}

bool CollegeUtil::dealMatchOtherCondition(const MemCollegeTech* tech) {
    if (!tech) return false;
    for (const auto& condition : tech->conditions)
        if (!condition.canUpgrade) return false;
    return true;
}

bool CollegeUtil::checkHelpState(int tid) {
    DataManager* data = DataManager::getInstance();
    const MemUser* user = data->getUser();
    const MemTechnicQueue* queue = data->getTechnicQueueByTid(tid);
    if (!user || user->unionId <= 0 || !queue || queue->helpId != 0) return false;
    // The clock is rounded down to whole seconds: with an end at 1000 and a clock of 820.9, 180
    // are left and help can still be asked.
    const double left = static_cast<double>(queue->stateEndtime) -
                        std::floor(GameServices::getInstance()->getClock()->getCurrentTimeSeconds());
    return left >= kHelpMinSeconds;
}

int CollegeUtil::researchPercent(double remaining, double span) {
    // Written as a negation so that a NaN span also ends here, before the division.
    if (!(span > 0)) return 100;
    const double percent = 100.0 - remaining / span * 100.0;
    // 30 left of 120 gives 75. A research just begun gives 0 and is shown as 1; a negative
    // remainder goes over 100 and is cut to 100.
    return engine::realToIntClamped(percent, 1, 100);
}
