#include "View/Widget/THNeedItem.h"

#include <climits>

#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/StringUtil.h"
#include "Util/SaturatingMath.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
// Truncated toward zero; amounts from the server beyond the int range saturate.
int truncated(float value) {
    if (!(value > -2147483648.f)) return value != value ? 0 : INT_MIN;
    if (value >= 2147483648.f) return INT_MAX;
    return static_cast<int>(value);
}
const engine::Color3B kMetColour(255, 255, 255);
const engine::Color3B kUnmetColour(255, 0, 0);
} // namespace

bool THNeedItem::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_nameLabel = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "lbl_need_name"));
    m_needLabel = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "lbl_need"));
    m_ownLabel = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "lbl_own"));
    m_needIcon = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "img_need_icon"));
    m_validIcon = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "img_valid_icon"));
    m_backImage = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "img_back"));
    if (!m_nameLabel || !m_needLabel || !m_ownLabel || !m_needIcon || !m_validIcon || !m_backImage) {
        engine::log("THNeedItem: layout %s lacks a widget of the row", kLayoutFile);
        return false;
    }
    m_backImage->setVisible(false);
    m_need = 0;
    m_met = true;
    m_alwaysOk = false;
    m_refreshedOnce = false;
    m_refreshTimer = 0.f;
    schedule(schedule_selector(THNeedItem::onTick), kTickInterval);
    return true;
}

void THNeedItem::prepare(const std::string& name, const std::string& needText, const std::string& ownText,
                         bool isMet, int type) {
    m_nameLabel->setText(name);
    m_needLabel->setText(needText);
    m_ownLabel->setText(ownText);
    m_name = name;
    m_type = type;
    m_met = isMet || m_alwaysOk;
    showMet();
    const std::string icon = ResourceUtil::getResourceNeedIcon(type);
    m_needIcon->setVisible(!icon.empty());
    if (!icon.empty()) m_needIcon->loadTexture(icon);
    if (!m_refreshedOnce) {
        m_refreshedOnce = true;
        refresh();
    }
}

void THNeedItem::prepare(const std::string& name, int need, int own, int type) {
    m_need = need;
    prepare(name, StringUtil::formatIntWithComma(need), StringUtil::formatIntWithComma(own), own >= need, type);
}

void THNeedItem::refresh(const MemTHNeedItem& item) {
    m_refreshTimer = kRefreshPeriod - 1.f;
    prepare(item.name, item.need, item.own, item.type);
}

void THNeedItem::refresh(const MemTHNeedItem2& item) {
    m_refreshTimer = kRefreshPeriod - 1.f;
    prepare(item.name, item.needText, item.ownText, item.met, item.type);
}

bool THNeedItem::liveAmount(int type, int& amount) {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    if (!city) return false;
    switch (type) {
    case THNeedGold: amount = truncated(city->gold); return true;
    case THNeedFood: amount = truncated(city->food); return true;
    case THNeedWood: amount = truncated(city->wood); return true;
    case THNeedRock: amount = truncated(city->rock); return true;
    case THNeedIron: amount = truncated(city->iron); return true;
    case THNeedPeople: amount = city->people; return true;
    case THNeedIdlePeople:
        amount = SaturatingMath::to32(static_cast<long long>(city->people) - city->peopleBuilding - city->peopleWorking);
        return true;
    default: return false;
    }
}

void THNeedItem::refresh() {
    int amount = 0;
    if (liveAmount(m_type, amount)) prepare(m_name, m_need, amount, m_type);
}

void THNeedItem::onTick(float dt) {
    m_refreshTimer += dt;
    if (m_refreshTimer < kRefreshPeriod) return;
    m_refreshTimer = 0.f;
    refresh();
}

void THNeedItem::showMet() {
    const bool met = isMet();
    m_ownLabel->setColor(met ? kMetColour : kUnmetColour);
    m_validIcon->loadTexture(met ? ResourceName::Image::COMMON_ICON_VALID : ResourceName::Image::COMMON_ICON_INVALID);
}

void THNeedItem::setAlwaysOk(bool alwaysOk) {
    m_alwaysOk = alwaysOk;
    showMet();
}

void THNeedItem::showBackImage(bool show) { m_backImage->setVisible(show); }
