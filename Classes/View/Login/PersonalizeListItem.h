/*
 * A list row that owns no switch state of its own: PersonalizeDialog creates it, gives it a type
 * through prepareShow, then reads and sets the state held by its SettingBar.
 */
#pragma once
// One push-notification switch: its title and a three-way setting bar.

#include "View/Login/PersonalizeListItemType.h"
#include "View/Widget/SettingBar.h"
#include "ui/Layout.h"

namespace engine::ui {
class Text;
} // namespace engine::ui

class PersonalizeListItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(PersonalizeListItem)

    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_setting_dialog_personalize_dialog_item_pnl.json";
    static constexpr int kSettingBarZ = 6;

    // Must succeed before any other method is used, as they rely on m_title and m_settingBar.
    bool init() override;
    void prepareShow(PersonalizeListItemType type);
    PersonalizeListItemType getType() const { return m_type; }
    SettingBarState getSettingState() const;
    void setSettingState(SettingBarState state);
    // Values 0 to 2 only; others are ignored.
    void setSettingState(int state);

    SettingBar* getSettingBar() const { return m_settingBar; }
    engine::ui::Text* getTitleText() const { return m_title; }

protected:
    engine::ui::Widget* createCloneInstance() override { return PersonalizeListItem::create(); }
    // Left empty because a row from create() already has its own children; copying them would add
    // a second set.
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    engine::ui::Text* m_title = nullptr;
    SettingBar* m_settingBar = nullptr;
    // Only a starting value; prepareShow sets the real type.
    PersonalizeListItemType m_type = PersonalizeListItemTroop;
};
