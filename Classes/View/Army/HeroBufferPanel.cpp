/*
 * Lays a hero's buffers out in one row and sweeps the ended ones out once a second. Items come in
 * through addBuffer, which holds them twice, as children of the panel and as pointers in m_items,
 * so removal has to undo both. The ids from prepareShow are read when the add button opens the
 * reward dialog, so they must be set before a tap.
 */
#include "View/Army/HeroBufferPanel.h"

#include <algorithm>

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "View/Army/HeroBufferItem.h"
#include "View/Army/RewardHeroDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"

namespace {
constexpr const char* kOwner = "HeroBufferPanel";
constexpr float kTick = 1.0f;
} // namespace

bool HeroBufferPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_add = WidgetLookup::widgetAt<engine::ui::Button>(this, "imageview_bg/panel_buffers/btn_add_buffer", kOwner);
    if (!BuildingDialogUtil::foundAll(kOwner, kLayoutFile, {m_add})) return false;
    m_add->addTouchEventListener(this, &HeroBufferPanel::onButtonClick);
    schedule([this](float) { updatePerSecond(); }, "buffer_sweep", kTick);
    return true;
}

void HeroBufferPanel::prepareShow(int cityId, int heroId) {
    m_cityId = cityId;
    m_heroId = heroId;
}

void HeroBufferPanel::reset() {
    for (HeroBufferItem* item : m_items) item->removeFromParent();
    m_items.clear();
}

void HeroBufferPanel::addBuffer(const MemBuffer* buffer) {
    if (!buffer) return;
    HeroBufferItem* item = HeroBufferItem::create();
    if (!item) return;
    m_items.push_back(item);
    addChild(item);
    item->prepareShow(buffer);
    // The new item is already counted here: the first gets x = 147 + 0 * 130 = 147, a third one
    // 147 + 2 * 130 = 407.
    const float n = static_cast<float>(m_items.size());
    item->setPosition(engine::Point(kFirstX + (n - 1) * kStepX, kRowY));
}

void HeroBufferPanel::updatePerSecond() {
    // The partition moves running items to the front in their old order, so the tail can be
    // detached from the parent first and then erased in one go.
    auto expired = std::stable_partition(m_items.begin(), m_items.end(),
                                         [](const HeroBufferItem* item) { return !item->isExpired(); });
    for (auto it = expired; it != m_items.end(); ++it) (*it)->removeFromParent();
    m_items.erase(expired, m_items.end());
}

void HeroBufferPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_add) return;
    if (RewardHeroDialog* dialog = RewardHeroDialog::create()) {
        ViewController::getInstance()->showDialog(dialog);
        dialog->prepareShow(m_cityId, m_heroId, true, 0);
    }
}
