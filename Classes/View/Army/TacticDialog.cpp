/*
 * Builds one page of tactic rows for a battle kind and slides it in and out over the tab that
 * opened it. prepareShow comes first: it takes the records from the current TacticPanel, picks the
 * sections for the type and stores the anchor that the slide methods hide and show again. Titles
 * and rows go through addScrollChild into the scroll view and into m_children, the list
 * onScrollEvent walks to hide what is out of view. Switches go on the back panel instead, so they
 * stay put while the rows scroll.
 */
#include "View/Army/TacticDialog.h"

#include <initializer_list>
#include <utility>

#include "Core/Layout/MyGUIReader.h"
#include "Model/MemTactic.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Army/SetBattleOperationItem.h"
#include "View/Army/TacticPanel.h"
#include "View/Army/TacticSoldierItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "TacticDialog";
constexpr float kBackHeight = 900.f;
constexpr float kRowX = 18.f;
constexpr float kRowStepX = 235.f;
constexpr float kRowStepY = 160.f;
constexpr int kRowsPerLine = 3;
constexpr float kSingleTitleFromTop = 50.f;
constexpr float kSingleRowFromTop = 210.f;
constexpr float kResistInvadeViewHeight = 640.f;
const engine::Size kPatrolTextSize(660.f, 100.f);
constexpr float kPatrolTextFontSize = 20.f;
} // namespace

bool TacticDialogTitleItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_title = widgetAt<engine::ui::Text>(this, "img_back/lbl_title");
    return foundAll("TacticDialogTitleItem", kLayoutFile, {m_title});
}

void TacticDialogTitleItem::prepareShow(const std::string& value) { m_title->setText(value); }

bool TacticDialog::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_back = childAt(this, "pnl_back");
    m_scroll = widgetAt<engine::ui::ScrollView>(this, "pnl_back/scr_back");
    m_close = widgetAt<engine::ui::Button>(this, "pnl_back/btn_close");
    m_title = widgetAt<engine::ui::Text>(this, "pnl_back/lbl_title");
    m_topBack = childAt(this, "pnl_back/img_topback");
    m_set = childAt(this, "pnl_back/pnl_set");
    // The pointers are used unchecked from here on, so a widget the layout lacks has to end init
    // here.
    if (!foundAll(kOwner, kLayoutFile, {m_back, m_scroll, m_close, m_title, m_topBack, m_set})) return false;
    // It covers the tab.
    setTouchEnabled(true);
    m_back->addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);
    m_scroll->addEventListenerScrollView(this, &TacticDialog::onScrollEvent);
    m_close->addTouchEventListener(this, &TacticDialog::onButtonClick);
    return true;
}

engine::Point TacticDialog::rowPosition(int kind, int base, float height) {
    // Wide, so a kind at either end of the int range places its row without overflow.
    const long long offset = static_cast<long long>(kind) - base;
    return engine::Point(kRowX + static_cast<float>(offset % kRowsPerLine) * kRowStepX,
                         height - static_cast<float>(offset / kRowsPerLine) * kRowStepY);
}

// The scroll view holds the child and m_children only points at it, so a child must stay in the
// scroll view as long as onScrollEvent can run.
void TacticDialog::addScrollChild(engine::ui::Widget* child) {
    if (!child) return;
    m_scroll->addChild(child);
    m_children.push_back(child);
}

void TacticDialog::addSection(const char* titleKey, float titleY) {
    TacticDialogTitleItem* title = TacticDialogTitleItem::create();
    if (!title) return;
    title->prepareShow(text(titleKey));
    title->setPosition(engine::Point(0.f, titleY));
    addScrollChild(title);
}

template <class Entry, class Fill>
void TacticDialog::addRows(std::list<Entry>& entries, int base, float height, Fill fill) {
    // The count caps the rows: with 2 allowed, the third entry finds left at 0 and ends the loop.
    std::size_t left = RowBound::rowsShown(entries.size(), kOwner);
    for (Entry& entry : entries) {
        if (left-- == 0) return;
        TacticSoldierItem* row = TacticSoldierItem::create();
        if (!row) return;
        fill(row, entry);
        // fill has to run first, since it gives the row the kind that decides its place.
        row->setPosition(rowPosition(row->getKind(), base, height));
        addScrollChild(row);
    }
}

