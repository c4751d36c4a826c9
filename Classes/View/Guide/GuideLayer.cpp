/*
 * Plays one guide step as a chain of sub-steps, each with its words, arrow and touch rectangle.
 * prepareShow takes the step's config, lays the overlay out for its direction and enters sub-step
 * 1. From there named signals drive it: onTriggerSignal ends the step, moves to the next sub-step
 * or hides the arrow, depending on which trigger the name matches. When no further sub-step is
 * found, switchToStep feeds the step's own end trigger back in, and GuideManager is asked for the
 * next step. A timer started in init holds back the next button and the touch rectangle while a
 * sub-step's delay runs.
 */
#include "View/Guide/GuideLayer.h"

#include "Core/ViewController.h"
#include "Util/GraphicsUtil.h"
#include "Util/LocalizationManager.h"
#include "View/Guide/GuideTargets.h"
#include "View/Widget/WidgetLookup.h"
#include "View/Guide/GuideExtraOption.h"
#include "View/Guide/GuideFigure.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "Core/Layout/MyGUIReader.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "base/Touch.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using engine::Point;
using engine::Size;
using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Text;
using engine::ui::Widget;

namespace {

constexpr const char* kDelayKey = "guide_delay";
constexpr float kDelayInterval = 0.1f;
constexpr float kArrowBounce = 0.5f;
// Distance between the arrow's two turning points, unless the screen edge cuts it short.
constexpr int kArrowReach = 20;

// The two ways a step lays out the overlay.
struct DirectionLayout {
    Point position;
    float rotation;
    Size size;
    bool figurePanel;
    Point wordBoxPosition;
    Size wordBoxSize;
    const char* wordBoxImage;
    bool nameShown;
    const char* nextImage;
    Point nextPosition;
    Point wordTextPosition;
    Size wordTextSize;
    bool shadow;
    Point replayPosition;
    float replayScale;
};

// The quarter turn, the shift to x 720 and the swapped width and height belong together: they lay
// a 1280 by 720 overlay over the upright 720 by 1280 screen area that kPortrait covers.
const DirectionLayout kLandscape{{720, 0},
                                 -90.f,
                                 {1280, 720},
                                 false,
                                 {640, 126},
                                 {576, 162},
                                 "TarnholtUI/guide_ui/guide_ui_word_back_landspace.png",
                                 false,
                                 "TarnholtUI/guide_ui/guide_ui_btn_next_icon.png",
                                 {205, -45},
                                 {-248, 45},
                                 {500, 120},
                                 false,
                                 {-228, -44},
                                 0.7f};

const DirectionLayout kPortrait{{0, 0},
                                0.f,
                                {720, 1280},
                                true,
                                {439, 475},
                                {576, 252},
                                "TarnholtUI/guide_ui/guide_ui_word_back.png",
                                true,
                                "TarnholtUI/guide_ui/guide_ui_btn_next.png",
                                {195, -90},
                                {-243, 58},
                                {500, 120},
                                true,
                                {-198, -89},
                                1.0f};

constexpr const char* kTaskIconImage = "TarnholtUI/main_ui/main_ui_btn_task.png";
const Point kTaskIconPosition{-335, 0};
constexpr float kTaskIconScale = 1.2f;

template <class T> T* child(Widget* root, const std::string& path) {
    return WidgetLookup::widgetAt<T>(root, path, "GuideLayer");
}

// Accepts null because the figure and the next button's inner widgets are optional; init does not
// fail without them.
void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// In the overlay's own coordinates, so the same rectangle serves for drawing and, after
// conversion, for testing touches.
engine::Rect touchRectOf(const MemGuideSubStep& s) {
    return engine::Rect(static_cast<float>(s.touchRectX), static_cast<float>(s.touchRectY),
                        static_cast<float>(s.touchRectW), static_cast<float>(s.touchRectH));
}

} // namespace

