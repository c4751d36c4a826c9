/*
 * Shows a popup in which the player picks one of their cities and asks for resources or troops for
 * it. init wires the widgets once, prepareShow fills the city combo and opens the resource page,
 * and from then on the combo, tab and button callbacks drive the popup. Two values carry the state
 * between callbacks: m_selected, an index into m_destinations, and m_mode, the page in view. send
 * reads both to build one request, and onResponse closes the popup when that request succeeds.
 * prepareShow needs a successful init, since it uses the tabs and the combo without a null check.
 */
#include "View/Social/RequestReinforceDialog.h"

#include <unordered_map>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/ChatMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/RowBound.h"
#include "Util/StringUtil.h"
#include "View/Social/MessageScreens.h"
#include "View/Social/RequestReinforcePanels.h"
#include "View/Widget/ComboBoxView.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/TabGroup.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {
const engine::Color3B kTabNormal(72, 50, 39);
const engine::Color3B kTabSelected(234, 222, 200);
constexpr float kTabFontSize = 24;

engine::FontDefinition tabFont(const engine::Color3B& colour) {
    engine::FontDefinition font;
    font.fontSize = kTabFontSize;
    font.fontFillColor = colour;
    return font;
}
} // namespace

bool ReinforceDestinationItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) {
        engine::log("reinforcement request: layout %s cannot be read", kLayoutFile);
        return false;
    }
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(this, "text_name", kLayoutFile);
    return m_name != nullptr;
}

// The id packs both coordinates: the remainder by 1000 is printed first and the quotient second,
// so id 123045 ends in "(45, 123)". A city without a name gets a localized word in front instead.
void ReinforceDestinationItem::prepareShow(int cityId, const std::string& name) {
    const std::string shown = name.empty() ? LocalizationManager::getInstance()->getString("common_text_city") : name;
    m_name->setText(shown + "(" + std::to_string(cityId % 1000) + ", " + std::to_string(cityId / 1000) + ")");
}

bool RequestReinforceDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    // A missing widget and one of the wrong type both end up null, as dynamic_cast passes null
    // through, so the single test after the lookups covers both cases.
    auto at = [root](const char* path) { return WidgetLookup::childAt(root, path, kLayoutFile); };
    m_close = dynamic_cast<engine::ui::Button*>(at("btn_close"));
    m_send = dynamic_cast<engine::ui::Button*>(at("btn_send"));
    m_cancel = dynamic_cast<engine::ui::Button*>(at("btn_cancel"));
    auto* resourceTab = dynamic_cast<engine::ui::Button*>(at("btn_tab_resource"));
    auto* troopTab = dynamic_cast<engine::ui::Button*>(at("btn_tab_troop"));
    m_content = at("panel_content");
    engine::ui::Widget* destination = at("pnl_destination");
    if (!m_close || !m_send || !m_cancel || !resourceTab || !troopTab || !m_content || !destination) return false;

    m_tabs = TabGroup::create();
    m_combo = ComboBoxView::create();
    if (!m_tabs || !m_combo) return false;
    m_tabs->setNormalTexture("TarnholtUI/reinforce_ui/reinforce_ui_tab_normal.png", engine::ui::TextureResType::LOCAL);
    m_tabs->setSelectTexture("TarnholtUI/reinforce_ui/reinforce_ui_tab_clicked.png", engine::ui::TextureResType::LOCAL);
    m_tabs->setNormalFont(tabFont(kTabNormal));
    m_tabs->setSelectFont(tabFont(kTabSelected));
    // The order of these two calls sets the tab indexes: resource is 0 and troop is 1. switchTo
    // selects the buttons by these numbers, and onTabSwitch compares the index with the request
    // types.
    m_tabs->addButton(resourceTab);
    m_tabs->addButton(troopTab);
    m_tabs->addSwitchTabEventLisntener(this, &RequestReinforceDialog::onTabSwitch);
    addChild(m_tabs);
    destination->addChild(m_combo);
    m_combo->adjustSize(destination->getSize());
    m_combo->addComboItemSelectEvebtListener(this, &RequestReinforceDialog::onDestinationSelect);
    for (engine::ui::Button* button : {m_close, m_send, m_cancel})
        button->addTouchEventListener(this, &RequestReinforceDialog::onButtonClick);
    return true;
}

void RequestReinforceDialog::prepareShowWith(const BundleData&) { prepareShow(); }

void RequestReinforceDialog::prepareShow() {
    switchTo(RequestReinforceResource);
    m_destinations.clear();
    const auto& cities = DataManager::getInstance()->getCityList();
    const std::size_t shown = RowBound::rowsShown(cities.size(), "RequestReinforceDialog");
    engine::ui::ListView::LayoutHold hold(m_combo->getListView());
    for (const auto& entry : cities) {
        // Testing before the push means that a limit of 0 adds no city at all.
        if (m_destinations.size() == shown) break;
        const CityListInfo& city = *entry.second;
        // The record goes in during the same pass as its combo row, so the row index reported on a
        // pick can be used as an index into this vector.
        m_destinations.push_back(city);
        if (ReinforceDestinationItem* item = ReinforceDestinationItem::create()) {
            item->prepareShow(city.cid, city.name);
            m_combo->pushBackItem(item);
        }
        if (m_destinations.size() == 1) {
            // The first city gets a second widget for the combo's select view, because a widget
            // can have only one parent and the other one is already a list row. That city is
            // thereby preselected, so the player can send without opening the combo.
            m_shown = ReinforceDestinationItem::create();
            if (m_shown) {
                m_shown->prepareShow(city.cid, city.name);
                m_combo->setSelectView(m_shown);
            }
            m_selected = 0;
        }
    }
}

