#pragma once
// A label drawn from a strip of equally sized glyph images, one byte a glyph starting at the
// strip's first character: (length × item width, item height).

#include <string>

#include "2d/Node.h"
#include "sprites/BlendFunc.h"

namespace engine {

class Texture2D;

class LabelAtlas : public Node {
public:
    ENGINE_CREATE_FUNC(LabelAtlas)
    // Null when the character map image is missing.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startCharMap);

    LabelAtlas();
    ~LabelAtlas() override;
    bool init() override { return Node::init(); }
    virtual bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_string; }
    Texture2D* getTexture() const { return m_texture; }
    int getItemWidth() const { return m_itemWidth; }
    int getItemHeight() const { return m_itemHeight; }
    int getStartCharMap() const { return m_startCharMap; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void draw() override;

private:
    std::string m_string;
    Texture2D* m_texture = nullptr;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_startCharMap = 0;
    BlendFunc m_blendFunc;
};

} // namespace engine
