#pragma once
// One trick of the tricks dialog: its icon, name and parchment cost and the use button. A touch
// on the row explains the trick; the use button casts it through the dialog.

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemTrick.h"
#include "Service/LogicMessageController.h"
#include "ui/Layout.h"

class AppMessage;
class TrickFace;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class TrickItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TrickItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_trick_dialog_trick_item.json";
    // The trick that a protected player is asked about first.
    static constexpr int kProtectionBreakingTrick = 9;
    static constexpr int kUnderProtectionState = 2;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void prepareShow(int parchmentCount, const MemTrickInfo& trick, int troopId);
    void doUseTrick();
    void onWaringDialogEvent(engine::Ref* sender, WarningDialogEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // A clone is a fresh row; nothing is copied.
    engine::ui::Widget* createCloneInstance() override { return TrickItem::create(); }
    void copySpecialProperties(engine::ui::Widget*) override {}

    const MemTrickInfo& getTrick() const { return m_trick; }
    int getParchmentCount() const { return m_parchmentCount; }
    int getTroopId() const { return m_troopId; }
    engine::ui::Button* getUseButton() const { return m_use; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getCostLabel() const { return m_cost; }

private:
    void showDetail();
    engine::Point iconCentre() const;

    MemTrickInfo m_trick;
    int m_parchmentCount = 0;
    int m_troopId = 0;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_cost = nullptr;
    engine::ui::Button* m_use = nullptr;
    engine::ui::Widget* m_iconPanel = nullptr;
    TrickFace* m_face = nullptr;
};
