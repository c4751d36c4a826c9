/*
 * Keeps three ImageRenderer looks and a label as members, and overrides the Widget hooks for size,
 * press state, flipping and cloning so that these parts follow the widget. Loads and setters
 * change the parts, and the hooks bring them back in line. Code that needs the node for the
 * current state asks getVirtualRenderer, since the answer changes with that state.
 */
#pragma once
// A button with normal, pressed and disabled looks, optional nine-slice, a title label and
// an optional zoom while pressed.

#include "ui/ImageRenderer.h"
#include "ui/Widget.h"

namespace engine {
// Enough for the pointer below; only code that uses the label needs the full type.
class Label;
}

namespace engine::ui {

class Button : public Widget {
public:
    ENGINE_CREATE_FUNC(Button)
    Button();
    ~Button() override;
    bool init() override;
    std::string getDescription() const override { return "Button"; }

    // An empty name leaves that look as it is, so one call can change just some of the three; all
    // share one type.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return m_normal.getFile(); }
    const std::string& getPressedFile() const { return m_pressed.getFile(); }
    const std::string& getDisabledFile() const { return m_disabled.getFile(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& capInsets);
    void setCapInsetsNormalRenderer(const Rect& capInsets);
    void setCapInsetsPressedRenderer(const Rect& capInsets);
    void setCapInsetsDisabledRenderer(const Rect& capInsets);
    const Rect& getCapInsetsNormalRenderer() const { return m_normal.getCapInsets(); }
    const Rect& getCapInsetsPressedRenderer() const { return m_pressed.getCapInsets(); }
    const Rect& getCapInsetsDisabledRenderer() const { return m_disabled.getCapInsets(); }
    // With nine-slice on, true is put off until nine-slice is turned off.
    void ignoreContentAdaptWithSize(bool ignore) override;

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const;
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const;
    Label* getTitleRenderer() const { return m_titleRenderer; }

    // Off by default; on, pressing zooms the look to 1.1 and releasing back to 1 in 0.05 s.
    void setPressedActionEnabled(bool enabled) { m_pressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return m_pressedActionEnabled; }

    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    Node* getVirtualRenderer() override;
    // These three can be null; getVirtualRenderer falls back to a usable node instead.
    Node* getNormalRenderer() const { return m_normal.node(); }
    Node* getPressedRenderer() const { return m_pressed.node(); }
    Node* getDisabledRenderer() const { return m_disabled.node(); }

protected:
    void onSizeChanged() override;
    // The normal look alone decides the content size; larger pressed or disabled images do not
    // change it.
    Size getContentRendererSize() const override { return m_normal.getTextureSize(); }
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    ImageRenderer m_normal{-2};
    ImageRenderer m_pressed{-2};
    ImageRenderer m_disabled{-2};
    // Null until init creates it; call the title methods only after that.
    Label* m_titleRenderer = nullptr;
    bool m_scale9 = false;
    // The ignore-size setting to return to when nine-slice goes off, kept apart because nine-slice
    // forces m_ignoreSize to false.
    bool m_prevIgnoreSize = true;
    bool m_pressedActionEnabled = false;
};

} // namespace engine::ui
