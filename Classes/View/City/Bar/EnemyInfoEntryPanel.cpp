#include "View/City/Bar/EnemyInfoEntryPanel.h"

#include "Model/DataManager.h"

bool EnemyInfoEntryPanel::init() {
    if (!Layout::init()) return false;
    setSize(engine::Size(kSize, kSize));
    return true;
}

void EnemyInfoEntryPanel::prepareShow() {
    DataManager* data = DataManager::getInstance();
    m_glowing = data->getEnemyAlarm() > 0 || data->getIsWar();
}
