#pragma once
// The bar along the bottom of the city sub-scene, kept through the inner city, the outer city and
// the world: the mode switch, a scrolling row of feature buttons with capped badges, the queue
// panel and the chat strip.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "Core/Overlay/UnvisitableWidget.h"
#include "View/Guide/GuideTargets.h"

class ProgressPanelBase;

namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class Text;
class Widget;
enum class ScrollviewEventType;
}

class MainBottomBar : public UnvisitableWidget, public GuideBottomBar {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_bottom.json";
    static constexpr const char* kClickSound = "music/click_bottom.ogg";
    static constexpr const char* kUnionImage = "TarnholtUI/main_ui/main_ui_bottom_union.png";
    static constexpr const char* kUnionGiftImage = "TarnholtUI/main_ui/main_ui_bottom_union_gift.png";
    static constexpr int kRowButtonCount = 10;

    ENGINE_CREATE_FUNC(MainBottomBar)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // On every ground load: the mail and union badges.
    void load();
    void scrollViewScrollToLeft() override;
    void openBuildingQueuePanel() override;
    // 1 inner city, 2 outer city, 3 world; other values change nothing.
    void refreshChangeButton(int mode);
    void refreshUnreadCount();
    void refreshUnionApplyCount();
    // Shows the row button exactly while at least half of it lies inside the row.
    void checkBtnVisible(engine::ui::Widget* button);

    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollviewEventType type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void updatePerSecond(float dt);

    // The text a badge shows for a count: empty (hidden) below 1, "99+" above 99.
    static std::string badgeText(int count);

    // ---- what tests and the guide look at ----
    engine::ui::Widget* getWidget(const std::string& path) const;
    engine::ui::Button* getSwitchButton() const { return m_switchButton; }
    engine::ui::ScrollView* getButtonRow() const { return m_row; }
    engine::ui::Widget* getMailBadge() const { return m_mailBadge; }
    engine::ui::Text* getMailBadgeCount() const { return m_mailBadgeCount; }
    engine::ui::Widget* getTaskBadge() const { return m_taskBadge; }
    engine::ui::Text* getTaskBadgeCount() const { return m_taskBadgeCount; }
    engine::ui::Widget* getUnionBadge() const { return m_unionBadge; }
    engine::ui::Text* getUnionBadgeCount() const { return m_unionBadgeCount; }
    ProgressPanelBase* getProgressPanel() const { return m_progressPanel; }
    engine::ui::Widget* getChatBar() const { return m_chatBar; }
    // The normal image the union button shows now.
    const std::string& getUnionImage() const { return m_unionImage; }
    const std::string& getSwitchImage() const { return m_switchImage; }

private:
    bool findWidgets();
    void showBadge(engine::ui::Widget* badge, engine::ui::Text* label, int count);
    void onSwitchClicked();
    void onUnionClicked();
    void onHotelClicked();
    void addButton(engine::ui::Widget* button, std::function<void()> action);
    void setUnionImage(const std::string& file);

    engine::ui::Button* m_switchButton = nullptr;
    engine::ui::ScrollView* m_row = nullptr;
    engine::ui::Widget* m_options = nullptr;
    engine::ui::Widget* m_propsButton = nullptr;
    engine::ui::Button* m_leagueButton = nullptr;
    engine::ui::Widget* m_taskButton = nullptr;
    engine::ui::Widget* m_mailButton = nullptr;
    engine::ui::Widget* m_recruitButton = nullptr;
    engine::ui::Widget* m_helpButton = nullptr;
    engine::ui::Widget* m_casinoButton = nullptr;
    engine::ui::Widget* m_rankButton = nullptr;
    engine::ui::Widget* m_settingButton = nullptr;
    engine::ui::Widget* m_friendButton = nullptr;
    engine::ui::Widget* m_forumButton = nullptr;
    engine::ui::Widget* m_mailBadge = nullptr;
    engine::ui::Text* m_mailBadgeCount = nullptr;
    engine::ui::Widget* m_taskBadge = nullptr;
    engine::ui::Text* m_taskBadgeCount = nullptr;
    engine::ui::Widget* m_unionBadge = nullptr;
    engine::ui::Text* m_unionBadgeCount = nullptr;
    ProgressPanelBase* m_progressPanel = nullptr;
    engine::ui::Widget* m_chatBar = nullptr;
    std::vector<engine::ui::Widget*> m_rowButtons;
    // The button table: what a touch that ends on each button does.
    std::vector<std::pair<engine::Ref*, std::function<void()>>> m_buttonActions;
    std::string m_unionImage;
    std::string m_switchImage;
};
