/*
 * Shows the player's state above the city and turns touches on it into dialogs. Once on stage it
 * listens to game events; an event either updates the widgets from the store at once or sends a
 * request whose answer comes back through onResponse. Touches take one path: onButtonClick looks
 * the sender up in the button table and runs its action. The hero reminder joins both paths, since
 * a touch asks for the hero and the reply opens the popup, with m_heroDetailPending linking the
 * two.
 */
#pragma once
// The head-up bar across the top of the inner and outer city: the player, rank, nobility,
// resources, troop counts, a column of feature buttons with timers and glows, the reminders, the
// news ticker and the enemy alert. Everything it shows is read from the store.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "Model/MemHero.h"
#include "Core/Overlay/UnvisitableWidget.h"
#include "View/Guide/GuideTargets.h"
#include "View/Widget/TroopCounterBar.h"

class AppMessage;
class EnemyInfoEntryPanel;
class ScrollNewsTopBar;
class SpineButton;
struct MemCityResource;
struct MemTaskItemInfo;

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class ImageView;
class Text;
class Widget;
}

class CityTopBar : public UnvisitableWidget, public GuideTopBar, public TroopCounterBar {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_city_top.json";
    static constexpr int kGuideButtonCount = 12;
    // The guide's touch rectangle while the battle glow shows.
    static constexpr int kBattleGuideTouchRectY = 856;
    static constexpr int kMaxHelpCount = 10;

    ENGINE_CREATE_FUNC(CityTopBar)
    bool init() override;
    // Registers for the game events on each entry, because onExit drops the registrations again;
    // between the two calls the bar follows the store.
    void onEnter() override;
    void onExit() override;

    // Fills the bar from the store and sends its start requests; on every city load.
    void prepareShow();
    // The flag starts true, so showGuideButtonsOnce does nothing until the buttons have been
    // hidden.
    bool isShowGuideButtons() const { return m_guideButtonsShown; }
    void hideGuideEffectButtons();
    void showGuideEffectButtons();
    // ---- GuideTopBar ----
    void fireBattleGuide() override { startGlowTroopInfo(); }
    int getBattleGuideTouchRectY() const override { return kBattleGuideTouchRectY; }
    void showGuideButtonsOnce() override {
        if (!isShowGuideButtons()) showGuideEffectButtons();
    }

    // Listener shared by all buttons in the table; it acts only when a touch ends, so presses,
    // moves and cancelled touches do nothing.
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    // The arguments are read by position and their meaning depends on the event, for example
    // trick, city and target for TrickUsedOnPlayer.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    // Takes the replies to this bar's own requests. An error changes nothing on the bar except
    // that it ends a waiting hero request.
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    void refreshRank();
    void refreshNobility();
    void refreshUserFace();
    void refreshUserName();
    void refreshTroopItem() override;
    void refreshShowLogin();
    // The guide starts this glow through fireBattleGuide, and a touch on the troop button in guide
    // type 3 stops it.
    void startGlowTroopInfo() override;
    void stopGlowTroopInfo() override;
    // Started when a trick hits the player or the current city, and stopped when the buffer dialog
    // opens. While it is on, the trick button opens tab 1 instead of tab 0.
    void startTrickGlow();
    void stopTrickGlow();
    void showRecommendTaskPanel(const MemTaskItemInfo& task);
    void hideRecommendTaskPanel();
    // Returns a copy; the struct is only declared in this header, so a caller must include its
    // full definition.
    MemTaskItemInfo getRecommendTaskItem() const;

    void updatePerSecond(float dt);
    void updateEvent(float dt);
    void updateTime(float dt);

    // ---- what tests and the guide look at ----
    bool isTrickGlowOn() const { return m_trickGlow; }
    bool isTroopGlowOn() const { return m_troopGlow; }
    bool isLoginShown() const { return m_loginShown; }
    int getOnlineSecondsLeft() const { return m_onlineLeft; }
    int getShopSecondsLeft() const { return m_shopLeft; }
    // A step of -1 means there is no next online reward, and the seconds left are then not
    // updated.
    int getOnlineStep() const { return m_onlineStep; }
    int getShownRecommendTaskId() const { return m_recommendTaskId; }
    const MemHero& getRememberedHero() const { return m_hero; }
    ScrollNewsTopBar* getScrollNewsTopBar() const { return m_scrollNews; }
    EnemyInfoEntryPanel* getEnemyInfoEntryPanel() const { return m_enemyPanel; }
    // The layout widget at the path, or null.
    engine::ui::Widget* getWidget(const std::string& path) const;
    // The animated buttons are null until they are made, so callers must test what these getters
    // return.
    SpineButton* getSignButton() const { return m_signButton; }
    SpineButton* getTrickButton() const { return m_trickButton; }
    SpineButton* getTroopButton() const { return m_troopButton; }
    SpineButton* getShopButton() const { return m_shopButton; }
    SpineButton* getSpinButton() const { return m_spinButton; }
    SpineButton* getNobilityButton() const { return m_nobilityButton; }
    SpineButton* getBoxButton() const { return m_boxButton; }
    const std::vector<engine::ui::Widget*>& getGuideEffectWidgets() const { return m_guideWidgets; }

private:
    bool findWidgets();
    void addAnimatedButtons();
    void startBlinkAndPulse();
    void gatherGuideEffectButtons();
    void showGuideEffectButtonsCallBack(engine::ui::Widget* widget);
    void startSparkTroop();
    void startRedTroop();
    void showResources(const MemCityResource& resource);
    void showOnlineBox();
    void openBoxAnimation();
    void startTargetPulse();
    void stopTargetPulse();
    // showRequesting is true when the player touched the reminder and waits for the answer, and
    // false for asks that follow a game event.
    void askHeroDetail(int hid, bool showRequesting);
    void askLoginShowInfo(bool showRequesting);
    void askGoldShopExpireTime();
    void raiseRatingEvents();
    void onHeroDetail(const AppMessage& message);
    void buildButtonTable();
    void addButton(engine::ui::Widget* button, std::function<void()> action);
    void onTroopButton();
    void onRecommendTask();
    void onHeroReminder();
    // Single way out of the hero wait, used for a good reply, a refusal and a time-out alike.
    void endHeroDetailWait();
    // Key of the wait; ReplyWait::begin and ReplyWait::end must be given the same one.
    static constexpr const char* kHeroDetailWait = "hero_detail";

