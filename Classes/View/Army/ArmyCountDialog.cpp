/*
 * Keeps one chosen count in step across a slider, a typed field and the zero and maximum buttons.
 * Each of these inputs ends in setCount, which clamps the value, stores it, rewrites the field and
 * slider and then calls onCountChanged for the derived dialog's texts. The derived dialog first
 * calls initWithLayout, then supplies m_max and its need items, and only then sets a count,
 * because the clamp reads m_max. A timer also refreshes the need items between changes of the
 * count.
 */
#include "View/Army/ArmyCountDialog.h"

#include <climits>
#include <cmath>

#include "Util/TypedNumber.h"
#include "View/Army/ArmyDraftNeedItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using BuildingDialogUtil::widgetAt;

namespace {

constexpr int kAlignCentre = 1;
constexpr int kDigitsFilter = 2;
constexpr float kFieldFontSize = 25.f;

// The digits of the text, in order; everything else is dropped.
std::string digitsOf(const std::string& text) {
    // "-12a3" becomes "123": a minus sign is dropped, so typed text cannot give a negative number.
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

} // namespace

int ArmyCountDialog::saturatedProduct(long long count, double perUnit) {
    const double product = static_cast<double>(count) * perUnit;
    // Written as a negated test so that NaN gives 0 as well as zero and negative products.
    if (!(product > 0.0)) return 0;
    // Checked before the cast, since converting a double outside the int range is undefined. 3 ×
    // 2.5 gives 7, while 1000000000 × 3 gives INT_MAX.
    if (product >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(product);
}

bool ArmyCountDialog::initWithLayout(const char* file, const char* owner) {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = BuildingDialogUtil::addLayout(this, file);
    if (!layout) return false;
    m_back = BuildingDialogUtil::childAt(layout, "img_back");
    auto* fieldPos = widgetAt<engine::ui::Layout>(layout, "img_back/img_count_ipt_back/pnl_count_pos");
    m_needBack = BuildingDialogUtil::childAt(layout, "img_back/img_need_back");
    m_needPos = BuildingDialogUtil::childAt(layout, "img_back/img_need_back/pnl_need_pos");
    m_close = widgetAt<engine::ui::Button>(layout, "img_back/img_close_back/btn_close");
    m_name = widgetAt<engine::ui::Text>(layout, "img_back/lbl_name");
    m_maxLabel = widgetAt<engine::ui::Text>(layout, "img_back/lbl_max");
    m_slider = widgetAt<engine::ui::Slider>(layout, "img_back/img_bar_back/bar_count");
    m_reduce = widgetAt<engine::ui::Button>(layout, "img_back/btn_reduce");
    m_add = widgetAt<engine::ui::Button>(layout, "img_back/btn_add");
    m_avatar = widgetAt<engine::ui::ImageView>(layout, "img_back/img_avatar");
    m_info = widgetAt<engine::ui::Text>(layout, "img_back/lbl_info");
    m_title = widgetAt<engine::ui::Text>(layout, "img_back/lbl_title");
    m_field = EditText::create();
    // The widgets are used without null checks from here on, so one missing widget makes the whole
    // initialisation fail.
    if (!BuildingDialogUtil::foundAll(owner, file,
                                      {m_back, fieldPos, m_needBack, m_needPos, m_close, m_name, m_maxLabel, m_slider,
                                       m_reduce, m_add, m_avatar, m_info, m_title, m_field}))
        return false;
    m_field->setParentRect(fieldPos);
    // Nine digits reach at most 999999999, which still fits in an int.
    m_field->setAttr(kAlignCentre, kAlignCentre, false, kFieldMaxLength, kDigitsFilter, EditTextIMEOptionSend);
    m_field->setFontSize(kFieldFontSize);
    m_field->addTextChangedEvent(this, &ArmyCountDialog::onTextEvent);
    m_slider->addEventListenerSlider(this, &ArmyCountDialog::onSliderEvent);
    for (engine::ui::Button* button : {m_close, m_reduce, m_add})
        button->addTouchEventListener(this, &ArmyCountDialog::onButtonClick);
    schedule(schedule_selector(ArmyCountDialog::tickNeedItems), kNeedRefreshInterval);
    return true;
}

void ArmyCountDialog::tickNeedItems(float) {
    updateNeedItems();
}

void ArmyCountDialog::keepArmy(int buildingId, const MemBarrackArmy& army, bool isWall) {
    m_buildingId = buildingId;
    m_isWall = isWall;
    // A copy, because the owner's list frees its armies when it is cleared.
    m_army = army;
}

ArmyDraftNeedItem* ArmyCountDialog::getNeedItem(int type) const {
    auto found = m_items.find(type);
    return found == m_items.end() ? nullptr : found->second;
}

void ArmyCountDialog::clearNeedItems() {
    for (auto& entry : m_items) entry.second->removeFromParentAndCleanup(true);
    m_items.clear();
    m_needTypes.clear();
}

// Add a type once between two clears: a repeat would replace the map entry, and clearNeedItems
// could no longer reach the earlier item.
void ArmyCountDialog::addNeedItem(int type, bool showOwned, int iconType, int owned, int perUnit) {
    ArmyDraftNeedItem* item = ArmyDraftNeedItem::create();
    if (!item) return;
    item->prepareShow(showOwned, iconType, owned, perUnit);
    // The number of types already added is the column: with an origin of 30 and items 120 wide,
    // the third one stands at 270.
    const engine::Point origin = m_needPos->getPosition();
    item->setPosition(engine::Point(origin.x + item->getSize().width * static_cast<float>(m_needTypes.size()),
                                    origin.y));
    m_needBack->addChild(item);
    m_items[type] = item;
    m_needTypes.push_back(type);
}

void ArmyCountDialog::setCount(long long count) {
    // The upper bound comes first, so a negative maximum still ends at 0.
    if (count > m_max) count = m_max;
    if (count < 0) count = 0;
    m_count = static_cast<int>(count);
    m_field->setText(std::to_string(m_count));
    showSlider();
    onCountChanged();
}

void ArmyCountDialog::showSlider() {
    // Widened before multiplying, as a count of 50000000 times 100 does not fit in an int. A
    // maximum of 0 would divide by zero, so it shows 0 percent.
    m_slider->setPercent(m_max > 0 ? static_cast<int>(static_cast<long long>(m_count) * 100 / m_max) : 0);
}

void ArmyCountDialog::setChoosable(bool choosable) {
    m_field->setTouchEnabled(choosable);
    m_field->setEditEnable(choosable);
    m_add->setTouchEnabled(choosable);
    m_reduce->setTouchEnabled(choosable);
}

void ArmyCountDialog::onSliderEvent(engine::Ref*, engine::ui::SliderEventType) {
    // The percentage is cut to a whole count and setCount then moves the slider to match: with a
    // maximum of 7, 50 percent gives 3, which is shown as 42 percent.
    setCount(static_cast<long long>(m_max) * m_slider->getPercent() / 100);
}

void ArmyCountDialog::onTextEvent(EditText* field, EditTextEventType type) {
    // The start of editing brings no new text, so the count is left alone.
    if (type == EditTextEventEditStarted || !field) return;
    setCount(TypedNumber::read(digitsOf(field->getStringValue()), m_max));
}

void ArmyCountDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_add) {
        // The touch state is tested here too, so a button switched off by setChoosable cannot
        // change the count.
        if (m_add->isTouchEnabled()) setCount(m_max);
    } else if (sender == m_reduce) {
        if (m_reduce->isTouchEnabled()) setCount(0);
    } else {
        onOwnButton(sender);
    }
}
