/*
 * Fetches the city's military figures and shows them as five totals and four stacked groups of
 * cells. The outer panel is a list holding a single info panel and passes prepareShow on to it.
 * That panel registers for the reply, sends the request, and in onResponse fills the labels and
 * groups before setHeight stacks them. Its three buttons open a building's dialog at a chosen tab,
 * or show a toast when the city has no such building.
 */
#include "View/Admin/MilitaryPanel.h"

#include <string>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/CityMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "View/Admin/MilitaryGroups.h"
#include "View/Admin/ResourceTypes.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

// 20 seconds, handed over with the reply listener.
constexpr long long kReplyTimeoutMillis = 20000;

// The building's dialog, shown, prepared with its information and handed the tab to open.
void openBuildingDialog(int dialogType, const MemBuilding* building, const char* missingKey, const BundleData& tab) {
    // Without the building there is nothing to open, so the player gets the message under
    // missingKey and the function ends there.
    if (!building) {
        ToastManager::getInstance()->addToast(2, LocalizationManager::getInstance()->getString(missingKey), true);
        return;
    }
    auto* dialog = dynamic_cast<FeatureDialogBase*>(DialogRegistry::create(dialogType));
    // Null covers both a dialog that was not created and one that is not a FeatureDialogBase;
    // nothing opens in either case.
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow(building->id, true);
    dialog->prepareShowWith(tab);
}

std::string total(int count) { return StringUtil::intToFormatString(count, 1); }

} // namespace

bool MilitaryPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_list = widgetAt<engine::ui::ListView>(this, "listview_content", "MilitaryPanel");
    m_info = MilitaryInfoPanel::create();
    // A true result guarantees both pointers, which lets prepareShow use m_info unchecked. It must
    // therefore not be called on a panel whose init failed.
    if (!m_list || !m_info) return false;
    m_list->pushBackCustomItem(m_info);
    return true;
}

void MilitaryPanel::prepareShow() { m_info->prepareShow(); }

bool MilitaryInfoPanel::init() {
    static const char* const kOwner = "MilitaryInfoPanel";
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_inner = widgetAt<engine::ui::Text>(this, "lbl_inner", kOwner);
    m_outer = widgetAt<engine::ui::Text>(this, "lbl_outer", kOwner);
    m_defence = widgetAt<engine::ui::Text>(this, "lbl_defence", kOwner);
    m_backup = widgetAt<engine::ui::Text>(this, "lbl_backup", kOwner);
    m_wounded = widgetAt<engine::ui::Text>(this, "lbl_wounded", kOwner);
    m_scroll = widgetAt<engine::ui::ScrollView>(this, "scroll_pnl", kOwner);
    m_addInner = widgetAt<engine::ui::Button>(this, "btn_add_inner", kOwner);
    m_addWounded = widgetAt<engine::ui::Button>(this, "btn_add_wounded", kOwner);
    m_addDefence = widgetAt<engine::ui::Button>(this, "btn_add_defence", kOwner);
    m_innerGroup = MilitaryInnerItem::create();
    m_defenceGroup = MilitaryDefenceItem::create();
    m_outerGroup = MilitaryOuterItem::create();
    m_unionGroup = MilitaryUnionStayItem::create();
    // One check covers every lookup and group, so the later methods can use these members without
    // testing them. It stands before the children and listeners are attached, so a failed init
    // leaves neither behind.
    if (!m_inner || !m_outer || !m_defence || !m_backup || !m_wounded || !m_scroll || !m_addInner || !m_addWounded ||
        !m_addDefence || !m_innerGroup || !m_defenceGroup || !m_outerGroup || !m_unionGroup)
        return false;
    // The casts give the braced list a single element type, since the four groups are different
    // classes.
    for (engine::ui::Widget* group : {static_cast<engine::ui::Widget*>(m_innerGroup),
                                      static_cast<engine::ui::Widget*>(m_defenceGroup),
                                      static_cast<engine::ui::Widget*>(m_outerGroup),
                                      static_cast<engine::ui::Widget*>(m_unionGroup)}) {
        // The groups have no contents or position yet, so they stay hidden until setHeight places
        // and shows them.
        group->setVisible(false);
        m_scroll->addChild(group);
    }
    // All three share one handler, which tells them apart by sender.
    for (engine::ui::Button* button : {m_addInner, m_addWounded, m_addDefence})
        button->addTouchEventListener(this, &MilitaryInfoPanel::onButtonClick);
    return true;
}

