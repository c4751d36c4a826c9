/*
 * Builds, shows and animates a drop-down list together with its current choice. prepareShow()
 * makes one item per value from valuesFor(), so the choose type, value, battle type and kind have
 * to be set before it. A tapped item calls itemClickCallBack(), which starts closing the list and
 * passes the value to setChooseType(), where the marks, the shown choice and the change listener
 * are brought up to date. showList() and hideList() only start a movement; update() then changes
 * the list height each frame until it is open or closed.
 */
#include "View/Army/TacticCombo.h"

#include <algorithm>

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "View/Army/SoldierTacticDialog.h"
#include "View/Army/TacticImages.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr float kActionIconScale = 0.8f;
// Share of the remaining distance covered in one frame, so the list slows down near its end; the
// frame time plays no part.
constexpr float kListShare = 1.f / 3.f;

const char* iconOf(TacticChooseType choose, int value) {
    switch (choose) {
    case TacticChooseAction: return TacticImages::actionIcon(value);
    case TacticChooseTarget: return TacticImages::targetIconSmall(value);
    case TacticChooseJoin: return TacticImages::joinIcon(value);
    }
    return nullptr;
}

void showValue(TacticChooseType choose, int value, engine::ui::Text* name, engine::ui::ImageView* icon) {
    name->setText(TacticImages::name(choose, value));
    if (const char* image = iconOf(choose, value)) icon->loadTexture(image);
}
} // namespace

// ---- TacticComboItem

bool TacticComboItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = widgetAt<engine::ui::Text>(this, "img_back/lbl_name");
    m_icon = widgetAt<engine::ui::ImageView>(this, "img_back/img_icon");
    m_back = widgetAt<engine::ui::ImageView>(this, "img_back");
    m_iconBack = childAt(this, "img_back/img_icon_back");
    if (!foundAll("TacticComboItem", kLayoutFile, {m_name, m_icon, m_back, m_iconBack})) return false;
    setTouchEnabled(true);
    addTouchEventListener(this, &TacticComboItem::onTouch);
    return true;
}

void TacticComboItem::setType(int value) {
    m_value = value;
    // Name and icon depend on the choose type as well, so setChooseType() has to come before this
    // call.
    showValue(m_choose, value, m_name, m_icon);
    m_iconBack->setEnabled(m_choose != TacticChooseAction);
}

void TacticComboItem::setSelected(bool selected) {
    m_selected = selected;
    m_back->loadTexture(selected ? ResourceName::Image::SCHOOL_UI_COMBO_LIST_ITEM_BACK_SELECT
                                 : ResourceName::Image::SCHOOL_UI_COMBO_LIST_ITEM_BACK);
}

void TacticComboItem::onTouch(engine::Ref*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && m_click) m_click(m_choose, m_value);
}

// ---- TacticComboItemSelect

bool TacticComboItemSelect::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = widgetAt<engine::ui::Text>(this, "lbl_name");
    m_icon = widgetAt<engine::ui::ImageView>(this, "img_icon");
    m_iconBack = childAt(this, "img_back_icon");
    return foundAll("TacticComboItemSelect", kLayoutFile, {m_name, m_icon, m_iconBack});
}

void TacticComboItemSelect::setType(int value) {
    m_value = value;
    showValue(m_choose, value, m_name, m_icon);
    const bool framed = m_choose != TacticChooseAction;
    m_iconBack->setEnabled(framed);
    // Orders have no frame behind the icon and are drawn at 0.8 of the size; targets and joins
    // keep full size.
    m_icon->setScale(framed ? 1.f : kActionIconScale);
}

// ---- TacticCombo

bool TacticCombo::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_button = widgetAt<engine::ui::Button>(this, "btn_show_combo");
    m_list = widgetAt<engine::ui::ScrollView>(this, "pnl_combo");
    m_touchBack = childAt(this, "img_back");
    m_shadow = childAt(this, "pnl_shadow");
    if (!foundAll("TacticCombo", kLayoutFile, {m_button, m_list, m_touchBack, m_shadow})) return false;
    m_button->addTouchEventListener(this, &TacticCombo::onButtonClick);
    m_touchBack->addTouchEventListener(this, &TacticCombo::onButtonClick);
    applyTouchable();
    return true;
}

void TacticCombo::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void TacticCombo::onExit() {
    unscheduleUpdate();
    Layout::onExit();
}

std::vector<int> TacticCombo::valuesFor(TacticChooseType type, BattleType battleType, int kind) {
    switch (type) {
    case TacticChooseAction: return {TacticActionForward, TacticActionDefend, TacticActionBackward};
    case TacticChooseJoin: return {0, 1};
    case TacticChooseTarget: break;
    }
    std::vector<int> values;
    // Targets count from 1. On a siege wall kind 6 gets the soldier kinds, the wall and the tower,
    // kind 5 the same without the tower; in other battle types both get the soldier kinds alone.
    for (int target = 1; target <= kSoldierKindCount; ++target) values.push_back(target);
    if (battleType == BattleTypeSiegeWall) {
        values.push_back(kTacticTargetWall);
        // Only these kinds can reach the tower.
        if (kind == 6 || kind == 10 || kind == 12) values.push_back(kTacticTargetTower);
    }
    return values;
}

