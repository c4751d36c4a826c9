/*
 * Draws one city building and keeps its look in step with its record. The picture and figures are
 * children of this node, but the level label, time plate, state icon, count-down, smoke, hammer
 * and queue badge go into a separate label layer, so setPosition has to move them by hand and
 * removeOverlays has to take them off. initBase makes the lasting overlays, initKind the picture,
 * and initBuilding then stores the record's id and enters its state. Later start, complete and
 * cancel calls switch between toNormalState and showBusyBuilding, while a scheduled tick updates
 * the remaining time.
 */
#include "View/City/Building/BaseBuilding.h"

#include <cmath>

#include "Util/SaturatingMath.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "base/RealToInt.h"
#include "label/Label.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "platform/Image.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "Util/GraphicsUtil.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/City/Building/BuildingLevelLabel.h"
#include "View/City/Building/BuildingQueueState.h"
#include "View/City/Building/BuildingTouchImage.h"
#include "View/City/Building/ConstructionSmoke.h"
#include "View/City/Building/FrameAnimation.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "View/Guide/GuideManager.h"
#include "View/Widget/ChangeBrightnessAction.h"

namespace {
constexpr const char* kTimePlateFrame = "city_building_time_back.png";
constexpr const char* kUpgradeIconFrame = "city_building_upgrade_icon.png";
constexpr const char* kDestroyIconFrame = "city_building_destroy_icon.png";
constexpr const char* kBusyPicture = "building_inupgrade.png";
constexpr const char* kBusyGovernmentPicture = "building_inupgrade_goverment.png";
constexpr const char* kCountDownKey = "building_count_down";
const engine::Color3B kNormalColour(255, 255, 255);
const engine::Color3B kConstructColour(54, 255, 0);
const engine::Color3B kDestroyColour(255, 0, 0);
constexpr float kLightDelay = 0.25f;
constexpr float kLightTime = 0.15f;
constexpr float kLitBrightness = 1.3f;
constexpr float kPulseBrightness = 2.f;
constexpr float kPulseFallTime = 0.75f;
const engine::Point kBadgeOffset(0.f, 38.f);

// The smoke strip over a standard building picture, in picture pixels.
const engine::Point kSmokeVertices[] = {{30, 76}, {30, 172}, {150, 217}, {150, 17}, {260, 154}, {270, 76}};

// A sprite of the frame, or an empty one: missing art leaves an empty sprite.
engine::Sprite* spriteOf(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

// A frame that is not in the cache leaves the sprite with the picture it already has.
void setFrameIfLoaded(engine::Sprite* sprite, const std::string& frame) {
    if (!sprite) return;
    if (engine::SpriteFrame* loaded = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
        sprite->setDisplayFrame(loaded);
    }
}

// Gives up an overlay this building retained. Our own reference keeps the node alive through
// removeFromParent, so the release comes second. The null lets later checks see that it is gone,
// makes a second call do nothing and allows the show methods to create it anew.
template <class T> void detach(T*& node) {
    if (!node) return;
    node->removeFromParent();
    node->release();
    node = nullptr;
}

// Drops the fraction of the second: 939.4 becomes 939.
long long nowSeconds() {
    return static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds());
}

// Null for a kind that has no completion signal; the caller then sends none.
const char* guideSignalOf(int bid) {
    switch (bid) {
    case BuildingType::Farmland: return "build_farm_complete";
    case BuildingType::LumberMill: return "build_lumber_complete";
    case BuildingType::Quarry: return "build_quarry_complete";
    case BuildingType::IronMine: return "build_mine_complete";
    case BuildingType::House: return "build_house_complete";
    default: return nullptr;
    }
}
} // namespace

std::string BaseBuilding::getIcon(int type, int level) {
    return BuildingKindTable::pictureFor(type, level);
}

// Uses the same source as getIcon, so the touch test in isTouched looks at the picture the player
// sees.
std::string BaseBuilding::getImage(int type, int level) {
    return BuildingKindTable::pictureFor(type, level);
}

BaseBuilding::BaseBuilding() = default;

BaseBuilding::~BaseBuilding() {
    // Covers a building that is destroyed without removeFromParentAndCleanup: its overlays belong
    // to another layer and would otherwise stay there.
    removeOverlays();
    ENGINE_SAFE_RELEASE(m_touchImage);
    for (engine::Animation* animation : m_effectAnimations) animation->release();
}

