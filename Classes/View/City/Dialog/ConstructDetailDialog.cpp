/*
 * Hosts one detail panel in a sliding dialog and fills it in one of two ways. For an ordinary
 * building the caller hands over the info and the panel is filled at once. For the wall the dialog
 * asks the server and fills the panel when a fitting reply arrives.
 */
#include "View/City/Dialog/ConstructDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/BuildingMessages.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/City/Dialog/ConstructDetailPanel.h"
#include "base/Director.h"

using namespace BuildingDialogUtil;

bool ConstructDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setSize(engine::Size(win.width, kDialogHeight));
    setPositionY(kDialogY);
    m_panel = ConstructDetailPanel::create();
    if (!m_panel) return false;
    addChild(m_panel);
    return true;
}

void ConstructDetailDialog::prepareShow(const BuildingInfo& info) {
    m_info = info;
    m_hasInfo = true;
    // In wall mode the info is stored but the panel is left for the reply to fill.
    if (!m_isWall) m_panel->prepareShow(m_info);
}

void ConstructDetailDialog::prepareShowWall(int inner) {
    m_isWall = true;
    m_inner = inner;
    // The listener is registered before the request goes out, so the reply cannot arrive unheard.
    GameController::getInstance()->addResponseEventListener("Building", "allValid", this,
                                                            &ConstructDetailDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Building::AllValidRequest>(m_inner, DataManager::getInstance()->getCurrentCityId()));
}

void ConstructDetailDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A failed or empty reply leaves the panel and the stored info as they were.
    if (isError || !message || !m_isWall) return;
    auto* reply = dynamic_cast<Protocol::Building::AllValidResponse*>(message.get());
    // Only the wall's own single entry fills the wall's detail.
    if (!reply || reply->buildings.size() != 1 || reply->buildings.front().bid != kWallKind) return;
    m_info = reply->buildings.front();
    m_hasInfo = true;
    m_panel->prepareShow(m_info);
}

void ConstructDetailDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    // The signal waits until the dialog has finished sliding in, and it is sent only if
    // prepareShow() has run by then; the wall sends none.
    if (!m_isWall && m_hasInfo) triggerGuideSignal(infoLoadedSignal(m_info.bid));
}

VH_REGISTER_DIALOG(ConstructDetailDialog, ConstructDetailDialog::kDialogType)
