#pragma once
// The hotel's dialog: the building information, the heroes for hire, the star hero and the
// rumoured heroes. It owns the offered heroes; the recruit tab borrows them.

#include <memory>
#include <vector>

#include "Model/MemHotelHero.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"

class HotelDialog : public FeatureDialogBase {
public:
    static constexpr int kDialogType = DialogTypes::kHotel;

    ENGINE_CREATE_FUNC(HotelDialog)
    ~HotelDialog() override;

    static constexpr int kHotelKind = 10;
    static constexpr int kAllTabsLevel = 5;
    enum Tab { TabInfo = 1, TabRecruit = 2, TabStarHero = 3, TabRumor = 4 };

    bool init() override;
    int getDialogType() override { return kDialogType; }
    General4TabGroup* getTabs() const { return m_tabs; }

    // ---- overrides, in slot order ----
    void hideDialog() override;
    void onShowDidEnd() override;
    void onHideDidEnd() override;
    void onOtherResponse(std::shared_ptr<AppMessage> message) override;
    void extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) override;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) override;
    // Selects the recruit tab; its panel comes with the building information.
    void switchToNext() override;
    // After the frame's own handling of a finished building: the tabs follow the hotel's level.
    void onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) override;

    // 1 information, 2 recruit, 3 star hero, 4 rumoured heroes; other values do nothing.
    void switchToTab(int tab);
    void clickLockTab(TabGroup* sender, int index);
    void clearHotelHeros();

    long long getFreshLastTime() const { return m_freshLastTime; }
    long long getFreshUnitTime() const { return m_freshUnitTime; }
    std::vector<MemHotelHero*> getHotelHeros() const;
    bool isShown() const { return m_shown; }
    bool isOpenRecruit() const { return m_openRecruit; }

private:
    General4TabGroup* m_tabs = nullptr;
    // Replaces the offer with the reply's.
    void takeOffer(long long lastTime, long long unitTime, const std::vector<std::unique_ptr<MemHotelHero>>& heroes);
    void refreshRecruitPanel();
    void selectTab(int index);

    long long m_freshLastTime = 0;
    long long m_freshUnitTime = 0;
    std::vector<std::unique_ptr<MemHotelHero>> m_hotelHeros;
    bool m_shown = false;
    bool m_openRecruit = false;
};