bool BaseBuilding::initBase(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer) {
    if (!IsometrySprite::init()) return false;
    m_isometryNode = isometryNode;
    m_labelLayer = labelLayer;

    m_timePlate = spriteOf(kTimePlateFrame);
    m_stateIcon = spriteOf(kUpgradeIconFrame);
    m_countDownLabel = engine::Label::create("00:00", kCountDownFont, kCountDownFontSize);
    m_levelLabel = BuildingLevelLabel::create(labelLayer);
    if (!m_timePlate || !m_stateIcon || !m_countDownLabel || !m_levelLabel) return false;
    // This reference is separate from the layer's and is the one detach gives back. It keeps the
    // pointers valid even when there is no layer to hold the nodes.
    for (engine::Node* overlay : std::initializer_list<engine::Node*>{m_timePlate, m_stateIcon, m_countDownLabel, m_levelLabel}) {
        overlay->retain();
    }
    m_timePlate->setVisible(false);
    m_stateIcon->setVisible(false);
    m_countDownLabel->setVisible(false);
    // Without a layer the overlays still exist, so the state code can update them, but they have
    // no parent to draw them.
    if (m_labelLayer) {
        m_labelLayer->addLevelBack(m_timePlate);
        m_labelLayer->addLevelBack(m_stateIcon);
        m_labelLayer->addChild(m_countDownLabel, kCountDownZOrder);
        m_labelLayer->addChild(m_levelLabel, kLevelLabelZOrder);
    }
    m_levelLabel->setScale(kLevelLabelScale, kLevelLabelScale);
    m_showLevel = true;
    // One tick runs for the building's whole life; countDownTick itself ignores the normal state.
    schedule([this](float dt) { countDownTick(dt); }, kCountDownKey, kCountDownInterval);
    return true;
}

bool BaseBuilding::initKind() {
    return addImage();
}

bool BaseBuilding::addImage() {
    m_image = IsometrySprite::createWithSpriteFrameName(getIcon(0));
    // An empty sprite stands in for a missing frame, so a later state change can still give it a
    // picture. The node tree owns m_image; it is not retained here.
    if (!m_image) m_image = IsometrySprite::create();
    if (!m_image) return false;
    m_image->setPosition(engine::Point(0.f, 0.f));
    addChild(m_image, 0);
    return true;
}

// Looked up by id on each call, so no record pointer is held between calls. The result can be
// null, and callers check for it.
MemBuilding* BaseBuilding::getRecord() const {
    return DataManager::getInstance()->getBuilding(m_buildingId);
}

// State 0 is normal, 1 is under construction and 2 is being torn down. Any other value stores the
// id and leaves the look as it is.
void BaseBuilding::initBuilding(MemBuilding* record) {
    if (!record) return;
    m_buildingId = record->id;
    switch (record->state) {
    case 0: toNormalState(record); break;
    case 1: toConstructState(record); break;
    case 2: toDestroyState(record); break;
    default: break;
    }
}

void BaseBuilding::setShowLevel(bool flag) {
    // Remembered because a busy state hides the label, and toNormalState needs the flag to decide
    // whether it comes back.
    m_showLevel = flag;
    if (m_levelLabel) m_levelLabel->toggleEnable(flag);
}

void BaseBuilding::setSettingShowName(bool flag) {
    if (m_levelLabel) m_levelLabel->setSettingShowName(flag);
}

// ---- own virtual operations ----

void BaseBuilding::prepareShowAfterAddToParent(IsometryNode* node) {
    (void)node;
}

void BaseBuilding::afterScaleBuilding(const engine::Size& box) {
    if (m_image) {
        m_image->setAnchorPoint(engine::Point(0.5f, kImageAnchorY));
        const engine::Size& size = m_image->getContentSize();
        if (size.width > 0.f) m_image->setScaleX(box.width / size.width);
        if (size.height > 0.f) m_image->setScaleY(box.height / size.height);
    }
    m_timePlate->setScale(kOverlayScale);
    m_stateIcon->setScale(kOverlayScale);
    m_countDownLabel->setScale(kOverlayScale);
}

// toNormalState calls this on each return to normal, so the two effect hooks can run many times in
// one building's life. Their versions here are empty.
void BaseBuilding::showEffect(int level) {
    if (level < BuildingKindTable::kSecondPictureLevel) initEffect1();
    else initEffect2();
}

void BaseBuilding::hideEffect() {}

