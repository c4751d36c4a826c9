/*
 * Switches between a page of wounded soldiers and a page of escaped ones. At most one page exists
 * at a time: switchToPage removes the old one, creates the other and has it request its list, then
 * repaints both tab buttons.
 */
#include "View/Army/WoundedPanel.h"

#include "Core/Layout/MyGUIReader.h"
#include "Util/ResourceName.h"
#include "View/Army/WoundedTabPage.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "WoundedPanel";
constexpr float kPanelWidth = 720.f;
constexpr float kPanelHeight = 1060.f;
} // namespace

bool WoundedPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    setSize(engine::Size(kPanelWidth, kPanelHeight));
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_wounded = widgetAt<engine::ui::Button>(this, "btn_wounded");
    m_escaped = widgetAt<engine::ui::Button>(this, "btn_escaped");
    if (!foundAll(kOwner, kLayoutFile, {m_wounded, m_escaped})) return false;
    m_wounded->addTouchEventListener(this, &WoundedPanel::onButtonClick);
    m_escaped->addTouchEventListener(this, &WoundedPanel::onButtonClick);
    // Runs during init, before prepareShow brings the building id. That works because the page
    // makes its request with the current city and does not use the building id.
    switchToPage(WoundedPanelPageWounded);
    return true;
}

void WoundedPanel::prepareShow(int buildingId) { m_buildingId = buildingId; }

void WoundedPanel::switchToPage(int index) {
    if (index != WoundedPanelPageWounded && index != WoundedPanelPageEscaped) return;
    const bool wounded = index == WoundedPanelPageWounded;
    // The type of the present page serves as the record of the open tab. With no page the cast
    // gives null, so the first call always creates one.
    const bool same = wounded ? dynamic_cast<WoundedSoldierTabPage*>(m_page) != nullptr
                              : dynamic_cast<EscapedSoldierTabPage*>(m_page) != nullptr;
    if (!same) {
        if (m_page) m_page->removeFromParent();
        // Removal from the parent can destroy the page, so the pointer is cleared at once. If the
        // creation below fails, it stays null and the next touch on either tab tries again.
        m_page = nullptr;
        WoundedTabPage* page = wounded ? static_cast<WoundedTabPage*>(WoundedSoldierTabPage::create())
                                       : static_cast<WoundedTabPage*>(EscapedSoldierTabPage::create());
        if (page) {
            addChild(page);
            m_page = page;
            // A page is loaded anew on each real switch, so going from wounded to escaped and back
            // sends the wounded list request twice.
            page->prepareShow();
        }
    }
    m_wounded->loadTextureNormal(wounded ? ResourceName::Image::COMMON_UI_TAB_SECONDARY_TWO_ON
                                         : ResourceName::Image::COMMON_UI_TAB_SECONDARY_TWO);
    m_escaped->loadTextureNormal(wounded ? ResourceName::Image::COMMON_UI_TAB_SECONDARY_TWO
                                         : ResourceName::Image::COMMON_UI_TAB_SECONDARY_TWO_ON);
}

void WoundedPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_wounded) switchToPage(WoundedPanelPageWounded);
    else if (sender == m_escaped) switchToPage(WoundedPanelPageEscaped);
}
