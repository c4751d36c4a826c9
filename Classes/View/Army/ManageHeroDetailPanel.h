/*
 * Declares the page that ManageHeroPanel keeps beside its hero list and slides into view. The
 * parent creates it, hands itself over through setManageHeroPanel during its own init, and then
 * calls prepareShow with the hero that was picked. When the slide back to the list ends, the
 * parent calls refreshButtonToNormal. The page holds the hero by value, so its getters and
 * handlers do not lean on the list row the hero came from.
 */
#pragma once
// The management tab's detail page of one hero: level, salary, loyalty, experience, the
// attributes, and the actions (experience books, largess with its cool-down, dismissal, the
// release of a captive, sharing).

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemHero.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Army/HeroPagePanel.h"

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
}

class AppMessage;
class HeroAttributesPanel;
class HeroFace;
class ManageHeroPanel;

class ManageHeroDetailPanel : public HeroPagePanel {
public:
    ENGINE_CREATE_FUNC(ManageHeroDetailPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_info_pnl.json";
    static constexpr float kLargessTick = 1.0f;

    bool init() override;
    void onEnter() override;
    // Drops its reply listeners, event subscriptions and warning targets.

    void setManageHeroPanel(ManageHeroPanel* panel);
    void refreshBuffers();
    void refreshLargessCD();
    void refreshButtonToNormal();
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    // ---- own virtual operations, in slot order ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // Has the same parameters as the warning callback QueueItem hands to setEventCallFunc. Release
    // and dismissal have separate handlers, so a confirmation must be wired to the one that
    // matches its action.
    virtual void onReleaseHeroWaringDialogEvent(engine::Ref* sender, WarningDialogEventType event);
    virtual void onDismissHeroWaringDialogEvent(engine::Ref* sender, WarningDialogEventType event);
    // ManageHeroPanel calls this with a non-null hero, right after it has started the slide or set
    // the position, so it can run while the page is still moving.
    virtual void prepareShow(const MemHero* hero);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void backToOverallHeros();

    // Returns a reference into this page, so what it shows changes with the next hero; copy it to
    // keep it longer.
    const MemHero& getHero() const { return m_hero; }
    long long getLargessEnd() const { return m_largessEnd; }
    HeroAttributesPanel* getAttributesPanel() const { return m_attributes; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getFeeLabel() const { return m_fee; }
    engine::ui::Text* getLoyaltyLabel() const { return m_loyalty; }
    engine::ui::Text* getExpRateLabel() const { return m_expRate; }
    engine::ui::LoadingBar* getExpBar() const { return m_expBar; }
    engine::ui::Button* getDismissButton() const { return m_dismiss; }
    engine::ui::Button* getReleaseButton() const { return m_release; }
    engine::ui::Button* getLargessButton() const { return m_largess; }
    engine::ui::Button* getShareButton() const { return m_share; }
    engine::ui::Button* getAddExpButton() const { return m_addExp; }
    engine::ui::Button* getBackButton() const { return m_back; }
    engine::ui::Widget* getFaceHolder() const { return m_faceHolder; }
    engine::ui::Text* getLargessCdLabel() const { return m_largessCd; }

private:
    void showLargessWaiting(bool waiting);
    void openWarning(const char* titleKey, const char* contentKey, bool release);
    void sendListened(const char* type, const char* action, std::shared_ptr<AppMessage> request);

    // A full copy rather than a pointer, since the caller's hero may be gone while the page is
    // still open.
    MemHero m_hero;
    long long m_largessEnd = 0;
    // Plain back pointer to the parent, which adds this page as its child; null until
    // setManageHeroPanel has been called.
    ManageHeroPanel* m_manage = nullptr;
    HeroAttributesPanel* m_attributes = nullptr;
    HeroFace* m_face = nullptr;
    engine::ui::Widget* m_faceHolder = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::LoadingBar* m_expBar = nullptr;
    engine::ui::Text* m_expRate = nullptr;
    engine::ui::Text* m_loyalty = nullptr;
    engine::ui::Text* m_fee = nullptr;
    engine::ui::Button* m_back = nullptr;
    engine::ui::Button* m_addExp = nullptr;
    engine::ui::Button* m_dismiss = nullptr;
    engine::ui::Button* m_release = nullptr;
    engine::ui::Button* m_share = nullptr;
    engine::ui::Button* m_largess = nullptr;
    engine::ui::Text* m_largessCd = nullptr;
    engine::ui::Widget* m_largessInfo = nullptr;
    engine::ui::Widget* m_cdBack = nullptr;
};