void BaseBuilding::showConstructEffect() {
    showConstructHammer();
    showConstructSmoke();
}

void BaseBuilding::hideConstructEffect() {
    hideConstructSmoke();
    hideConstructHammer();
}

void BaseBuilding::showConstructSmoke() {
    if (m_smoke || !m_image) return;
    startSmoke(getPosition(), smokeZOrder(getPosition()), pictureStrip(kSmokeVertices), m_image->getScaleX());
}

// A smaller y gives a higher order, so smoke of a building lower on the screen covers that of one
// further up: y 300 gives 1001, y 500 gives 801.
int BaseBuilding::smokeZOrder(const engine::Point& position) {
    return static_cast<int>(1300.f - position.y + 1.f);
}

// Turns points in picture pixels, counted from the lower left corner, into offsets from the
// picture's anchor at its present scale. For a 300 by 236 picture at scale 0.5 with anchor (0.5,
// 0.25) the corner is (-75, -29.5), so the point (30, 76) becomes (15, 38) plus the corner, or
// (-60, 8.5). Without a picture the strip is empty.
std::vector<engine::Point> BaseBuilding::pictureStrip(const engine::Point* vertices, std::size_t count) const {
    std::vector<engine::Point> strip;
    if (!m_image) return strip;
    const engine::Size& size = m_image->getContentSize();
    const float sx = m_image->getScaleX();
    const float sy = m_image->getScaleY();
    const engine::Point& anchor = m_image->getAnchorPoint();
    const engine::Point corner(-size.width * sx * anchor.x, -size.height * sy * anchor.y);
    for (std::size_t i = 0; i < count; ++i) {
        strip.push_back(engine::Point(vertices[i].x * sx, vertices[i].y * sy) + corner);
    }
    return strip;
}

void BaseBuilding::startSmoke(const engine::Point& position, int z, const std::vector<engine::Point>& strip,
                              float sizeScale) {
    // One smoke at a time: a second request keeps the running one until hideConstructSmoke has
    // detached it.
    if (m_smoke) return;
    ConstructionSmoke* smoke = ConstructionSmoke::create();
    if (!smoke) return;
    m_smoke = smoke;
    m_smoke->retain();
    if (m_labelLayer) m_labelLayer->addChild(m_smoke);
    m_smoke->setSmokeSizeScale(sizeScale);
    m_smoke->setPosition(position);
    m_smoke->setLocalZOrder(z);
    // The whole spawn polygon is handed over before start sets the smoke going.
    for (const engine::Point& vertex : strip) m_smoke->addSpawnPolygonVertex(vertex);
    m_smoke->start();
}

void BaseBuilding::hideConstructSmoke() {
    detach(m_smoke);
}

