/*
 * Fills and runs the form that shares one item into the chat. prepareShow stores what is shared
 * and puts the channel back to world; taps on the boxes then change m_channel through
 * selectChannel, which keeps a single box ticked. Send reads m_channel, the stored type and id and
 * the words typed: world and union go out as a request answered in onResponse, while a person
 * passes them on to ChatSharePrivateDialog. The later methods use the widgets without null checks,
 * so they rely on initWithRotation having succeeded.
 */
#include "View/Social/MainChatShareDialog.h"

#include <cstdint>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Overlay/EditText.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/ChatMessages.h"
#include "View/Social/ChatSharePrivateDialog.h"
#include "View/Social/MessageScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {
constexpr int kSendOption = 6;
constexpr float kOrnamentGap = 10.f;
constexpr float kDesignWidth = 720.f;
constexpr float kDesignCentreY = 640.f;
const engine::Color3B kBackColour(0, 0, 255);
constexpr uint8_t kBackOpacity = 150;
const engine::Color3B kWordsColour(0, 0, 0);
} // namespace

MainChatShareDialog* MainChatShareDialog::create(bool rotated) {
    auto* dialog = new (std::nothrow) MainChatShareDialog();
    if (dialog && dialog->initWithRotation(rotated)) {
        dialog->autorelease();
        return dialog;
    }
    // Until autorelease is called nothing else owns the dialog, so a failed init has to delete it
    // here. Deleting null does nothing, which covers a failed allocation as well.
    delete dialog;
    return nullptr;
}

bool MainChatShareDialog::initWithRotation(bool rotated) {
    if (!PopupDialog::init()) return false;
    m_rotated = rotated;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    setBackGroundColorType(engine::ui::LayoutBackGroundColorType::SOLID);
    setBackGroundColor(kBackColour);
    setBackGroundColorOpacity(kBackOpacity);

    auto at = [root](const char* path) { return WidgetLookup::childAt(root, path, kLayoutFile); };
    m_close = dynamic_cast<engine::ui::Button*>(at("img_back/btn_close"));
    m_send = dynamic_cast<engine::ui::Button*>(at("img_back/btn_send"));
    m_world = dynamic_cast<engine::ui::CheckBox*>(at("img_back/chk_global"));
    m_union = dynamic_cast<engine::ui::CheckBox*>(at("img_back/chk_union"));
    m_person = dynamic_cast<engine::ui::CheckBox*>(at("img_back/chk_person"));
    m_description = dynamic_cast<engine::ui::Text*>(at("img_back/lbl_share"));
    engine::ui::Widget* title = at("img_back/lbl_title_share");
    engine::ui::Widget* left = at("img_back/img_left");
    engine::ui::Widget* right = at("img_back/img_right");
    m_words = MessageScreens::addInput(dynamic_cast<engine::ui::Layout*>(at("img_back/img_extra_back/pnl_extra_size")),
                                       {0, 1, true, kWordsMost, kSendOption});
    // A cast gives null for a missing widget and for one of the wrong type, and either fails the
    // whole init.
    if (!m_close || !m_send || !m_world || !m_union || !m_person || !m_description || !title || !left || !right ||
        !m_words)
        return false;
    m_description->setHtmlEnabled(true);
    m_words->setFontColor(kWordsColour);
    m_words->setDefaultText(MessageScreens::text("chat_share_edit_default"));
    // The ornaments hang off the measured title, so they follow its length in each language: a
    // title 100 wide puts them at x = -60 and x = 60.
    const float halfTitle = title->getContentSize().width / 2;
    left->setPositionX(-halfTitle - kOrnamentGap);
    right->setPositionX(halfTitle + kOrnamentGap);

    for (engine::ui::CheckBox* box : {m_world, m_union, m_person})
        box->addEventListenerCheckBox(this, &MainChatShareDialog::onCheckBoxEvent);
    m_close->addTouchEventListener(this, &MainChatShareDialog::onButtonClick);
    m_send->addTouchEventListener(this, &MainChatShareDialog::onButtonClick);
    if (rotated) {
        setRotation(-90.f);
        // The sums come to x = 360 + height / 2 and y = 640 - width / 2. A size of 600 by 800
        // gives (760, 340), which centres the turned panel on (360, 640) when it turns about its
        // lower left corner.
        const engine::Size& size = getSize();
        setPosition(engine::Point(kDesignWidth - (kDesignWidth - size.height) / 2, kDesignCentreY - size.width / 2));
    }
    selectChannel(kChannelWorld);
    return true;
}

void MainChatShareDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt("shareType"), args.getInt("shareId"), args.getString("text"), true);
}

void MainChatShareDialog::prepareShow(int shareType, int shareId, const std::string& text, bool) {
    // Words already typed are left alone here; only the item, its description and the channel are
    // set.
    m_shareType = shareType;
    m_shareId = shareId;
    // Names of heroes, cities and tiles come from other players.
    MessageScreens::setOuterText(m_description, text);
    selectChannel(kChannelWorld);
}

// Writes all three boxes from one value, so a ticked box that was tapped again, and would
// otherwise end up unticked, is ticked once more.
void MainChatShareDialog::selectChannel(int channel) {
    m_channel = channel;
    m_world->setSelectedState(channel == kChannelWorld);
    m_union->setSelectedState(channel == kChannelUnion);
    m_person->setSelectedState(channel == kChannelPerson);
}

void MainChatShareDialog::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType) {
    if (sender == m_world) {
        selectChannel(kChannelWorld);
    } else if (sender == m_person) {
        selectChannel(kChannelPerson);
    } else if (sender == m_union) {
        // The union box needs a membership. Without one the box has already changed by its own
        // tap, so the selection is written again below to undo that.
        if (DataManager::getInstance()->getUser()->unionId > 0) {
            selectChannel(kChannelUnion);
            return;
        }
        MessageScreens::toastFailure("chat_ui_nounion_toast_msg");
        // The channel in force stays; anything but person falls back to world.
        selectChannel(m_channel == kChannelPerson ? kChannelPerson : kChannelWorld);
    }
}

void MainChatShareDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_send) {
        send();
    }
}

void MainChatShareDialog::send() {
    // The form stays open until the reply comes, since onResponse decides whether to hide it.
    if (m_channel != kChannelPerson) {
        MessageScreens::ask(this,
                            std::make_shared<Protocol::Chat::ShareEthRequest>(m_shareType, m_shareId,
                                                                              m_words->getStringValue(), m_channel, ""),
                            &MainChatShareDialog::onResponse);
        return;
    }
    if (ChatSharePrivateDialog* form = ChatSharePrivateDialog::create()) {
        form->prepareShow(ChatSharePrivateDialog::kModePrivateChat, m_shareType, m_shareId, "",
                          m_words->getStringValue());
        ViewController::getInstance()->showDialog(form);
    }
    hideDialog();
}

void MainChatShareDialog::onResponse(bool isError, std::shared_ptr<AppMessage>) {
    // After an error the words and the channel are still there, so the player can press send
    // again.
    if (!isError) hideDialog();
}

VH_REGISTER_DIALOG(MainChatShareDialog, MainChatShareDialog::kDialogType)
