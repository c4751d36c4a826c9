/*
 * Builds the breakdown page of one resource from a ProductInfo. prepareShow stores the efficiency
 * and the leading-rate flag, rebuilds the rows through the type's refresh method and last has the
 * buffer row ask for its buffer. Each refresh clears the list in showHead and adds rows through
 * pushBackNewItem, which reads the stored state to colour them. The refresh methods therefore rely
 * on prepareShow having run: the efficiency starts at 0, which would mark the base row as reduced.
 */
#include "View/Admin/ResourceDetailPanel.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Layout/UISoundButton.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "View/Admin/ResourceBufferItem.h"
#include "View/Admin/ResourceDetailInfoItem.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "ResourceDetailPanel";

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

} // namespace

bool ResourceDetailPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_back = widgetAt<engine::ui::Button>(this, "btn_back", kOwner);
    m_list = widgetAt<engine::ui::ListView>(this, "listview_infos", kOwner);
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_resource_type", kOwner);
    m_name = widgetAt<engine::ui::Text>(this, "text_resource_type", kOwner);
    m_boostPanel = widgetAt<engine::ui::Widget>(this, "panel_boost", kOwner);
    m_lowEffect = widgetAt<engine::ui::Text>(this, "label_low_produce_effect", kOwner);
    // The buffer row is created in code, not taken from the layout. It is checked together with
    // the widgets because prepareShow uses it without a test.
    m_buffer = ResourceBufferItem::create();
    if (!m_back || !m_list || !m_icon || !m_name || !m_boostPanel || !m_lowEffect || !m_buffer) return false;
    if (auto* sounding = dynamic_cast<UISoundButton*>(m_back)) sounding->setClickSound(kBackSound);
    m_boostPanel->addChild(m_buffer);
    return true;
}

