/*
 * Builds what sets one building kind apart from another: its picture, moving figures, level
 * effects, construction smoke and queue badge. initKind adds the picture first and gives up
 * without it, then adds figures and retains the animations that the effects need later. The
 * initEffect methods turn those retained animations into sprites, with positions that suit the
 * picture of the level. The work relies on the order in BaseBuilding::create: initKind, then
 * afterScaleBuilding, then initQueueState. Code that reads the picture's scale is therefore only
 * right after the fitting step.
 */
#include "View/City/Building/BuildingKinds.h"

#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "View/City/Building/BuildingQueueBadges.h"
#include "View/Widget/DecorRandom.h"
#include "View/City/Building/FrameAnimation.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "Util/GraphicsUtil.h"

namespace {
// Seconds per frame, which makes eight frames a second.
constexpr float kWalk = 0.125f;
// Delays a building's second figure by four kWalk frames, so that the pair does not move in step.
constexpr float kSecondFigureDelay = 0.5f;
constexpr float kTwoThirteenths = 2.f / 13.f;

// N is deduced from the frame array, so the frame count cannot drift from the list.
template <int N> engine::Animate* animateOf(const char* const (&frames)[N], float delay) {
    return engine::Animate::create(frameAnimation(frames, delay));
}

// Plays the given steps in order and starts over without end. Null steps are left out, which is
// how the optional ones work, and a null node is ignored so that callers can pass the result of
// addFigure unchecked.
void runForever(engine::Node* node, engine::FiniteTimeAction* first, engine::FiniteTimeAction* second,
                engine::FiniteTimeAction* third = nullptr, engine::FiniteTimeAction* fourth = nullptr,
                engine::FiniteTimeAction* fifth = nullptr) {
    if (!node) return;
    std::vector<engine::FiniteTimeAction*> steps;
    for (engine::FiniteTimeAction* step : {first, second, third, fourth, fifth})
        if (step) steps.push_back(step);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}

// Additive blending adds the sprite's colour to what lies behind it, so black parts leave no trace
// and bright parts glow.
void makeAdditive(engine::Sprite* sprite) {
    if (sprite) sprite->setBlendFunc(engine::BlendFunc::ADDITIVE);
}
} // namespace

// ---- kinds with figures ----

bool Farmland::initKind() {
    if (!addImage()) return false;
    loopFigure(addFigure("building_farmer1_1.png", {-12.f, -25.5f}, FigureFit::PictureRelative),
               frameAnimation(ResourceName::Frames::BUILDING_FARMER1, kWalk));
    // The second farmer reuses the first one's frames, mirrored and started half a second later.
    IsometrySprite* second = addFigure("building_farmer1_1.png", {-21.f, -1.f}, FigureFit::PictureRelative);
    if (second) second->setFlippedX(true);
    loopFigure(second, frameAnimation(ResourceName::Frames::BUILDING_FARMER1, kWalk), kSecondFigureDelay);
    return true;
}

bool LumberMill::initKind() {
    if (!addImage()) return false;
    loopFigure(addFigure("building_lumberjack1_1.png", {-48.5f, -21.f}, FigureFit::PictureRelative),
               frameAnimation(ResourceName::Frames::BUILDING_LUMBERJACK1, kWalk));
    // The offset here is only a placeholder, since the right place depends on the fitted picture;
    // afterScaleBuilding sets it. The z of -10 puts the worker behind the picture, which is at z
    // 0.
    m_backWorker = addFigure("building_lumberjack2_1.png", {0.f, 0.f}, FigureFit::None, -10);
    loopFigure(m_backWorker, frameAnimation(ResourceName::Frames::BUILDING_LUMBERJACK2, kWalk), kSecondFigureDelay);
    return true;
}

