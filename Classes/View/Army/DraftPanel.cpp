/*
 * Lists the units that can be drafted in a barrack or built on a wall, with a line for idle people
 * or wall area. prepareShow is the entry: it sets the texts, starts the one-second refresh, takes
 * pointers from the owner's list and pushes one row per army. The list then has each row filled
 * through onListShowEvent. An open detail dialog is a child found by name, so prepareShow can
 * refresh it and showArmyDetail can replace it.
 */
#include "View/Army/DraftPanel.h"

#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "View/Army/ArmyBuildingOwner.h"
#include "View/Army/ArmyDetailDialog.h"
#include "View/Army/ArmyItem.h"
#include "View/Army/ArmyTexts.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

using ArmyTexts::text;
using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "DraftPanel";
constexpr int kWallRepairTechnic = 19;
constexpr int kDetailZOrder = 2;

} // namespace

bool DraftPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    // Order -1 puts the background behind the panel's children of order 0 and above.
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);
    engine::ui::Widget* listPos = WidgetLookup::childAt(this, "pnl_soldier_pos", kOwner);
    m_people = widgetAt<engine::ui::Text>(this, "img_intro_back/img_people_back/lbl_people", kOwner);
    m_count = widgetAt<engine::ui::Text>(this, "img_intro_back/img_people_back/lbl_count", kOwner);
    m_intro = widgetAt<engine::ui::Text>(this, "img_intro_back/lbl_intro", kOwner);
    m_tips = widgetAt<engine::ui::Text>(this, "img_tips_back/lbl_tips", kOwner);
    m_wallRepair = widgetAt<engine::ui::Text>(this, "img_intro_back/lbl_wall_repair", kOwner);
    ArmyItem* model = ArmyItem::create();
    m_list = DynamicVListView::create();
    if (!listPos || !m_people || !m_count || !m_intro || !m_tips || !m_wallRepair || !model || !m_list) return false;
    m_list->setSize(listPos->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &DraftPanel::onListShowEvent);
    listPos->addChild(m_list);
    return true;
}

void DraftPanel::onResponse(bool, std::shared_ptr<AppMessage>) {}

void DraftPanel::prepareShow(int buildingId, bool isWall) {
    m_buildingId = buildingId;
    m_isWall = isWall;
    m_wallRepair->setVisible(isWall);
    if (isWall) {
        // Each technic level counts 5, so level 4 puts 20 in the text.
        m_wallRepair->setText(LocalizationManager::getInstance()->formatString(
            "wall_repair_rate", {std::to_string(ArmyTexts::technicLevel(kWallRepairTechnic) * 5)}));
        m_intro->setText(text("barrack_draft_txt_wall_method"));
        m_tips->setText(text("barrack_draft_txt_tips_wall"));
    } else {
        m_intro->setText(text("barrack_draft_txt_method1"));
        m_tips->setText(text("barrack_draft_txt_tips"));
    }
    showPeople();
    schedule(schedule_selector(DraftPanel::update), 1.0f);

    m_list->removeAllItems();
    // These pointers own nothing. They hold only while the owner keeps the armies, so this method
    // must run again after the owner's list is replaced.
    m_armies.clear();
    if (ArmyBuildingOwner* owner = ArmyBuildingOwner::find(isWall))
        for (const auto& army : owner->getArmysList()) m_armies.push_back(army.get());
    // Rows are pushed once m_armies is complete, because onListShowEvent uses a row's index to
    // find its army.
    for (std::size_t i = 0; i < m_armies.size(); ++i) m_list->pushBackItem();

    auto* detail = dynamic_cast<ArmyDetailDialog*>(getChildByName(ArmyDetailDialog::kNodeName));
    if (!detail) return;
    // The detail is matched by sid and given the new pointer; if its army is not in the list, it
    // stays as it was.
    for (const MemBarrackArmy* army : m_armies) {
        if (army->sid != detail->getMem().sid) continue;
        detail->prepareShow(army, isWall);
        break;
    }
}

void DraftPanel::update(float) {
    showPeople();
}

void DraftPanel::showPeople() {
    // Room for the longest result: 20 characters for a long long, the slash, 11 for an int and the
    // final zero make 33.
    char numbers[48];
    if (m_isWall) {
        const ArmyBuildingOwner* owner = ArmyBuildingOwner::find(true);
        const int all = owner ? owner->getAllArea() : 0;
        const int left = owner ? owner->getLeftArea() : 0;
        // Shows the used area over the whole: 1000 in all with 300 left gives 700/1000. Without an
        // owner it reads 0/0.
        std::snprintf(numbers, sizeof numbers, "%lld/%d", static_cast<long long>(all) - left, all);
        m_people->setText(text("barrack_draft_txt_wall_left_space") + " " + numbers);
        return;
    }
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    // The same sum as DraftArmyDialog::owned uses for people; change both together to keep the
    // panel and the dialog in step.
    const long long idle = static_cast<long long>(city->people) - city->peopleWorking - city->peopleBuilding;
    m_people->setText(text("barrack_draft_txt_idlepop") + " " + StringUtil::formatIntWithComma(idle));
}

void DraftPanel::onListShowEvent(DynamicVListView*, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<ArmyItem*>(row);
    // A row without a matching army is left unfilled.
    if (!item || index < 0 || index >= static_cast<int>(m_armies.size())) return;
    item->prepareShow(m_buildingId, m_armies[static_cast<std::size_t>(index)], m_isWall);
}

void DraftPanel::showArmyDetail(const MemBarrackArmy* army) {
    if (!army) return;
    // Removes the previous detail so that the lookup by name in prepareShow finds the current one.
    if (engine::Node* old = getChildByName(ArmyDetailDialog::kNodeName)) old->removeFromParentAndCleanup(true);
    ArmyDetailDialog* detail = ArmyDetailDialog::create();
    if (!detail) return;
    detail->prepareShow(m_buildingId, army, m_isWall);
    detail->onShow();
    addChild(detail, kDetailZOrder);
    // Without this name neither prepareShow nor the removal above would find the dialog.
    detail->setName(ArmyDetailDialog::kNodeName);
}
