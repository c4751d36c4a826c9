/*
 * Adapts the building information panel to a kind that does not stand yet. prepareShow has to
 * supply an entry after init before a build tap has any effect; update then keeps the buttons in
 * step with the need rows.
 */
#pragma once
// The information panel before construction: the info tab's widgets with a title strip, the
// build and build-now buttons, lit only while every requirement is met.

#include "View/Dialog/BuildingInfoPanel.h"

class ConstructDetailPanel : public BuildingInfoPanel {
public:
    ENGINE_CREATE_FUNC(ConstructDetailPanel)

    static constexpr const char* kTitleStripFile = "TarnholtUI/city_common_dlgtop_title_pnl.json";
    static constexpr float kTitleStripOffsetY = 220.f;

    bool init() override;
    void update(float dt) override;

    using BuildingInfoPanel::prepareShow;
    // The using line above keeps the base's overloads callable, which this declaration would
    // otherwise hide.
    void prepareShow(const BuildingInfo& info);
    void refresh(const BuildingInfo& curr, const BuildingInfo& next) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;

    const BuildingInfo& getBuildingInfo() const { return m_info; }
    bool areButtonsLit() const { return m_buttonsLit; }
    engine::ui::Button* getBuildButton() const { return m_buildButton; }
    engine::ui::Button* getBuildNowButton() const { return m_buildNowButton; }
    engine::ui::Widget* getConditionList() const;

private:
    void sendBuild(bool immediately);
    void showUnmetConditions(const BuildingInfo& next);
    void closeDialogs();

    BuildingInfo m_info;
    // Set by prepareShow and not cleared afterwards; build taps are ignored while it is false.
    bool m_hasInfo = false;
    // The state last given to both build buttons. Whoever changes their look elsewhere must keep
    // this in step, or update will miss the next change.
    bool m_buttonsLit = true;
    engine::ui::Widget* m_titleStrip = nullptr;
    engine::ui::Text* m_stripTitle = nullptr;
    engine::ui::Button* m_stripBack = nullptr;
    engine::ui::Button* m_buildButton = nullptr;
    engine::ui::Text* m_buildTimeLabel = nullptr;
    engine::ui::Button* m_buildNowButton = nullptr;
    engine::ui::Text* m_buildNowGoldLabel = nullptr;
};
