/*
 * Declares a building tab whose state is a target tile and a row of soldier items. The inputs hold
 * the text of the coordinates, while m_x and m_y hold the numbers read from it, and getTargetId
 * joins these into one tile id. The widget pointers are set by init, but the soldier items exist
 * only after the first refresh.
 */
#pragma once
// The drill ground's army tab: the city's soldiers of the twelve kinds and a shortcut to troop
// dispatch towards typed or favourite coordinates with one of the five orders.

#include <memory>

#include "Core/Overlay/EditText.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Army/TacticTypes.h"
#include "View/Dialog/BuildingTabPanel.h"

namespace engine::ui {
class Button;
class ScrollView;
} // namespace engine::ui

class AppMessage;
class SchoolFliedArmyItem;

class ArmyPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(ArmyPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_army_pnl.json";
    static constexpr int kOrderButtons = 5;
    static constexpr float kScrollSeconds = 0.2f;

    bool init() override;
    void onEnter() override;

    void prepareShow(int buildingId) override;
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // Reads the soldiers held by DataManager and sends no request, so it shows whatever was stored
    // last.
    void refresh();
    // x from the last three digits, y from those before them.
    void setTarget(int tileId);
    void onTextEditEvent(EditText* field, EditTextEventType type);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    int getTargetX() const { return m_x; }
    int getTargetY() const { return m_y; }
    // The reverse of setTarget: x 45 and y 123 give 123045. This is unambiguous only while x stays
    // below 1000.
    int getTargetId() const { return m_y * 1000 + m_x; }
    EditText* getInputX() const { return m_inputX; }
    EditText* getInputY() const { return m_inputY; }
    engine::ui::ScrollView* getScrollView() const { return m_scroll; }
    engine::ui::Button* getFavoriteButton() const { return m_favorite; }
    engine::ui::Button* getOrderButton(int order) const;
    engine::ui::Widget* getTouchX() const { return m_touchX; }
    engine::ui::Widget* getTouchY() const { return m_touchY; }
    SchoolFliedArmyItem* getItem(int index) const;
    EditText* getPendingInput() const { return m_pending; }

private:
    void openEditorAfterScroll(EditText* input);
    void openPendingEditor();

    int m_buildingId = 0;
    int m_x = 0;
    int m_y = 0;
    EditText* m_inputX = nullptr;
    EditText* m_inputY = nullptr;
    // The input whose editor opens once the scroll has ended; null when none is waiting.
    EditText* m_pending = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::Point m_gridOrigin;
    engine::ui::Button* m_favorite = nullptr;
    // Indexed by the order number that goes to the troop dialog.
    engine::ui::Button* m_orders[kOrderButtons] = {};
    engine::ui::Widget* m_touchX = nullptr;
    engine::ui::Widget* m_touchY = nullptr;
    // Index 0 holds kind 1. Entries are null until refresh has created them, so getItem can return
    // null for a valid index too.
    SchoolFliedArmyItem* m_items[kSoldierKindCount] = {};
};