// Ties the back worker to the fitted picture. The base call must come first because the scale read
// below is the one it sets.
void LumberMill::afterScaleBuilding(const engine::Size& box) {
    BaseBuilding::afterScaleBuilding(box);
    if (!m_backWorker || !m_image) return;
    const engine::Point anchor = m_image->getAnchorPointInPoints();
    const float sx = m_image->getScaleX();
    const float sy = m_image->getScaleY();
    // Turns picture pixel (55, 114) into building coordinates: distance from the anchor, times the
    // scale, plus the picture's position. With an anchor at x 155 and a scale of 0.5, the worker
    // would land 50 points left of the picture's position.
    m_backWorker->setPosition(m_image->getPosition() +
                              engine::Point((55.f - anchor.x) * sx, (114.f - anchor.y) * sy));
    const engine::Size& picture = m_image->getContentSize();
    const engine::Size& own = m_backWorker->getContentSize();
    // Makes the worker's frame cover the same area as the picture. A picture 300 wide at scale 0.5
    // and a worker frame 200 wide give 0.75, and both are drawn 150 wide. The size checks avoid
    // dividing by zero.
    if (own.width > 0.f) m_backWorker->setScaleX(sx * picture.width / own.width);
    if (own.height > 0.f) m_backWorker->setScaleY(sy * picture.height / own.height);
}

bool Quarry::initKind() {
    if (!addImage()) return false;
    loopFigure(addFigure("building_miner1_1.png", {38.665f, -26.54f}, FigureFit::PictureRelative),
               frameAnimation(ResourceName::Frames::BUILDING_MINER1, kWalk));
    loopFigure(addFigure("building_masonry1_1.png", {-31.f, -29.5f}, FigureFit::PictureRelative),
               frameAnimation(ResourceName::Frames::BUILDING_MASONRY1, kWalk), kSecondFigureDelay);
    return true;
}

bool IronMine::initKind() {
    if (!addImage()) return false;
    loopFigure(addFigure("building_miner1_1.png", {59.f, -19.f}, FigureFit::PictureRelative),
               frameAnimation(ResourceName::Frames::BUILDING_MINER1, kWalk));
    loopFigure(addFigure("building_miner2_1.png", {-30.f, -15.5f}, FigureFit::PictureRelative),
               frameAnimation(ResourceName::Frames::BUILDING_MINER2, kWalk), kSecondFigureDelay);
    return true;
}

bool House::initKind() {
    if (!addImage()) return false;
    // One z above the picture keeps the woman in front of it.
    loopFigure(addFigure("house_female_1.png", {9.5f, -33.5f}, FigureFit::Scale300Over236, m_image->getLocalZOrder() + 1),
               frameAnimation(ResourceName::Frames::HOUSE_FEMALE, kTwoThirteenths));
    return true;
}

bool Government::initKind() {
    if (!addImage()) return false;
    loopFigure(addFigure("building_scholar1_1.png", {-11.5f, -83.f}, FigureFit::None),
               frameAnimation(ResourceName::Frames::BUILDING_SCHOLAR1, kWalk));
    addFigure("building_scholar2_1.png", {-19.5f, -85.f}, FigureFit::None);
    return true;
}

// The outline is in pixels of the government picture, so it has to be measured again if that
// picture changes. pictureStrip maps it to the fitted size.
void Government::showConstructSmoke() {
    static const engine::Point kVertices[] = {{190, 244}, {192, 326}, {409, 443}, {548, 445},
                                              {691, 375}, {689, 222}, {453, 114}};
    // Smoke that already runs is kept, and without a picture there is nothing to map the outline
    // onto.
    if (m_smoke || !m_image) return;
    startSmoke(getPosition(), 0, pictureStrip(kVertices));
}

bool College::initKind() {
    if (!addImage()) return false;
    loopFigure(addFigure("building_scholar1_1.png", {-25.f, -26.5f}, FigureFit::Scale300Over236),
               frameAnimation(ResourceName::Frames::BUILDING_SCHOLAR1, kWalk));
    addFigure("building_college_woman.png", {-31.5f, -30.5f}, FigureFit::Scale300Over236);
    return true;
}

