#include "Core/Overlay/EditText.h"

#include "Core/EditTextManager.h"
#include "Util/TypedNumber.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "base/RealToInt.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"

const engine::Color3B EditText::kPlaceholderColour(100, 100, 100);

namespace {

// The Android gravity of an alignment pair; values outside 0 to 2 add nothing.
int gravityOf(int horizontal, int vertical) {
    static const int kHorizontal[3] = {3, 1, 5};
    static const int kVertical[3] = {48, 16, 80};
    int gravity = 0;
    if (horizontal >= 0 && horizontal <= 2) gravity += kHorizontal[horizontal];
    if (vertical >= 0 && vertical <= 2) gravity += kVertical[vertical];
    return gravity;
}

engine::ui::Layout* touchLayer() {
    engine::ui::Layout* layer = engine::ui::Layout::create();
    if (layer) layer->setTouchEnabled(true);
    return layer;
}

} // namespace

bool EditText::init() {
    if (!Text::init()) return false;
    setTouchEnabled(true);
    addTouchEventListener(this, &EditText::onFieldTouched);
    setAnchorPoint(engine::Point(0, 1));
    setColor(engine::Color3B(0, 0, 0));
    // Text keeps its proportions when the design area is stretched to the screen.
    engine::Director* director = engine::Director::getInstance();
    const engine::Size design = director->getWinSize();
    engine::GLView* view = director->getOpenGLView();
    if (view && design.height > 0 && view->getFrameSize().width > 0) {
        const engine::Size& frame = view->getFrameSize();
        setScaleX((design.width / design.height) * (frame.height / frame.width));
    }
    m_value.clear();
    m_placeholder = " ";
    m_gravity = 0;
    m_multiLine = false;
    m_maxLength = 0;
    m_filter = EditTextFilterNone;
    m_option = EditTextIMEOptionDefault;
    m_editEnabled = true;
    m_editing = false;
    setTextHorizontalAlignment(0);
    setTextVerticalAlignment(1);
    return true;
}

void EditText::onEnter() { Text::onEnter(); }

void EditText::onExit() {
    if (EditTextManager::hasInstance()) EditTextManager::getInstance()->removeTarget(this);
    Text::onExit();
}

void EditText::setColor(const engine::Color3B& color) {
    m_fontColor = color;
    Text::setColor(color);
}

void EditText::setFontColor(const engine::Color3B& color) {
    m_fontColor = color;
    Text::setColor(color);
}

void EditText::showPlaceholderColour() { Text::setColor(kPlaceholderColour); }

void EditText::setParentRect(engine::ui::Layout* layout) {
    if (!layout) return;
    if (!m_scrollView) {
        m_parentLayout = layout;
        m_backTouch = touchLayer();
        m_scrollView = engine::ui::ScrollView::create();
        m_innerTouch = touchLayer();
        if (!m_backTouch || !m_scrollView || !m_innerTouch) {
            m_scrollView = nullptr;
            return;
        }
        layout->addChild(m_backTouch);
        m_scrollView->setTouchEnabled(true);
        layout->addChild(m_scrollView);
        m_scrollView->addChild(this);
        m_scrollView->addChild(m_innerTouch);
        m_backTouch->addTouchEventListener(this, &EditText::onFieldTouched);
        m_innerTouch->addTouchEventListener(this, &EditText::onFieldTouched);
        ignoreContentAdaptWithSize(false);
    }
    engine::Size size = layout->getSize();
    if (getScaleX() != 0) size = engine::Size(size.width / getScaleX(), size.height);
    m_scrollView->setSize(size);
    m_innerTouch->setSize(m_scrollView->getSize());
    m_innerTouch->setPosition(engine::Point(
        0, m_scrollView->getInnerContainerSize().height - m_scrollView->getSize().height));
    m_scrollView->setDirection(engine::ui::ScrollViewDir::BOTH);
    m_backTouch->setTouchEnabled(true);
    m_backTouch->setSize(size);
    setSize(size);
}

void EditText::setAttr(int horizontal, int vertical, bool multiLine, int maxLength, int filter, int option) {
    setTextHorizontalAlignment(horizontal);
    setTextVerticalAlignment(vertical);
    m_multiLine = multiLine;
    m_maxLength = maxLength;
    m_filter = filter;
    m_option = option;
    if (m_value.empty()) setText("");
    m_gravity = gravityOf(horizontal, vertical);
}

bool EditText::storeValue(const std::string& text) {
    if (!text.empty()) {
        Text::setText(text);
        Text::setColor(m_fontColor);
    } else {
        Text::setText(m_placeholder);
        showPlaceholderColour();
    }
    if (text == m_value && !m_value.empty()) return false;
    m_value = text;
    return true;
}

