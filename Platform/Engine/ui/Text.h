#pragma once
// A text label: font, size, colour, text area and alignments, and HTML-style markup with
// runs, plain text and link reports.

#include <functional>

#include "richtext/HtmlText.h"
#include "ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class Text : public Widget {
public:
    ENGINE_CREATE_FUNC(Text)
    Text();
    ~Text() override;
    bool init() override;
    std::string getDescription() const override { return "Label"; }

    void setText(const std::string& text);
    void setText(std::string&& text);
    const std::string& getStringValue() const { return m_text; }
    int getStringLength() const;
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    // 0 plain, 1 bold, 2 stroke, 3 shadow: the look only.
    void setFontStyle(int style);
    int getFontStyle() const { return m_fontStyle; }
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return m_areaSize; }
    // 0 left, 1 centre, 2 right.
    void setTextHorizontalAlignment(int alignment);
    int getTextHorizontalAlignment() const { return m_hAlignment; }
    // 0 top, 1 centre, 2 bottom.
    void setTextVerticalAlignment(int alignment);
    int getTextVerticalAlignment() const { return m_vAlignment; }
    void setTouchScaleChangeEnabled(bool enabled) { m_touchScaleChangeEnabled = enabled; }
    bool isTouchScaleChangeEnabled() const { return m_touchScaleChangeEnabled; }
    // On (the default): text below the area is cut; off: the label grows with its text.
    void setClippingEnabled(bool enabled);
    bool isClippingEnabled() const { return m_clippingEnabled; }

    void setHtmlEnabled(bool enabled);
    bool isHtmlEnabled() const { return m_htmlEnabled; }
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return m_lineSpacing; }
    // With HTML on, the parsed runs; off, one run of the whole text.
    const std::vector<html::HtmlRun>& getRuns() const;
    const std::string& getPlainText() const { return m_plainIsText ? m_text : m_plainText; }
    using LinkListener = std::function<void(const html::LinkInfo&)>;
    // A touch that ends on a link run reports it.
    void addLinkListener(LinkListener listener) { m_linkListener = std::move(listener); }

    // Between the two, the setters keep their values and the text is laid out once, at the end
    // (a layout file sets a dozen properties in a row); they nest.
    void beginUpdate() { ++m_updateDepth; }
    void endUpdate();

    // The extent of the text itself.
    Size getTextRenderedSize() const { return m_renderedSize; }
    Label* getLabelRenderer() const { return m_labelRenderer; }
    Node* getVirtualRenderer() override;

protected:
    void onSizeChanged() override;
    Size getContentRendererSize() const override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void releaseUpEvent() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    // Rebuilds the runs, the renderer's text and the size.
    void updateText();

    Label* m_labelRenderer = nullptr;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 10;
    int m_fontStyle = 0;
    Size m_areaSize;
    int m_hAlignment = 0;
    int m_vAlignment = 0;
    bool m_touchScaleChangeEnabled = false;
    bool m_clippingEnabled = true;
    bool m_htmlEnabled = false;
    float m_lineSpacing = 0;
    // Without HTML the one run of the text is made when first read, and the plain text is the
    // text itself, kept once.
    mutable std::vector<html::HtmlRun> m_runs;
    mutable bool m_runsOfText = false;
    std::string m_plainText;
    bool m_plainIsText = false;
    html::HtmlLayout m_htmlLayout;
    Size m_renderedSize;
    LinkListener m_linkListener;
    // What the runs and the rendered size were last made from: a setter that changes none of
    // it measures nothing again (a build sets a dozen properties in a row).
    struct MeasureInputs {
        float fontSize, width, spacing;
        bool operator==(const MeasureInputs& o) const {
            return fontSize == o.fontSize && width == o.width && spacing == o.spacing;
        }
    };
    int m_updateDepth = 0;
    bool m_updatePending = false;
    bool m_runsStale = true;
    bool m_measured = false;
    MeasureInputs m_measuredWith{};
    // The line layout serves only link hits: made when a touch asks, not at every change.
    bool m_htmlLayoutStale = true;
    float m_normalScaleX = 1;
    float m_normalScaleY = 1;
};

} // namespace engine::ui
