/*
 * Shows a picture of the world inside a clip and turns a tap on it into a tile id sent over the
 * logic message bus. Preparing the map fits the picture to the panel and sends a request; the
 * reply adds markers and names, then turns touches on. The end of a tap starts delayed actions
 * instead of acting at once, so that a second touch can make the pair a zoom. The dialog listens
 * for the click event fired by the map and closes itself. Cities and markers use unscaled picture
 * units, touches use screen units.
 */
#include "View/World/WorldMapDialog.h"

#include <cmath>
#include <limits>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Model/MemWorld.h"
#include "Protocol/WorldMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/ServiceHooks.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/WorldIds.h"
#include "View/Widget/UnionFlagNode.h"
#include "View/Widget/ViewClock.h"
#include "View/Widget/WidgetLookup.h"
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Touch.h"
#include "label/Label.h"
#include "sprites/Scale9Sprite.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"

namespace {
constexpr int64_t kReplyTimeoutMillis = 20000;
// The wait before a tap takes effect; a second touch that begins within it sets m_doubleTap, and
// the waiting callbacks then do nothing.
constexpr float kDelaySeconds = 0.2f;
constexpr float kZoomSeconds = 0.1f;
constexpr float kCityPulse = 1.2f;
constexpr float kNameFontSize = 22.f;
// Owner ids up to this one are the world's own cities.
constexpr int kLastWorldOwner = 896;
const char* const kPicture = "TarnholtUI/world_ui/world_map.jpg";
const char* const kMarker = "TarnholtUI/main_ui/main_ui_world_nowposition.png";
const char* const kMyCity = "TarnholtUI/main_ui/main_ui_world_myposition.png";
const char* const kBigCity = "TarnholtUI/world_ui/world_ui_map_big_city.png";
const char* const kSmallCity = "TarnholtUI/world_ui/world_ui_map_small_city.png";

// Wraps a call in a wait and retains the action, because it is kept in a member and run many
// times. The holder must release it: onExit does so through releaseAction, and the destructor
// covers a layer that never entered.
engine::Action* delayed(std::function<void()> call) {
    engine::Action* action = engine::Sequence::create(engine::DelayTime::create(kDelaySeconds), engine::CallFunc::create(std::move(call)));
    if (action) action->retain();
    return action;
}

// Stops the action before the release and nulls the caller's pointer, so a second call, or the
// destructor after onExit, releases nothing twice.
void releaseAction(engine::Node* node, engine::Action*& action) {
    if (!action) return;
    node->stopAction(action);
    action->release();
    action = nullptr;
}

// The name's colour: the own union's (also for two players without one), else by relation.
bool nameColour(const MemMapOverviewCityInfo& city, engine::Color3B& colour) {
    if (city.unionId == DataManager::getInstance()->getUser()->unionId) {
        colour = engine::Color3B(30, 231, 255);
        return true;
    }
    switch (city.unionRelation) {
    case 0: colour = engine::Color3B(76, 187, 61); return true;
    case 1: colour = engine::Color3B(232, 208, 203); return true;
    case 2: colour = engine::Color3B(255, 0, 0); return true;
    // With any other relation the label keeps its own colour, since the caller sets one only on
    // true.
    default: return false;
    }
}
} // namespace

// ---- the map layer ----

MapSprite::~MapSprite() {
    for (engine::Action** action : {&m_clickLater, &m_scaleLater, &m_scaleBackLater}) {
        if (*action) (*action)->release();
        *action = nullptr;
    }
}

