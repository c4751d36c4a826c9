#pragma once
// A text label: its string, font, size, dimensions and alignments. Measured by the engine's one
// text rule; nothing is rendered.

#include <string>
#include <vector>

#include "2d/Node.h"
#include "label/FontDefinition.h"
#include "sprites/BlendFunc.h"

namespace engine {

class Label : public Node {
public:
    ENGINE_CREATE_FUNC(Label)
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                         TextHAlignment hAlignment, TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithFontDefinition(const std::string& text, const FontDefinition& definition);

    Label();
    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::CENTER,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    virtual bool initWithStringAndTextDefinition(const std::string& text, const FontDefinition& definition);

    virtual void setString(const std::string& text);
    // Both at once, laid out at most once.
    void setStringAndDimensions(const std::string& text, const Size& dimensions);
    // The extent of the text itself (widest line, n·F) as last laid out; false when the lines
    // are not what the current text, size and dimensions make.
    bool getLaidOutTextExtent(Size& extent) const;
    const std::string& getString() const { return m_string; }
    virtual void setFontName(const std::string& fontName) { m_fontName = fontName; }
    const std::string& getFontName() const { return m_fontName; }
    virtual void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    virtual void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment) { m_hAlignment = alignment; }
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment) { m_vAlignment = alignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    // 0 plain, 1 bold, 2 stroke, 3 shadow: the look only. Other values are logged and ignored.
    void setFontStyle(int style);
    int getFontStyle() const { return m_fontStyle; }
    void enableStroke(const Color3B& color, float size);
    void disableStroke();
    void enableShadow(const Size& offset, float opacity, float blur);
    void disableShadow();
    // The fill colour is the node's colour.
    void setFontFillColor(const Color3B& color) { setColor(color); }

    // Everything at once; the fill colour goes to the node's colour.
    void setTextDefinition(const FontDefinition& definition);
    FontDefinition getTextDefinition() const;

    // The text as laid out, one entry a line.
    const std::vector<std::string>& getLines() const;
    std::size_t getStringNumLines() const { return m_lineCount; }

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    // Records one draw when there is text.
    void draw() override;

protected:
    // Recomputes the lines and the content size by the measuring rule.
    virtual void updateLayout();

    std::string m_string;
    std::string m_fontName;
    float m_fontSize = 0.f;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::CENTER;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    int m_fontStyle = 0;
    FontShadow m_shadow;
    FontStroke m_stroke;
    // Made from the text when first read after a layout: a layout measures without them.
    mutable std::vector<std::string> m_lines;
    mutable bool m_linesStale = false;
    std::size_t m_lineCount = 0;
    BlendFunc m_blendFunc;

private:
    // Whether the lines and the content size still are what the last layout made of the
    // current text, size and dimensions, so setting an unchanged value lays nothing out.
    bool isLaidOut() const;
    bool m_laidOut = false;
    Size m_laidOutSize;
    Size m_textExtent;
};

} // namespace engine
