/*
 * Fills the levy confirmation for one resource and builds the request that goes out for it.
 * prepareShow turns the resource number into a name, a picture and an amount, writes them into the
 * widgets of the base dialog and keeps the number in m_kind. sendAction reads m_kind later, so
 * prepareShow has to run first.
 */
#include "View/Admin/LevyResourceDialog.h"

#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/CityMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/ResourceName.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// Indexed by resource number; pictureOf and amountOf must keep the same order, or a name would
// stand beside another resource's amount.
const char* const kNames[] = {"resource_name_gold", "resource_name_food", "resource_name_wood", "resource_name_stone",
                              "resource_name_iron"};

const char* pictureOf(int resource) {
    namespace I = ResourceName::Image;
    const char* const pictures[] = {I::RESOURCE_DLG_SILVER_ICON, I::RESOURCE_DLG_FOOD_ICON, I::RESOURCE_DLG_WOOD_ICON,
                                    I::RESOURCE_DLG_STONE_ICON, I::RESOURCE_DLG_IRON_ICON};
    return pictures[resource];
}

int amountOf(const MemLevyInfo& info, int resource) {
    const int amounts[] = {info.gold, info.food, info.wood, info.rock, info.iron};
    return amounts[resource];
}

} // namespace

void LevyResourceDialog::prepareShow(int resource, int buildingId, const MemLevyInfo& info) {
    // Checked before the tables are indexed; a rejected number leaves the labels, m_items and
    // m_kind as they were.
    if (resource < 0 || resource >= kResourceKinds) {
        engine::log("LevyResourceDialog: no resource %d", resource);
        return;
    }
    m_kind = resource;
    m_buildingId = buildingId;
    m_title->setText(text("levy"));
    m_intro->setText(text("levy_intro"));
    setConfirmTitle(text("government_name_levy"));
    const int amount = amountOf(info, resource);
    const std::string name = text(kNames[resource]);
    m_detail->setText(LocalizationManager::getInstance()->getFormattedString("levy_intro_count", {amount, name}));
    const std::string publicMind = text("government_txt_publicmind");
    setChange(0, name, plus(amount), Change::Gain);
    setChange(1, publicMind, minus(info.morale), Change::Cost);
    // A levy fills two of the three rows, so the last is blanked.
    m_changeItems[2]->setText("");
    m_changeNums[2]->setText("");
    m_name->setText(name);
    m_icon->loadTexture(pictureOf(resource));
    // The cost goes in as a negative number: a morale of 5 becomes -5.
    m_items = {{amount, name}, {SaturatingMath::subtract32(0, info.morale), publicMind}};
}

void LevyResourceDialog::sendAction(int cityId) {
    BuildingDialogUtil::send(std::make_shared<Protocol::City::LevyResourceRequest>(cityId, m_kind));
}

VH_REGISTER_DIALOG(LevyResourceDialog, LevyResourceDialog::kDialogType)
