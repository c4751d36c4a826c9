/*
 * Shows one resource's name, limit, amount and net production, and reports a tap to the registered
 * listener together with the resource type. setIcon gives the row its type and look; prepareShow
 * refreshes the figures from the city's resources and the ProductInfo. For food it also writes
 * into the shared city record, so showing the row has an effect outside it.
 */
#include "View/Admin/ResourceInfoItem.h"

#include "Base/AudioManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "ResourceInfoItem";

struct Amounts {
    float held;
    float max;
};

// A type outside the five falls out of the switch and yields zeros.
Amounts amountsOf(const MemCityResource& city, ResourceType type) {
    switch (type) {
    case ResourceTypeGold: return {city.gold, city.goldMax};
    case ResourceTypeFood: return {city.food, city.foodMax};
    case ResourceTypeWood: return {city.wood, city.woodMax};
    case ResourceTypeRock: return {city.rock, city.rockMax};
    case ResourceTypeIron: return {city.iron, city.ironMax};
    }
    return {0.f, 0.f};
}

} // namespace

bool ResourceInfoItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_resource_type", kOwner);
    m_name = widgetAt<engine::ui::Text>(this, "label_resource_type", kOwner);
    m_max = widgetAt<engine::ui::Text>(this, "text_max", kOwner);
    m_current = widgetAt<engine::ui::Text>(this, "text_current", kOwner);
    m_perHour = widgetAt<engine::ui::Text>(this, "text_add_per_hour", kOwner);
    // The border is not kept, but a layout without it fails init like any other missing widget.
    auto* border = widgetAt<engine::ui::Widget>(this, "imageview_border", kOwner);
    if (!m_icon || !m_name || !m_max || !m_current || !m_perHour || !border) return false;
    setTouchEnabled(true);
    addTouchEventListener(this, &ResourceInfoItem::onTouch);
    return true;
}

void ResourceInfoItem::setIcon(ResourceType type) {
    m_type = type;
    if (!ResourceTypes::isResourceType(type)) return;
    m_icon->loadTexture(ResourceTypes::iconOf(type));
    m_name->setText(LocalizationManager::getInstance()->getString(ResourceTypes::nameKeyOf(type)));
}

void ResourceInfoItem::prepareShow(ResourceType type, const ProductInfo* info) {
    m_type = type;
    MemCityResource* city = DataManager::getInstance()->getCityResource();
    // With either source missing the old figures stay, though the new type is already stored and
    // is what a tap reports.
    if (!info || !city) return;
    const Amounts amounts = amountsOf(*city, type);
    // Fractions are dropped before formatting, so 1234.9 is shown as 1,234.
    m_max->setText(StringUtil::formatIntWithComma(ResourceTypes::truncToInt(amounts.max)));
    m_current->setText(StringUtil::formatIntWithComma(ResourceTypes::truncToInt(amounts.held)));
    long long net = 0;
    switch (type) {
    case ResourceTypeGold:
        net = ResourceTypes::goldNet(ResourceTypes::goldBase(info->people, city->tax), info->goldRate, city->heroFee);
        break;
    case ResourceTypeFood:
        // A production of 300 against an army use of 450 gives -150 per hour. Widening first keeps
        // the subtraction from overflowing an int.
        net = static_cast<long long>(info->foodAddFinal) - info->foodArmyUse;
        // The growth shown elsewhere (the top bar's falling-food mark) follows these figures.
        city->foodAdd = static_cast<float>(info->foodAddFinal);
        city->foodArmyUse = static_cast<float>(info->foodArmyUse);
        break;
    case ResourceTypeWood: net = info->woodAddFinal; break;
    case ResourceTypeRock: net = info->rockAddFinal; break;
    case ResourceTypeIron: net = info->ironAddFinal; break;
    }
    m_perHour->setText(ResourceTypes::perHour(net));
}

void ResourceInfoItem::fireViewDetailEvent() { m_listener(this, m_type); }

void ResourceInfoItem::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Other touch phases are ignored, so a tap gives one sound and one event, when it ends.
    if (type != engine::ui::TouchEventType::ENDED || sender != this) return;
    AudioManager::getInstance()->playEffect(kClickSound);
    fireViewDetailEvent();
}
