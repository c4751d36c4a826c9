/*
 * Shows one row per notification type and keeps the rows in step with the setting text on the game
 * server. prepareShow makes the rows and requests the text, onResponse spreads its values over
 * them, and onExit sends the states back. m_settingRead links the two ends: it is set only after a
 * usable reply, and onExit writes nothing without it.
 */
#include "View/Login/PersonalizeDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Service/GCMManager.h"
#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Protocol/EventMessages.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/PersonalizeListItem.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "base/Log.h"
#include "ui/ListView.h"

using namespace AccountDialogUtil;

bool PersonalizeDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    m_listView = widgetAt<engine::ui::ListView>(root, "listview_personalize", "PersonalizeDialog");
    if (!m_listView) return false;
    m_titleBar = addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK_BLACK, text("setting_header_notification"));
    if (!m_titleBar) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &PersonalizeDialog::onButtonClick);
    return true;
}

// Call it once per dialog: each call appends its rows to the list and to m_rows.
void PersonalizeDialog::prepareShow() {
    for (int type = 0; type < kPersonalizeListItemCount; ++type) {
        PersonalizeListItem* row = PersonalizeListItem::create();
        if (!row) continue;
        // The loop index is the type, so row i stands for value i of the setting text.
        row->prepareShow(static_cast<PersonalizeListItemType>(type));
        m_listView->pushBackCustomItem(row);
        m_rows.push_back(row);
    }
    GameController::getInstance()->addResponseEventListener("Event", "getGcmRegSetting", this,
                                                            &PersonalizeDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    // The rows and the listener are in place before the request goes out, so a reply has something
    // to fill.
    send(std::make_shared<Protocol::Event::GetGcmRegSettingRequest>());
}

bool PersonalizeDialog::unpackStringToSetting(const std::string& text, std::vector<int>& values) {
    std::vector<int> read;
    StringUtil::splitStringToIntList(",", text, read);
    // Checked before values is touched, which is what leaves it unchanged on failure. Values past
    // the sixth are ignored.
    if (read.size() < static_cast<size_t>(kPersonalizeListItemCount)) return false;
    if (values.size() < static_cast<size_t>(kPersonalizeListItemCount)) values.resize(kPersonalizeListItemCount, SettingBarStateLeft);
    for (int i = 0; i < kPersonalizeListItemCount; ++i) {
        // A value out of range keeps the old one: with values all 1, the text "0,2,5,1,0,2" gives
        // 0, 2, 1, 1, 0, 2.
        if (read[i] >= SettingBarStateLeft && read[i] <= SettingBarStateRight) values[i] = read[i];
    }
    return true;
}

void PersonalizeDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Event::GetGcmRegSettingResponse*>(message.get());
    if (!reply) return;
    std::vector<int> values;
    // The rows' present states are the starting values, so an entry out of range in the reply
    // leaves its row as it is.
    for (PersonalizeListItem* row : m_rows) values.push_back(row->getSettingState());
    if (!unpackStringToSetting(reply->setting, values)) {
        engine::log("notifications: the stored setting has too few values; nothing will be written back");
        return;
    }
    for (size_t i = 0; i < m_rows.size() && i < values.size(); ++i) m_rows[i]->setSettingState(values[i]);
    // Set last, after the rows hold the server's values; from here on leaving the page writes
    // back.
    m_settingRead = true;
}

// Keeps the row order, the same order unpackStringToSetting reads: states 0, 2, 1, 1, 0, 2 give
// "0,2,1,1,0,2".
std::string PersonalizeDialog::packSettingToString() const {
    std::vector<int> states;
    for (PersonalizeListItem* row : m_rows) states.push_back(row->getSettingState());
    return StringUtil::getConcatString(",", states);
}

void PersonalizeDialog::onExit() {
    // Without a good read the rows hold defaults, which must not overwrite the player's switches.
    if (m_settingRead && m_rows.size() >= static_cast<size_t>(kPersonalizeListItemCount)) {
        // The size check above keeps this copy within m_rows. The platform call takes exactly six
        // values, so it must change together with kPersonalizeListItemCount.
        int s[kPersonalizeListItemCount];
        for (int i = 0; i < kPersonalizeListItemCount; ++i) s[i] = m_rows[i]->getSettingState();
        GCMManager::getInstance()->callPlatformSaveGcmSetting(s[0], s[1], s[2], s[3], s[4], s[5]);
        // The same states go to two places, the platform through GCMManager and the game server,
        // so both must be sent together.
        send(std::make_shared<Protocol::Event::SettingGcmRegRequest>(packSettingToString()));
    }
    // The base drops the reply listener.
    SlideDialog::onExit();
}

void PersonalizeDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(PersonalizeDialog, AccountDialogTypePersonalize)
