/*
 * Lets the player type a new city name, sends it and closes when the server's reply arrives. init
 * hands widget paths to initLayout, which builds the dialog and starts the timer that lights the
 * confirm button. prepareShow fills in the current name and takes the panel to refresh. sendRename
 * registers for the reply and sends the request, and onResponse updates the panel and hides the
 * dialog. The panel is held by a reference count that setPanel alone changes.
 */
#include "View/Admin/ChangeCityNameDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/CityMessages.h"
#include "Util/StringUtil.h"
#include "View/Admin/CityInfoPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using BuildingDialogUtil::widgetAt;

namespace {

constexpr int kAlignCentre = 1;
constexpr int kNameFilter = 0;

} // namespace

ChangeCityNameDialog::~ChangeCityNameDialog() {
    // Gives back the panel's reference when the dialog goes away without a successful reply.
    setPanel(nullptr);
}

bool ChangeCityNameDialog::init() {
    // The braces fill InputLayout by position, so their order must follow its fields. The paths
    // are looked up from the root of the loaded layout.
    return initLayout(SlideFromBottom, kDefaultDuration,
                      {"panel_header/btn_close", "panel_content/panel_confirm/btn_confirm",
                       "panel_content/panel_input/panel_input/btn_clear", "panel_content/panel_input/text_notification",
                       "panel_content/panel_input/panel_input/panel_content", EditTextIMEOptionSend, 25}) != nullptr;
}

// Returns the loaded layout, or null as soon as a step fails. The text field is created here and
// placed over the holder widget, as it is not looked up in the layout file.
engine::ui::Widget* ChangeCityNameDialog::initLayout(DialogSlideDirection direction, float duration,
                                                     const InputLayout& paths) {
    if (!initWithSlideDirection(direction, duration)) return nullptr;
    const std::string file = getInitJson();
    engine::ui::Widget* layout = BuildingDialogUtil::addLayout(this, file);
    if (!layout) return nullptr;
    m_close = widgetAt<engine::ui::Button>(layout, paths.close);
    m_confirm = widgetAt<engine::ui::Button>(layout, paths.confirm);
    m_clear = widgetAt<engine::ui::Button>(layout, paths.clear);
    m_notification = widgetAt<engine::ui::Text>(layout, paths.notification);
    auto* holder = widgetAt<engine::ui::Layout>(layout, paths.inputHolder);
    m_input = EditText::create();
    // The lookups are checked together, along with the new text field, before the first of them is
    // used; nothing below tests for null.
    if (!BuildingDialogUtil::foundAll("ChangeCityNameDialog", file.c_str(),
                                      {m_close, m_confirm, m_clear, m_notification, holder, m_input}))
        return nullptr;
    m_notification->setVisible(false);
    for (engine::ui::Button* button : {m_close, m_confirm, m_clear})
        button->addTouchEventListener(this, &ChangeCityNameDialog::onButtonClick);
    m_input->setParentRect(holder);
    m_input->setAttr(kAlignCentre, kAlignCentre, false, kMaxNameLength, kNameFilter, paths.option);
    m_input->setFontSize(paths.fontSize);
    // The text is polled at this interval, so the confirm button follows a change at the next
    // tick, not at the keystroke.
    schedule(schedule_selector(ChangeCityNameDialog::checkName), kCheckSeconds);
    return layout;
}

void ChangeCityNameDialog::onEnter() {
    SlideDialog::onEnter();
}

void ChangeCityNameDialog::prepareShowWith(const BundleData&) {
    const MemCity* city = DataManager::getInstance()->getCity();
    // Opened this way the dialog has no panel to refresh, and without a city the field starts
    // empty.
    prepareShow(city ? city->name : std::string(), nullptr);
}

void ChangeCityNameDialog::setPanel(CityInfoPanel* panel) {
    // Kept alive while this dialog may still refresh it.
    if (panel) panel->retain();
    // The new panel is retained before the old one is released, so setting the same panel again
    // cannot drop its last reference in between.
    if (m_panel) m_panel->release();
    m_panel = panel;
}

void ChangeCityNameDialog::prepareShow(const std::string& name, CityInfoPanel* panel) {
    setPanel(panel);
    m_input->setText(name);
}

bool ChangeCityNameDialog::isSendableName(const std::string& name) {
    const MemCity* city = DataManager::getInstance()->getCity();
    // An unchanged name is refused, so the confirm button stays unlit while the field still holds
    // the city's name. Without a city the length alone decides.
    if (city && name == city->name) return false;
    // The minimum is in characters as countUTF8 counts them, not in bytes, since one character may
    // take several bytes.
    return StringUtil::countUTF8(name) >= kMinNameCharacters;
}

void ChangeCityNameDialog::checkName(float) {
    BuildingDialogUtil::setLit(m_confirm, isSendableName(m_input->getStringValue()));
}

void ChangeCityNameDialog::sendRename() {
    // The listener is registered before the request goes out, so a reply cannot arrive before
    // there is someone to take it.
    GameController::getInstance()->addResponseEventListener("City", "changeCityName", this,
                                                            &ChangeCityNameDialog::onResponse, true,
                                                            BuildingDialogUtil::kReplyTimeoutMillis);
    BuildingDialogUtil::send(std::make_shared<Protocol::City::ChangeCityNameRequest>(
        DataManager::getInstance()->getCurrentCityId(), m_input->getStringValue()));
}

void ChangeCityNameDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) hideDialog();
    else if (sender == m_clear) m_input->setText("");
    else if (sender == m_confirm) sendRename();
}

void ChangeCityNameDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // After an error the dialog stays open with the typed name and still holds its panel.
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::City::ChangeCityNameResponse*>(message.get());
    // The cast gives null for an empty message as well as for one of another type.
    if (!reply) return;
    // Passes on the name from the reply, not the text in the field, which may have been edited
    // since sending.
    if (m_panel) m_panel->refreshName(reply->newName);
    // The reference is dropped once the panel has been refreshed; releasing it earlier could
    // destroy the panel before that call.
    setPanel(nullptr);
    hideDialog();
}

VH_REGISTER_SHARED_DIALOG(ChangeCityNameDialog, ChangeCityNameDialog::kDialogType)
