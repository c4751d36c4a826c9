#include "Service/CollegeUtil.h"

#include "Model/DataManager.h"
#include "Model/MemArmyOffer.h"
#include "Util/CheckedFormat.h"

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
