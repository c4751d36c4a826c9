/*
 * Holds the selected flag, five image looks and one listener, and plugs into Widget through its
 * touch, press-state, size and clone hooks. Code can set the state silently, while a finished
 * touch goes through releaseUpEvent and reports the change. Both listener overloads fill the same
 * m_eventListener.
 */
#pragma once
// A box that flips between selected and unselected when a touch ends on it.

#include "ui/ImageRenderer.h"
#include "ui/Widget.h"

namespace engine::ui {

// Selected is 0, the reverse of a bool: casting true to this type would give 1, UNSELECTED.
enum class CheckBoxEventType { SELECTED = 0, UNSELECTED = 1 };

typedef void (Ref::*SEL_SelectedStateEvent)(Ref* sender, CheckBoxEventType type);
#define checkboxselectedeventselector(_SELECTOR) static_cast<::engine::ui::SEL_SelectedStateEvent>(&_SELECTOR)

class CheckBox : public Widget {
public:
    ENGINE_CREATE_FUNC(CheckBox)
    CheckBox();
    ~CheckBox() override;
    bool init() override;
    std::string getDescription() const override { return "CheckBox"; }

    void loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                      const std::string& cross, const std::string& backGroundDisabled,
                      const std::string& frontCrossDisabled, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

    // Fires no event.
    void setSelectedState(bool selected);
    bool getSelectedState() const { return m_selected; }

    template <class T, class C>
    void addEventListenerCheckBox(T* target, void (C::*member)(Ref*, CheckBoxEventType)) {
        // The call is made through Ref, so C must derive from Ref and the target must really be a
        // C; T may be a class derived from C.
        m_eventListener.set(static_cast<Ref*>(target), static_cast<SEL_SelectedStateEvent>(member));
    }
    void addEventListenerCheckBox(std::function<void(Ref*, CheckBoxEventType)> listener) {
        m_eventListener.set(std::move(listener));
    }

    // Gives the normal background even while another one is shown, and the box itself when there
    // is no node.
    Node* getVirtualRenderer() override { return m_backGround.node() ? m_backGround.node() : this; }
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;

protected:
    void releaseUpEvent() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    // The normal background alone sets the content size; the crosses and other backgrounds have no
    // say in it.
    Size getContentRendererSize() const override { return m_backGround.getTextureSize(); }
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void loadInto(ImageRenderer& renderer, const std::string& file, TextureResType type);
    // Must run after a change to m_selected or to a texture, since the visibilities are set
    // nowhere else in this class.
    void showLook();

    ImageRenderer m_backGround{-2};
    ImageRenderer m_backGroundSelected{-2};
    ImageRenderer m_frontCross{-1};
    ImageRenderer m_backGroundDisabled{-2};
    ImageRenderer m_frontCrossDisabled{-1};
    bool m_selected = false;
    WidgetListener<SEL_SelectedStateEvent, Ref*, CheckBoxEventType> m_eventListener;
};

} // namespace engine::ui
