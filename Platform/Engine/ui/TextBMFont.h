/*
 * Declares a widget whose text and font file can be set in either order, because both are stored
 * here and the label exists only once setFntFile has created it.
 */
#pragma once
// Text in a bitmap font.

#include "ui/Widget.h"

namespace engine {
class LabelBMFont;
}

namespace engine::ui {

class TextBMFont : public Widget {
public:
    ENGINE_CREATE_FUNC(TextBMFont)
    TextBMFont();
    ~TextBMFont() override;
    std::string getDescription() const override { return "LabelBMFont"; }

    void setFntFile(const std::string& file);
    const std::string& getFntFile() const { return m_fntFile; }
    void setText(const std::string& text);
    const std::string& getStringValue() const { return m_text; }
    LabelBMFont* getLabelBMFontRenderer() const { return m_renderer; }
    Node* getVirtualRenderer() override;

protected:
    void onSizeChanged() override;
    Size getContentRendererSize() const override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    // Null until setFntFile succeeds, so callers of getLabelBMFontRenderer must check it.
    LabelBMFont* m_renderer = nullptr;
    std::string m_fntFile;
    std::string m_text;
};

} // namespace engine::ui
