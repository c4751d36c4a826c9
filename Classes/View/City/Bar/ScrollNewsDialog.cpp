#include "View/City/Bar/ScrollNewsDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Service/ServiceHooks.h"
#include "Protocol/EventMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/TimeUtil.h"
#include "View/City/Bar/ScrollNewsItem.h"
#include "View/City/Bar/ScrollNewsMyItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "Core/Layout/MyGUIReader.h"
#include "View/Widget/TabGroup.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
constexpr int64_t kTimeoutMillis = 20000;
constexpr const char* kHolderPaths[2] = {"panel_content", "panel_content_my"};
// The gap above every row but the first.
constexpr float kRowGaps[2] = {5.f, 20.f};
const EmptyListViewPanelStyle kEmptyStyles[2] = {EmptyListViewPanelStyleDark, EmptyListViewPanelStyleLight};

engine::FontDefinition tabFont(const engine::Color3B& color) {
    engine::FontDefinition font;
    font.fontSize = 22;
    font.fontFillColor = color;
    return font;
}
} // namespace

bool ScrollNewsDialog::init() {
    if (!SlideDialog::initWithSlideDirection(SlideFromTop, 0.5f)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    MyGUIReader* reader = MyGUIReader::shareReader();
    m_close = reader->getChildByPath(root, "btn_close");
    m_myMessage = reader->getChildByPath(root, "my_message");
    auto* sysTab = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "title_back/btn_tab_sys"));
    auto* myTab = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "title_back/btn_tab_my"));
    m_timeBack = reader->getChildByPath(root, "window_back/img_time_back");
    if (m_timeBack) {
        m_timeTitle = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(m_timeBack, "lbl_time_title"));
        m_time = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(m_timeBack, "lbl_time"));
    }
    for (int tab = 0; tab < 2; ++tab) m_holders[tab] = reader->getChildByPath(root, kHolderPaths[tab]);
    if (!m_close || !sysTab || !myTab || !m_holders[0] || !m_holders[1]) {
        engine::log("ScrollNewsDialog: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_close->setTouchEnabled(true);
    m_close->addTouchEventListener(this, &ScrollNewsDialog::onButtonClick);

    m_tabs = TabGroup::create();
    m_tabs->setNormalTexture(ResourceName::Image::COMMON_DIALOG_TAB2_BTN_NORMAL, engine::ui::TextureResType::LOCAL);
    m_tabs->setSelectTexture(ResourceName::Image::COMMON_DIALOG_TAB2_BTN_SELECT, engine::ui::TextureResType::LOCAL);
    m_tabs->setNormalFont(tabFont(engine::Color3B(199, 98, 9)));
    m_tabs->setSelectFont(tabFont(engine::Color3B(255, 255, 255)));
    m_tabs->addButton(sysTab);
    m_tabs->addButton(myTab);
    m_tabs->addSwitchTabEventLisntener(this, &ScrollNewsDialog::onTabSwitchEvent);
    root->addChild(m_tabs);

    if (m_timeTitle && m_time)
        m_time->setPositionX(m_timeTitle->getPositionX() + m_timeTitle->getSize().width + 5);

    for (int tab = 0; tab < 2; ++tab) {
        DynamicAnimateVListView* list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
        if (!list) return false;
        list->setSize(m_holders[tab]->getSize());
        if (tab == 0) {
            list->setItemModel(ScrollNewsItem::create());
            list->addItemShowEventListener(this, &ScrollNewsDialog::onItemShowEvent);
        } else {
            list->setItemModel(ScrollNewsMyItem::create());
            list->addItemShowEventListener(this, &ScrollNewsDialog::onItemShowEventMy);
        }
        m_holders[tab]->addChild(list);
        m_lists[tab] = list;
    }
    schedule(schedule_selector(ScrollNewsDialog::updatePerSecond), 1.f);
    return true;
}

void ScrollNewsDialog::switchToTab(int tab) {
    if (!validTab(tab)) return;
    m_tab = tab;
    m_clearOnReply[tab] = true;
    askPage(tab, 0, true);
    m_nextStart[tab] = kPageSize;
    m_lists[tab]->setEmptyPanelEnabled(false);
    if (EmptyListViewPanel* empty = m_lists[tab]->getEmptyPanel()) empty->setStyle(kEmptyStyles[tab]);
    m_tabs->selectButton(tab);
}

void ScrollNewsDialog::onTabSwitchEvent(TabGroup*, int, int newTab) { switchToTab(newTab); }

void ScrollNewsDialog::askPage(int tab, int start, bool showRequesting) {
    auto request = std::make_shared<Protocol::Event::GameNewsRequest>(tab, start, start + kPageSize - 1);
    GameController::getInstance()->addResponseEventListener("Event", "getGameNews", this,
                                                            &ScrollNewsDialog::onResponse, showRequesting,
                                                            kTimeoutMillis);
    ServiceHooks::sendRequest(request);
}

void ScrollNewsDialog::onItemShowEvent(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    showRow(0, index, row);
}

void ScrollNewsDialog::onItemShowEventMy(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    showRow(1, index, row);
}

void ScrollNewsDialog::showRow(int tab, int index, engine::ui::Widget* row) {
    if (index < 0 || index >= static_cast<int>(m_news[tab].size())) return;
    const MemGameNews& news = m_news[tab][static_cast<std::size_t>(index)];
    float height = 0;
    if (tab == 0) {
        if (auto* item = dynamic_cast<ScrollNewsItem*>(row)) height = item->prepareShow(news);
    } else if (auto* item = dynamic_cast<ScrollNewsMyItem*>(row)) {
        height = item->prepareShow(news);
    }
    if (index > 0) height += kRowGaps[tab];
    m_lists[tab]->notifyItemHeightChange(index, height);
    // The last loaded row came into view: the next page.
    if (index == m_nextStart[tab] - 1) {
        m_clearOnReply[tab] = false;
        askPage(tab, m_nextStart[tab], false);
        m_nextStart[tab] += kPageSize;
    }
}

void ScrollNewsDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Event::GameNewsResponse*>(message.get());
    if (!reply) return;
    // A page of the tab the player left.
    if (reply->newsType != m_tab) return;
    const int tab = reply->newsType;
    if (m_clearOnReply[tab]) {
        m_lists[tab]->removeAllItems();
        m_news[tab].clear();
    }
    const bool own = tab == 1;
    m_holders[0]->setSize(engine::Size(600, own ? 655 : 625));
    if (m_timeBack) m_timeBack->setVisible(!own);
    if (m_myMessage) m_myMessage->setVisible(own);
    for (int t = 0; t < 2; ++t) {
        m_lists[t]->setVisible(t == tab);
        m_lists[t]->setEnabled(t == tab);
    }
    for (const MemGameNews& news : reply->newsList) {
        m_news[tab].push_back(news);
        m_lists[tab]->pushBackItem();
    }
    const std::string empty = LocalizationManager::getInstance()->getString("system_news_empty_txt_content");
    for (DynamicAnimateVListView* list : m_lists) {
        list->setEmptyPanelEnabled(true);
        if (EmptyListViewPanel* panel = list->getEmptyPanel()) panel->setContentOnly(empty);
    }
}

void ScrollNewsDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_close) return;
    for (DynamicAnimateVListView* list : m_lists) list->setVisible(false);
    hideDialog();
}

void ScrollNewsDialog::updatePerSecond(float) {
    if (m_time) m_time->setText(TimeUtil::formatTimeSecondsToDataTime(
                    static_cast<long long>(GameController::getInstance()->getShowTimeSeconds())));
}

VH_REGISTER_DIALOG(ScrollNewsDialog, ScrollNewsDialog::kDialogType)
