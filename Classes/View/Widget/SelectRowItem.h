#pragma once
// The shape the language and feedback rows share: a touch area, a selection mark shown while
// the row is selected, a name, and one select callback that a touch fires.

#include <functional>

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class SelectRowItem : public engine::ui::Layout {
public:
    void setSelected();
    void setUnSelected();
    bool isSelected() const { return m_selected; }

    engine::ui::Widget* getPressArea() const { return m_press; }
    engine::ui::Widget* getSelectMark() const { return m_select; }
    engine::ui::Text* getNameText() const { return m_name; }

protected:
    bool initWithLayout(const char* layoutFile);
    void setSelectCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    void fireSelectEvent();
    void onSelfClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // A clone is a fresh row of the same class, shown by its owner.
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    engine::ui::Widget* m_press = nullptr;
    engine::ui::Widget* m_select = nullptr;
    engine::ui::Text* m_name = nullptr;
    bool m_selected = false;
    std::function<void()> m_callback;
};
