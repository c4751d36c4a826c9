/*
 * Lists the resources of the current city whose stock is above the maximum, one icon row for each.
 * The dialog's init finds its widgets and prepareShow compares the five stocks, adding a
 * ResourceWarningItem for each one that is over. Touching the close button hides the dialog.
 */
#include "View/Admin/ResourceWarningDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Util/ResourceUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

bool ResourceWarningItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = widgetAt<engine::ui::ImageView>(this, "img_resource");
    // A layout without the icon makes init fail, so prepareShow can use m_icon unchecked.
    return foundAll("ResourceWarningItem", kLayoutFile, {m_icon});
}

void ResourceWarningItem::prepareShow(int resourceType) {
    m_type = resourceType;
    m_icon->loadTexture(ResourceUtil::getResourceIcon(resourceType));
}

bool ResourceWarningDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "img_back/btn_close");
    m_list = widgetAt<engine::ui::ListView>(layout, "img_back/list_resource");
    m_introduction = widgetAt<engine::ui::Text>(layout, "img_back/lbl_introduction");
    if (!foundAll("ResourceWarningDialog", kLayoutFile, {m_close, m_list, m_introduction})) return false;
    m_introduction->setHtmlEnabled(true);
    // An attached node, not a child widget.
    if (engine::Node* node = m_list->getNodeByTag(kHiddenNodeTag)) node->setVisible(false);
    m_close->addTouchEventListener(this, &ResourceWarningDialog::onButtonClick);
    return true;
}

void ResourceWarningDialog::prepareShow() {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    // Without city data the list gets no rows.
    if (!city) return;
    // The order here is the order of the rows; the first number is the ResourceType, which is why
    // gold stands last with 0.
    const struct {
        int type;
        float amount;
        float maximum;
    } kinds[] = {{1, city->food, city->foodMax},
                 {2, city->wood, city->woodMax},
                 {3, city->rock, city->rockMax},
                 {4, city->iron, city->ironMax},
                 {0, city->gold, city->goldMax}};
    for (const auto& kind : kinds) {
        // Only a stock strictly above its maximum counts: 5000 of 5000 gets no row, 5001 does.
        // Written as a negation, the test also skips a kind whose amount or maximum is not a
        // number.
        if (!(kind.amount > kind.maximum)) continue;
        ResourceWarningItem* row = ResourceWarningItem::create();
        // A row that can't be created is left out and the remaining kinds are still checked.
        if (!row) continue;
        row->prepareShow(kind.type);
        m_list->pushBackCustomItem(row);
    }
}

void ResourceWarningDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // Acts on the release of the touch, not on its start or its moves.
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(ResourceWarningDialog, ResourceWarningDialog::kDialogType)