bool College::initQueueState() {
    attachQueueState(CollegeQueueState::create(), 0);
    return true;
}

bool SchoolField::initKind() {
    if (!addImage()) return false;
    IsometrySprite* general =
        addFigure("schoolfield_general_raisehand_1.png", {-6.5f, -6.5f}, FigureFit::Scale300Over236);
    // One round is: raise the hand, hold for 0.5 s, lower it, wait 1 s.
    runForever(general, animateOf(ResourceName::Frames::SCHOOLFIELD_GENERAL_RAISEHAND, kWalk), engine::DelayTime::create(0.5f),
               animateOf(ResourceName::Frames::SCHOOLFIELD_GENERAL_LOWHAND, kWalk), engine::DelayTime::create(1.f));
    for (const engine::Point& place : {engine::Point(-27.f, -15.f), engine::Point(-18.5f, -18.5f),
                                       engine::Point(-10.5f, -23.f)}) {
        addFigure("schoolfield_soldier.png", place, FigureFit::Scale300Over236);
    }
    // The two effect sprites get an animation each, fetched by index 0 and 1 in initEffect1 and
    // initEffect2.
    for (int i = 0; i < 2; ++i) {
        retainEffectAnimation(frameAnimation(ResourceName::Frames::INBUILDING_FORCEYARD_EFFECT, 0.1f));
    }
    return true;
}

// Clearing first lets the effect be set up again after a level change without doubling the
// sprites.
void SchoolField::initEffect1() {
    clearEffectSprites();
    addEffectSprite(effectAnimation(0), {7.f, 56.f}, 0.5f);
    addEffectSprite(effectAnimation(1), {-46.f, 11.f}, 0.5f);
}

// Same two animations as in initEffect1, moved to fit the second picture.
void SchoolField::initEffect2() {
    clearEffectSprites();
    addEffectSprite(effectAnimation(0), {16.f, 65.f}, 0.5f);
    addEffectSprite(effectAnimation(1), {-47.f, 17.f}, 0.5f);
}

bool SchoolField::initQueueState() {
    attachQueueState(SchoolQueueState::create(), 2);
    return true;
}

bool Barrack::initKind() {
    if (!addImage()) return false;
    // The soldier plays his frames once, then rests for a second before the next round.
    runForever(addFigure("barrack_soldier_1.png", {-1.5f, -17.f}, FigureFit::Scale300Over236),
               animateOf(ResourceName::Frames::BARRACK_SOLDIER, kTwoThirteenths), engine::DelayTime::create(1.f));
    return true;
}

bool Barrack::initQueueState() {
    attachQueueState(BarrackQueueState::create(), 0);
    return true;
}

bool Hotel::initKind() {
    return addImage();
}

// ---- the office and its shines ----

namespace {
// One random source serves all offices; it is constructed on first use.
DecorRandom& shineRandom() {
    static DecorRandom source;
    return source;
}
} // namespace

bool Office::initKind() {
    if (!addImage()) return false;
    // m_shineAnimation is a shortcut to the retained animation, which the base keeps until the
    // building goes, so it needs no release of its own.
    m_shineAnimation = retainEffectAnimation(frameAnimation(ResourceName::Frames::RECRUITHALL_SHINE, kWalk));
    return true;
}

