#include "View/Widget/SpineButton.h"

#include <cmath>

#include "Base/AudioManager.h"
#include "View/Widget/BrightnessShader.h"
#include "base/Log.h"
#include "spine/SkeletonAnimation.h"
#include "ui/ScrollView.h"

namespace {

// The engine's skeleton, in its setup pose.
engine::Node* makeSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(skeletonFile, atlasFile, scale);
    if (skeleton) skeleton->setToSetupPose();
    return skeleton;
}

} // namespace

Hook<engine::Node*(const std::string&, const std::string&, float)> SpineButton::skeletonFactory(
    "SpineButton::skeletonFactory", makeSkeleton);

SpineButton* SpineButton::create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return engine::createWithInit<SpineButton>(
        [&](SpineButton* button) { return button->init(skeletonFile, atlasFile, scale); });
}

bool SpineButton::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    m_skeletonFile = skeletonFile;
    m_atlasFile = atlasFile;
    m_scale = scale;
    if (!Widget::init() || !initRenderer()) return false;
    setAnchorPoint(getAnchorPoint());
    // The size follows the skeleton's until the widget is given its own.
    setSize(m_skeletonSize);
    return true;
}

bool SpineButton::initRenderer() {
    m_skeleton = skeletonFactory(m_skeletonFile, m_atlasFile, m_scale);
    if (!m_skeleton) {
        engine::log("SpineButton: no skeleton from %s and %s", m_skeletonFile.c_str(), m_atlasFile.c_str());
        return false;
    }
    BrightnessShader::useBrightnessProgram(m_skeleton);
    addProtectedChild(m_skeleton);
    m_skeletonSize = m_skeleton->getContentSize();
    return true;
}

void SpineButton::setAnchorPoint(const engine::Point& anchor) {
    Widget::setAnchorPoint(anchor);
    if (m_skeleton) m_skeleton->setAnchorPoint(anchor);
}

void SpineButton::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    rescale();
}

void SpineButton::setWidgetsize(const engine::Size& size) {
    m_widgetSize = size;
    rescale();
}

void SpineButton::onSizeChanged() {
    Widget::onSizeChanged();
    rescale();
}

void SpineButton::rescale() {
    if (!m_skeleton) return;
    if (isIgnoreContentAdaptWithSize()) {
        m_skeleton->setScale(1.f);
        m_scaleX = m_scaleY = 1.f;
        // Until a widget size is given the button keeps the skeleton's size.
        if (m_widgetSize.width > 0 && m_widgetSize.height > 0 && !(m_size == m_widgetSize)) {
            m_size = m_widgetSize;
            Node::setContentSize(m_widgetSize);
        }
        return;
    }
    if (m_skeletonSize.width > 0 && m_skeletonSize.height > 0) {
        m_scaleX = m_widgetSize.width / m_skeletonSize.width;
        m_scaleY = m_widgetSize.height / m_skeletonSize.height;
        m_skeleton->setScale(m_scaleX, m_scaleY);
        return;
    }
    m_skeleton->setScale(1.f);
}

void SpineButton::onPressStateChangedToNormal() {
    if (!m_skeleton) return;
    m_skeleton->setVisible(true);
    m_skeleton->setBrightness(1.f);
    engine::log("brightness changed to normal");
}

void SpineButton::onPressStateChangedToPressed() {
    if (!m_skeleton) return;
    AudioManager::getInstance()->playEffect(kClickSound, 1.0f);
    m_skeleton->setVisible(true);
    m_skeleton->setBrightness(kPressedBrightness);
    engine::log("brightness changed to light");
}

void SpineButton::onPressStateChangedToDisabled() {
    if (!m_skeleton) return;
    m_skeleton->setVisible(false);
    m_skeleton->setScale(m_scaleX, m_scaleY);
}

bool SpineButton::isInTouchScrollView() const {
    for (const engine::Node* node = getParent(); node; node = node->getParent()) {
        if (const auto* view = dynamic_cast<const engine::ui::ScrollView*>(node); view && view->isTouchEnabled())
            return true;
    }
    return false;
}

void SpineButton::onTouchMoved(engine::Touch* touch) {
    m_touchMovePos = touch->getLocation();
    const float dx = m_touchMovePos.x - m_touchStartPos.x;
    const float dy = m_touchMovePos.y - m_touchStartPos.y;
    if (isInTouchScrollView() && std::sqrt(dx * dx + dy * dy) > kDragSlop) {
        setFocused(false);
    } else {
        setFocused(hitTest(m_touchMovePos));
    }
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(engine::ui::TouchEventType::MOVED, this, touch);
    moveEvent();
}

engine::ui::Widget* SpineButton::createCloneInstance() {
    return create(m_skeletonFile, m_atlasFile, m_scale);
}

void SpineButton::copySpecialProperties(engine::ui::Widget* model) {
    if (auto* button = dynamic_cast<SpineButton*>(model)) ignoreContentAdaptWithSize(button->isIgnoreContentAdaptWithSize());
}
