#pragma once
// The embassy's troops tab: the player's union, whether union troops may come, and the troops
// stationed against the embassy's level, each with a button to send it home. A player without a
// union is invited to join one instead.

#include <string>
#include <vector>

#include "Model/MemTroop.h"
#include "View/Dialog/BuildingTabPanel.h"

class UnionFlagNode;
class UnionTroopItem;

namespace engine::ui {
class Button;
class CheckBox;
class ListView;
class Text;
enum class CheckBoxEventType;
} // namespace engine::ui

class UnionTroopPanel : public BuildingTabPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/city_embassy_dlg_uniontroop_pnl.json";
    static constexpr float kBackHeight = 1060.f;

    ENGINE_CREATE_FUNC(UnionTroopPanel)
    bool init() override;

    // ---- own virtual operations, in slot order ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onAllowTroopCheckBox(engine::Ref* sender, engine::ui::CheckBoxEventType event);
    virtual void refresh(int embassyLevel, bool allowTroop, bool hasUnion, const std::string& unionName, int unionFlag,
                         const std::vector<MemReportTroop>& troops);
    using BuildingTabPanel::prepareShow;
    virtual void prepareShow(bool inUnion);

    std::vector<UnionTroopItem*> getRows() const;
    UnionFlagNode* getFlag() const { return m_flag; }
    engine::ui::Text* getUnionName() const { return m_unionName; }
    engine::ui::Text* getTroopCount() const { return m_troopCount; }
    engine::ui::Button* getEnterButton() const { return m_enter; }
    engine::ui::Button* getJoinButton() const { return m_join; }
    engine::ui::CheckBox* getAllowBox() const { return m_allow; }
    engine::ui::Widget* getFlagHolder() const { return m_avatar; }

private:
    engine::ui::Text* m_unionTitle = nullptr;
    engine::ui::Text* m_unionName = nullptr;
    engine::ui::Button* m_enter = nullptr;
    engine::ui::Button* m_join = nullptr;
    engine::ui::Text* m_troopCount = nullptr;
    engine::ui::Text* m_allowedLabel = nullptr;
    engine::ui::CheckBox* m_allow = nullptr;
    engine::ui::Text* m_noUnion = nullptr;
    engine::ui::Text* m_noUnion1 = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Widget* m_avatar = nullptr;
    UnionFlagNode* m_flag = nullptr;
};
