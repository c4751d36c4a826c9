#pragma once
// The city information: the resources tab (amounts, maxima, production and its breakdown) and
// the military tab. It has no tab bar: prepareShow opens the resources, switchTo shows a tab.

#include "Core/Dialog/SlideDialog.h"

class GeneralTitleBar;

enum CityInfoTabIndex {
    CityInfoTabResource = 0,
    CityInfoTabMilitary = 1,
};

class CityInfoDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(CityInfoDialog)

    static constexpr int kDialogType = -32;
    static constexpr float kWidth = 720.f;
    static constexpr float kHeight = 1060.f;
    static constexpr float kPositionY = 220.f;
    static constexpr float kTitleBackHeight = 98.f;
    static constexpr float kTitleBarDrop = 220.f;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void onShowDidEnd() override;
    void onHideDidEnd() override;
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    void prepareShow();
    // A fresh panel of the tab in the holder, in place of the shown one.
    void switchTo(CityInfoTabIndex index);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    CityInfoTabIndex getTabIndex() const { return m_index; }
    engine::ui::Widget* getTabPanel() const { return m_panel; }
    engine::ui::Widget* getContentHolder() const { return m_holder; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Widget* m_holder = nullptr;
    engine::ui::Widget* m_panel = nullptr;
    CityInfoTabIndex m_index = CityInfoTabResource;
};