void MilitaryInfoPanel::onExit() {
    // prepareShow registers this panel for a network reply, so its listeners are removed before
    // the base class finishes leaving.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

void MilitaryInfoPanel::prepareShow() {
    // The listener is registered before the request goes out, so the reply cannot come before
    // there is someone to receive it.
    GameController::getInstance()->addResponseEventListener("City", "getMilitaryOfCity", this,
                                                            &MilitaryInfoPanel::onResponse, true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(
        std::make_shared<Protocol::City::GetMilitaryOfCityRequest>(DataManager::getInstance()->getCurrentCityId()));
}

void MilitaryInfoPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::City::GetMilitaryOfCityRespons*>(message.get());
    // The cast gives null for an empty message as well as for another type. On failure the labels
    // and groups keep their present state, so groups not yet shown remain hidden.
    if (isError || !reply) return;
    // The totals are the reply's own fields and are not summed from the lists below.
    m_inner->setText(total(reply->cityTroops));
    m_outer->setText(total(reply->myOutTroops));
    m_defence->setText(total(reply->defenceTroops));
    m_backup->setText(total(reply->unionStayTroops));
    m_wounded->setText(total(reply->woundedTroops));
    m_innerGroup->prepareShow(reply->soldierList);
    m_defenceGroup->prepareShow(reply->defenceList);
    m_outerGroup->prepareShow(reply->myOutTroopList);
    m_unionGroup->prepareShow(reply->unionStayTroopList);
    // Must come after the four prepareShow calls, because it reads the heights they have just set.
    setHeight();
}

// With group heights 410, 260, 110 and 110 the sum is 890, so the container is 890 high and the
// groups sit at y 480, 220, 110 and 0. Four empty groups make 440, which is raised to 672; they
// then sit at 562, 452, 342 and 232, with the spare space at the bottom.
void MilitaryInfoPanel::setHeight() {
    // The same whole-number heights feed both the sum and the stacking, so the last group ends
    // exactly at 0 when the sum sets the container's height.
    const int h1 = ResourceTypes::truncToInt(m_innerGroup->getSize().height);
    const int h2 = ResourceTypes::truncToInt(m_defenceGroup->getSize().height);
    const int h3 = ResourceTypes::truncToInt(m_outerGroup->getSize().height);
    const int h4 = ResourceTypes::truncToInt(m_unionGroup->getSize().height);
    const int sum = h1 + h2 + h3 + h4;
    const float height = sum > kMinContainerHeight ? static_cast<float>(sum) : kMinContainerHeight;
    m_scroll->setInnerContainerSize(engine::Size(kContainerWidth, height));
    float top = height;
    const std::pair<engine::ui::Widget*, int> groups[] = {
        {m_innerGroup, h1}, {m_defenceGroup, h2}, {m_outerGroup, h3}, {m_unionGroup, h4}};
    for (const auto& [group, h] : groups) {
        // Positions mark a group's lower edge, so its height is taken off before it is placed.
        top -= static_cast<float>(h);
        group->setPositionY(top);
        group->setVisible(true);
    }
}

void MilitaryInfoPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // A touch reports several phases; acting on the end alone opens one dialog per tap.
    if (type != engine::ui::TouchEventType::ENDED) return;
    DataManager* data = DataManager::getInstance();
    if (sender == m_addInner) {
        BundleData tab;
        tab.addInt(DialogTypes::kArmyBuildingTabKey, kDraftTab);
        openBuildingDialog(DialogTypes::kBarrack, data->getHighLevelBarrack(), "city_info_military_nobarrack", tab);
    } else if (sender == m_addWounded) {
        BundleData wounded;
        // This dialog gets a value of 1 under its own key, where the barrack and the wall get
        // kDraftTab under the shared tab key.
        wounded.addInt(DialogTypes::kSchoolFieldWoundedKey, 1);
        openBuildingDialog(DialogTypes::kSchoolField, data->getFirstBuildingInCity(kDrillGroundKind),
                           "city_info_military_noschoolfield", wounded);
    } else if (sender == m_addDefence) {
        BundleData tab;
        tab.addInt(DialogTypes::kArmyBuildingTabKey, kDraftTab);
        openBuildingDialog(DialogTypes::kWall, data->getMemWall(), "city_info_military_nowall", tab);
    }
}