void RequestReinforceDialog::onDestinationSelect(ComboBoxView*, int index) {
    if (index < 0 || index >= static_cast<int>(m_destinations.size())) return;
    const CityListInfo& city = m_destinations[index];
    if (ReinforceDestinationItem* item = ReinforceDestinationItem::create()) {
        item->prepareShow(city.cid, city.name);
        m_combo->setSelectView(item);
        m_shown = item;
    }
    m_selected = index;
}

void RequestReinforceDialog::onTabSwitch(TabGroup*, int, int newIndex) {
    // Other indexes are dropped here, because switchTo takes anything that is not the troop type
    // as the resource page.
    if (newIndex == RequestReinforceResource || newIndex == RequestReinforceTroop) switchTo(newIndex);
}

// Swaps the page under m_content, removing the other page before creating the wanted one. Calling
// it for the page already in view keeps that page and what was entered there, since a panel is
// created only while its pointer is null.
void RequestReinforceDialog::switchTo(int type) {
    if (type == RequestReinforceTroop) {
        m_tabs->selectButton(1);
        if (m_resourcePanel) {
            // The amounts live in the panel's rows, so they are read before the panel goes. Coming
            // back to this tab builds a new panel, which is filled from this string.
            m_savedAmounts = m_resourcePanel->getResourcesStr();
            m_resourcePanel->removeFromParent();
            m_resourcePanel = nullptr;
        }
        if (!m_troopPanel && (m_troopPanel = RequestReinforceTroopPanel::create())) {
            m_troopPanel->prepareShow();
            m_content->addChild(m_troopPanel);
        }
        m_mode = RequestReinforceTroop;
        return;
    }
    m_tabs->selectButton(0);
    if (m_troopPanel) {
        m_troopPanel->removeFromParent();
        m_troopPanel = nullptr;
    }
    if (!m_resourcePanel && (m_resourcePanel = RequestReinforceResourcePanel::create())) {
        m_content->addChild(m_resourcePanel);
        m_resourcePanel->prepareShow(m_savedAmounts);
    }
    m_mode = RequestReinforceResource;
}

// Looks at the parsed amounts by resource type; one positive amount is enough for false.
// "5,1,0,2,300,3,0,4,0,5,0" asks for 300 of type 2 and so gives false.
bool RequestReinforceDialog::isResourceStrAllZero(const std::string& amounts) {
    std::unordered_map<int, int> parsed;
    StringUtil::splitStringToHashmap(",", amounts, parsed);
    for (const auto& pair : parsed)
        if (pair.second > 0) return false;
    return true;
}

void RequestReinforceDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close || sender == m_cancel) hideDialog();
    else if (sender == m_send) send();
}

void RequestReinforceDialog::send() {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_destinations.size())) return;
    const CityListInfo& city = m_destinations[m_selected];
    constexpr int kShare = Protocol::Chat::ShareEthRequest::kShareTypeReinforcement;
    if (m_mode == RequestReinforceResource) {
        // The page is asked directly, since m_savedAmounts is refreshed only on leaving the
        // resource tab and would miss the latest edits.
        const std::string amounts = m_resourcePanel ? m_resourcePanel->getResourcesStr() : std::string();
        if (amounts.empty() || isResourceStrAllZero(amounts)) {
            MessageScreens::toastFailure("toast_message_reinforce_request_resource_empty");
            return;
        }
        MessageScreens::ask(this,
                            std::make_shared<Protocol::Chat::ShareEthRequest>(kShare, RequestReinforceResource, "",
                                                                              amounts, city.cid, city.name),
                            &RequestReinforceDialog::onResponse);
        return;
    }
    // Only troop requests depend on the user's state; a resource request has already returned
    // above. A refusal shows a toast and leaves the popup open.
    if (DataManager::getInstance()->getUser()->state != 0) {
        MessageScreens::toastFailure("toast_message_reinforce_request_fail_inprotect");
        return;
    }
    MessageScreens::ask(this,
                        std::make_shared<Protocol::Chat::ShareEthRequest>(kShare, RequestReinforceTroop, "", "",
                                                                          city.cid, city.name),
                        &RequestReinforceDialog::onResponse);
}

void RequestReinforceDialog::onResponse(bool isError, std::shared_ptr<AppMessage>) {
    // After an error the popup stays open with its city and amounts, so the player can send again.
    if (!isError) hideDialog();
}

VH_REGISTER_DIALOG(RequestReinforceDialog, RequestReinforceDialog::kDialogType)
