/*
 * Turns a numeric error type into a text key by its position in a table, then into localized text.
 * The table must follow the order of the enum in the header without gaps: a key inserted in the
 * middle would give each later reason the wrong text.
 */
#include "Util/StartTroopUtil.h"

#include <iterator>

#include "Util/LocalizationManager.h"

namespace {

// Indexed by error type - 1.
const char* const kErrorKeys[] = {
    "start_troop_error_magtargetisstarterror",
    "start_troop_error_magtransporttargeterror",
    "start_troop_error_magdispatchtargeterror",
    "start_troop_error_magdetecttargeterror",
    "start_troop_error_magoccupytargeterror",
    "start_troop_error_magplundertargeterror",
    "start_troop_error_maginwarnotstarterror",
    "start_troop_error_magyouareinrecruitshielderror",
    "start_troop_error_magfreshuserdispatchtofrienderror",
    "start_troop_error_maggroundlevelzeroerror",
    "start_troop_error_magunderattackerror",
    "start_troop_error_magundertrickerror",
    "start_troop_error_magdetectnoscouterror",
    "start_troop_error_magoccupyonlyscouterror",
    "start_troop_error_magplunderonlyscouterror",
    "start_troop_error_magnosoldierselecterror",
    "start_troop_error_magsoldierlimitederror",
    "start_troop_error_magoverloaderror",
    "start_troop_error_magfoodnotenougherror",
    "start_troop_error_magmusttakeheroerror",
    "start_troop_error_magtransportnoresourceerror",
    "start_troop_error_magdetecttoofarerror",
};

} // namespace

const char* StartTroopUtil::getErrorKeyByType(int type) {
    // Type 1 reads entry 0 and type 22 the last entry, 21; 0 and 23 give null.
    if (type < 1 || type > static_cast<int>(std::size(kErrorKeys))) return nullptr;
    return kErrorKeys[type - 1];
}

std::string StartTroopUtil::getErrorMsgByType(int type) {
    const char* key = getErrorKeyByType(type);
    // A null key stops here, so the lookup gets only keys from the table.
    return key ? LocalizationManager::getInstance()->getString(key) : std::string();
}
