/*
 * Declares a panel that stores its background settings itself and shows them through nodes made on
 * demand. Setters may be called in any order: a colour set before its type is kept and used when
 * the layer is created. The renderer getters expose the inner nodes, which can be replaced or
 * removed by later setter calls, so callers should not hold on to them.
 */
#pragma once
// The panel widget: a background colour (a LayerColor) or image, optional clipping, and,
// when touch-enabled, a swallower of touches even without a listener.

#include "ui/ImageRenderer.h"
#include "ui/Widget.h"

namespace engine {
class LayerColor;
}

namespace engine::ui {

enum class LayoutBackGroundColorType { NONE = 0, SOLID = 1, GRADIENT = 2 };

class Layout : public Widget {
public:
    ENGINE_CREATE_FUNC(Layout)
    Layout();
    ~Layout() override;
    bool init() override;
    std::string getDescription() const override { return "Panel"; }

    void setBackGroundColorType(LayoutBackGroundColorType type);
    LayoutBackGroundColorType getBackGroundColorType() const { return m_colorType; }
    void setBackGroundColor(const Color3B& color);
    // Gradient ends are stored only.
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundColor() const { return m_bgColor; }
    const Color3B& getBackGroundStartColor() const { return m_gradientStart; }
    const Color3B& getBackGroundEndColor() const { return m_gradientEnd; }
    void setBackGroundColorOpacity(GLubyte opacity);
    GLubyte getBackGroundColorOpacity() const { return m_bgOpacity; }
    // The colour layer while a colour type is set, else null.
    LayerColor* getBackGroundColorRenderer() const { return m_colorRender; }

    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return m_bgImage.isScale9Enabled(); }
    void setBackGroundImageCapInsets(const Rect& capInsets);
    const Rect& getBackGroundImageCapInsets() const { return m_bgImage.getCapInsets(); }
    void removeBackGroundImage();
    Node* getBackGroundImageRenderer() const { return m_bgImage.node(); }
    const std::string& getBackGroundImageFile() const { return m_bgImage.getFile(); }
    Size getBackGroundImageTextureSize() const { return m_bgImage.getTextureSize(); }

    // Only records the choice; isClippingWidget() reports it to whoever does the clipping.
    // Virtual, so a subclass can react to the switch.
    virtual void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }
    bool isClippingEnabled() const { return m_clippingEnabled; }
    bool isClippingWidget() const override { return m_clippingEnabled; }

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    LayoutBackGroundColorType m_colorType = LayoutBackGroundColorType::NONE;
    Color3B m_bgColor{255, 255, 255};
    Color3B m_gradientStart{255, 255, 255};
    Color3B m_gradientEnd{255, 255, 255};
    GLubyte m_bgOpacity = 255;
    // Not retained here: the panel's child list keeps the layer alive, so removing it and nulling
    // this must go together.
    LayerColor* m_colorRender = nullptr;
    // Built with the default order of -1; init() attaches it to the panel, which has to happen
    // before a picture can load.
    ImageRenderer m_bgImage;
    bool m_clippingEnabled = false;

private:
    void updateBackGroundImageLayout();
};

} // namespace engine::ui