void TacticCombo::setBattleTypeAndSid(BattleType type, int kind) {
    m_battleType = type;
    m_kind = kind;
}

void TacticCombo::prepareShow() {
    m_list->removeAllChildren();
    // These pointers refer to the children just removed, so they must be dropped too.
    m_items.clear();
    setListHeight(0.f);
    const std::vector<int> values = valuesFor(m_choose, m_battleType, m_kind);
    std::vector<TacticComboItem*> made;
    float itemHeight = 0.f;
    for (int value : values) {
        TacticComboItem* item = TacticComboItem::create();
        if (!item) break;
        item->setChooseType(m_choose);
        item->setType(value);
        item->setSelected(value == m_value);
        item->addclickevent(this, &TacticCombo::itemClickCallBack);
        itemHeight = item->getSize().height;
        made.push_back(item);
    }
    const float innerHeight = static_cast<float>(made.size()) * itemHeight;
    m_list->setInnerContainerSize(engine::Size(m_list->getSize().width, innerHeight));
    for (std::size_t i = 0; i < made.size(); ++i) {
        // y grows upward, so the first value gets the highest position: three items of height 40
        // give an inner height of 120 and stand at 80, 40 and 0.
        made[i]->setPosition(engine::Point(0.f, innerHeight - static_cast<float>(i + 1) * itemHeight));
        m_list->addChild(made[i]);
    }
    m_items = made;
    // Only the target list is capped, and the rest is reached by scrolling: ten items of height 40
    // make 400 but open to 250, while three orders open to their full 120.
    m_openHeight = m_choose == TacticChooseTarget ? std::min(innerHeight, kMaxTargetListHeight) : innerHeight;
}

void TacticCombo::setChooseType(TacticChooseType type, int value) {
    m_choose = type;
    m_value = value;
    for (TacticComboItem* item : m_items) item->setSelected(item->getType() == value);
    if (!m_select) {
        m_select = TacticComboItemSelect::create();
        if (m_select) addChild(m_select, 1);
    }
    if (m_select) {
        m_select->setChooseType(type);
        m_select->setType(value);
    }
    // The listener hears of each call, not just of taps, even if the value is the same as before.
    if (m_change) m_change(type, value);
}

void TacticCombo::itemClickCallBack(TacticChooseType type, int value) {
    hideList();
    setChooseType(type, value);
}

void TacticCombo::showList() {
    if (!m_changeable) return;
    // The editor is asked to close its lists first. The opening state is set after this, so it
    // holds even if this combo was told to close as well.
    if (auto* editor = ViewController::getInstance()->getDialogOf<SoldierTacticDialog>(SoldierTacticDialog::kDialogType))
        editor->hideAllComboList();
    m_list->setEnabled(true);
    m_state = ListOpening;
    m_button->loadTextureNormal(ResourceName::Image::SCHOOL_UI_COMBO_BTN_UP);
}

void TacticCombo::hideList() {
    // Only starts the closing; update() shrinks the list and calls hideComplete() at the end. The
    // list stays enabled until then.
    m_state = ListClosing;
    m_button->loadTextureNormal(ResourceName::Image::SCHOOL_UI_COMBO_BTN_DOWN);
}

void TacticCombo::hideComplete() { m_list->setEnabled(false); }

void TacticCombo::setListHeight(float height) {
    m_list->setSize(engine::Size(m_list->getSize().width, height));
    // Moving down by the height keeps the upper edge in place, so the list unfolds downward.
    m_list->setPosition(engine::Point(m_list->getPosition().x, -height));
}

void TacticCombo::update(float) {
    const float height = m_list->getSize().height;
    if (m_state == ListOpening) {
        if (height >= m_openHeight) {
            m_state = ListIdle;
        } else {
            // With an open height of 250 the steps from 0 are about 83, 139 and 176; the seventh
            // leaves under 20 and snaps to 250. Without the snap the height would only creep
            // towards its goal.
            const float grown = height + (m_openHeight - height) * kListShare;
            if (m_openHeight - grown <= kSnapDistance) {
                setListHeight(m_openHeight);
                m_state = ListIdle;
                return;
            }
            setListHeight(grown);
            return;
        }
    } else if (m_state == ListClosing) {
        const float shrunk = height - height * kListShare;
        if (height <= 0.f || shrunk <= kSnapDistance) {
            setListHeight(0.f);
            m_state = ListIdle;
            hideComplete();
            return;
        }
        setListHeight(shrunk);
        return;
    }
    // At rest the position is set again from the current height, so y stays tied to it.
    setListHeight(m_list->getSize().height);
}

void TacticCombo::applyTouchable() {
    const bool usable = m_changeable && m_bright;
    m_button->setEnabled(usable);
    m_touchBack->setTouchEnabled(usable);
    // The shadow follows brightness alone: a bright combo that can't be changed loses its button
    // but gets no shadow.
    m_shadow->setEnabled(!m_bright);
}

void TacticCombo::setChangeable(bool changeable) {
    m_changeable = changeable;
    applyTouchable();
}

void TacticCombo::setBrightness(bool bright) {
    m_bright = bright;
    applyTouchable();
}

void TacticCombo::onButtonClick(engine::Ref*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // The list's enabled flag tells open from closed; a list that is still closing counts as open
    // until hideComplete() has run.
    if (m_list->isEnabled()) hideList();
    else showList();
}