void EditText::setText(const std::string& text) {
    if (!storeValue(text) || !m_scrollView) return;
    const engine::Size rendered = getTextRenderedSize();
    setSize(engine::Size(rendered.width + kPadding, rendered.height));
    const engine::Size view = m_scrollView->getSize();
    engine::Size content;
    if (m_multiLine) {
        setTextAreaSize(engine::Size(rendered.width, 0));
        if (getSize().height < view.height) {
            setSize(engine::Size(view.width + kPadding, view.height));
            setTextAreaSize(engine::Size(view.width, 0));
            content = view;
        } else {
            content = getSize();
        }
        m_scrollView->setInnerContainerSize(content);
        setPosition(engine::Point(0, content.height));
        return;
    }
    if (getSize().width < view.width) {
        setSize(engine::Size(view.width + kPadding, view.height));
        content = view;
        m_scrollView->setInnerContainerSize(content);
    } else {
        content = getSize();
        m_scrollView->setInnerContainerSize(content);
        m_scrollView->getInnerContainer()->setPosition(engine::Point(-(content.width - view.width) * 0.5f, 0));
    }
    float x = 0;
    switch (getTextHorizontalAlignment()) {
    case 1: x = (content.width - rendered.width) * 0.5f; break;
    case 2: x = content.width - rendered.width; break;
    default: break;
    }
    float y = content.height;
    switch (getTextVerticalAlignment()) {
    case 1: y = (content.height + rendered.height) * 0.5f; break;
    case 2: y = rendered.height; break;
    default: break;
    }
    setPosition(engine::Point(x, y));
}

void EditText::setText(const std::string& text, bool notify) {
    setText(text);
    if (notify) fireTextEvent(EditTextEventTextChanged);
}

void EditText::setDefaultText(const std::string& text) {
    m_placeholder = text;
    setVisible(true);
    if (m_value.empty()) {
        Text::setText(m_placeholder);
        showPlaceholderColour();
        setText("");
    }
}

int EditText::getNumberValue(int maximum) const { return TypedNumber::read(getStringValue(), maximum); }

void EditText::fireTextEvent(EditTextEventType type) {
    if (m_listenerTarget && m_listener) (m_listenerTarget->*m_listener)(this, type);
}

void EditText::setTypeEnd() {
    if (!m_editing) return;
    m_editing = false;
    setVisible(true);
    fireTextEvent(EditTextEventEditEnded);
    if (m_value.empty()) {
        Text::setText(m_placeholder);
        showPlaceholderColour();
    }
}

void EditText::openEditor(const std::string& text, float extra, EditTextType type) {
    if (!m_editEnabled) return;
    m_editing = true;
    fireTextEvent(EditTextEventEditStarted);
    engine::Node* container = m_scrollView ? static_cast<engine::Node*>(m_scrollView) : this;
    const engine::Point origin = container->convertToWorldSpace(engine::Point(0, 0));
    const engine::Size size = m_scrollView ? m_scrollView->getSize() : getSize();
    const int colour = m_fontColor.r * 65536 + m_fontColor.g * 256 + m_fontColor.b;
    EditTextManager::getInstance()->showEditText(
        this, engine::realToIntSaturated<int>(origin.x), engine::realToIntSaturated<int>(origin.y),
        engine::realToIntSaturated<int>(size.width + extra), engine::realToIntSaturated<int>(size.height + extra), text,
        m_multiLine, m_gravity, m_maxLength, m_filter, engine::realToIntSaturated<int>(getFontSize()), colour, m_option,
        type);
}

void EditText::showEdit() { openEditor(m_value, 0, EditTextTypeNormal); }

void EditText::onFieldTouched(engine::Ref* sender, engine::ui::TouchEventType type) {
    (void)sender;
    if (type == engine::ui::TouchEventType::ENDED) showEdit();
}

// ---- ChatEditText ----

void ChatEditText::setText(const std::string& text) {
    const bool stored = storeValue(text);
    if (stored && m_scrollView) {
        const float parentWidth = m_parentLayout->getSize().width;
        const float textHeight = getTextRenderedSize().height;
        setSize(engine::Size(parentWidth + kPadding, textHeight));
        setTextAreaSize(engine::Size(parentWidth, 0));
        if (getSize().height < m_scrollView->getSize().height) {
            setSize(engine::Size(parentWidth + kPadding, m_scrollView->getSize().height));
            setTextAreaSize(engine::Size(parentWidth + kPadding, 0));
        }
        const engine::Size content = getSize();
        m_scrollView->setInnerContainerSize(content);
        if (getSize().height < kMaxGrowHeight) {
            const float height = std::max(textHeight, m_backTouch->getSize().height);
            m_scrollView->setSize(engine::Size(parentWidth, height));
            m_innerTouch->setSize(m_scrollView->getSize());
            m_innerTouch->setPosition(engine::Point(0, content.height - m_scrollView->getSize().height));
        }
        setPosition(engine::Point(10, content.height));
    }
    if (stored) fireTextEvent(EditTextEventTextChanged);
}

void ChatEditText::showEdit() { openEditor(m_value, kPadding, EditTextTypeChat); }

// ---- PasswordEditText ----

void PasswordEditText::setParentRect(engine::ui::Layout* layout) {
    EditText::setParentRect(layout);
    setAttr(1, 1, false, kMaxPasswordLength, EditTextFilterPassword, EditTextIMEOptionDefault);
}

void PasswordEditText::setText(const std::string& text) {
    m_realValue = text;
    std::string mask;
    for (std::size_t i = 0; i < text.size(); ++i) mask += ". ";
    EditText::setText(mask);
}

void PasswordEditText::showEdit() { openEditor(m_realValue, 0, EditTextTypeNormal); }