// count must not exceed the length of the array behind shines, since nothing here can check it.
// Earlier shines are removed first.
void Office::addShines(const Shine* shines, int count) {
    clearEffectSprites();
    // Five above the picture, so the shines are drawn over it.
    const int z = (m_image ? m_image->getLocalZOrder() : 0) + 5;
    for (int i = 0; i < count; ++i) {
        IsometrySprite* shine = IsometrySprite::createWithSpriteFrameName("recruithall_shine_1.jpg");
        // If the frame is missing, an empty sprite takes its place and can still be given frames
        // by the animation.
        if (!shine) shine = IsometrySprite::create();
        if (!shine) continue;
        // Shine places are stored at double size from a corner and are halved and shifted here:
        // (102, 57) becomes (-24, -29.5).
        shine->setPosition(engine::Point(shines[i].x * 0.5f - 75.f, shines[i].y * 0.5f - 58.f));
        shine->setScale(0.5f);
        shine->setRotation(shines[i].angle);
        makeAdditive(shine);
        addChild(shine, z);
        if (m_shineAnimation) {
            shine->runAction(engine::Sequence::create(
                engine::DelayTime::create(shineRandom().randomFloatBetween(0.f, 1.f)),
                engine::RepeatForever::create(engine::Animate::create(m_shineAnimation))));
        }
        // Listing the shine here lets clearEffectSprites remove it and the state methods below
        // show or hide it.
        m_effectSprites.push_back(shine);
    }
}

void Office::initEffect1() {
    static const Shine kShines[] = {{102, 57, 25}, {149, 57, 33}, {139, 40, 210}};
    addShines(kShines, 3);
}

void Office::initEffect2() {
    static const Shine kShines[] = {{126, 55, 27}, {161, 49, 154}};
    addShines(kShines, 2);
}

// The shines are visible only in the normal state. In this and the next two methods the loop
// follows the base call, so it also covers sprites which that call may have made.
void Office::toNormalState(MemBuilding* record) {
    BaseBuilding::toNormalState(record);
    for (IsometrySprite* shine : m_effectSprites) shine->setVisible(true);
}

void Office::toConstructState(MemBuilding* record) {
    BaseBuilding::toConstructState(record);
    for (IsometrySprite* shine : m_effectSprites) shine->setVisible(false);
}

void Office::toDestroyState(MemBuilding* record) {
    BaseBuilding::toDestroyState(record);
    for (IsometrySprite* shine : m_effectSprites) shine->setVisible(false);
}

bool Office::initQueueState() {
    attachQueueState(OfficeQueueState::create(), 0);
    return true;
}

// ---- effect kinds ----

bool HongluTemple::initKind() {
    if (!addImage()) return false;
    for (int i = 0; i < 2; ++i) {
        retainEffectAnimation(frameAnimation(ResourceName::Frames::INBUILDING_TEMPLE_EFFECT, 0.1f));
    }
    return true;
}

// Below level 5 the temple has no effect; its retained animations are used by initEffect2 alone.
void HongluTemple::initEffect1() {}

void HongluTemple::initEffect2() {
    clearEffectSprites();
    addEffectSprite(effectAnimation(0), {3.f, 66.f}, 0.5f);
    addEffectSprite(effectAnimation(1), {66.f, 38.f}, 0.5f);
}

bool HongluTemple::initQueueState() {
    attachQueueState(EmbassyQueueState::create(), 2);
    return true;
}

bool Market::initKind() {
    return addImage();
}

bool Market::initQueueState() {
    attachQueueState(MarketQueueState::create(), 0);
    return true;
}

bool BlackSmith::initKind() {
    if (!addImage()) return false;
    IsometrySprite* stove = addFigure("blacksmith_stove.png", {7.f, -23.5f}, FigureFit::None);
    makeAdditive(stove);
    // The stove glow brightens for 0.8 s, holds for 0.2 s and fades for 1.2 s, a cycle of 2.2 s.
    runForever(stove, engine::FadeIn::create(0.8f), engine::DelayTime::create(0.2f), engine::FadeOut::create(1.2f));
    IsometrySprite* sparks = addFigure("blacksmith_spark_1.png", {-12.f, -37.f}, FigureFit::None);
    makeAdditive(sparks);
    loopFigure(sparks, frameAnimation(ResourceName::Frames::BLACKSMITH_SPARK, 0.08f), 0.1f);
    loopFigure(addFigure("building_blacksmith1_1.png", {-4.f, -36.5f}, FigureFit::Scale300Over236),
               frameAnimation(ResourceName::Frames::BUILDING_BLACKSMITH1, 0.1f));
    retainEffectAnimation(frameAnimation(ResourceName::Frames::INBUILDING_BLACKSMITH_EFFECT, 1.f / 12.f));
    return true;
}

