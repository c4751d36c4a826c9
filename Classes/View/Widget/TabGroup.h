#pragma once
// A row of buttons of which one is shown as selected. Pressing another button switches the
// selection and tells the owner; a locked tab (its press effect switched off) tells the owner
// instead of switching.

#include <string>
#include <vector>

#include "label/FontDefinition.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
}

class TabGroup;

typedef void (engine::Ref::*SEL_SwitchTabEvent)(TabGroup* group, int oldIndex, int newIndex);
typedef void (engine::Ref::*SEL_SwitchLockTabEvent)(TabGroup* group, int index);

class TabGroup : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TabGroup)
    ~TabGroup() override;
    bool init() override;

    virtual void setNormalTexture(const std::string& path, engine::ui::TextureResType type);
    virtual void setSelectTexture(const std::string& path, engine::ui::TextureResType type);
    virtual void setNormalFont(const engine::FontDefinition& font);
    virtual void setSelectFont(const engine::FontDefinition& font);
    // A button joins once and unlocked.
    virtual void addButton(engine::ui::Button* button);
    // Fires nothing.
    virtual void selectButton(int index);
    virtual void selectButton(engine::ui::Button* button);
    virtual void noneSelectAllButtons();
    virtual void setButtonNormal(engine::ui::Button* button);
    virtual void setButtonSelect(engine::ui::Button* button);
    virtual void fireSwitchTabEvent(int oldIndex, int newIndex);
    virtual void fireSwitchLockTabEvent(int index);

    template <class T, class C>
    void addSwitchTabEventLisntener(T* target, void (C::*member)(TabGroup*, int, int)) {
        m_switchListener.set(static_cast<engine::Ref*>(target), static_cast<SEL_SwitchTabEvent>(member));
    }
    void addSwitchTabEventLisntener(std::function<void(TabGroup*, int, int)> listener) {
        m_switchListener.set(std::move(listener));
    }
    template <class T, class C>
    void addSwitchLockTabEventLisntener(T* target, void (C::*member)(TabGroup*, int)) {
        m_lockListener.set(static_cast<engine::Ref*>(target), static_cast<SEL_SwitchLockTabEvent>(member));
    }
    void addSwitchLockTabEventLisntener(std::function<void(TabGroup*, int)> listener) {
        m_lockListener.set(std::move(listener));
    }

    // Null out of range.
    engine::ui::Button* getButtonAt(int index) const;
    int getButtonsCount() const { return static_cast<int>(m_buttons.size()); }
    int getSelectedIndex() const { return m_selectedIndex; }
    engine::FontDefinition getNormalFont() const { return m_normalFont; }
    engine::FontDefinition getSelectFont() const { return m_selectFont; }

    // A locked tab is one whose press effect is off.
    static bool isTabLocked(engine::ui::Button* button);

protected:
    int indexOf(engine::ui::Button* button) const;
    void onButtonTouched(engine::Ref* sender, engine::ui::TouchEventType type);

    struct TabTexture {
        std::string path;
        engine::ui::TextureResType type = engine::ui::TextureResType::LOCAL;
    };
    void applyLook(engine::ui::Button* button, const TabTexture& texture, const engine::FontDefinition& font);

    std::vector<engine::ui::Button*> m_buttons;
    int m_selectedIndex = -1;
    TabTexture m_normalTexture;
    TabTexture m_selectTexture;
    engine::FontDefinition m_normalFont;
    engine::FontDefinition m_selectFont;
    engine::ui::WidgetListener<SEL_SwitchTabEvent, TabGroup*, int, int> m_switchListener;
    engine::ui::WidgetListener<SEL_SwitchLockTabEvent, TabGroup*, int> m_lockListener;
};
