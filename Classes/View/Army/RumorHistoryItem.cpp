/*
 * Shows a city's coordinates as a link and, when it is touched, leads the player to that tile.
 * prepareShow stores the city id and writes the markup; the label's link listener passes the
 * touched id to onLinkClicked, which uses the stored city.
 */
#include "View/Army/RumorHistoryItem.h"

#include "Core/BaseSubScene.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/SubSceneRoles.h"
#include "Core/ViewController.h"
#include "View/Army/HeroLabels.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "RumorHistoryItem";
// City ids hold both coordinates: 345012 gives x = 345012 % 1000 = 12 and y = 345012 / 1000 = 345,
// shown as "(12, 345)".
constexpr int kTileRow = 1000;
} // namespace

bool RumorHistoryItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    engine::ui::Widget* title = WidgetLookup::childAt(this, "lbl_title", kOwner);
    m_pos = WidgetLookup::widgetAt<engine::ui::Text>(this, "lbl_pos", kOwner);
    if (!title || !m_pos) return false;
    HeroLabels::placeRightOf(m_pos, title);
    // Without HTML the markup would appear as plain text, and without touch the link could not be
    // used.
    m_pos->setHtmlEnabled(true);
    m_pos->setTouchEnabled(true);
    m_pos->addLinkListener([this](const engine::html::LinkInfo& link) { onLinkClicked(link.id); });
    return true;
}

// The id 2000 in the string has to equal kLinkId, or onLinkClicked ignores the touch.
std::string RumorHistoryItem::positionMarkup(int cityId) {
    return "<font color=\"#36ff00\"><a id=\"2000\" name=\"reload\" href=\"reload\" >(" +
           std::to_string(cityId % kTileRow) + ", " + std::to_string(cityId / kTileRow) + ")</a></font>";
}

void RumorHistoryItem::prepareShow(long long, int cityId) {
    m_cityId = cityId;
    m_pos->setText(positionMarkup(cityId));
}

void RumorHistoryItem::onLinkClicked(int linkId) {
    // m_cityId is 0 until prepareShow has run, so an unfilled row leads nowhere.
    if (linkId != kLinkId || m_cityId < 1) return;
    const int cityId = m_cityId;
    ViewController* view = ViewController::getInstance();
    // From the city view the world has to be loaded before the move is triggered; on another scene
    // that step is skipped.
    if (auto* city = dynamic_cast<CityGroundSubScene*>(view->getCurrentSubScene())) city->loadWorld();
    GameController::getInstance()->getLogicMessageController()->trigger(WorldMoveToTile, {cityId});
    // This row goes with the dialogs: nothing of it is touched after.
    view->removeAllDialogs();
}
