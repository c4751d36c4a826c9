/*
 * Lets the player pick an emotion to send or, in the union channel, ask for reinforcements.
 * prepareShow builds the grid from the emotion catalogue, and show chooses between the grid and
 * the option menu by channel. Taps on the pictures, the two buttons and the panel itself all
 * arrive in onTouch, which tells them apart by sender. A picked emotion goes to the parent input
 * panel by name, so this panel must be a direct child of it.
 */
#include "View/Social/ChatEmotionPanel.h"

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/ChatRecords.h"
#include "Model/MemUser.h"
#include "View/Social/ChatMessageInputPanel.h"
#include "View/Social/RequestReinforceDialog.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace {
// Position of the first picture, followed by the distance between columns and between rows.
constexpr float kGridX = 55;
constexpr float kGridY = 40;
constexpr float kStepX = 70;
constexpr float kStepY = 55;
} // namespace

bool EmotionItem::init() {
    if (!ImageView::init()) return false;
    setScale(kScale);
    setTouchEnabled(true);
    return true;
}

void EmotionItem::prepareShow(const MemChatEmotionConfig& config) {
    m_config = config;
    // The picture is a frame of the sprite sheet, not a file of its own, so ChatEmotionManager
    // must have loaded the sheet.
    loadTexture(ChatEmotionManager::getStaticFrameName(config), engine::ui::TextureResType::PLIST);
}

bool ChatEmotionPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) {
        engine::log("emotion picker: layout %s cannot be read", kLayoutFile);
        return false;
    }
    m_back = WidgetLookup::childAt(this, "pnl_back", kLayoutFile);
    m_area = WidgetLookup::widgetAt<engine::ui::ScrollView>(this, "pnl_back/scr_back", kLayoutFile);
    m_option = WidgetLookup::childAt(this, "pnl_option", kLayoutFile);
    m_request = WidgetLookup::widgetAt<engine::ui::Button>(this, "pnl_option/btn_requirement", kLayoutFile);
    m_emotionButton = WidgetLookup::widgetAt<engine::ui::Button>(this, "pnl_option/btn_emotion", kLayoutFile);
    if (!m_back || !m_area || !m_option || !m_request || !m_emotionButton) return false;
    setTouchEnabled(true);
    addTouchEventListener(this, &ChatEmotionPanel::onTouch);
    m_request->addTouchEventListener(this, &ChatEmotionPanel::onTouch);
    m_emotionButton->addTouchEventListener(this, &ChatEmotionPanel::onTouch);
    // Grid and menu both start hidden; show decides which one appears.
    m_back->setVisible(false);
    m_option->setVisible(false);
    return true;
}

// Meant to be called once per panel: items are added to those already there, and a second call
// would lay another grid over the first.
void ChatEmotionPanel::prepareShow(int channel) {
    m_channel = channel;
    const std::vector<MemChatEmotionConfig> emotions = ChatEmotionManager::getInstance()->getEmotionList();
    for (std::size_t i = 0; i < emotions.size(); ++i) {
        EmotionItem* item = EmotionItem::create();
        // The position comes from the catalogue index, so a picture that can't be made leaves a
        // gap and the others keep their places.
        if (!item) continue;
        item->prepareShow(emotions[i]);
        // Index 7 gives column 2 and row 1, so x is 55 + 70 * 2 = 195 and y is 40 + 55 * 1 = 95.
        const int column = static_cast<int>(i) % kPerRow;
        const int row = static_cast<int>(i) / kPerRow;
        item->setPosition(engine::Point(kGridX + kStepX * column, kGridY + kStepY * row));
        item->addTouchEventListener(this, &ChatEmotionPanel::onTouch);
        m_area->addChild(item);
        m_items.push_back(item);
    }
}

void ChatEmotionPanel::show() {
    setEnabled(true);
    setVisible(true);
    // Checked at each opening, since the player may have joined or left a union since the last
    // one.
    WidgetLookup::setLit(m_request, DataManager::getInstance()->getUser()->unionId > 0);
    // Sets both parts every time, because the emotion button may have swapped the menu for the
    // grid during the last showing.
    const bool unionChannel = m_channel == ChatChannelUnion;
    m_option->setVisible(unionChannel);
    m_option->setEnabled(unionChannel);
    m_back->setVisible(!unionChannel);
    m_back->setEnabled(!unionChannel);
    m_showing = true;
}

void ChatEmotionPanel::hide() {
    setEnabled(false);
    setVisible(false);
    m_showing = false;
}

void ChatEmotionPanel::onTouch(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (auto* item = dynamic_cast<EmotionItem*>(sender)) {
        // With another kind of parent nothing is sent, but the picker still closes.
        if (auto* input = dynamic_cast<ChatMessageInputPanel*>(getParent())) input->sendEmotion(item->getConfig().name);
        hide();
    } else if (sender == m_emotionButton) {
        // Swaps the menu for the grid and keeps the picker open; the next show in the union
        // channel starts at the menu again.
        m_option->setVisible(false);
        m_option->setEnabled(false);
        m_back->setVisible(true);
        m_back->setEnabled(true);
    } else if (sender == m_request) {
        // A request button with touch turned off ignores the tap and leaves the picker open.
        if (!m_request->isTouchEnabled()) return;
        if (RequestReinforceDialog* dialog = RequestReinforceDialog::create()) {
            ViewController::getInstance()->showDialog(dialog);
            dialog->prepareShow();
        }
        hide();
    } else if (sender == this) {
        // A tap on the panel outside its controls closes it without sending.
        hide();
    }
}
