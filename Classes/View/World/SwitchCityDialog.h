#pragma once
// The player's cities in two tabs: switching between them (cards) and moving troops between two of
// them. The tutorial follows it through guide signals and can make the cards' buttons pulse.

#include "Core/Dialog/SlideDialog.h"
#include "View/Guide/GuideTargets.h"

class General2TabGroup;
class GeneralTitleBar;
class TabGroup;

enum SwitchCityTabIndex {
    SwitchCityTabSwitch = 0,
    SwitchCityTabAssign = 1,
    SwitchCityTabNone = 2,
};

class SwitchCityDialog : public SlideDialog, public GuideEffectDialog {
public:
    ENGINE_CREATE_FUNC(SwitchCityDialog)
    static constexpr int kDialogType = -61;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    void prepareShow() { switchTo(SwitchCityTabSwitch); }
    void switchTo(SwitchCityTabIndex index);
    void onTabSwitch(TabGroup* sender, int oldIndex, int tab);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onShowDidEnd() override;
    void onHideDidEnd() override;
    // The tutorial's highlight of the cards' buttons.
    void showGuideEffect() override { m_guideEffect = true; }
    bool isShowGuideEffect() const { return m_guideEffect; }

    SwitchCityTabIndex getTabIndex() const { return m_tab; }
    engine::ui::Widget* getCurrentPanel() const { return m_panel; }
    bool isSlideInEnded() const { return m_slideInEnded; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    engine::ui::Widget* m_content = nullptr;
    General2TabGroup* m_tabs = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    SwitchCityTabIndex m_tab = SwitchCityTabNone;
    engine::ui::Widget* m_panel = nullptr;
    bool m_slideInEnded = false;
    bool m_guideEffect = false;
};
