#pragma once
// A nine-slice sprite: an image with cap insets, stretched to a preferred size. Nothing is
// sliced here; the insets and the size are kept for tests and layouts to read.

#include <string>

#include "2d/Node.h"
#include "sprites/BlendFunc.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Scale9Sprite : public Node {
public:
    ENGINE_CREATE_FUNC(Scale9Sprite)
    // Each null when the file or frame is missing. Insets are in the image's points.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file) { return create(file, capInsets); }
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());

    Scale9Sprite();
    ~Scale9Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    virtual bool initWithFile(const std::string& file, const Rect& capInsets = Rect());
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());

    // Replaces the image; the preferred size stays unless it was never set.
    virtual bool updateWithSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { updateWithSpriteFrame(frame); }
    SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    Texture2D* getTexture() const;

    virtual void setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }
    const Rect& getCapInsets() const { return m_capInsets; }
    float getInsetLeft() const { return m_capInsets.origin.x; }
    float getInsetTop() const { return m_capInsets.origin.y; }
    float getInsetRight() const;
    float getInsetBottom() const;

    // The preferred size is the content size; once set, a new image keeps it.
    virtual void setPreferredSize(const Size& size) { setContentSize(size); }
    void setContentSize(const Size& size) override;
    const Size& getPreferredSize() const { return m_contentSize; }
    // The image's untrimmed size.
    const Size& getOriginalSize() const { return m_originalSize; }

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    // Records one draw of the image when there is one.
    void draw() override;

protected:
    SpriteFrame* m_spriteFrame = nullptr;
    Rect m_capInsets;
    Size m_originalSize;
    BlendFunc m_blendFunc;
    bool m_preferredSizeSet = false;
};

} // namespace engine