// Nests the nodes as layer, clip, picture, marker: whatever hangs on the picture is dragged and
// scaled with it, and the clip cuts off what leaves the square.
bool MapSprite::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::TouchMode::ONE_BY_ONE);
    auto* stencil = engine::DrawNode::create();
    if (!stencil) return false;
    const engine::Point corners[] = {{0.f, 0.f}, {kClipSize, 0.f}, {kClipSize, kClipSize}, {0.f, kClipSize}};
    stencil->drawPolygon(corners, 4, engine::Color4F(1.f, 1.f, 1.f, 1.f), 0.f, engine::Color4F(0.f, 0.f, 0.f, 0.f));
    m_clip = engine::ClippingNode::create(stencil);
    m_picture = engine::Sprite::create(kPicture);
    // A picture that cannot be loaded is replaced by an empty sprite, so the map still opens and
    // tiles can still be picked.
    if (!m_picture) m_picture = engine::Sprite::create();
    m_marker = engine::Sprite::create(kMarker);
    if (!m_marker) m_marker = engine::Sprite::create();
    if (!m_clip || !m_picture || !m_marker) return false;
    m_clip->setContentSize(engine::Size(kClipSize, kClipSize));
    m_clip->setAnchorPoint(engine::Point(0.f, 0.f));
    m_clip->setPosition(engine::Point(0.f, 0.f));
    addChild(m_clip);
    m_picture->setAnchorPoint(engine::Point(0.f, 0.f));
    m_clip->addChild(m_picture);
    m_picture->addChild(m_marker, 2);
    // Without the picture the map keeps the clip's size, so no scale divides by 0.
    const engine::Size size = m_picture->getContentSize();
    m_width = size.width > 0.f ? size.width : kClipSize;
    m_height = size.height > 0.f ? size.height : kClipSize;
    m_clickLater = delayed([this] { mClick(); });
    m_scaleLater = delayed([this] { mScale(); });
    m_scaleBackLater = delayed([this] { mScaleToOri(); });
    return m_clickLater && m_scaleLater && m_scaleBackLater;
}

void MapSprite::onEnter() {
    Layer::onEnter();
    // Lower priority values are served first, so the map is asked before other listeners;
    // onTouchBegan declines a touch that hits neither a capital nor the view.
    setTouchPriority(std::numeric_limits<int>::min());
    setTouchEnabled(true);
}

// Drops the pending callbacks and the reply listener, all of which refer to this layer, before the
// base class leaves the stage. Afterwards restart() returns at once on the null actions.
void MapSprite::onExit() {
    m_touchOn = false;
    releaseAction(this, m_clickLater);
    releaseAction(this, m_scaleLater);
    releaseAction(this, m_scaleBackLater);
    // The check keeps getInstance() from being called when no controller exists.
    if (GameController::hasInstance()) GameController::getInstance()->removeResponseEventListener(this);
    Layer::onExit();
}

// Tile y grows downwards and picture y upwards, hence the flip. On a 1000 by 1000 picture, tile
// (250, 100) lands on (500, 800).
engine::Point MapSprite::pointOfTile(int x, int y) const {
    return engine::Point(static_cast<float>(x) / kWorldSize * m_width,
                         static_cast<float>(kWorldSize - y) / kWorldSize * m_height);
}

void MapSprite::prepareShow(float height, float width, int, int, int viewX, int viewY) {
    // Each axis gets its own fit scale, so the whole picture fills the view even if their
    // proportions differ. A 1320 wide picture in a 660 wide view gets 0.5.
    m_fitX = m_scaleX = width / m_width;
    m_fitY = m_scaleY = height / m_height;
    m_picture->setScaleX(m_scaleX);
    m_picture->setScaleY(m_scaleY);
    m_viewHeight = height;
    m_viewWidth = width;
    m_marker->setPosition(pointOfTile(viewX, viewY));
    // The listener is registered before the request goes out, so the reply finds it in place.
    GameController::getInstance()->addResponseEventListener(Protocol::World::GetWorldMapOverviewResponse::kType,
                                                            Protocol::World::GetWorldMapOverviewResponse::kAction,
                                                            this, &MapSprite::onResponse, true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::World::GetWorldMapOverviewRequest>());
}

