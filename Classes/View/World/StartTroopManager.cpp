/*
 * Turns a request to send troops into an open dispatch dialog. Each accepted call overwrites the
 * remembered source, order and target, while a target off the map is logged and dropped before
 * anything changes.
 */
#include "View/World/StartTroopManager.h"

#include "Core/ViewController.h"
#include "Util/WorldIds.h"
#include "View/World/StartTroopDialog.h"
#include "base/Log.h"

StartTroopManager* StartTroopManager::getInstance() {
    static StartTroopManager instance;
    static const bool ready = instance.init();
    (void)ready;
    return &instance;
}

void StartTroopManager::startTroop(int sourceCityId, StartTroopOrder order, int targetCityId) {
    if (!WorldIds::isValidTileId(targetCityId)) {
        engine::log("StartTroopManager: target %d is off the map; no march", targetCityId);
        return;
    }
    // Stored before the dialog is created, so the getters report this call even if creation fails.
    m_sourceCityId = sourceCityId;
    m_order = order;
    m_targetCityId = targetCityId;
    StartTroopDialog* dialog = StartTroopDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog, nullptr);
    dialog->prepareShow(sourceCityId, order, targetCityId);
}
