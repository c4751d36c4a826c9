/*
 * Holds what the government's confirmation dialogs share: the layout, the change rows and the
 * steps after the confirm button. The request, the action name of its reply and the kind passed to
 * the close callback come from sendAction, replyAction and closeKind. On confirming, the city
 * panel is made ready first, then the request is sent, the callback runs and the dialog hides.
 */
#include "View/Admin/GovernmentConfirmDialog.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "View/Admin/GovermentDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using BuildingDialogUtil::widgetAt;

namespace {

const engine::Color3B kCostColour(255, 0, 0);
const engine::Color3B kGainColour(0, 129, 6);
// The same index in both path lists belongs to one row, and init reads kChangeRows entries from
// each.
const char* const kItemPaths[] = {"img_back/txt_changeitem_a", "img_back/txt_changeitem_b",
                                  "img_back/txt_changeitem_c"};
const char* const kNumPaths[] = {"img_back/txt_changenum_a", "img_back/txt_changenum_b", "img_back/txt_changenum_c"};

} // namespace

bool GovernmentConfirmDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = BuildingDialogUtil::addLayout(this, kLayoutFile);
    if (!layout) return false;
    using engine::ui::Button;
    using engine::ui::Text;
    m_close = widgetAt<Button>(layout, "img_back/btn_close");
    m_confirm = widgetAt<Button>(layout, "img_back/btn_pacify_dlg_sure");
    m_title = widgetAt<Text>(layout, "img_back/lbl_title");
    m_icon = widgetAt<engine::ui::ImageView>(layout, "img_back/img_icon");
    m_name = widgetAt<Text>(layout, "img_back/lbl_name");
    m_intro = widgetAt<Text>(layout, "img_back/txt_pacify_dlg_intro");
    m_detail = widgetAt<Text>(layout, "img_back/txt_pacify_dlg_detail");
    for (int i = 0; i < kChangeRows; ++i) {
        m_changeItems[i] = widgetAt<Text>(layout, kItemPaths[i]);
        m_changeNums[i] = widgetAt<Text>(layout, kNumPaths[i]);
    }
    // The setters and the button handler use these pointers without a test, so init fails when one
    // is missing.
    if (!BuildingDialogUtil::foundAll("GovernmentConfirmDialog", kLayoutFile,
                                      {m_close, m_confirm, m_title, m_icon, m_name, m_intro, m_detail,
                                       m_changeItems[0], m_changeItems[1], m_changeItems[2], m_changeNums[0],
                                       m_changeNums[1], m_changeNums[2]}))
        return false;
    m_close->addTouchEventListener(this, &GovernmentConfirmDialog::onButtonClick);
    m_confirm->addTouchEventListener(this, &GovernmentConfirmDialog::onButtonClick);
    return true;
}

std::string GovernmentConfirmDialog::text(const char* key) {
    return LocalizationManager::getInstance()->getString(key);
}

// A row outside the range is ignored. Only the number is coloured: row 1 with Change::Cost turns
// the second number red, and another kind turns it green.
void GovernmentConfirmDialog::setChange(int row, const std::string& name, const std::string& shown, Change kind) {
    if (row < 0 || row >= kChangeRows) return;
    m_changeItems[row]->setText(name);
    m_changeNums[row]->setText(shown);
    m_changeNums[row]->setColor(kind == Change::Cost ? kCostColour : kGainColour);
}

void GovernmentConfirmDialog::setConfirmTitle(const std::string& title) {
    m_confirm->setTitleText(title);
}

void GovernmentConfirmDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) hideDialog();
    else if (sender == m_confirm) confirm();
}

void GovernmentConfirmDialog::confirm() {
    // The city of the building is preferred; the current city serves only when the building is not
    // found.
    int cityId = DataManager::getInstance()->getCurrentCityId();
    if (const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId)) cityId = building->cid;
    else engine::log("GovernmentConfirmDialog: no building %d, the current city is asked", m_buildingId);
    // The panel exists only while the government dialog is open on its city tab. Otherwise the
    // request still goes out, but no toast is prepared and no listener is added here.
    auto* government = ViewController::getInstance()->getDialogOf<GovermentDialog>(GovermentDialog::kDialogType);
    auto* panel = government ? dynamic_cast<CityInfoPanel*>(government->getCurrentTabPanel()) : nullptr;
    if (panel) {
        // A third item counts only with an amount other than 0: amounts 50, 20 and 0 take the call
        // with two items. With fewer than two items neither call is made. The size is tested
        // before the element is read.
        const bool third = m_items.size() > 2 && m_items[2].amount != 0;
        if (third)
            panel->getToastItem(m_items[0].amount, m_items[0].text, m_items[1].amount, m_items[1].text,
                                m_items[2].amount, m_items[2].text, true);
        else if (m_items.size() > 1)
            panel->getToastItem(m_items[0].amount, m_items[0].text, m_items[1].amount, m_items[1].text, true);
        // Registered before sendAction, so the panel is already listening when the reply comes.
        GameController::getInstance()->addResponseEventListener("City", replyAction(), panel, &CityInfoPanel::onResponse,
                                                                true, BuildingDialogUtil::kReplyTimeoutMillis);
    }
    sendAction(cityId);
    // The callback is optional and runs right after sending, without waiting for the server's
    // answer.
    if (m_closeCall) m_closeCall(closeKind());
    hideDialog();
}
