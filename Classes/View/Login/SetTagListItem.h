#pragma once
// One display switch of the tag page: its check box is stored at once and announced as game
// event 145 with (kind, 0 or 1).

#include "View/Login/SetTagZoneType.h"
#include "ui/CheckBox.h"
#include "ui/Layout.h"

namespace engine::ui {
class Text;
} // namespace engine::ui

class SetTagListItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(SetTagListItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_tag_set_dialog_item_pnl.json";

    bool init() override;
    void prepareShow(SetTagZoneType zone);
    void setSelected();
    void setUnSelected();
    bool isSelected() const;
    SetTagZoneType getSetTagZoneType() const { return m_zone; }
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType event);

    engine::ui::CheckBox* getCheckBox() const { return m_checkBox; }
    engine::ui::Text* getNameText() const { return m_name; }

protected:
    engine::ui::Widget* createCloneInstance() override { return SetTagListItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    engine::ui::CheckBox* m_checkBox = nullptr;
    engine::ui::Text* m_name = nullptr;
    SetTagZoneType m_zone = SetTagZoneBuildingName;
};