// Fills the picture from the reply. An error or a message of another type returns early and leaves
// touches off, so the map then stays a still picture.
void MapSprite::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::World::GetWorldMapOverviewResponse*>(message.get());
    if (isError || !reply) return;
    const std::size_t mine = RowBound::rowsShown(reply->myCityList.size(), "MapSprite cities");
    auto cid = reply->myCityList.begin();
    for (std::size_t i = 0; i < mine; ++i, ++cid) {
        if (engine::Sprite* marker = engine::Sprite::create(kMyCity)) {
            // A city id is y * 1000 + x: 123045 is tile (45, 123).
            marker->setPosition(pointOfTile(*cid % 1000, *cid / 1000));
            m_picture->addChild(marker, 1);
        }
    }
    const std::size_t capitals = RowBound::rowsShown(reply->capitalCityList.size(), "MapSprite capitals");
    auto entry = reply->capitalCityList.begin();
    for (std::size_t i = 0; i < capitals; ++i, ++entry) {
        // Null entries are skipped, so an index into m_cities need not match the position in the
        // reply.
        if (!*entry) continue;
        const MemMapOverviewCityInfo& city = **entry;
        const bool roma = city.cityName == "Roma";
        const engine::Point p = pointOfTile(city.cid % 1000, city.cid / 1000);
        engine::Sprite* picture = engine::Sprite::create(roma ? kBigCity : kSmallCity);
        if (!picture) picture = engine::Sprite::create();
        if (!picture) continue;
        picture->setPosition(p);
        m_picture->addChild(picture);
        engine::Label* name = engine::Label::create(city.userName, "", kNameFontSize);
        if (name) {
            name->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // The label of a world-owned city is hidden but still built, because the flag below is
            // sized and placed by it.
            name->setVisible(city.uid > kLastWorldOwner);
            engine::Color3B colour;
            if (nameColour(city, colour)) name->setColor(colour);
            const engine::Size label = name->getContentSize();
            // The label's centre lies half its own height above the picture's top edge. With p.y
            // 300, a picture 40 high and a label 26 high, that is 333, or 320 after the 13 taken
            // off for cities other than Roma.
            float ly = p.y + picture->getContentSize().height / 2 + label.height / 2;
            if (!roma) ly -= 13.f;
            name->setPosition(engine::Point(p.x + 15.f, ly));
            m_picture->addChild(name, 1);
            if (city.uid > kLastWorldOwner) {
                if (auto* back = engine::Scale9Sprite::createWithSpriteFrameName(ResourceName::Frame::COMMON_NAME_BG,
                                                                                 engine::Rect(6, 6, 18, 18))) {
                    back->setContentSize(engine::Size(label.width + 12.f, label.height + 6.f));
                    back->setPosition(engine::Point(p.x + 15.f, ly));
                    // Order 0 keeps the plate behind the name, which has order 1, although the
                    // plate is added later.
                    m_picture->addChild(back, 0);
                }
            }
            if (city.unionFlag != 0) {
                if (UnionFlagNode* flag = UnionFlagNode::create()) {
                    flag->setFlagId(city.unionFlag);
                    const engine::Size flagSize = flag->getSize();
                    // The flag is made one and a half times as high as the label: for a label of
                    // 26 and a flag of 78 the scale is 0.5. A flag without height keeps scale 1
                    // instead of dividing by 0.
                    const float scale = flagSize.height > 0.f ? 1.5f * label.height / flagSize.height : 1.f;
                    flag->setScale(scale);
                    // The x is the label's left edge less a gap of 7 and the scaled flag width;
                    // the y is the label's top less the scaled flag height.
                    flag->setPosition(engine::Point(p.x + 8.f - label.width / 2 - flagSize.width * scale,
                                                    ly + label.height / 2 - flagSize.height * scale));
                    m_picture->addChild(flag, 1);
                }
            }
        }
        // A capital is recorded even if its label could not be made, so it can still be tapped.
        m_cities.push_back({city.cityName, p.x, p.y, city.cid, city.province, picture});
    }
    // Touches start only once the city list is complete, as the hit test and the delayed callbacks
    // index into it.
    m_touchOn = true;
}

int64_t MapSprite::secondNow() { return ViewClock::secondNow(); }

bool MapSprite::touchInCity(const engine::Point& point, int index) const {
    // The index counts from 1, because 0 in m_touchedCity means no city.
    if (index < 1 || index > static_cast<int>(m_cities.size())) return false;
    const cityInfo& city = m_cities[static_cast<std::size_t>(index - 1)];
    if (!city.picture) return false;
    const engine::Size size = city.picture->getContentSize();
    return std::fabs(city.x - point.x) <= size.width / 2 * m_scaleX && std::fabs(city.y - point.y) <= size.height / 2 * m_scaleY;
}

// The same action object is reused, so its earlier run is stopped first; the wait then begins anew
// and one run is pending at a time.
void MapSprite::restart(engine::Node* node, engine::Action* action) {
    if (!action) return;
    node->stopAction(action);
    node->runAction(action);
}

