/*
 * Turns ticks on two rows of check boxes into catalogue and sub-type calls to one listener. All
 * boxes report to onCheckBoxEvent, which passes a ticked category to chooseCategory and an
 * unticked title to backToCategories. Those two swap the rows and call the listener only after the
 * slide, while a tab calls it at once. m_catalog carries the choice between these steps: tab
 * events and the delayed callback both read it. init has to succeed before setCheckBoxesState or a
 * box event runs, because the widget pointers are used there without null checks.
 */
#include "View/Social/SelectReportTypeBar.h"

#include <string>

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Text.h"

namespace {

// Text keys for one category: the title, then its tabs in sub-type order, so tabs[0] is sub-type
// 1. A nullptr marks a slot the category does not use; chooseCategory blanks and disables that
// tab.
struct CategoryKeys {
    const char* title;
    const char* tabs[SelectReportTypeBar::kSubTypes];
};

// Index catalogue - 1; trade has two sub-types.
const CategoryKeys kCategories[] = {
    {"mail_select_report_type_battle",
     {"mail_select_report_battle_scout", "mail_select_report_battle_attack", "mail_select_report_battle_distribute"}},
    {"mail_select_report_type_alarm",
     {"mail_select_report_alarm_scout", "mail_select_report_alarm_plunder", "mail_select_report_alarm_occupy"}},
    {"mail_select_report_type_trade", {"mail_select_report_market_sell", "mail_select_report_market_buy", nullptr}},
    {"mail_select_report_type_other",
     {"mail_select_report_special_natural", "mail_select_report_special_manmade", "mail_select_report_special_divine"}},
};

} // namespace

bool SelectReportTypeBar::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_first = child<engine::ui::Widget>("pnl_first");
    m_second = child<engine::ui::Widget>("pnl_second");
    const char* categories[] = {"pnl_first/checkbox_battle", "pnl_first/checkbox_alarm", "pnl_first/checkbox_trade",
                                "pnl_first/checkbox_other"};
    for (int i = 0; i < 4; ++i) m_categories[i] = child<engine::ui::CheckBox>(categories[i]);
    m_title = child<engine::ui::CheckBox>("pnl_second/checkbox_title");
    m_titleLabel = child<engine::ui::Text>("pnl_second/lbl_select_title");
    for (int i = 0; i < kSubTypes; ++i) {
        const std::string n = std::to_string(i + 1);
        m_tabs[i] = child<engine::ui::CheckBox>("pnl_second/checkbox_tab_" + n);
        m_tabLabels[i] = child<engine::ui::Text>("pnl_second/lbl_tab_" + n);
        // Tabs and their labels are checked here, so the listener loop at the end can use m_tabs
        // without testing again.
        if (!m_tabs[i] || !m_tabLabels[i]) return false;
    }
    if (!m_first || !m_second || !m_title || !m_titleLabel) return false;
    for (engine::ui::CheckBox* box : m_categories) {
        if (!box) return false;
        box->addEventListenerCheckBox(this, &SelectReportTypeBar::onCheckBoxEvent);
    }
    m_title->addEventListenerCheckBox(this, &SelectReportTypeBar::onCheckBoxEvent);
    for (engine::ui::CheckBox* box : m_tabs) box->addEventListenerCheckBox(this, &SelectReportTypeBar::onCheckBoxEvent);
    return true;
}

void SelectReportTypeBar::fireReportCatalogSelectEvent(ReportCatalog catalog, int subType) {
    if (m_target && m_member) (m_target->*m_member)(this, catalog, subType);
}

// Reads m_catalog when it runs, not when the slide that calls it was started.
void SelectReportTypeBar::callFireReport() { fireReportCatalogSelectEvent(m_catalog, 0); }

void SelectReportTypeBar::setCheckBoxesState(ReportCatalog catalog) {
    // ReportCatalogAll passes this check and matches no i + 1 below, so it clears all four boxes.
    // Values outside the enum's range leave the boxes untouched. Neither m_catalog nor the
    // listener is involved.
    if (catalog < ReportCatalogAll || catalog > ReportCatalogOther) return;
    for (int i = 0; i < 4; ++i) m_categories[i]->setSelectedState(catalog == i + 1);
}

void SelectReportTypeBar::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type) {
    const bool ticked = type == engine::ui::CheckBoxEventType::SELECTED;
    for (int i = 0; i < 4; ++i) {
        if (sender != m_categories[i]) continue;
        if (ticked) {
            chooseCategory(i + 1);
        } else {
            m_catalog = static_cast<ReportCatalog>(i + 1);
            fireReportCatalogSelectEvent(ReportCatalogAll, 0);
        }
        return;
    }
    if (sender == m_title) {
        // Only unticking leads back: chooseCategory has already ticked the title, so the next tap
        // on it arrives here as unticked.
        if (!ticked) backToCategories();
        return;
    }
    for (int i = 0; i < kSubTypes; ++i) {
        if (sender != m_tabs[i]) continue;
        // Keeps at most one tab ticked.
        if (ticked)
            for (int j = 0; j < kSubTypes; ++j)
                if (j != i) m_tabs[j]->setSelectedState(false);
        // Unticking the active tab widens the report to the whole category. With trade chosen,
        // ticking the second tab sends (ReportCatalogTrade, 2) and unticking it sends
        // (ReportCatalogTrade, 0).
        fireReportCatalogSelectEvent(m_catalog, ticked ? i + 1 : 0);
        return;
    }
}

// Fills the second row for a catalogue from 1 to 4 and slides it in. The value indexes kCategories
// without a check, so 0 must not be passed. For 3 it reads kCategories[2]: two tabs get text and
// the third is disabled.
void SelectReportTypeBar::chooseCategory(int catalog) {
    m_catalog = static_cast<ReportCatalog>(catalog);
    const CategoryKeys& keys = kCategories[catalog - 1];
    m_title->setSelectedState(true);
    m_titleLabel->setText(SocialScreens::text(keys.title));
    for (int i = 0; i < 4; ++i)
        if (i != catalog - 1) m_categories[i]->setSelectedState(false);
    for (int i = 0; i < kSubTypes; ++i) {
        const bool shown = keys.tabs[i] != nullptr;
        m_tabLabels[i]->setText(shown ? SocialScreens::text(keys.tabs[i]) : std::string());
        m_tabs[i]->setEnabled(shown);
        m_tabLabels[i]->setEnabled(shown);
    }
    m_first->setVisible(false);
    m_first->setPositionX(-kRowShift);
    m_first->setVisible(true);
    // Drops a slide still running on this row together with its pending callback, so it cannot
    // report as well as the new one.
    m_second->stopAllActions();
    m_second->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideTime, engine::Point(0, 0)),
                                                 engine::DelayTime::create(kFireDelay),
                                                 engine::CallFunc::create([this] { callFireReport(); }), nullptr));
}

void SelectReportTypeBar::backToCategories() {
    m_catalog = ReportCatalogAll;
    for (engine::ui::CheckBox* box : m_categories) box->setSelectedState(false);
    // chooseCategory does not reset the tabs, so a tick left here would show up under the next
    // category.
    for (engine::ui::CheckBox* box : m_tabs) box->setSelectedState(false);
    m_second->setVisible(false);
    m_second->setPositionX(kRowShift);
    m_second->setVisible(true);
    m_first->stopAllActions();
    m_first->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideTime, engine::Point(0, 0)), engine::DelayTime::create(kFireDelay),
        engine::CallFunc::create([this] { fireReportCatalogSelectEvent(ReportCatalogAll, 0); }), nullptr));
}
