#pragma once
// The market's dialog: information, trade with players, trade with the merchant, and a badge
// over the tabs with the market count the city's building state reports.

#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class MarketDialog : public FeatureDialogBase {
public:
    ENGINE_CREATE_FUNC(MarketDialog)
    static constexpr int kDialogType = DialogTypes::kMarket;
    static constexpr float kBadgeInterval = 0.5f;

    // The panel kinds switchToTab takes.
    enum PanelKind { kInfoPanel = 0, kMerchantPanel = 1, kUserPanel = 2 };

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) override;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) override;
    void switchToNext() override;

    // Shows the panel of the kind and selects its tab; the panel already shown stays.
    void switchToTab(int kind);
    // The badge: shown with the market's "myCount" when above 0.
    void updateUserTradeCount(float dt);

    General3TabGroup* getTabs() const { return m_tabs; }
    engine::ui::ImageView* getBadge() const { return m_badge; }
    engine::ui::Text* getBadgeLabel() const { return m_badgeLabel; }

    // The tab index of a panel kind and back; -1 for anything else.
    static int tabOfKind(int kind);
    static int kindOfTab(int tab);

private:
    General3TabGroup* m_tabs = nullptr;
    engine::ui::ImageView* m_badge = nullptr;
    engine::ui::Text* m_badgeLabel = nullptr;
};
