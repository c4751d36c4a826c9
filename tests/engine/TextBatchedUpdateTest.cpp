// Settings made between beginUpdate and endUpdate leave a text exactly as the same settings made
// one by one, nested batches included.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "label/Label.h"
#include "support/EngineFixture.h"
#include "ui/Text.h"

namespace {

using engine::Size;
using engine::ui::Text;

// Flattens what a text and its label renderer report into one string, so a single comparison
// covers sizes, content, runs, font size, position and line count, and a failure prints both
// states in full. A property that is missing here is not compared by the batch test.
std::string stateOf(Text* text) {
    std::ostringstream out;
    engine::Label* label = text->getLabelRenderer();
    out << text->getSize().width << "x" << text->getSize().height << " content " << text->getContentSize().width << "x"
        << text->getContentSize().height << " rendered " << text->getTextRenderedSize().width << "x"
        << text->getTextRenderedSize().height << " plain \"" << text->getPlainText() << "\" runs "
        << text->getRuns().size() << " label \"" << label->getString() << "\" " << label->getFontSize() << " "
        << label->getContentSize().width << "x" << label->getContentSize().height << " at "
        << label->getPosition().x << "," << label->getPosition().y << " lines " << label->getLines().size();
    return out.str();
}

using Steps = std::function<void(Text*)>;

class TextBatchedUpdate : public varnhelm::test::EngineFixture {};

// Each case runs the same steps on two fresh texts, one outside any batch and one inside, and
// expects equal states.
TEST_F(TextBatchedUpdate, LeavesTheTextAsTheSettingsOneByOne) {
    const std::vector<std::pair<const char*, Steps>> cases = {
        {"text then size", [](Text* t) { t->setText("Zero"); t->setFontSize(20); }},
        {"area and alignment",
         [](Text* t) {
             // The area, the alignment and the font size all come after the text, so the final
             // wrapping has to use values that were not yet known when the text was set.
             t->setText("a long text that wraps over more than one line");
             t->setTextAreaSize(Size(60, 40));
             t->setTextHorizontalAlignment(1);
             t->setTextVerticalAlignment(2);
             t->setFontSize(14);
         }},
        {"html and spacing",
         [](Text* t) {
             // Markup is switched on before the text, while the spacing and the font size follow
             // it, so both sides of setText are covered.
             t->setHtmlEnabled(true);
             t->setText("<font color='#ff0000'>red</font> and plain\nsecond");
             t->setLineSpacing(3);
             t->setFontSize(18);
         }},
        {"text replaced", [](Text* t) { t->setText("first"); t->setFontSize(30); t->setText(""); }},
        {"size between", [](Text* t) { t->setText("sized"); t->ignoreContentAdaptWithSize(false); t->setSize(Size(90, 30)); }},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        Text* plain = Text::create();
        steps(plain);
        Text* batched = Text::create();
        batched->beginUpdate();
        // The second begin nests. States are compared only after both ends, so nothing is pinned
        // here about what shows between the first end and the second.
        batched->beginUpdate();
        steps(batched);
        batched->endUpdate();
        batched->endUpdate();
        EXPECT_EQ(stateOf(batched), stateOf(plain));
        // Unmatched ends change nothing.
        batched->endUpdate();
        EXPECT_EQ(stateOf(batched), stateOf(plain));
    }
}

// Inside a batch the runs and the plain text stay those of the last update until the batch ends.
TEST_F(TextBatchedUpdate, RunsAndPlainTextWaitForTheEnd) {
    Text* text = Text::create();
    // Outside a batch a new text applies at once, which gives the known state that the checks
    // inside the batch compare against.
    text->setText("before");
    text->beginUpdate();
    text->setText("after");
    EXPECT_EQ(text->getPlainText(), "before");
    // An assertion rather than an expectation, because the next line indexes the first run and
    // must not do so on an empty list.
    ASSERT_EQ(text->getRuns().size(), 1u);
    EXPECT_EQ(text->getRuns()[0].text, "before");
    // Replaces the text a second time in the same batch. "after" therefore never becomes visible,
    // and only the last value, the empty text, counts at the end.
    text->setText("");
    EXPECT_EQ(text->getPlainText(), "before");
    text->endUpdate();
    EXPECT_EQ(text->getPlainText(), "");
    // An empty text has no runs at all, not one run with an empty string.
    EXPECT_TRUE(text->getRuns().empty());
    // With the batch closed, setText must work at once again; a batch still counted as open would
    // leave the plain text empty here.
    text->setText("again");
    EXPECT_EQ(text->getPlainText(), "again");
    ASSERT_EQ(text->getRuns().size(), 1u);
    EXPECT_EQ(text->getRuns()[0].text, "again");
    EXPECT_EQ(text->getStringLength(), 5);
}

// The rendered size is the measure of the plain text whether or not it comes from the renderer's
// own layout: wrapped, broken, with line spacing, and with a renderer whose size was changed
// behind the text's back.
TEST_F(TextBatchedUpdate, RenderedSizeIsTheMeasureOfThePlainText) {
    const std::vector<std::pair<const char*, Steps>> cases = {
        {"one line", [](Text* t) { t->setText("Zero"); }},
        {"wrapped", [](Text* t) {
             // Only the width of the area goes into the measure below, so the height is left at 0.
             t->setTextAreaSize(Size(60, 0));
             t->setText("a long text that wraps over more than one line");
         }},
        {"broken", [](Text* t) { t->setText("one\ntwo\n\nfour"); }},
        {"html with spacing", [](Text* t) {
             t->setHtmlEnabled(true);
             // Spacing matters to this case because markup is on; for a text without markup the
             // expected measure is taken with spacing 0.
             t->setLineSpacing(3);
             t->setTextAreaSize(Size(50, 0));
             t->setText("<font color='#ff0000'>red</font> and plain text");
         }},
        {"renderer size changed", [](Text* t) {
             t->setFontSize(20);
             // The label now has a font size that was not set through the text. The expected
             // extent is measured with the font size the text itself reports, so the layout of the
             // label cannot simply be taken over.
             t->getLabelRenderer()->setFontSize(30);
             t->setText("changed text");
         }},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        Text* text = Text::create();
        steps(text);
        // The expectation is built from the properties of the text alone and never asks the label
        // renderer, which keeps it independent of the layout under test.
        const engine::html::TextExtent extent = engine::html::measure(
            text->getPlainText(), text->getFontSize(), text->getTextAreaSize().width,
            text->isHtmlEnabled() ? text->getLineSpacing() : 0.0f);
        // Compared exactly, not within a tolerance: both ways of getting the size must give the
        // same floats.
        EXPECT_EQ(text->getTextRenderedSize().width, extent.width);
        EXPECT_EQ(text->getTextRenderedSize().height, extent.height);
    }
}

} // namespace