bool GuideLayer::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile, true)) return false;
    m_wordBox = child<Widget>(this, "img_word_back");
    m_wordText = child<Text>(this, "img_word_back/lbl_word");
    m_replayButton = child<Button>(this, "img_word_back/btn_replay");
    m_nextButton = child<Button>(this, "img_word_back/btn_next");
    m_arrow = child<Widget>(this, "img_arrow");
    m_touchRect = child<Widget>(this, "pbl_touch_rect");
    m_shadow = child<Widget>(this, "pnl_shadow");
    m_figurePanel = child<Widget>(this, "pnl_beauty");
    m_nameText = child<Text>(this, "img_word_back/lbl_name");
    // These nine widgets are used without further checks later on, so init fails if one is
    // missing.
    if (!m_wordBox || !m_wordText || !m_replayButton || !m_nextButton || !m_arrow || !m_touchRect || !m_shadow ||
        !m_figurePanel || !m_nameText)
        return false;
    m_wordText->setLineSpacing(4.f);
    m_nameText->setFontStyle(1);
    m_figure = GuideFigure::attach(m_figurePanel);
    setLocalZOrder(kZOrder);
    setTouchEnabled(true);
    m_replayButton->addTouchEventListener(this, &GuideLayer::onButtonClicked);
    m_nextButton->addTouchEventListener(this, &GuideLayer::onButtonClicked);
    // Keeps ticking from sub-step to sub-step; updateDelayTime returns at once while no delay is
    // being counted.
    schedule([this](float dt) { updateDelayTime(dt); }, kDelayKey, kDelayInterval);
    return true;
}

void GuideLayer::onExit() {
    // The city scene keeps a pointer to its guide layer; it forgets it once the layer leaves.
    GuideCityScene* city = ViewController::hasInstance() ? GuideCityScene::getRunning() : nullptr;
    // The comparison leaves the scene's pointer alone if it already names another layer.
    if (city && city->getGuideLayer() == this) city->clearGuideLayer();
    Layout::onExit();
}

// ---- showing a step ----

void GuideLayer::prepareShow(const MemGuideConfig& config) {
    m_config.refresh(config);
    // Has to come before switchToStep, because placeArrow clamps the arrow to the size set here.
    // Direction 1 is landscape, any other value portrait.
    layoutForDirection(m_config.layerDirection == 1);
    switchToStep(1);
}

void GuideLayer::layoutForDirection(bool landscape) {
    const DirectionLayout& d = landscape ? kLandscape : kPortrait;
    setPosition(d.position);
    setRotation(d.rotation);
    setSize(d.size);
    m_figurePanel->setEnabled(d.figurePanel);
    // switchToStep enables this panel again whenever a sub-step has words, so in landscape it is
    // the scale of 0 that keeps the figure out of sight.
    m_figurePanel->setScale(d.figurePanel ? 1.0f : 0.f);
    m_wordBox->setPosition(d.wordBoxPosition);
    if (auto* image = dynamic_cast<ImageView*>(m_wordBox)) {
        image->loadTexture(d.wordBoxImage);
        // Lets the size set below apply instead of the picture's own.
        image->ignoreContentAdaptWithSize(false);
    }
    m_wordBox->setSize(d.wordBoxSize);
    show(m_nameText, d.nameShown);
    show(MyGUIReader::shareReader()->getChildByPath(m_nextButton, "lbl_next"), d.nameShown);
    show(MyGUIReader::shareReader()->getChildByPath(m_nextButton, "ImageView_37"), d.nameShown);
    m_nextButton->loadTextureNormal(d.nextImage);
    m_nextButton->setPosition(d.nextPosition);
    m_wordText->setPosition(d.wordTextPosition);
    m_wordText->setTextAreaSize(d.wordTextSize);
    // Uses the enabled flag, while sub-steps switch the visible flag: showing the shadow for a
    // sub-step with words does not bring it back in landscape.
    m_shadow->setEnabled(d.shadow);
    // Created once and removed on a change to portrait, so the layer can be prepared repeatedly
    // without collecting icons.
    if (landscape && !m_taskIcon) {
        m_taskIcon = ImageView::create();
        m_taskIcon->loadTexture(kTaskIconImage);
        m_taskIcon->setPosition(kTaskIconPosition);
        m_taskIcon->setScale(kTaskIconScale);
        m_wordBox->addChild(m_taskIcon);
    } else if (!landscape && m_taskIcon) {
        m_taskIcon->removeFromParent();
        m_taskIcon = nullptr;
    }
    m_replayButton->setPosition(d.replayPosition);
    m_replayButton->setScale(d.replayScale);
}

