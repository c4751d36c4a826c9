#pragma once
// The detail of one soldier or defence kind, slid in over the drafting tab: picture, owned
// count and description, the attributes with the bonuses of the player's technics, the missing
// conditions or the draft and dissolve buttons, and what makes up the draft time. It is a layout
// on the tab, not a dialog of the stack.

#include <vector>

#include "Model/MemArmyOffer.h"
#include "ui/Layout.h"

class ArmyAvatar;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ArmyDetailDialog : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ArmyDetailDialog)

    static constexpr int kDialogType = -116;
    static constexpr const char* kNodeName = "army_detail_dialog";
    static constexpr const char* kLayoutFile = "TarnholtUI/barrack_dlg_draft_panel_army_item_info_dlg.json";
    static constexpr float kBackHeight = 860.f;
    static constexpr float kSlideTime = 0.5f;
    static constexpr const char* kBonusColour = "#18ff00";

    bool init() override;
    int getDialogType() const { return kDialogType; }
    bool isNeedMask() const { return false; }

    // Keeps its own copy of the army.
    void prepareShow(int buildingId, const MemBarrackArmy* army, bool isWall);
    // The copy and the owned count only.
    void prepareShow(const MemBarrackArmy* army, bool isWall);
    void onShow();
    // Slides out, then leaves its parent.
    void onHide();
    MemBarrackArmy getMem() const { return m_army; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // The value, with "+bonus" in green markup when the bonus is at least 1.
    static std::string attributeText(int value, int bonus);

    engine::ui::Text* getAttributeLabel(const char* name) const;
    engine::ui::Widget* getAttributeIcon(const char* name) const;
    engine::ui::Widget* getConditionPanel() const { return m_conditionPanel; }
    engine::ui::Widget* getOptionPanel() const { return m_optionPanel; }
    const std::vector<engine::ui::Text*>& getConditionLabels() const { return m_conditions; }
    engine::ui::Button* getDissolveButton() const { return m_dissolve; }
    engine::ui::Button* getTrainButton() const { return m_train; }
    engine::ui::Text* getLabel(const char* name) const;

private:
    struct Attribute {
        const char* name;
        engine::ui::Widget* icon;
        engine::ui::Text* value;
        engine::ui::Text* title;
    };
    Attribute* attribute(const char* name);
    void showAttribute(const char* name, int value, int bonus);
    void showAttributes();
    void showConditions();
    void showDraftTime();
    // The value label 5 to the right of its title's end.
    static void placeAfter(engine::ui::Text* title, engine::ui::Text* value, float gap);

    int m_buildingId = 0;
    bool m_isWall = false;
    MemBarrackArmy m_army;
    engine::ui::Widget* m_container = nullptr;
    std::vector<Attribute> m_attributes;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_owned = nullptr;
    engine::ui::Text* m_intro = nullptr;
    ArmyAvatar* m_avatar = nullptr;
    engine::ui::Widget* m_conditionPanel = nullptr;
    engine::ui::Widget* m_conditionList = nullptr;
    engine::ui::Widget* m_optionPanel = nullptr;
    engine::ui::Button* m_dissolve = nullptr;
    engine::ui::Button* m_train = nullptr;
    std::vector<engine::ui::Text*> m_conditions;
    std::vector<std::pair<std::string, engine::ui::Text*>> m_timeLabels;
};
