#pragma once
// The city summary: three pages (official, heroes, troops) flipped by swiping or by the page
// dots. The dialog owns the data of all three and hands it to the page shown.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemHero.h"
#include "Model/MemSoldier.h"
#include "View/Admin/CitySummaryInfoPanelBase.h"

class AppMessage;

namespace engine {
class Touch;
namespace ui {
class Button;
class ImageView;
class Text;
} // namespace ui
} // namespace engine

class CitySummaryInfoDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(CitySummaryInfoDialog)
    ~CitySummaryInfoDialog() override;

    static constexpr int kDialogType = -201;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_city_summary_info_dialog.json";
    static constexpr float kSwipeDistance = 50.f;
    static constexpr float kTitleFade = 0.3f;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onExit() override;
    void onShowDidEnd() override;
    void onHideDidEnd() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void prepareShowWith(const BundleData&) override {}

    // Asks for the city's troops and heroes.
    void prepareShow();
    void switchToPanel(CitySummaryInfoPanelIndex index);
    void goToRightPage();
    void goToLeftPage();
    // At least 50 points to the left goes to the next page, to the right the previous one.
    void dealSwitch(const engine::Point& begin, const engine::Point& end);
    // Refills the page shown from the stored data.
    void refresh();
    void clearHeroes();
    void switchTitle();
    void switchTitleCallBack();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event);

    CitySummaryInfoPanelIndex getPanelIndex() const { return m_index; }
    CitySummaryInfoPanelBase* getPanel() const { return m_panel; }
    const MemHero* getOfficial() const { return m_official; }
    const std::vector<std::unique_ptr<MemHero>>& getHeroes() const { return m_heroes; }
    bool hasHeroes() const { return m_heroesReceived; }
    engine::ui::Widget* getPageHolder() const { return m_holder; }
    engine::ui::Text* getTitle() const { return m_title; }
    engine::ui::ImageView* getDot(int index) const { return index >= 0 && index < 3 ? m_dots[index] : nullptr; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    CitySummaryInfoPanelBase* makePanel(CitySummaryInfoPanelIndex index);
    void fill(CitySummaryInfoPanelBase* panel);

    std::vector<MemSoldierOwned> m_soldiers;
    std::vector<MemDefenceOwned> m_defences;
    std::vector<MemOutTroopOwned> m_outs;
    std::vector<MemUnionStayTroop> m_unions;
    std::vector<std::unique_ptr<MemHero>> m_heroes;
    const MemHero* m_official = nullptr;
    bool m_heroesReceived = false;
    CitySummaryInfoPanelIndex m_index = CitySummaryInfoPanelNone;
    CitySummaryInfoPanelBase* m_panel = nullptr;
    engine::Touch* m_touch = nullptr;
    engine::Point m_touchBegin;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Widget* m_holder = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::ImageView* m_dots[3] = {nullptr, nullptr, nullptr};
};