void GuideLayer::switchToStep(int subId) {
    const MemGuideSubStep* found = m_config.findSubStep(subId);
    if (!found || found->id <= 0) {
        // Cleared before the signal is raised, because onTriggerSignal accepts an empty end
        // trigger only while the sub-step id is 0.
        m_subStep = MemGuideSubStep();
        // The last sub-step is done: the step ends as its own end signal would end it.
        onTriggerSignal(m_config.endTrigger);
        return;
    }
    m_subStep.refresh(*found);
    GuideManager* guide = GuideManager::getInstance();

    const bool words = m_subStep.showWords == 1;
    m_wordBox->setEnabled(words);
    show(m_figure, words);
    show(m_shadow, words);
    m_figurePanel->setEnabled(words);
    // Comes before the sound at the end of this method, so a sub-step without words can still play
    // its own.
    if (!words) guide->stopSound();

    if (m_subStep.showArrow == 1) {
        m_touchRect->setVisible(true);
        const bool clear = m_subStep.moveGround == 1 || m_subStep.hideTouchRectBorder == 1;
        // Opacity 0 hides the border but leaves the widget visible in the sense of isVisible,
        // which touchClickRect checks, so the area still takes taps.
        m_touchRect->setOpacity(clear ? 0 : 255);
        if (m_subStep.extraOption != GuideExtraOptionSwitchCityEffect) m_arrow->setVisible(true);
    } else {
        m_touchRect->setVisible(false);
        m_arrow->setVisible(false);
    }

    // A delayed sub-step starts with a grey arrow, no next button and a rectangle that ignores
    // taps; setting m_delayTime to 0 starts the count, and showDelay undoes the rest.
    if (m_subStep.showNextDelay > 0.f) {
        setArrowGrey(true);
        m_nextButton->setVisible(false);
        m_nextButton->setTouchEnabled(false);
        m_delayTime = 0.f;
        m_rectActive = false;
    } else {
        setArrowGrey(false);
        m_rectActive = true;
    }

    guide->manageExtraOption(m_subStep.extraOption);
    m_wordText->setText(LocalizationManager::getInstance()->getString(m_subStep.content));
    const engine::Rect rect = touchRectOf(m_subStep);
    m_touchRect->setPosition(rect.origin);
    m_touchRect->setSize(rect.size);
    placeArrow();
    if (m_subStep.moveGround == 1) guide->moveGround(m_subStep.moveGroundInfo);
    if (!m_subStep.soundEffect.empty()) guide->playSound(m_subStep.soundEffect);
}

// Sub-steps are followed by consecutive id: after 3 comes 4, and a gap in the ids ends the step.
void GuideLayer::switchToNextStep() {
    // The highest id has no next: 0 names no sub-step and ends the step.
    switchToStep(m_subStep.id < std::numeric_limits<int>::max() ? m_subStep.id + 1 : 0);
}

// Changes the look alone; whether the rectangle takes taps depends on m_rectActive.
void GuideLayer::setArrowGrey(bool grey) {
    engine::Node* renderer = m_arrow->getVirtualRenderer();
    if (grey)
        GraphicsUtil::grayScale(renderer);
    else
        GraphicsUtil::setDefaultShader(renderer);
}

// ---- the arrow ----

namespace {
// Any other angle, such as 45 or 360, falls back to 0, which places the arrow above the rectangle.
int arrowRotationOf(const MemGuideSubStep& s) {
    return s.arrowRotation == 90 || s.arrowRotation == 180 || s.arrowRotation == 270 ? s.arrowRotation : 0;
}

// Script integers may sit near the ends of int: the sums are taken in 64 bits.
float clampToScreen(std::int64_t value, float extent) {
    // The lower limit of 0 keeps the range valid for std::clamp, which is undefined when the upper
    // bound is below the lower. With an extent of 1280, 1300 becomes 1280 and -5 becomes 0.
    const auto top = std::max<std::int64_t>(0, static_cast<std::int64_t>(extent));
    return static_cast<float>(std::clamp<std::int64_t>(value, 0, top));
}

// Finds the point reach units outside the middle of one edge. For a rectangle at (100, 200) sized
// 80 by 60 and a reach of 20, rotation 0 gives (140, 280), 90 gives (200, 230), 180 gives (140,
// 180) and 270 gives (80, 230).
Point arrowPoint(const MemGuideSubStep& s, int reach, const Size& screen) {
    const std::int64_t x = s.touchRectX, y = s.touchRectY, w = s.touchRectW, h = s.touchRectH;
    std::int64_t px = x + w / 2, py = y + h + reach;
    switch (arrowRotationOf(s)) {
    case 90:
        px = x + w + reach;
        py = y + h / 2;
        break;
    case 180:
        py = y - reach;
        break;
    case 270:
        px = x - reach;
        py = y + h / 2;
        break;
    default:
        break;
    }
    return Point(clampToScreen(px, screen.width), clampToScreen(py, screen.height));
}
} // namespace

// Clamping can bring this onto the near point: with a rectangle reaching the top edge at 1280,
// both end at 1280 and the arrow stands still.
Point GuideLayer::arrowFarPoint(const MemGuideSubStep& subStep, const Size& screen) {
    return arrowPoint(subStep, kArrowReach, screen);
}

