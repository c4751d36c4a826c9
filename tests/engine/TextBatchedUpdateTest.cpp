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

TEST_F(TextBatchedUpdate, LeavesTheTextAsTheSettingsOneByOne) {
    const std::vector<std::pair<const char*, Steps>> cases = {
        {"text then size", [](Text* t) { t->setText("Zero"); t->setFontSize(20); }},
        {"area and alignment",
         [](Text* t) {
             t->setText("a long text that wraps over more than one line");
             t->setTextAreaSize(Size(60, 40));
             t->setTextHorizontalAlignment(1);
             t->setTextVerticalAlignment(2);
             t->setFontSize(14);
         }},
        {"html and spacing",
         [](Text* t) {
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

} // namespace
