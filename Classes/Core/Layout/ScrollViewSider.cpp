#include "Core/Layout/ScrollViewSider.h"

#include <cmath>

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/ScrollView.h"

namespace {

const char* const kImage = "TarnholtUI/common_ui/common_ui_scrollview_sider.png";
const engine::Rect kCapInsets(3, 3, 8, 34);
constexpr float kFadeInTime = 0.2f;
constexpr float kFadeOutTime = 0.3f;
// Short content pulled further than this counts as movement.
constexpr float kShortPullLimit = 5;

} // namespace

ScrollViewSider* ScrollViewSider::create() {
    auto* sider = new ScrollViewSider();
    if (!sider->init()) {
        delete sider;
        return nullptr;
    }
    sider->autorelease();
    return sider;
}

ScrollViewSider::~ScrollViewSider() {
    engine::safeRelease(m_fadeIn);
    engine::safeRelease(m_fadeOut);
}

bool ScrollViewSider::init() {
    // Loading the image calls init again; that inner call is the plain node's.
    if (m_initialising) return Scale9Sprite::init();
    m_initialising = true;
    const bool loaded = initWithFile(kImage, kCapInsets);
    m_initialising = false;
    // Without the image the bar still follows its view, so layouts keep their tag-100 node.
    if (!loaded) {
        if (!Scale9Sprite::init()) return false;
        setCapInsets(kCapInsets);
    }
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPreferredSize(engine::Size(kWidth, m_length));
    m_fadeIn = engine::retained(engine::FadeTo::create(kFadeInTime, 255));
    m_fadeOut = engine::retained(engine::Sequence::create(
        engine::FadeTo::create(kFadeOutTime, 0), engine::CallFunc::create([this] { m_requestedState = State::Hidden; })));
    m_appliedState = State::FadeOut;
    m_requestedState = State::Hidden;
    m_firstShow = true;
    m_idleTimer = -1;
    m_position = m_lastPosition = 0;
    setOpacity(0);
    scheduleUpdate();
    return true;
}

void ScrollViewSider::setScrollView(engine::ui::ScrollView* view) {
    m_scrollView = view;
    if (!view) return;
    view->addNode(this, kZOrder, kTag);
    setPositionX(view->getSize().width - kWidth / 2);
}

void ScrollViewSider::update(float dt) {
    if (m_position != m_lastPosition) {
        m_lastPosition = m_position;
        if (m_idleTimer < 0) m_requestedState = State::FadeIn;
        m_idleTimer = 0;
    }
    updateLengthAndPosition();

    bool force = false;
    if (m_idleTimer > kIdleDelay) {
        m_requestedState = State::FadeOut;
        m_idleTimer = -1;
        force = true;
    } else if (m_idleTimer >= 0) {
        m_idleTimer += dt;
    }
    if (force || m_requestedState != m_appliedState) applyState(m_requestedState);
}

void ScrollViewSider::updateLengthAndPosition() {
    if (!m_scrollView) return;
    const float view = m_scrollView->getSize().height;
    const float content = m_scrollView->getInnerContainerSize().height;
    const float y = m_scrollView->getInnerContainer()->getPositionY();

    float length = 0;
    float position = 0;
    if (content > view) {
        const float full = view * view / content;
        const float stretch = 2 * full / 3;
        const float zone = view / 3;
        float fraction = 0;
        if (y > 0) {
            length = stretch - y / zone * stretch + full / 3;
            fraction = 0;
        } else if (y < view - content) {
            length = stretch + (y + content - view) / zone * stretch + full / 3;
            fraction = 1;
        } else {
            length = full;
            fraction = std::fabs(y / (content - view));
        }
        position = length * 0.5f + fraction * (view - length);
    } else {
        length = view - 10;
        position = view * 0.5f;
        // Short content rests centred, so a pull is the only movement to show.
        if (y > kShortPullLimit || y < -kShortPullLimit) m_lastPosition = position - 0.1f;
    }
    m_length = length;
    m_position = position;
    setPreferredSize(engine::Size(kWidth, length));
    setPositionY(position);
}

void ScrollViewSider::applyState(State state) {
    m_appliedState = state;
    switch (state) {
    case State::Hidden:
        stopAllActions();
        setOpacity(0);
        break;
    case State::FadeIn:
        // The first placement counts as movement; a view just built shows nothing.
        if (m_firstShow) {
            m_firstShow = false;
            break;
        }
        stopAllActions();
        runAction(m_fadeIn);
        break;
    case State::FadeOut:
        stopAllActions();
        runAction(m_fadeOut);
        break;
    }
}