Point GuideLayer::arrowNearPoint(const MemGuideSubStep& subStep, const Size& screen) {
    return arrowPoint(subStep, 0, screen);
}

void GuideLayer::placeArrow() {
    const Point nearPoint = arrowNearPoint(m_subStep, getSize());
    const Point farPoint = arrowFarPoint(m_subStep, getSize());
    // The bounce repeats forever, so the previous sub-step's one has to be stopped or both would
    // move the arrow.
    m_arrow->stopAllActions();
    m_arrow->setRotation(static_cast<float>(arrowRotationOf(m_subStep)));
    m_arrow->setPosition(nearPoint);
    m_arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(kArrowBounce, farPoint), engine::MoveTo::create(kArrowBounce, nearPoint))));
}

// ---- delay ----

void GuideLayer::updateDelayTime(float dt) {
    // A negative value means that no delay is being counted.
    if (m_delayTime < 0.f) return;
    m_delayTime += dt;
    // Checked once per tick of about 0.1 seconds, so a delay of 0.25 ends at the third tick, near
    // 0.3.
    if (m_delayTime > m_subStep.showNextDelay) {
        showDelay();
        m_delayTime = -1.f;
    }
}

// Releases just what the sub-step uses: the arrow and its rectangle if it shows an arrow, the next
// button if it shows words.
void GuideLayer::showDelay() {
    if (m_subStep.showArrow == 1) {
        setArrowGrey(false);
        m_rectActive = true;
    }
    if (m_subStep.showWords == 1) {
        m_nextButton->setVisible(true);
        m_nextButton->setTouchEnabled(true);
    }
}

// ---- signals and input ----

void GuideLayer::saveStep(int step) {
    GuideManager::getInstance()->saveStep(step);
}

void GuideLayer::onTriggerSignal(const std::string& name) {
    if (name.empty()) {
        // Only a step's end matches no signal at all: it is how the last sub-step ends it.
        if (m_subStep.id != 0) return;
    }
    GuideManager* guide = GuideManager::getInstance();
    // The first match wins, so a name that ends both the step and the sub-step ends the step.
    if (name == m_config.endTrigger) {
        // The newcomer guide records each step that ends here; otherwise progress is stored where
        // a sub-step asks for it below. Both store the step's id, not the sub-step's.
        if (guide->getGuideType() == GuideTypeNewcomer) saveStep(m_config.id);
        guide->triggerStepId(m_config.nextId);
    } else if (name == m_subStep.endTrigger) {
        if (m_subStep.saveStep == 1) saveStep(m_config.id);
        switchToNextStep();
    } else if (name == m_subStep.arrowHideTrigger) {
        // Hiding the rectangle also stops it from taking taps, since touchClickRect requires it to
        // be visible.
        m_touchRect->setVisible(false);
        m_arrow->setVisible(false);
    }
}

void GuideLayer::hideWords() {
    m_wordBox->setEnabled(false);
    show(m_figure, false);
    show(m_shadow, false);
    GuideManager::getInstance()->stopSound();
}

void GuideLayer::onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_nextButton) {
        // Done before the signal, because the signal may bring up the next sub-step, whose words
        // and sound would otherwise be switched off again.
        hideWords();
        GuideManager::getInstance()->triggerSignal(GuideSignal::GUIDE_LAYER_PRESS_NEXT);
    } else if (sender == m_replayButton) {
        if (!m_subStep.soundEffect.empty()) GuideManager::getInstance()->playSound(m_subStep.soundEffect);
    }
}

// Tells whether a touch hit the active rectangle. It refuses while the rectangle is hidden, while
// a delay runs and during the switch-city effect. The point is converted first because the overlay
// may be rotated.
bool GuideLayer::touchClickRect(const Point& point) {
    if (!m_touchRect->isVisible() || !m_rectActive || m_subStep.extraOption == GuideExtraOptionSwitchCityEffect)
        return false;
    if (!touchRectOf(m_subStep).containsPoint(convertToNodeSpace(point))) return false;
    onTouchClickRect();
    return true;
}

void GuideLayer::onTouchClickRect() {
    hideWords();
}

bool GuideLayer::onTouchBegan(engine::Touch* touch) {
    // Returning false leaves the touch unclaimed, so it can reach the control under the rectangle;
    // touches elsewhere go to the base layout, which has touch enabled.
    if (touchClickRect(touch->getLocation())) return false;
    return Layout::onTouchBegan(touch);
}
