#pragma once
// The filter bar above the report list: a first row of four categories and a second row naming
// the chosen category with its sub-types, which replace each other with a short slide. Each
// choice goes to one listener as a catalogue and a sub-type (0 for all).

#include <functional>

#include "View/Social/SocialScreens.h"
#include "ui/CheckBox.h"

namespace engine::ui {
class CheckBox;
class Text;
} // namespace engine::ui

enum ReportCatalog {
    ReportCatalogAll = 0,
    ReportCatalogBattle = 1,
    ReportCatalogAlarm = 2,
    ReportCatalogTrade = 3,
    ReportCatalogOther = 4,
};

class SelectReportTypeBar;
typedef void (engine::Ref::*SEL_ReportCatalogSelect)(SelectReportTypeBar* sender, ReportCatalog catalog, int subType);

class SelectReportTypeBar : public SocialLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg_select_report_type_bar.json";
    static constexpr float kSlideTime = 0.2f;
    static constexpr float kFireDelay = 0.2f;
    static constexpr float kRowShift = 720.f;
    static constexpr int kSubTypes = 3;

    ENGINE_CREATE_FUNC(SelectReportTypeBar)
    bool init() override;

    template <class T, class C> void addReportCatalogChangeEventListener(T* target, void (C::*member)(SelectReportTypeBar*, ReportCatalog, int)) {
        m_target = static_cast<engine::Ref*>(target);
        m_member = static_cast<SEL_ReportCatalogSelect>(member);
    }
    void fireReportCatalogSelectEvent(ReportCatalog catalog, int subType);
    // The chosen catalogue with sub-type 0.
    void callFireReport();
    // Ticks the category's box (0 none); the rows stay where they are.
    void setCheckBoxesState(ReportCatalog catalog);
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type);

    engine::ui::CheckBox* getCheckBoxBattle() const { return m_categories[0]; }
    engine::ui::CheckBox* getCheckBoxAlarm() const { return m_categories[1]; }
    engine::ui::CheckBox* getCheckBoxTrade() const { return m_categories[2]; }
    engine::ui::CheckBox* getCheckBoxOther() const { return m_categories[3]; }
    engine::ui::CheckBox* getCheckBoxTitle() const { return m_title; }
    engine::ui::CheckBox* getCheckBoxTab(int n) const { return m_tabs[n - 1]; }
    engine::ui::Text* getTitleLabel() const { return m_titleLabel; }
    engine::ui::Text* getTabLabel(int n) const { return m_tabLabels[n - 1]; }
    engine::ui::Widget* getFirstRow() const { return m_first; }
    engine::ui::Widget* getSecondRow() const { return m_second; }
    ReportCatalog getCatalog() const { return m_catalog; }

private:
    void chooseCategory(int catalog);
    void backToCategories();

    engine::ui::Widget* m_first = nullptr;
    engine::ui::Widget* m_second = nullptr;
    engine::ui::CheckBox* m_categories[4] = {};
    engine::ui::CheckBox* m_title = nullptr;
    engine::ui::CheckBox* m_tabs[kSubTypes] = {};
    engine::ui::Text* m_titleLabel = nullptr;
    engine::ui::Text* m_tabLabels[kSubTypes] = {};
    ReportCatalog m_catalog = ReportCatalogAll;
    engine::Ref* m_target = nullptr;
    SEL_ReportCatalogSelect m_member = nullptr;
};
