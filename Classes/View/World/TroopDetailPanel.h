#pragma once
// One troop in detail: hero and owner, origin and destination, arrival, the soldiers and resources
// it carries, the tricks on it and, while it gathers, the gathering time and progress; its buttons
// call it back, send another player's troop home, gather or build a city, cast a trick on it and
// show its hero. The troop detail dialog and the field dialog embed it.

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemTroop.h"
#include "View/World/WorldLayout.h"

class AppMessage;
class FieldTroopCarryItem;
class HeroFace;

namespace engine::ui {
class Button;
class ListView;
class LoadingBar;
class Text;
} // namespace engine::ui

class TroopDetailPanel : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(TroopDetailPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_dlg_troopdetail_panel.json";
    static constexpr int kTrickRows = 4;
    static constexpr int kEnoughGatherSeconds = 3600;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void prepareShow(const MemReportTroop* troop, bool ownField);
    void updateGatherInfos();
    void updateFuncButtons();
    void checkExpiredTricks();
    // The soldier rows begin the carry list again and the resource rows end it; rows already
    // there are filled again, the ones left over dropped.
    void initSoldierItems();
    void initResourceItems();
    void initTrickItems();
    void jumpToWorld(int tileId);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onCallbackWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    void onKickWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onHeroReply(bool isError, std::shared_ptr<AppMessage> message);
    void update(float dt) override;

    const MemReportTroop& getTroop() const { return m_troop; }
    bool isOwnField() const { return m_ownField; }
    engine::ui::Button* getButton(const char* path) const;
    engine::ui::Text* getLabel(const char* path) const;
    engine::ui::Widget* getGatherPanel() const { return m_gatherPanel; }
    engine::ui::LoadingBar* getGatherBar() const { return m_bar; }
    engine::ui::ListView* getCarryList() const { return m_carry; }
    engine::ui::ListView* getTrickList() const { return m_tricks; }
    HeroFace* getHeroFace() const { return m_face; }

private:
    bool isOwnTroop() const;
    int targetWid() const;
    void confirm(const char* titleKey, const char* contentKey, void (TroopDetailPanel::*member)(engine::Ref*, WarningDialogEventType));
    void request(std::shared_ptr<AppMessage> message, const char* type, const char* action);
    FieldTroopCarryItem* nextCarryRow();
    void padTrickRows();

    MemReportTroop m_troop;
    bool m_ownField = false;
    HeroFace* m_face = nullptr;
    engine::ui::Widget* m_faceHolder = nullptr;
    engine::ui::Widget* m_gatherPanel = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::ListView* m_carry = nullptr;
    engine::ui::ListView* m_tricks = nullptr;
    std::size_t m_carryRows = 0;
    engine::ui::Button* m_callback = nullptr;
    engine::ui::Button* m_kickback = nullptr;
    engine::ui::Button* m_gather = nullptr;
    engine::ui::Button* m_collect = nullptr;
    engine::ui::Button* m_goods = nullptr;
    engine::ui::Button* m_haveGoods = nullptr;
    engine::ui::Button* m_strategy = nullptr;
    engine::ui::Text* m_origin = nullptr;
    engine::ui::Text* m_destination = nullptr;
};