void BaseBuilding::showConstructHammer() {
    if (!m_image) return;
    // The hammer is made once per busy spell; a repeated call only moves it and restarts its loop.
    if (!m_hammer) {
        m_hammer = spriteOf("city_construct_hammer_1.png");
        m_hammer->retain();
        // The scale is copied just once, so the picture must already have been fitted by
        // afterScaleBuilding for the two to match.
        m_hammer->setScale(m_image->getScaleX(), m_image->getScaleY());
        m_hammer->setAnchorPoint(engine::Point(0.25f, 0.05f));
        if (m_labelLayer) m_labelLayer->addChild(m_hammer);
        m_hammer->setLocalZOrder(kHammerZOrder);
    }
    // Raised by a twelfth of the unscaled picture height, 20 for a height of 240. placeOverlays
    // repeats this formula, and the two must stay equal or the hammer jumps when the building
    // moves.
    m_hammer->setPosition(getPosition() + engine::Point(0.f, m_image->getContentSize().height / 12.f));
    // Without this each repeated call would add another endless animation to the same sprite.
    m_hammer->stopAllActions();
    engine::Animation* animation = frameAnimation(ResourceName::Frames::CITY_CONSTRUCT_HAMMER, kHammerFrameTime);
    m_hammer->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void BaseBuilding::hideConstructHammer() {
    detach(m_hammer);
}

void BaseBuilding::initEffect1() {}

void BaseBuilding::initEffect2() {}

bool BaseBuilding::initQueueState() {
    return true;
}

// Tests in two steps: first the frame's rectangle, then the pixel under the point, so a touch on a
// transparent corner does not count. The conversion to node space already takes the picture's
// scale into account.
bool BaseBuilding::isTouched(const engine::Point& point) {
    if (!m_image) return false;
    const engine::Point local = m_image->convertToNodeSpace(point);
    const engine::Rect rect(m_image->getOffsetPosition(), m_image->getTextureRect().size);
    if (!rect.containsPoint(local)) return false;
    // The pixel image is built only when a point first falls inside the rectangle, then kept for
    // later touches.
    if (!m_touchImage) {
        MemBuilding* record = getRecord();
        m_touchImage = BuildingTouchImage::build(getImage(record ? record->level : 0), rect.size);
        if (m_touchImage) ++m_touchImageBuilds;
    }
    // The rectangle's origin is subtracted to get a place within the image: with the frame offset
    // at (10, 20), local (60, 50) is tested at (50, 30).
    return !GraphicsUtil::isTransparentPixel(m_touchImage, rect, local - rect.origin);
}

void BaseBuilding::onConstructStart(MemBuilding* record) {
    toConstructState(record);
}

void BaseBuilding::onConstructComplete(MemBuilding* record) {
    if (!record) return;
    // The guide hears of the completion before the look changes.
    if (const char* signal = guideSignalOf(record->bid)) GuideManager::getInstance()->triggerSignal(signal);
    toNormalState(record);
    runUpgradeEffect();
}

void BaseBuilding::onConstructCancel(MemBuilding* record) {
    toNormalState(record);
}

void BaseBuilding::onDestroyComplete(MemBuilding* record) {
    // The picture and level text are read from the record, so it must already hold the level left
    // after the demolition.
    toNormalState(record);
}

void BaseBuilding::onDestroyStart(MemBuilding* record) {
    toDestroyState(record);
}

void BaseBuilding::onDestroyCancel(MemBuilding* record) {
    toNormalState(record);
}

void BaseBuilding::toNormalState(MemBuilding* record) {
    // Nothing after the building was taken off its slot (its overlays are gone).
    if (!record || !m_levelLabel) return;
    m_countDownLabel->setColor(kNormalColour);
    m_levelLabel->setLevel(record->level);
    m_levelLabel->setName(StringUtil::getBuildingNameString(record->bid));
    m_levelLabel->toggleShowable(m_showLevel);
    m_countDownLabel->setVisible(false);
    m_timePlate->setVisible(false);
    m_stateIcon->setVisible(false);
    setFrameIfLoaded(m_image, getIcon(getType(), record->level));
    showEffect(record->level);
    // The smoke and hammer are detached, not hidden, so the next busy state makes new ones.
    hideConstructEffect();
    setFiguresVisible(true);
}

// Changes the overlays only and relies on showBusyBuilding having checked the record and the
// overlays. The plate's frame is set again for construction but not for demolition.
void BaseBuilding::enterBusyState(MemBuilding* record, Busy busy, bool resetPlate) {
    const bool destroying = busy == Busy::Destroy;
    m_countDownLabel->setColor(destroying ? kDestroyColour : kConstructColour);
    showCountDown(record);
    m_levelLabel->toggleShowable(false);
    m_countDownLabel->setVisible(true);
    m_timePlate->setVisible(true);
    if (resetPlate) setFrameIfLoaded(m_timePlate, kTimePlateFrame);
    m_stateIcon->setVisible(true);
    setFrameIfLoaded(m_stateIcon, destroying ? kDestroyIconFrame : kUpgradeIconFrame);
}

void BaseBuilding::showBusyBuilding(MemBuilding* record, Busy busy, bool resetPlate) {
    if (!record || !m_levelLabel) return;
    enterBusyState(record, busy, resetPlate);
    setFrameIfLoaded(m_image, getType() == BuildingType::Government ? kBusyGovernmentPicture : kBusyPicture);
    // The counterpart of the end of toNormalState: effects and figures give way to hammer and
    // smoke while work goes on.
    hideEffect();
    showConstructEffect();
    setFiguresVisible(false);
}

void BaseBuilding::toConstructState(MemBuilding* record) {
    showBusyBuilding(record, Busy::Construct, true);
}

void BaseBuilding::toDestroyState(MemBuilding* record) {
    showBusyBuilding(record, Busy::Destroy, false);
}

void BaseBuilding::onClicked() {
    BuildingFunctionDialog* dialog = BuildingFunctionDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog, nullptr);
    // The dialog gets the building's id and not its record.
    dialog->prepareShow(m_buildingId, true);
}