// Decides at the start of a touch whether it completes a double tap, then looks for a capital
// under it. The answer is needed this early because callbacks of the first tap may still be
// waiting and read m_doubleTap.
bool MapSprite::onTouchBegan(engine::Touch* touch) {
    if (!m_touchOn) return false;
    m_touchedCity = 0;
    const engine::Point screen = touch->getLocation();
    const engine::Point onPicture = m_picture->convertToNodeSpace(screen);
    const int64_t now = secondNow();
    if (m_previousBeginTime != 0 && std::llabs(now - m_previousBeginTime) <= kDoubleTapMillis &&
        std::fabs(screen.x - m_previousBegin.x) <= kDoubleTapDistance &&
        std::fabs(screen.y - m_previousBegin.y) <= kDoubleTapDistance) {
        m_doubleTap = true;
        // Clearing the time ends the pair. With touches at 1000, 1250 and 1400 ms the second is a
        // double tap, and the third counts as a first tap again.
        m_previousBeginTime = 0;
    } else {
        m_doubleTap = false;
        m_previousBeginTime = now;
    }
    m_previousBegin = screen;
    m_begin = screen;
    const int count = std::min(kMostCapitals, static_cast<int>(m_cities.size()));
    for (int i = 1; i <= count; ++i) {
        if (touchInCity(onPicture, i)) {
            // The first match wins, so where capitals overlap the one listed earlier is taken.
            m_touchedCity = i;
            restart(this, m_scaleLater);
            return true;
        }
    }
    return screen.x >= kViewOriginX && screen.x <= kViewOriginX + m_viewWidth && screen.y >= kViewOriginY &&
           screen.y <= kViewOriginY + m_viewHeight;
}

void MapSprite::onTouchMoved(engine::Touch* touch) {
    engine::Point offset = m_picture->getPosition() + (touch->getLocation() - touch->getPreviousLocation());
    // The clamped position goes to m_offset as well, which onTouchEnded uses to turn a screen
    // point into a tile.
    dealBorder(offset);
    m_offset = offset;
    m_picture->setPosition(offset);
}

// Keeps the picture covering the view, using the current scale members, which must be set before
// the call. A 1320 wide picture at scale 1 in a 660 wide view may lie between -660 and 0; at fit
// scale only 0 is left. The test against 0 comes last, so it wins if the picture is narrower than
// the view.
void MapSprite::dealBorder(engine::Point& p) const {
    const float lowX = m_viewWidth - m_width * m_scaleX;
    const float lowY = m_viewHeight - m_height * m_scaleY;
    if (p.x < lowX) p.x = lowX;
    if (p.x > 0.f) p.x = 0.f;
    if (p.y < lowY) p.y = lowY;
    if (p.y > 0.f) p.y = 0.f;
}

void MapSprite::onTouchEnded(engine::Touch* touch) {
    const engine::Point end = touch->getLocation();
    if (m_doubleTap) {
        // A zoom still running would go on moving the picture against the new one.
        m_picture->stopAllActions();
        if (m_picture->getScaleX() < 1.f) {
            const engine::Point p = convertToNodeSpace(end);
            const float oldX = m_scaleX;
            const float oldY = m_scaleY;
            // The scale and offset members take their final values at once, while the picture
            // needs the zoom time to get there.
            m_scaleX = m_scaleY = 1.f;
            // Keeps the tapped point under the finger when starting from the fit position 0. At
            // scale 0.5 a tap at x 200 is on picture point 400; the offset 200 * (1 - 2) = -200
            // puts that point at 200 again. dealBorder may then shift it to avoid a gap.
            engine::Point offset = m_picture->getPosition() + engine::Point(p.x * (1.f - 1.f / oldX), p.y * (1.f - 1.f / oldY));
            dealBorder(offset);
            m_offset = offset;
            m_picture->runAction(engine::Spawn::create(engine::MoveTo::create(kZoomSeconds, offset),
                                                       engine::ScaleTo::create(kZoomSeconds, 1.f)));
        } else {
            m_scaleX = m_fitX;
            m_scaleY = m_fitY;
            m_offset = engine::Point(0.f, 0.f);
            m_picture->runAction(engine::Spawn::create(engine::MoveTo::create(kZoomSeconds, m_offset),
                                                       engine::ScaleTo::create(kZoomSeconds, m_fitX, m_fitY)));
        }
        return;
    }
    // This precedes the drag test, so a pressed capital shrinks back after a drag too.
    restart(this, m_scaleBackLater);
    if (std::fabs(end.x - m_begin.x) > kTapSlop || std::fabs(end.y - m_begin.y) > kTapSlop) return;
    // From the screen to the view, then to the picture's corner. A tap at (230, 548) with no
    // offset gives (200, 200); on a 1320 square picture at scale 0.5 that is world (151.5, 348.5)
    // and picked point (400, 400), and mClick makes tile 348151 of it.
    const engine::Point d(end.x - kViewOriginX - m_offset.x, end.y - kViewOriginY - m_offset.y);
    m_worldX = d.x * kWorldSize / (m_scaleX * m_width);
    m_worldY = kWorldSize - d.y * kWorldSize / (m_scaleY * m_height);
    m_picked = engine::Point(d.x / m_scaleX, d.y / m_scaleY);
    restart(this, m_clickLater);
}

