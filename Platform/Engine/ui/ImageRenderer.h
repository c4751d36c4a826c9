#pragma once
// The picture of an image-like widget: a Sprite, or a Scale9Sprite when nine-slice is on,
// kept as an internal child of its widget and rebuilt when the mode or the texture changes.

#include <string>

#include "math/Color.h"
#include "math/Geometry.h"

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;
enum class TextureResType;

class ImageRenderer {
public:
    explicit ImageRenderer(int localZOrder = -1) : m_z(localZOrder) {}
    void attach(Widget* owner) { m_owner = owner; }

    // False (and a log line) when the file or frame is missing; the old picture stays.
    bool load(const std::string& file, TextureResType type);
    void clear();
    bool hasTexture() const { return m_node != nullptr; }
    const std::string& getFile() const { return m_file; }
    TextureResType getType() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }
    void setFlip(bool flipX, bool flipY);

    // The picture's own size; zero without one.
    Size getTextureSize() const { return m_textureSize; }
    // Shows the picture at `size` (its own size when adapting), centred in a box of `box`.
    void layout(const Size& size, bool adapt, const Size& box);
    // Shows a part of the width (loading bars): fraction 0..1, from the left or the right.
    void layoutPartial(const Size& size, bool adapt, float fraction, bool fromRight);
    void setVisible(bool visible);

    Node* node() const { return m_node; }
    // The scale layout() gave the picture, before any zoom.
    float getBaseScaleX() const { return m_baseScaleX; }
    float getBaseScaleY() const { return m_baseScaleY; }

private:
    bool rebuild();

    Widget* m_owner = nullptr;
    Node* m_node = nullptr;
    int m_z;
    std::string m_file;
    int m_type = 0;
    bool m_scale9 = false;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_visible = true;
    Rect m_capInsets;
    Size m_textureSize;
    float m_baseScaleX = 1;
    float m_baseScaleY = 1;
};

} // namespace engine::ui
