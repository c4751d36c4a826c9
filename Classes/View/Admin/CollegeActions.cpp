/*
 * Holds the actions around running research that need no state of their own: asking the union for
 * help, speeding up, and stopping. Each looks up what it needs at the time of the call, from
 * DataManager or the dialog stack. sendHelpRequest and openBoost return false when the technology
 * has no queue entry. Stopping takes two steps: openStopWarning only asks, and sendStop sends the
 * request.
 */
#include "View/Admin/CollegeActions.h"

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/TechnicMessages.h"
#include "Protocol/UnionMessages.h"
#include "Service/CollegeUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "View/Admin/CollegeDialog.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace CollegeActions {

CollegeDialog* college() {
    return ViewController::getInstance()->getDialogOf<CollegeDialog>(CollegeDialog::kDialogType);
}

// With a separate label the shared helper does the work. Without one the text goes on the button
// itself, and the textures are reloaded only when the image changes, which suits repeated calls.
void showHelpButton(engine::ui::Button* button, engine::ui::Text* label, bool help, const char* helpImage,
                    const char* speedUpImage) {
    if (!button) return;
    if (label) {
        BuildingDialogUtil::showHelpOrSpeedUp(button, label, help, helpImage, speedUpImage);
        return;
    }
    button->setTitleText(BuildingDialogUtil::text(help ? "progress_btn_help" : "college_txt_speedup"));
    const char* image = help ? helpImage : speedUpImage;
    if (button->getNormalFile() != image) {
        button->loadTextureNormal(image);
        button->loadTexturePressed(image);
    }
}

bool sendHelpRequest(int tid, engine::ui::Button* button) {
    DataManager* data = DataManager::getInstance();
    const MemTechnicQueue* queue = data->getTechnicQueueByTid(tid);
    if (!queue) return false;
    BuildingDialogUtil::send(std::make_shared<Protocol::Union::AskUnionHelpRequest>(
        CollegeUtil::kHelpTypeResearch, queue->id, data->getCurrentCityId()));
    // The button is unlit as soon as the request is sent, without waiting for an answer.
    BuildingDialogUtil::setLit(button, false);
    return true;
}

bool openBoost(int tid) {
    DataManager* data = DataManager::getInstance();
    const MemTechnicQueue* queue = data->getTechnicQueueByTid(tid);
    const MemBuilding* building = data->getFirstBuildingInCity(CollegeUtil::kCollegeKind);
    // Both the queue entry and the college building are needed: one gives the times, the other the
    // position. They are checked before a dialog is created.
    if (!queue || !building) return false;
    ProgressBoostDialog* dialog = ProgressBoostDialog::create();
    if (!dialog) return false;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShowTechnology(queue->stateStarttime, queue->stateEndtime, queue->originalEndtime, building->inner,
                                  building->x, building->y, tid, -1);
    return true;
}

// Returns the shown dialog so that the caller can attach its reaction, or null if it could not be
// created. The name is escaped because it is inserted into a text that may hold markup.
CommonWarningDialog* openStopWarning(const std::string& technicName) {
    CommonWarningDialog* warning = CommonWarningDialog::create();
    if (!warning) return nullptr;
    LocalizationManager* strings = LocalizationManager::getInstance();
    warning->prepareShow(strings->getString("worning_cancel_study"),
                         strings->formatString("worning_cancel_study_content", {MarkupEscape::escape(technicName)}),
                         false, true);
    ViewController::getInstance()->showDialog(warning);
    return warning;
}

// The request goes out even when no college dialog is open; an open one is also given the names of
// the message.
void sendStop(int tid) {
    BuildingDialogUtil::send(std::make_shared<Protocol::Technic::StopUpgradeTechnicRequest>(
        DataManager::getInstance()->getCurrentCityId(), tid));
    if (CollegeDialog* dialog = college()) dialog->setMessageRespons("Technic", "stopUpgradeTechnic");
}

} // namespace CollegeActions