void MapSprite::mScale() {
    if (m_doubleTap || m_touchedCity < 1 || m_touchedCity > static_cast<int>(m_cities.size())) return;
    if (engine::Sprite* picture = m_cities[static_cast<std::size_t>(m_touchedCity - 1)].picture)
        picture->setScale(picture->getScale() * kCityPulse);
}

void MapSprite::mScaleToOri() {
    if (m_doubleTap || m_touchedCity < 1 || m_touchedCity > static_cast<int>(m_cities.size())) return;
    // Divides by the factor mScale multiplied by, so 1 goes to 1.2 and back to 1.
    if (engine::Sprite* picture = m_cities[static_cast<std::size_t>(m_touchedCity - 1)].picture)
        picture->setScale(picture->getScale() / kCityPulse);
}

// Runs after the delay, and gives up if a second touch has made the pair a double tap. A touched
// capital replaces the exact point by its own tile and centre.
void MapSprite::mClick() {
    if (m_doubleTap) return;
    int target = static_cast<int>(m_worldX) + static_cast<int>(m_worldY) * 1000;
    if (m_touchedCity >= 1 && m_touchedCity <= static_cast<int>(m_cities.size())) {
        const cityInfo& city = m_cities[static_cast<std::size_t>(m_touchedCity - 1)];
        target = city.cid;
        m_picked = engine::Point(city.x, city.y);
    }
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->trigger(WorldMoveToTile, {target});
    bus->trigger(OverviewMapClicked);
    // The members are still used after both events, so a handler must not destroy this layer while
    // it runs.
    m_marker->setPosition(m_picked);
}

// ---- the dialog ----

bool WorldMapDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, kDefaultDuration)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_panel = WidgetLookup::childAt(root, "img_worldmap_background/pnl_map", "WorldMapDialog");
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_worldmap_background/btn_close", "WorldMapDialog");
    m_map = MapSprite::create();
    if (!m_panel || !m_close || !m_map) return false;
    // In the tree at once: a frame may pass before prepareShow, and the event that closes the
    // map may come before it too.
    m_panel->addNode(m_map, -1);
    m_map->setPosition(engine::Point(0.f, 0.f));
    m_close->setTouchEnabled(true);
    m_close->addTouchEventListener(this, &WorldMapDialog::onButtonClick);
    return true;
}

void WorldMapDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(OverviewMapClicked, this,
                                                                           &WorldMapDialog::onTriggerEvent);
}

void WorldMapDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt("curX"), args.getInt("curY"), args.getInt("viewX"), args.getInt("viewY"));
}

void WorldMapDialog::prepareShow(int curX, int curY, int viewX, int viewY) {
    const engine::Size size = m_panel->getSize();
    // The height goes before the width here, the reverse of the usual order. The call also sends
    // the request, so it belongs after init has built the map.
    m_map->prepareShow(size.height, size.width, curX, curY, viewX, viewY);
    m_map->setPosition(engine::Point(0.f, 0.f));
}

void WorldMapDialog::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs&) {
    // Touches go off before the dialog starts to hide, so no new touch is accepted on the way out.
    m_map->setTouchesOn(false);
    hideDialog();
}

void WorldMapDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(WorldMapDialog, WorldMapDialog::kDialogType)