void TacticDialog::addHeader(std::initializer_list<std::pair<TacticType, bool>> switches) {
    engine::ui::Widget* header = addLayout(m_back, kHeaderLayoutFile);
    if (!header) return;
    header->setPosition(m_set->getPosition());
    float y = header->getPosition().y;
    float extra = 0.f;
    for (const auto& [type, npc] : switches) {
        SetBattleOperationItem* item = SetBattleOperationItem::create();
        if (!item) return;
        item->prepareShow(type, npc);
        // y drops by the item's own height before the item is placed. With the header at 800 and
        // items 60 high, they land at 740 and 680.
        y -= item->getSize().height;
        item->setPosition(engine::Point(header->getPosition().x, y));
        m_back->addChild(item);
        // m_switches is still empty for the first item, so only later ones ask for extra room: two
        // items 60 high give 60.
        if (!m_switches.empty()) extra += item->getSize().height;
        m_switches.push_back(item);
    }
    if (extra > 0.f) {
        // The second switch takes its room from the scroll view.
        const engine::Size top = m_topBack->getSize();
        m_topBack->setSize(engine::Size(top.width, top.height + extra));
        const engine::Size view = m_scroll->getSize();
        m_scroll->setSize(engine::Size(view.width, view.height - extra));
    }
}

// Meant to run once per fresh dialog, as nothing here clears the sections, rows or switches of an
// earlier call. Without a current TacticPanel both records are null, and the page shows its titles
// but no filled rows.
void TacticDialog::prepareShow(TacticType type, engine::ui::Layout* anchor) {
    m_type = type;
    m_anchor = anchor;
    TacticPanel* panel = TacticPanel::current();
    MemResistTactic* resist = panel ? panel->getResistTactic() : nullptr;
    MemAttackTactic* attack = panel ? panel->getAttackTactic() : nullptr;
    const float width = m_scroll->getSize().width;
    auto inner = [this, width](float height) { m_scroll->setInnerContainerSize(engine::Size(width, height)); };
    const char* titleKey = "";
    switch (type) {
    case TacticTypeResistPlunder:
        titleKey = "army_tactic_txt_antispoilbattle";
        addHeader({{TacticTypeResistPlunder, false}});
        // Heights count up from the bottom of the 720 high container. The title sits at 670, the
        // first line of rows at 510, and kind 12 lands in the fourth line at 510 - 3 * 160 = 30.
        inner(720.f);
        addSection("army_tactic_txt_inner_deplunder", 670.f);
        if (resist)
            addRows(resist->deplunders, 1, 510.f, [](TacticSoldierItem* row, MemResistDeplunder& e) { row->setMemResistDeplunder(&e); });
        break;
    case TacticTypeResistInvade:
        titleKey = "army_tactic_txt_defencebattle";
        addHeader({{TacticTypeResistInvade, false}});
        m_scroll->setSize(engine::Size(width, kResistInvadeViewHeight));
        inner(1740.f);
        addSection("army_tactic_txt_inner_wall", 1660.f);
        addSection("army_tactic_txt_inner_street", 680.f);
        addSection("army_tactic_txt_inner_defence", 930.f);
        if (resist) {
            // One list feeds two sections, as each record holds separate orders for wall and
            // street and the battle type picks the pair to show. The wall rows reach down to 1020
            // for kind 12, which keeps them above the defence title at 930.
            addRows(resist->deinvades, 1, 1500.f, [](TacticSoldierItem* row, MemResistDeinvade& e) {
                row->setMemResistDeinvade(&e, BattleTypeResistInvadeWall);
            });
            addRows(resist->deinvades, 1, 520.f, [](TacticSoldierItem* row, MemResistDeinvade& e) {
                row->setMemResistDeinvade(&e, BattleTypeResistInvadeStreet);
            });
            // Base 3 puts defence kind 3 in the first column. Kinds 3 to 5 fill the line at 770; a
            // kind 6 would drop to 610, below the street title at 680.
            addRows(resist->defences, 3, 770.f, [](TacticSoldierItem* row, MemResistDefence& e) { row->setMemResistDefence(&e); });
        }
        break;
    case TacticTypeResistPatrol:
    case TacticTypePatrol: {
        const bool resisting = type == TacticTypeResistPatrol;
        titleKey = resisting ? "army_tactic_txt_antidetectbattle" : "army_tactic_txt_detectbattle";
        // The container is made as high as the view, so this page has nothing to scroll, and its
        // title and single row are measured down from the top.
        const float height = m_scroll->getSize().height;
        inner(height);
        addSection(resisting ? "army_tactic_txt_inner_depatrol" : "army_tactic_txt_inner_patrol", height - kSingleTitleFromTop);
        TacticSoldierItem* row = TacticSoldierItem::create();
        if (row) {
            if (resisting && resist) row->setMemResistDepatrol(resist->getMemResistDepatrol());
            if (!resisting && attack) row->setMemAttackPatrol(attack->getMemAttackPatrol());
            row->setPosition(engine::Point(kRowX, height - kSingleRowFromTop));
            addScrollChild(row);
        }
        if (resisting) {
            engine::ui::Text* label = engine::ui::Text::create();
            if (label) {
                label->setSize(kPatrolTextSize);
                label->setTextAreaSize(kPatrolTextSize);
                label->setFontSize(kPatrolTextFontSize);
                label->setColor(engine::Color3B(0, 0, 0));
                label->setHtmlEnabled(true);
                label->setTextHorizontalAlignment(0);
                label->setTextVerticalAlignment(1);
                label->setAnchorPoint(engine::Point(0.f, 0.5f));
                // The label stands where the other kinds put their header, as the patrol pages
                // call no addHeader.
                label->setPosition(m_set->getPosition());
                label->setText(text("army_tactic_des_for_patrol"));
                m_back->addChild(label);
            }
        }
        break;
    }
    case TacticTypeAttackPlunder:
        titleKey = "army_tactic_txt_spoilbattle";
        addHeader({{TacticTypeAttackPlunder, false}, {TacticTypeAttackPlunder, true}});
        inner(720.f);
        addSection("army_tactic_txt_inner_spoilbattle", 670.f);
        if (attack)
            addRows(attack->plunders, 1, 510.f, [](TacticSoldierItem* row, MemAttackBase& e) { row->setMemAttackPlunder(&e); });
        break;
    case TacticTypeAttackInvade:
        titleKey = "army_tactic_txt_siegebattle";
        addHeader({{TacticTypeAttackInvade, false}, {TacticTypeAttackInvade, true}});
        inner(1430.f);
        addSection("army_tactic_txt_inner_wall", 1380.f);
        addSection("army_tactic_txt_inner_street", 680.f);
        if (attack) {
            addRows(attack->invades, 1, 1220.f,
                    [](TacticSoldierItem* row, MemAttackInvade& e) { row->setMemAttackInvade(&e, BattleTypeSiegeWall); });
            addRows(attack->invades, 1, 520.f,
                    [](TacticSoldierItem* row, MemAttackInvade& e) { row->setMemAttackInvade(&e, BattleTypeSiegeStreet); });
        }
        break;
    case TacticTypeField:
        titleKey = "army_tactic_txt_wildbattle";
        addHeader({{TacticTypeField, false}});
        inner(720.f);
        addSection("army_tactic_txt_inner_field", 670.f);
        if (attack)
            addRows(attack->field, 1, 510.f, [](TacticSoldierItem* row, MemAttackBase& e) { row->setMemAttackField(&e); });
        break;
    }
    m_title->setText(text(titleKey));
    // Comes after the inner size is set, because the top depends on the heights of both view and
    // container.
    m_scroll->jumpToTop();
}

