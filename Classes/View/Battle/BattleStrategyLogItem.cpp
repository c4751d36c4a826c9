/*
 * Shows one log line in a row that grows with its text. init looks up the layout's widgets and
 * remembers the wrapping width; prepareShow measures the text at that width and fits the row,
 * highlight and arrow around it. A row may be reused for another line, so each call sets
 * everything that depends on the line.
 */
#include "View/Battle/BattleStrategyLogItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
constexpr float kLineSpacing = 8.f;
constexpr float kPadding = 10.f;
} // namespace

bool BattleStrategyLogItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    // The layout spells the highlight so.
    m_current = widgetAt<engine::ui::Widget>(this, "iamgeview_current", kLayoutFile);
    m_arrow = widgetAt<engine::ui::Widget>(this, "imageview_arrow", kLayoutFile);
    m_text = widgetAt<engine::ui::Text>(this, "text_log", kLayoutFile);
    if (!m_current || !m_arrow || !m_text) return false;
    m_text->setColor(engine::Color3B(255, 255, 255));
    m_text->setTextHorizontalAlignment(kAlignLeft);
    m_text->setTextVerticalAlignment(kAlignCentre);
    m_text->setClippingEnabled(false);
    // The label takes the height of its wrapped text.
    m_text->ignoreContentAdaptWithSize(true);
    m_text->setLineSpacing(kLineSpacing);
    // Falls back to the label's own width when the layout sets no text area.
    m_textWidth = m_text->getTextAreaSize().width > 0 ? m_text->getTextAreaSize().width : m_text->getSize().width;
    return true;
}

float BattleStrategyLogItem::prepareShow(bool isCurrent, const LogItemDataHolder& line) {
    const float width = m_textWidth;
    // A height of 0 leaves the label free to grow while the width makes it wrap; the measured
    // height is then fixed as its area.
    m_text->setTextAreaSize(engine::Size(width, 0));
    m_text->setText(line.text);
    const float textHeight = m_text->getSize().height;
    m_text->setTextAreaSize(engine::Size(width, textHeight));
    m_text->setColor(line.color);
    m_text->setTextHorizontalAlignment(line.step == -1 ? kAlignCentre : kAlignLeft);

    // A text 40 high gives a row of 50, with the highlight and arrow centred at 25 and the text
    // placed at 5, half the padding.
    const float height = textHeight + kPadding;
    setSize(engine::Size(getSize().width, height));
    m_current->setSize(engine::Size(m_current->getSize().width, height));
    m_current->setPosition(engine::Point(getSize().width * 0.5f, height * 0.5f));
    m_arrow->setPositionY(height * 0.5f);
    m_text->setPositionY(kPadding * 0.5f);
    m_arrow->setEnabled(isCurrent);
    m_current->setEnabled(isCurrent);
    return height;
}
