/*
 * Fills one row of a goods list from four kinds of content: a goods record, a resource, a union
 * gift or an experience amount. Each path first settles which of the two pictures is enabled, the
 * loaded icon or the population image, and then passes name and amount to show. Since both
 * pictures are switched each time, a row can be reused for another kind.
 */
#include "View/Widget/GetGoodsItem.h"

#include <string>

#include "Service/GoodsUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceUtil.h"
#include "Core/Layout/MyGUIReader.h"
#include "Util/SaturatingMath.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
// Resource type shown with the layout's own population picture instead of a loaded icon.
constexpr int kPopulationType = 6;
}

bool GetGoodsItem::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "good_icon"));
    m_population = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "img_population"));
    m_name = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "good_name"));
    m_count = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "good_num"));
    if (!m_icon || !m_population || !m_name || !m_count) {
        engine::log("GetGoodsItem: layout %s lacks a widget of the row", kLayoutFile);
        return false;
    }
    return true;
}

void GetGoodsItem::showIcon(const std::string& path) {
    m_population->setEnabled(false);
    m_icon->setEnabled(true);
    // An empty path keeps the texture loaded before.
    if (!path.empty()) m_icon->loadTexture(path);
}

void GetGoodsItem::show(const std::string& name, int amount) {
    m_name->setText(name);
    m_count->setText("x" + std::to_string(amount));
}

void GetGoodsItem::prepareShow(int index, const MemGood* goods) {
    (void)index;
    // Null leaves the row as it was, with its earlier contents.
    if (!goods) return;
    m_population->setEnabled(false);
    m_icon->setEnabled(true);
    // Kept as a copy for getGoods; the other kinds of content leave it untouched.
    m_goods = *goods;
    GoodsUtil::loadGoodsIcon(m_icon, goods->gid);
    show(goods->name, goods->count);
}

void GetGoodsItem::prepareShow(int index, const MemResourceGood* resource) {
    (void)index;
    if (!resource) return;
    if (resource->type == kPopulationType) {
        m_population->setEnabled(true);
        m_icon->setEnabled(false);
    } else {
        showIcon(ResourceUtil::getGoalResourceIcon(resource->type));
    }
    show(ResourceUtil::getGoalResourceName(resource->type), resource->count);
}

void GetGoodsItem::prepareShowGift(int index, int giftLevel) {
    (void)index;
    showIcon(GoodsUtil::getUnionGiftIcon(giftLevel));
    // The text takes the level less one while the icon takes the level itself: giftLevel 3 passes
    // 2. The amount is fixed, so the row reads "x1".
    show(LocalizationManager::getInstance()->getString("union_ui_union_gift_list", SaturatingMath::subtract32(giftLevel, 1)), 1);
}

void GetGoodsItem::prepareShow(int index, int experience) {
    (void)index;
    showIcon(kExperienceIcon);
    show(LocalizationManager::getInstance()->getString("gather_goods_exp"), experience);
}