// Waits 0.25 s, rises to 2 in 0.15 s, holds for 0.25 s and falls back in 0.75 s, 1.4 s in all. A
// pulse cut short can leave any brightness in between, so the old one is stopped and the value
// reset first.
void BaseBuilding::runBrightnessPulse(engine::Node* node) {
    node->stopActionByTag(kPulseActionTag);
    node->setBrightness(1.f);
    engine::Action* pulse = engine::Sequence::create(
        engine::DelayTime::create(kLightDelay), ChangeBrightnessAction::create(kLightTime, 1.f, kPulseBrightness),
        engine::DelayTime::create(kLightDelay), ChangeBrightnessAction::create(kPulseFallTime, kPulseBrightness, 1.f),
        // The fade's last step leaves the brightness a hair above 1, which would keep the
        // sprite out of the ground's shared batch for good.
        engine::CallFuncN::create([](engine::Node* target) { target->setBrightness(1.f); }));
    pulse->setTag(kPulseActionTag);
    node->runAction(pulse);
}

void BaseBuilding::runUpgradeEffect() {
    m_levelLabel->runUpgradeEffect();
    if (m_image) runBrightnessPulse(m_image);
}

// Brightens to 1.3 after 0.4 s in all and stays there until lightOff or a new pulse. It shares the
// pulse's tag, so the two never run on the picture together.
void BaseBuilding::lightUp() {
    if (!m_image) return;
    m_image->stopActionByTag(kPulseActionTag);
    m_image->setBrightness(1.f);
    engine::Action* light = engine::Sequence::create(engine::DelayTime::create(kLightDelay),
                                                     ChangeBrightnessAction::create(kLightTime, 1.f, kLitBrightness));
    light->setTag(kPulseActionTag);
    m_image->runAction(light);
}

void BaseBuilding::lightOff() {
    if (!m_image) return;
    m_image->stopActionByTag(kPulseActionTag);
    m_image->setBrightness(1.f);
}

// ---- overlays ----

void BaseBuilding::showCountDown(MemBuilding* record) {
    // Sets the text at once, without waiting for the next tick. Whole seconds are used: an end at
    // 1000 and a clock at 939.4 give 1000 - 939 = 61.
    m_countDownLabel->setString(TimeUtil::getDurationStringSeconds(SaturatingMath::subtract(record->stateEndtime, nowSeconds())));
}

void BaseBuilding::countDownTick(float dt) {
    (void)dt;
    MemBuilding* record = getRecord();
    if (!record || !m_countDownLabel) return;
    // Only construction and demolition have an end time to count towards.
    if (record->state != 1 && record->state != 2) return;
    const double now = GameController::getInstance()->getCurrentTimeSeconds();
    // Past the end the label keeps its last text until the state changes.
    if (now > static_cast<double>(record->stateEndtime)) return;
    m_countDownLabel->setString(TimeUtil::getDurationStringSeconds(
        engine::realToIntSaturated<long long>(static_cast<double>(record->stateEndtime) - now)));
}

void BaseBuilding::setFiguresVisible(bool visible) {
    for (IsometrySprite* figure : m_figures) figure->setVisible(visible);
}

// Adds a decorative sprite that is hidden during building work. The base scale is 0.5.
// PictureRelative makes the figure half the picture's unscaled size: own width 60 against 300
// gives 0.5 * 5 = 2.5, so 150 wide. Scale300Over236 gives about 0.636. PictureRelative without a
// picture stays at 0.5.
IsometrySprite* BaseBuilding::addFigure(const std::string& frame, const engine::Point& offset, FigureFit fit, int z) {
    IsometrySprite* figure = IsometrySprite::createWithSpriteFrameName(frame);
    if (!figure) figure = IsometrySprite::create();
    if (!figure) return nullptr;
    figure->setPosition(offset);
    float sx = 0.5f;
    float sy = 0.5f;
    const engine::Size& own = figure->getContentSize();
    if (fit == FigureFit::PictureRelative && m_image) {
        const engine::Size& picture = m_image->getContentSize();
        if (own.width > 0.f) sx *= picture.width / own.width;
        if (own.height > 0.f) sy *= picture.height / own.height;
    } else if (fit == FigureFit::Scale300Over236) {
        sx *= 300.f / 236.f;
        sy *= 300.f / 236.f;
    }
    figure->setScale(sx, sy);
    addChild(figure, z);
    // The list does not retain the figure, so it must remain a child for as long as
    // setFiguresVisible may reach it.
    m_figures.push_back(figure);
    return figure;
}

