/*
 * Builds a city's name plate and keeps it in step with a private copy of the city record. init
 * makes the background and the text, prepareShow copies the record, and refreshView then redraws
 * the name and the union flag from that copy. The flag node is made only once a record with a
 * union arrives and is removed when the union is gone. While the node is on stage, two bus events
 * change the flag without a new record.
 */
#include "View/World/CityLabel.h"

#include "Base/LocalStoreManager.h"
#include "Core/GameController.h"
#include "Util/ResourceName.h"
#include "View/World/GroundTile.h"
#include "View/World/WorldUnionFlag.h"
#include "label/Label.h"
#include "sprites/Scale9Sprite.h"

namespace {

const engine::Point kTextPlace(0, -50);
const engine::Rect kBackgroundInsets(6, 6, 18, 18);
constexpr float kFontSize = 24.f;
constexpr int kFontStyle = 3;
constexpr int kFlagSwitchKind = 3;

struct FlagPlace {
    engine::Point position;
    float scale;
};

// Offsets are relative to the label's own origin. Province and capital flags sit further out and
// are drawn at 1.5 times the size; any other kind falls back to the origin at normal size.
FlagPlace flagPlace(CityImageKind kind) {
    switch (kind) {
    case CityImageKind::Player: return {{-125, 43}, 1.f};
    case CityImageKind::County: return {{-112, 33}, 1.f};
    case CityImageKind::Shire: return {{-118, 55}, 1.f};
    case CityImageKind::Province: return {{-184, 113}, 1.5f};
    case CityImageKind::Capital: return {{-178, 152}, 1.5f};
    default: return {{0, 0}, 1.f};
    }
}

} // namespace

bool CityLabel::init() {
    if (!Node::init()) return false;
    // The background is optional, so each later use checks it. The text is required, and init
    // fails without it.
    m_background = engine::Scale9Sprite::createWithSpriteFrameName(ResourceName::Frame::COMMON_NAME_BG, kBackgroundInsets);
    if (m_background) {
        m_background->setPosition(kTextPlace);
        m_background->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(m_background, 0);
    }
    m_name = engine::Label::create("", "", kFontSize);
    if (!m_name) return false;
    m_name->setPosition(kTextPlace);
    m_name->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_name->setFontStyle(kFontStyle);
    m_name->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    m_name->setVerticalAlignment(engine::TextVAlignment::CENTER);
    addChild(m_name, 1);
    return true;
}

void CityLabel::onEnter() {
    Node::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(UnionFlagChanged, this, &CityLabel::onTriggerEvent);
    bus->regTrigger(BuildingTagSwitched, this, &CityLabel::onTriggerEvent);
    if (LocalStoreManager::getInstance()->getBoolean(StoreKey::IS_SHOW_FLAG, false)) hideUnionFlag(true);
}

void CityLabel::onExit() {
    // Triggers hold a pointer to this label, so they must be removed before it leaves the stage.
    // The hasInstance test keeps this from calling getInstance when no controller exists.
    if (GameController::hasInstance()) GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
    Node::onExit();
}

void CityLabel::prepareShow(const MemWorldCityInfo* city) {
    if (!city) return;
    m_city = std::make_unique<MemWorldCityInfo>(*city);
    refreshView();
}

void CityLabel::refreshView() {
    refreshUserName();
    refreshUnion();
}

// A record with unionId 7, tag "ABC" and an empty user name gives "[ABC]--"; with unionId 0 it
// gives just "--".
std::string CityLabel::nameText(const MemWorldCityInfo& city) {
    const std::string name = city.userName.empty() ? "--" : city.userName;
    return city.unionId >= 1 ? "[" + city.unionTag + "]" + name : name;
}

engine::Color3B CityLabel::nameColor(int relationFlag) {
    switch (relationFlag) {
    case 4:
    case 6: return engine::Color3B(255, 0, 0);
    case 2: return engine::Color3B(76, 187, 61);
    case 1: return engine::Color3B(120, 130, 255);
    case 0: return engine::Color3B(106, 198, 225);
    default: return engine::Color3B(232, 208, 203);
    }
}

void CityLabel::refreshUserName() {
    if (!m_city) return;
    m_name->setString(nameText(*m_city));
    m_name->setColor(nameColor(m_city->flag));
    if (m_background) {
        const engine::Size text = m_name->getContentSize();
        // The size is taken after setString, so the plate follows the new text: a text of 100 by
        // 28 gets a plate of 112 by 34.
        m_background->setPreferredSize(engine::Size(text.width + 12, text.height + 6));
    }
}

void CityLabel::refreshUnion() {
    if (!m_city) return;
    if (m_city->unionId < 1) {
        if (m_flag) m_flag->removeFromParent();
        // The parent owns the flag node, so the pointer must be cleared once the node is removed;
        // a later union then creates a new one.
        m_flag = nullptr;
        return;
    }
    if (!m_flag) {
        m_flag = WorldUnionFlag::create();
        if (!m_flag) return;
        addChild(m_flag, 3);
    }
    m_flag->prepareShow(m_city->unionFlag, true);
    // Placed on each refresh, since a new record can bring another city kind and so another
    // offset.
    const FlagPlace place = flagPlace(GroundTile::getCityImageKind(*m_city));
    setFlagScalePos(place.scale, place.position);
}

void CityLabel::hideUnionFlag(bool hide) {
    if (m_flag) m_flag->setVisible(!hide);
}

void CityLabel::setFlagScalePos(float scale, const engine::Point& position) {
    if (!m_flag) return;
    m_flag->setScale(scale);
    m_flag->setPosition(position);
}

void CityLabel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == UnionFlagChanged) {
        // Argument 0 is the union id and argument 1 its new flag. The copy is updated too, so a
        // later refreshUnion does not bring back the old flag.
        if (m_flag && m_city && m_city->unionId == args.getInt(0)) {
            m_city->unionFlag = args.getInt(1);
            m_flag->prepareShow(args.getInt(1), true);
        }
    } else if (event == BuildingTagSwitched) {
        // Argument 0 tells which switch changed, and only kind 3 concerns this label. A nonzero
        // argument 1 hides the flag.
        if (args.getInt(0) == kFlagSwitchKind) hideUnionFlag(args.getInt(1) != 0);
    }
}