void ResourceDetailPanel::onExit() {
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

void ResourceDetailPanel::prepareShow(ResourceType type, const ProductInfo* info) {
    // Without production data the page keeps its type, its rows and its buffer.
    if (!info) return;
    m_type = type;
    // The fraction is dropped, so 99.6 becomes 99 and counts as reduced, while 100.4 becomes 100
    // and does not.
    m_efficiency = ResourceTypes::truncToInt(info->produceEffect);
    m_leadRate = info->chiefLeadPeopleRate;
    // Once seen, the flag stays for the life of the page.
    if (m_leadRate > 0.f && m_leadRate < 1.f) m_lowLeading = true;
    // Colours are decided while the rows are added, so the efficiency and the flag must be set
    // before this point. A type outside the five leaves the old rows in place.
    switch (type) {
    case ResourceTypeGold: refreshViewSilver(info); break;
    case ResourceTypeFood: refreshViewFood(info); break;
    case ResourceTypeWood: refreshViewWood(info); break;
    case ResourceTypeRock: refreshViewStone(info); break;
    case ResourceTypeIron: refreshViewIron(info); break;
    default: break;
    }
    m_buffer->prepareShow(type);
}

void ResourceDetailPanel::clearAllItems() {
    for (std::size_t n = m_list->getItems().size(); n > 0; --n) m_list->removeLastItem();
}

void ResourceDetailPanel::showHead(ResourceType type) {
    clearAllItems();
    m_icon->loadTexture(ResourceTypes::iconOf(type));
    m_name->setText(text(ResourceTypes::nameKeyOf(type)));
}

void ResourceDetailPanel::showEfficiencyNote() {
    m_lowEffect->setText(text("main_resource_detail_low_produce_effect"));
    // An efficiency of 99 shows the note and 100 hides it, the same limit that turns the base row
    // red. The text is set each time because the gold page puts its own message in this label.
    m_lowEffect->setVisible(m_efficiency < 100);
}

void ResourceDetailPanel::refreshViewSilver(const ProductInfo* info) {
    if (!info) return;
    showHead(ResourceTypeGold);
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    // Without city resources, people, tax and hero fee count as 0 and the page still gets its
    // rows.
    const int people = city ? city->people : 0;
    const int tax = city ? city->tax : 0;
    const float heroFee = city ? city->heroFee : 0.f;
    const int base = ResourceTypes::goldBase(people, tax);
    pushBackNewItemPerHour(text("main_resource_detail_txt_base"), base);
    // goldRate counts from 100 as no bonus: 120 is shown as 20, 80 as -20.
    pushBackNewItemPercent(text("main_resource_detail_txt_itemadd"), SaturatingMath::subtract32(info->goldRate, 100));
    pushBackNewItemPerHour(text("main_resource_detail_txt_herofee"), ResourceTypes::truncToInt(heroFee));
    pushBackNewItemPerHour(text("main_resource_detail_txt_real"),
                           ResourceTypes::goldNet(base, info->goldRate, heroFee));
    m_lowEffect->setText(text("main_resource_detail_silver_message"));
    // Shown whatever the efficiency, unlike the note on the other pages.
    m_lowEffect->setVisible(true);
}

void ResourceDetailPanel::refreshViewFood(const ProductInfo* info) {
    if (!info) return;
    showHead(ResourceTypeFood);
    const CityResAdd& add = info->cityResAdd;
    pushBackNewItemPerHour(text("main_resource_detail_txt_base"), info->foodAddBase);
    pushBackNewItemPercent(text("main_resource_detail_txt_techniqueadd"), info->foodAddRateTechnic);
    pushBackNewItemPercent(text("main_resource_detail_txt_heroadd"), info->chiefAdd);
    pushBackNewItemPercent(text("main_resource_detail_txt_fieldadd"), add.fieldFoodAdd);
    pushBackNewItemPercent(text("main_resource_detail_txt_itemadd"), add.goodsFoodAdd);
    // foodArmyUse includes the part for union member troops, so that part is taken off here and
    // gets its own row. With an army use of 500, 120 of it for the union, and a final production
    // of 2000, the rows read 380, 120 and a net of 1500. The casts widen before subtracting, so
    // the result cannot overflow an int.
    pushBackNewItemPerHour(text("main_resource_detail_txt_selfuse"),
                           static_cast<long long>(info->foodArmyUse) - info->foodUseInUnionMemberTroops);
    pushBackNewItemPerHour(text("main_resource_detail_txt_unionuse"), info->foodUseInUnionMemberTroops);
    pushBackNewItemPerHour(text("main_resource_detail_txt_real"),
                           static_cast<long long>(info->foodAddFinal) - info->foodArmyUse);
    showEfficiencyNote();
}

void ResourceDetailPanel::refreshViewWood(const ProductInfo* info) {
    if (!info) return;
    const CityResAdd& add = info->cityResAdd;
    refreshViewPlain(ResourceTypeWood, info->woodAddBase, info->woodAddRateTechnic, info->chiefAdd, add.fieldWoodAdd,
                     add.goodsWoodAdd, info->woodAddFinal);
}

void ResourceDetailPanel::refreshViewStone(const ProductInfo* info) {
    if (!info) return;
    const CityResAdd& add = info->cityResAdd;
    refreshViewPlain(ResourceTypeRock, info->rockAddBase, info->rockAddRateTechnic, info->chiefAdd, add.fieldRockAdd,
                     add.goodsRockAdd, info->rockAddFinal);
}

void ResourceDetailPanel::refreshViewIron(const ProductInfo* info) {
    if (!info) return;
    const CityResAdd& add = info->cityResAdd;
    refreshViewPlain(ResourceTypeIron, info->ironAddBase, info->ironAddRateTechnic, info->chiefAdd, add.fieldIronAdd,
                     add.goodsIronAdd, info->ironAddFinal);
}

// The net is taken as given and not worked out from the rows above it; these three resources have
// no consumption rows.
void ResourceDetailPanel::refreshViewPlain(ResourceType type, int base, int technic, int chief, int field, int goods,
                                           int final) {
    showHead(type);
    pushBackNewItemPerHour(text("main_resource_detail_txt_base"), base);
    pushBackNewItemPercent(text("main_resource_detail_txt_techniqueadd"), technic);
    pushBackNewItemPercent(text("main_resource_detail_txt_heroadd"), chief);
    pushBackNewItemPercent(text("main_resource_detail_txt_fieldadd"), field);
    pushBackNewItemPercent(text("main_resource_detail_txt_itemadd"), goods);
    pushBackNewItemPerHour(text("main_resource_detail_txt_real"), final);
    showEfficiencyNote();
}

void ResourceDetailPanel::pushBackNewItem(const std::string& name, const std::string& value) {
    ResourceDetailInfoItem* item = ResourceDetailInfoItem::create();
    if (!item) return;
    m_list->pushBackCustomItem(item);
    // Rows are recognised by their translated name, so the refresh methods must build the base and
    // hero rows from these same keys for the red to appear. The gold page adds no row under the
    // hero bonus key, so the leading-rate flag does not colour it through that key.
    const bool lowBase = name == text("main_resource_detail_txt_base") && m_efficiency <= 99;
    const bool lowHero = name == text("main_resource_detail_txt_heroadd") && m_lowLeading;
    item->prepareShow(name, value, lowBase || lowHero);
}

void ResourceDetailPanel::pushBackNewItemPercent(const std::string& name, int value) {
    pushBackNewItem(name, ResourceTypes::percent(value));
}

void ResourceDetailPanel::pushBackNewItemPerHour(const std::string& name, long long value) {
    pushBackNewItem(name, ResourceTypes::perHour(value));
}
