/*
 * Fills a sliding page with the servers a player can change to. prepareShow registers for the
 * reply and sends a request chosen by the account binding; onResponse then splits the reply
 * between the panel of the current server and m_servers. The list view holds no server data of its
 * own: onItemShow gives it the entry of m_servers with the row's index. So m_servers has to be
 * complete before the number of rows is changed or a row is refreshed.
 */
#include "View/Login/SelectServerDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/HttpResponses.h"
#include "Service/NetHttpManager.h"
#include "Util/ResourceName.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/ServerSelectItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "base/Log.h"
#include "ui/Layout.h"

using namespace AccountDialogUtil;

namespace {

const char* const kOwner = "SelectServerDialog";
constexpr int kPassTypeEmail = 0;
constexpr int kPassTypeFacebook = 1;

// The prefix has to stand at the very start: "test_eu" is hidden, "eu_test_" is not. A name
// shorter than the prefix, even an empty one, simply compares unequal.
bool isHiddenName(const std::string& name) {
    return name.compare(0, std::char_traits<char>::length(SelectServerDialog::kHiddenNamePrefix),
                        SelectServerDialog::kHiddenNamePrefix) == 0;
}

} // namespace

bool SelectServerDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    m_currentPanel = widgetAt<engine::ui::Layout>(root, "pnl_current_server", kOwner);
    auto* listPanel = widgetAt<engine::ui::Layout>(root, "panel_listview", kOwner);
    ServerSelectItem* model = ServerSelectItem::create();
    m_listView = DynamicAnimateVListView::create();
    // Later methods use these pointers without a null check, so a layout lacking one of them has
    // to fail here.
    if (!m_currentPanel || !listPanel || !model || !m_listView) return false;
    // The page is drawn on black.
    m_titleBar = addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK_BLACK, text("setting_server_dialog_title"));
    if (!m_titleBar) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &SelectServerDialog::onButtonClick);
    m_listView->setSize(listPanel->getSize());
    // The model is the pattern for the rows; ServerSelectItem clones itself as a fresh, unfilled
    // row, which onItemShow fills.
    m_listView->setItemModel(model);
    m_listView->addItemShowEventListener(this, &SelectServerDialog::onItemShow);
    m_listView->setEmptyPanelEnabled(true);
    if (EmptyListViewPanel* empty = m_listView->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    listPanel->addChild(m_listView);
    return true;
}

void SelectServerDialog::prepareShow() {
    // The listener goes in before the request is sent, so that a reply cannot come while nobody
    // listens.
    GameController::getInstance()->addResponseEventListener("Http", "getServerList", this,
                                                            &SelectServerDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    const MemAccountBinding* binding = DataManager::getInstance()->getAccountBinding();
    NetHttpManager* http = NetHttpManager::getInstance();
    // With both kinds bound the email wins. Without a binding the list is asked for with no
    // account at all.
    if (binding && binding->emailBound) {
        http->getServerList(binding->email, kPassTypeEmail);
    } else if (binding && binding->facebookBound) {
        http->getServerList(binding->facebook, kPassTypeFacebook);
    } else {
        http->getServerList();
    }
}

void SelectServerDialog::showCurrentServer(const ServerItem& server) {
    // The panel is emptied first, so a second reply replaces the shown server instead of stacking
    // another item on it. The item copies the server, so the reference need not outlive this call.
    m_currentPanel->removeAllChildren();
    ServerSelectItem* item = ServerSelectItem::create();
    if (!item) return;
    m_currentPanel->addChild(item);
    item->prepareShow(&server);
}

void SelectServerDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A failed or foreign reply returns before anything is cleared, so the servers shown so far
    // stay.
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Http::GetServerListResponse*>(message.get());
    if (!reply) return;
    const std::string currentId = lastServerId();
    m_servers.clear();
    for (const ServerItem& server : reply->serverList) {
        if (!server.hasUsableAddress()) {
            engine::log("server list: server %s has no usable address", server.serverId.c_str());
            continue;
        }
        // This test comes before the one for hidden names, so a player whose last server is called
        // "test_1" still sees it as the current one. With last id "7" and servers 7, 8 and a
        // hidden 9, the panel gets 7 and the list gets 8 alone.
        if (server.serverId == currentId) {
            showCurrentServer(server);
        } else if (!isHiddenName(server.name)) {
            m_servers.push_back(server);
        }
    }
    while (m_listView->getItemCount() < static_cast<int>(m_servers.size())) m_listView->pushBackItem();
    while (m_listView->getItemCount() > static_cast<int>(m_servers.size())) m_listView->removeLastItem();
    // Rows kept from an earlier reply still show their old servers. Going from three servers to
    // five adds two rows, but all five have to be filled again.
    for (int i = 0; i < m_listView->getItemCount(); ++i) m_listView->forceRefreshItem(i);
}

void SelectServerDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* item) {
    // While surplus rows are being removed the list is longer than m_servers, so a row can be
    // asked for that has no entry any more.
    if (index < 0 || index >= static_cast<int>(m_servers.size())) return;
    if (auto* row = dynamic_cast<ServerSelectItem*>(item)) row->prepareShow(&m_servers[index]);
}

void SelectServerDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(SelectServerDialog, AccountDialogTypeSelectServer)