    // The widget pointers start null. The button and event code tests them before it calls them
    // directly, so keep that test when adding a use.
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Widget* m_cityButton = nullptr;
    engine::ui::Text* m_cityName = nullptr;
    engine::ui::Text* m_cityLocation = nullptr;
    engine::ui::Widget* m_rankButton = nullptr;
    engine::ui::Text* m_rankNo = nullptr;
    engine::ui::Text* m_userName = nullptr;
    engine::ui::Text* m_rankName = nullptr;
    engine::ui::ImageView* m_rankIcon = nullptr;
    engine::ui::Widget* m_purchaseButton = nullptr;
    engine::ui::Text* m_moneyCount = nullptr;
    engine::ui::ImageView* m_avatar = nullptr;
    engine::ui::Widget* m_resourcePanel = nullptr;
    engine::ui::Text* m_resWood = nullptr;
    engine::ui::Text* m_resIron = nullptr;
    engine::ui::Text* m_resFood = nullptr;
    engine::ui::Text* m_resStone = nullptr;
    engine::ui::Text* m_resGold = nullptr;
    engine::ui::Text* m_troopRed = nullptr;
    engine::ui::Text* m_troopGreen = nullptr;
    engine::ui::Text* m_troopBlue = nullptr;
    engine::ui::Widget* m_taskButton = nullptr;
    engine::ui::Text* m_taskCompleteCount = nullptr;
    engine::ui::Widget* m_recommendBack = nullptr;
    engine::ui::Text* m_recommendContent = nullptr;
    engine::ui::Widget* m_activityButton = nullptr;
    engine::ui::Text* m_activityTime = nullptr;
    engine::ui::Widget* m_goalButton = nullptr;
    engine::ui::Widget* m_unionButton = nullptr;
    engine::ui::Widget* m_unionHelpButton = nullptr;
    engine::ui::Text* m_helpCount = nullptr;
    engine::ui::Widget* m_bindButton = nullptr;
    engine::ui::Widget* m_banner = nullptr;
    engine::ui::Widget* m_heroBack = nullptr;
    engine::ui::Widget* m_heroRemindButton = nullptr;
    engine::ui::Widget* m_heroRemindIcon = nullptr;
    engine::ui::Widget* m_foodBack = nullptr;
    engine::ui::Widget* m_foodRemindButton = nullptr;
    engine::ui::Widget* m_foodRemindIcon = nullptr;
    engine::ui::Widget* m_overBack = nullptr;
    engine::ui::Widget* m_overRemindButton = nullptr;
    engine::ui::Widget* m_overRemindIcon = nullptr;
    engine::ui::Widget* m_enemyHolder = nullptr;
    engine::ui::Widget* m_signHolder = nullptr;
    engine::ui::Widget* m_trickHolder = nullptr;
    engine::ui::Widget* m_troopHolder = nullptr;
    engine::ui::Widget* m_shopHolder = nullptr;
    engine::ui::Widget* m_spinHolder = nullptr;
    engine::ui::Widget* m_spinScalePanel = nullptr;
    engine::ui::Text* m_spinFree = nullptr;
    engine::ui::Widget* m_backScalePanel = nullptr;
    engine::ui::Widget* m_shopScalePanel = nullptr;
    engine::ui::Text* m_shopTime = nullptr;
    engine::ui::Text* m_boxTime = nullptr;

    SpineButton* m_signButton = nullptr;
    SpineButton* m_trickButton = nullptr;
    SpineButton* m_troopButton = nullptr;
    SpineButton* m_shopButton = nullptr;
    SpineButton* m_spinButton = nullptr;
    SpineButton* m_nobilityButton = nullptr;
    SpineButton* m_boxButton = nullptr;
    engine::Node* m_trickSpark = nullptr;
    engine::Node* m_troopSpark = nullptr;

    ScrollNewsTopBar* m_scrollNews = nullptr;
    EnemyInfoEntryPanel* m_enemyPanel = nullptr;
    std::vector<engine::ui::Widget*> m_guideWidgets;
    // The button table: what a touch that ends on each button does.
    std::vector<std::pair<engine::Ref*, std::function<void()>>> m_buttonActions;

    // Hero of the last detail reply whose state was 0 or 1. The reminder asks for this hero's hid
    // again when it is touched.
    MemHero m_hero;
    // Task that a touch on the recommendation opens; values below 1 mean there is none, and the
    // touch is ignored.
    int m_recommendTaskId = 0;
    int m_onlineLeft = 0;
    // Seconds until the gold shop expires; its panel shows only while this is above 0.
    int m_shopLeft = 0;
    int m_onlineStep = 0;
    bool m_trickGlow = false;
    bool m_troopGlow = false;
    // Tells a touched reminder from a background refresh: only when this is set does the hero
    // reply open a popup.
    bool m_heroDetailPending = false;
    bool m_loginShown = false;
    // Starts true, so the day counts as signed until something sets it otherwise.
    bool m_signedToday = true;
    bool m_guideButtonsShown = true;
    bool m_timeScheduled = false;
};
