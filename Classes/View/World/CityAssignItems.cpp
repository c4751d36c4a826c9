/*
 * Provides the small layouts of the dispatch tab: a selectable city row, the city shown in a
 * filled slot, and a cell with an icon and a count. Each init checks the children that the later
 * methods use unchecked, so an item must not be filled if its creation failed. The items only
 * display what they are given; AssignPanel decides what is selected and where cells go.
 */
#include "View/World/CityAssignItems.h"

#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "View/World/CityIconRule.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool CityAssignSelectItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    for (const char* name : {"img_back", "img_arrow", "img_icon", "lbl_name"})
        if (!child<engine::ui::Widget>(name)) return false;
    // Has to follow the check above, because it uses img_back and img_arrow at once. A new row
    // thus starts without highlight.
    toNormalState();
    return true;
}

void CityAssignSelectItem::prepareShow(const MemCityShortInfo* city) {
    if (!city) return;
    child<engine::ui::Text>("lbl_name")->setText(city->name);
    child<engine::ui::ImageView>("img_icon")->loadTexture(CityIconRule::iconOf(city->type, city->govermentLevel),
                                                          engine::ui::TextureResType::PLIST);
}

// Changes this row alone. AssignPanel::selectCityItemByIndex returns the other rows to normal.
void CityAssignSelectItem::toSelectState() {
    m_selected = true;
    child<engine::ui::Widget>("img_back")->setVisible(true);
    child<engine::ui::Widget>("img_arrow")->setVisible(true);
}

void CityAssignSelectItem::toNormalState() {
    m_selected = false;
    child<engine::ui::Widget>("img_back")->setVisible(false);
    child<engine::ui::Widget>("img_arrow")->setVisible(false);
}

bool CityAssignTargetSelectItem::init() {
    return initWithLayoutFile(kLayoutFile) && child<engine::ui::ImageView>("imageview_city_icon") &&
           child<engine::ui::Text>("text_city_name");
}

void CityAssignTargetSelectItem::prepareShow(const MemCityShortInfo* city) {
    if (!city) return;
    m_city = *city;
    child<engine::ui::Text>("text_city_name")->setText(m_city.name);
    child<engine::ui::ImageView>("imageview_city_icon")
        ->loadTexture(CityIconRule::iconOf(m_city.type, m_city.govermentLevel), engine::ui::TextureResType::PLIST);
}

bool CityCarryItem::init() {
    return initWithLayoutFile(kLayoutFile) && child<engine::ui::ImageView>("imageview_icon") &&
           child<engine::ui::Text>("text_count");
}

// Shared by soldiers and resources, which differ only in where the icon comes from.
void CityCarryItem::show(const std::string& icon, int count) {
    child<engine::ui::ImageView>("imageview_icon")->loadTexture(icon);
    child<engine::ui::Text>("text_count")->setText(StringUtil::intToFormatString(count, 1));
}

void CityCarryItem::prepareShowSoldier(int kind, int count) { show(ResourceUtil::getSoldierIconSmall(kind), count); }

void CityCarryItem::prepareShowResource(int type, int count) { show(ResourceUtil::getResourceIcon(type), count); }

// Returns the text as formatted by show, which need not be the plain number passed in.
std::string CityCarryItem::getCountText() { return child<engine::ui::Text>("text_count")->getStringValue(); }