// Places the forge effect by a pixel of the picture, x 155 and y designY, measured from the anchor
// and scaled. A picture 300 wide with anchor 0.5 and scale 0.5 gives x = (155 - 150) * 0.5 = 2.5.
// Call it after the picture is fitted, or place and size follow the unfitted scale.
void BlackSmith::addForgeEffect(float designY) {
    clearEffectSprites();
    if (!m_image || m_effectAnimations.empty()) return;
    const engine::Size& size = m_image->getContentSize();
    const engine::Point& anchor = m_image->getAnchorPoint();
    const float sx = m_image->getScaleX();
    const float sy = m_image->getScaleY();
    IsometrySprite* effect = addEffectSprite(
        effectAnimation(0),
        {(155.f - size.width * anchor.x) * sx, (designY - size.height * anchor.y) * sy}, 1.f);
    // addEffectSprite takes a single scale, so the picture's separate x and y scales are set
    // afterwards.
    if (effect) effect->setScale(sx, sy);
}

void BlackSmith::initEffect1() {
    addForgeEffect(242.f);
}

// The effect sits 34 picture pixels higher than in initEffect1.
void BlackSmith::initEffect2() {
    addForgeEffect(276.f);
}

bool WarHouse::initKind() {
    if (!addImage()) return false;
    loopFigure(addFigure("building_workshop1_1.png", {-23.5f, -32.f}, FigureFit::Scale300Over236),
               frameAnimation(ResourceName::Frames::BUILDING_WORKSHOP1, kWalk));
    return true;
}

bool Stable::initKind() {
    if (!addImage()) return false;
    // Grazing is frames 1 to 7, then 8 to 12.
    const char* const* grazing = ResourceName::Frames::BUILDING_HORSE_GRAZING;
    // Each call makes a new action, because an action instance drives one node at a time and both
    // horses need their own.
    auto grazeFirst = [grazing] { return engine::Animate::create(GraphicsUtil::createAnimation(7, grazing, 1.f / 6.f)); };
    // grazing + 7 skips the first seven names, so this part starts at frame 8. The list must hold
    // at least twelve names.
    auto grazeSecond = [grazing] { return engine::Animate::create(GraphicsUtil::createAnimation(5, grazing + 7, kWalk)); };
    IsometrySprite* first = addFigure("building_horse_grazing_1.png", {-19.f, -29.5f}, FigureFit::None);
    if (first) first->setFlippedX(true);
    runForever(first, grazeFirst(), engine::DelayTime::create(3.f), grazeSecond(), engine::DelayTime::create(3.f));
    IsometrySprite* second = addFigure("building_horse_grazing_1.png", {2.f, -34.f}, FigureFit::None);
    // The pauses add up to 6 s, as for the first horse, so both cycles last equally long. The
    // opening wait of 1.5 s therefore keeps the horses out of step for good.
    runForever(second, engine::DelayTime::create(1.5f), grazeFirst(), engine::DelayTime::create(3.f), grazeSecond(),
               engine::DelayTime::create(1.5f));
    return true;
}

bool Barn::initKind() {
    if (!addImage()) return false;
    retainEffectAnimation(frameAnimation(ResourceName::Frames::INBUILDING_BARN_EFFECT, 0.1f));
    return true;
}

// The barn shows no effect below level 5.
void Barn::initEffect1() {}

void Barn::initEffect2() {
    clearEffectSprites();
    // With no animation retained, no empty sprite is added.
    if (!m_effectAnimations.empty()) addEffectSprite(effectAnimation(0), {15.f, 40.f}, 0.5f);
}

bool Inn::initKind() {
    return addImage();
}

// The tower is a picture alone, so it fails only when addImage does.
bool Tower::initKind() {
    return addImage();
}
