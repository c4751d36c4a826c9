#pragma once
// A bitmap-font label, measured by the text rule with F = the .fnt file's "lineHeight"
// (20 when the file or the value is missing).

#include <string>
#include <vector>

#include "2d/Node.h"
#include "label/FontDefinition.h"

namespace engine {

class LabelBMFont : public Node {
public:
    static constexpr float kDefaultLineHeight = 20.f;

    ENGINE_CREATE_FUNC(LabelBMFont)
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0.f,
                               TextHAlignment alignment = TextHAlignment::LEFT);

    LabelBMFont();
    bool init() override { return initWithString("", "", 0.f, TextHAlignment::LEFT); }
    virtual bool initWithString(const std::string& text, const std::string& fntFile, float width,
                                TextHAlignment alignment);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_string; }
    // Reads the line height of the new file.
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return m_fntFile; }
    float getLineHeight() const { return m_lineHeight; }
    // Wrapping width; 0 does not wrap.
    void setWidth(float width);
    float getWidth() const { return m_width; }
    void setAlignment(TextHAlignment alignment) { m_alignment = alignment; }
    TextHAlignment getAlignment() const { return m_alignment; }
    const std::vector<std::string>& getLines() const { return m_lines; }

    // The "lineHeight" of a .fnt text, or 0 when it has none that is sane.
    static float parseLineHeight(const std::string& fntText);

    void draw() override;

private:
    void updateLayout();

    std::string m_string;
    std::string m_fntFile;
    float m_lineHeight = kDefaultLineHeight;
    float m_width = 0.f;
    TextHAlignment m_alignment = TextHAlignment::LEFT;
    std::vector<std::string> m_lines;
};

} // namespace engine
