/*
 * Looks up display texts and technic levels through the localization and data singletons. A
 * missing defence record falls back to the army's own name and a missing technic to level 0, so
 * callers need no check.
 */
#include "View/Army/ArmyTexts.h"

#include "Model/DataManager.h"
#include "Model/MemArmyOffer.h"
#include "Util/LocalizationManager.h"

namespace ArmyTexts {

std::string text(const char* key) {
    return LocalizationManager::getInstance()->getString(key);
}

std::string armyName(const MemBarrackArmy& army, bool isWall) {
    if (!isWall) return army.sname;
    const MemDefenceInfo* info = DataManager::getInstance()->getDefenceInfo(army.sid);
    return info ? info->name : army.sname;
}

int technicLevel(int tid) {
    const MemSysTechnic* technic = DataManager::getInstance()->getSysTechnisById(tid);
    return technic ? technic->level : 0;
}

} // namespace ArmyTexts