void BaseBuilding::loopFigure(engine::Sprite* figure, engine::Animation* animation, float delay) {
    if (!figure || !animation) return;
    engine::ActionInterval* loop = engine::RepeatForever::create(engine::Animate::create(animation));
    if (delay > 0.f) figure->runAction(engine::Sequence::create(engine::DelayTime::create(delay), loop));
    else figure->runAction(loop);
}

// Keeps an animation alive between uses by different sprites. Each call adds one reference and one
// list entry, and the destructor releases once per entry, so passing the same animation twice
// still balances.
engine::Animation* BaseBuilding::retainEffectAnimation(engine::Animation* animation) {
    if (!animation) return nullptr;
    animation->retain();
    m_effectAnimations.push_back(animation);
    return animation;
}

// Removes the sprites but leaves the retained animations, which new sprites can use again. The
// list is emptied because removal can destroy its sprites.
void BaseBuilding::clearEffectSprites() {
    for (IsometrySprite* sprite : m_effectSprites) sprite->removeFromParent();
    m_effectSprites.clear();
}

// The position is relative to the building, since the sprite is its child and moves with it. With
// no animation the sprite is added but stays empty.
IsometrySprite* BaseBuilding::addEffectSprite(engine::Animation* animation, const engine::Point& position, float scale) {
    IsometrySprite* sprite = IsometrySprite::create();
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    sprite->setScale(scale);
    addChild(sprite);
    if (animation) sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    m_effectSprites.push_back(sprite);
    return sprite;
}

// The badge is retained like the other overlays and told which building it serves; removeOverlays
// undoes both.
void BaseBuilding::attachQueueState(BuildingQueueState* badge, int z) {
    if (!badge) return;
    m_queueState = badge;
    m_queueState->retain();
    m_queueState->setTarget(this);
    if (m_labelLayer) m_labelLayer->addChild(m_queueState, z);
    m_queueState->setPosition(getPosition() + kBadgeOffset);
}

void BaseBuilding::setPosition(const engine::Point& position) {
    IsometrySprite::setPosition(position);
    placeOverlays(position);
}

// The building's position is used unchanged in the label layer, so both must share one coordinate
// space. At (100, 200) the count-down goes to (97, 202) and the level label to (45, 205). Each
// pointer is checked because a building can be moved before its overlays exist or after they are
// gone.
void BaseBuilding::placeOverlays(const engine::Point& p) {
    if (m_countDownLabel) m_countDownLabel->setPosition(p + engine::Point(-3.f, 2.f));
    if (m_levelLabel) m_levelLabel->setPosition(p + engine::Point(-55.f, 5.f));
    if (m_timePlate) m_timePlate->setPosition(p + engine::Point(7.f, 2.f));
    if (m_stateIcon) m_stateIcon->setPosition(p + engine::Point(-47.f, 2.f));
    if (m_smoke) {
        m_smoke->setPosition(p);
        // The drawing order depends on y, so it has to follow each move as well.
        m_smoke->setLocalZOrder(smokeZOrder(p));
    }
    if (m_hammer && m_image) m_hammer->setPosition(p + engine::Point(0.f, m_image->getContentSize().height / 12.f));
    if (m_queueState) m_queueState->setPosition(p + kBadgeOffset);
}

void BaseBuilding::setColor(const engine::Color3B& color) {
    IsometrySprite::setColor(color);
    // The visible building is the child picture, so the tint is passed on to it.
    if (m_image) m_image->setColor(color);
}

void BaseBuilding::removeOverlays() {
    detach(m_smoke);
    detach(m_hammer);
    detach(m_countDownLabel);
    detach(m_levelLabel);
    detach(m_timePlate);
    detach(m_stateIcon);
    // Cleared first because someone else may still hold the badge, which would then keep a pointer
    // to a building that is gone.
    if (m_queueState) m_queueState->setTarget(nullptr);
    detach(m_queueState);
}

void BaseBuilding::removeFromParentAndCleanup(bool cleanup) {
    // Done before the base call, which may drop the last reference to this building; no member may
    // be touched after that.
    removeOverlays();
    IsometrySprite::removeFromParentAndCleanup(cleanup);
}

void BaseBuilding::onExit() {
    IsometrySprite::onExit();
    ENGINE_SAFE_RELEASE(m_touchImage);
}
