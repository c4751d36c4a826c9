/*
 * Declares a widget whose picture state lives in one ImageRenderer, which most getters here read
 * directly. The class itself adds the rule for when the picture's own size counts, as nine-slice
 * suspends that choice.
 */
#pragma once
// A picture from a file or a sprite frame, optionally nine-sliced.

#include "ui/ImageRenderer.h"
#include "ui/Widget.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    ENGINE_CREATE_FUNC(ImageView)
    ImageView();
    ~ImageView() override;
    bool init() override;
    std::string getDescription() const override { return "ImageView"; }

    // A missing file or frame keeps the old picture (and logs).
    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return m_image.getFile(); }
    TextureResType getTextureType() const { return m_image.getType(); }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_image.isScale9Enabled(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_image.getCapInsets(); }
    void ignoreContentAdaptWithSize(bool ignore) override;

    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    // Without a picture the widget stands in for it, so the result is not null.
    Node* getVirtualRenderer() override { return m_image.node() ? m_image.node() : this; }

protected:
    void onSizeChanged() override;
    // Zero until a texture has loaded.
    Size getContentRendererSize() const override { return m_image.getTextureSize(); }
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    ImageRenderer m_image;
    // The m_ignoreSize value to return to when nine-slice is switched off.
    bool m_prevIgnoreSize = true;
};

} // namespace engine::ui