// The page starts kSlideX to the right and moves to 0. The anchor is hidden only when the move is
// done, as it is still in sight beside the page until then.
void TacticDialog::onShowAnimate() {
    m_back->setPosition(engine::Point(kSlideX, 0.f));
    engine::ui::Layout* anchor = m_anchor;
    m_back->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(0.f, 0.f))),
        engine::CallFunc::create([anchor] {
            if (anchor) anchor->setVisible(false);
        }),
        nullptr));
}

// Shows the anchor before the page moves, so that the tab is there as the page uncovers it.
void TacticDialog::onHide() {
    if (m_anchor) m_anchor->setVisible(true);
    m_back->runAction(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Point(kSlideX, 0.f))));
    // The slide runs on m_back but the removal on the dialog itself, so a delay of the same length
    // keeps the dialog until the slide is over.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSlideSeconds), engine::RemoveSelf::create(), nullptr));
}

void TacticDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) onHide();
}

void TacticDialog::onScrollEvent(engine::Ref*, engine::ui::ScrollviewEventType event) {
    if (event != engine::ui::ScrollviewEventType::SCROLLING) return;
    const float innerY = m_scroll->getInnerContainer()->getPosition().y;
    const float viewHeight = m_scroll->getSize().height;
    for (engine::ui::Widget* child : m_children) {
        // Child positions are relative to the inner container, so adding its y gives the place in
        // the view. A 1740 high container at its top in a 640 high view has innerY -1100: a row at
        // 1500 is then at 400 and shows, while one at 520 is at -580 and hides unless it is taller
        // than 580.
        const float y = child->getPosition().y + innerY;
        child->setVisible(y + child->getSize().height > 0.f && y < viewHeight);
    }
}
