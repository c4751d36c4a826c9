/*
 * Creates the five resource rows once in init and passes each new ProductInfo on to them. Each row
 * keeps the type given through setIcon and prepareShow reads it back, so the order is set in one
 * place.
 */
#include "View/Admin/ResourceInfoPanel.h"

#include "Core/Layout/MyGUIReader.h"
#include "Util/ResourceName.h"
#include "View/Admin/ResourceInfoItem.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ListView.h"

namespace {

const char* const kOwner = "ResourceInfoPanel";
// Runs parallel to m_items: the loop in init reads one entry for each slot, so both need the same
// length.
const ResourceType kOrder[] = {ResourceTypeFood, ResourceTypeWood, ResourceTypeRock, ResourceTypeIron,
                               ResourceTypeGold};

} // namespace

bool ResourceInfoPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    // The background is optional and goes in at order -1, behind the list; a missing list or row
    // fails init.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK,
                                                                         kBackHeight))
        addChild(back, -1);
    m_list = WidgetLookup::widgetAt<engine::ui::ListView>(this, "listview_resource_items", kOwner);
    if (!m_list) return false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        ResourceInfoItem* item = ResourceInfoItem::create();
        if (!item) return false;
        item->setIcon(kOrder[i]);
        m_list->pushBackCustomItem(item);
        m_items[i] = item;
    }
    return true;
}

void ResourceInfoPanel::prepareShow(const ProductInfo* info) {
    for (ResourceInfoItem* item : m_items) item->prepareShow(item->getResourceType(), info);
}
