/*
 * Fills the rows of the two history lists and turns a battle report row into the record that its
 * detail dialog takes. Each row looks up its labels once in init and fails if one is absent, so
 * prepareShow can use them unchecked. One table ties a report's type to its texts and image, and
 * both the row and the detail record read it.
 */
#include "View/Union/UnionEventItem.h"

#include "Base/BundleData.h"
#include "Core/Dialog/BaseDialog.h"
#include "Core/ViewController.h"
#include "Util/CheckedFormat.h"
#include "Util/TimeUtil.h"
#include "Util/UnionUtil.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/ReportRecordView.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// What depends on a report's type: the row's title text and tag image, and the number that goes
// into MemReport::title.
struct ReportKind {
    int type;
    const char* titleKey;
    const char* tag;
    int reportTitle;
};
// The report title follows the last digit of the type, 7 for 1001 and 2001, 9 for 1002 and 2002.
// The tag image follows the first digit instead.
const ReportKind kKinds[] = {
    {1001, "union_event_report_type_plunder", "TarnholtUI/union_ui/union_ui_event_item_tag_2.png", 7},
    {1002, "union_event_report_type_occupy", "TarnholtUI/union_ui/union_ui_event_item_tag_2.png", 9},
    {2001, "union_event_report_type_plundered", "TarnholtUI/union_ui/union_ui_event_item_tag_1.png", 7},
    {2002, "union_event_report_type_occipied", "TarnholtUI/union_ui/union_ui_event_item_tag_1.png", 9},
};

// Gives null for a type outside the table, so each caller needs a fallback: the row skips its
// title and tag, and toReport uses title 0.
const ReportKind* kindOf(int type) {
    for (const ReportKind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

} // namespace

bool UnionEventItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_event = child<engine::ui::Text>("lbl_event");
    m_time = child<engine::ui::Text>("lbl_time");
    return m_event && m_time;
}

void UnionEventItem::prepareShow(const MemUnionEventListItem& event) {
    m_event->setText(event.content);
    m_time->setText(TimeUtil::formatTimeSecondsToDataTime(event.evttime));
}

bool UnionReportItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_type = child<engine::ui::Text>("lbl_type");
    m_place = child<engine::ui::Text>("lbl_happen_position");
    m_time = child<engine::ui::Text>("lbl_time");
    m_enemyName = child<engine::ui::Text>("lbl_enemy_name");
    m_enemyUnion = child<engine::ui::Text>("lbl_enemy_union");
    m_enemyUnionTitle = child<engine::ui::Text>("lbl_enemy_union_title");
    m_name = child<engine::ui::Text>("lbl_name");
    m_position = child<engine::ui::Text>("lbl_position");
    m_check = child<engine::ui::Button>("btn_check");
    m_tag = child<engine::ui::ImageView>("img_tag_back");
    auto* myNameTitle = child<engine::ui::Widget>("lbl_my_name_title");
    auto* myPositionTitle = child<engine::ui::Widget>("lbl_my_position_title");
    auto* enemyNameTitle = child<engine::ui::Widget>("lbl_enemy_name_title");
    if (!m_type || !m_place || !m_time || !m_enemyName || !m_enemyUnion || !m_enemyUnionTitle || !m_name ||
        !m_position || !m_check || !m_tag || !myNameTitle || !myPositionTitle || !enemyNameTitle)
        return false;
    // Titles and values are paired by index, so both arrays must keep the same order and match the
    // count passed.
    engine::ui::Widget* mine[2] = {myNameTitle, myPositionTitle};
    engine::ui::Widget* mineValues[2] = {m_name, m_position};
    UnionScreens::alignValuesRightOfTitles(mine, mineValues, 2, kValueGap);
    engine::ui::Widget* enemy[2] = {enemyNameTitle, m_enemyUnionTitle};
    engine::ui::Widget* enemyValues[2] = {m_enemyName, m_enemyUnion};
    UnionScreens::alignValuesRightOfTitles(enemy, enemyValues, 2, kValueGap);
    // The whole row takes touches as well as its button, and both lead to the same handler.
    setTouchEnabled(true);
    addTouchEventListener(this, &UnionReportItem::onButtonClick);
    m_check->addTouchEventListener(this, &UnionReportItem::onButtonClick);
    return true;
}

void UnionReportItem::prepareShow(const MemUnionReportListItem& report) {
    // The row keeps its own copy because a tap comes later, and toReport then builds the detail
    // record from it.
    m_report = report;
    // Another kind keeps the title and tag the row had.
    if (const ReportKind* kind = kindOf(report.type)) {
        m_type->setText(UnionScreens::text(kind->titleKey));
        m_tag->loadTexture(kind->tag);
    }
    // The union is shown only with both parts: tag "AB" and name "North" give "[AB]North". If
    // either is empty, label and title are hidden, which also hides what the row showed for an
    // earlier report.
    const bool enemyUnion = !report.enemyTag.empty() && !report.enemyUnion.empty();
    if (enemyUnion) m_enemyUnion->setText("[" + report.enemyTag + "]" + report.enemyUnion);
    m_enemyUnion->setVisible(enemyUnion);
    m_enemyUnionTitle->setVisible(enemyUnion);
    m_enemyName->setText(report.enemy);
    // The cell id packs two coordinates, the first in its last three digits: 345012 is shown as
    // (12, 345).
    m_place->setText(formatChecked("%s(%d, %d)", {report.happencity, report.happencid % 1000, report.happencid / 1000}));
    m_time->setText(TimeUtil::formatTimeSecondsToDataTime(report.time));
    m_name->setText(report.memberName);
    m_position->setText(UnionUtil::getUnionPositionName(report.memberPos));
}

// Only the ids, places, time and title come from the row; the other fields get fixed values. The
// record's id is the report's contentId.
MemReport UnionReportItem::toReport() const {
    MemReport report;
    report.id = m_report.contentId;
    report.uid = 0;
    report.origincid = m_report.origincid;
    report.origincity = m_report.origincity;
    report.happencid = m_report.happencid;
    report.happencity = m_report.happencity;
    const ReportKind* kind = kindOf(m_report.type);
    report.title = kind ? kind->reportTitle : 0;
    report.actionResult = 0;
    report.type = 0;
    report.time = m_report.time;
    report.read = 1;
    report.battleid = 0;
    report.content = " ";
    report.favourite = false;
    return report;
}

void UnionReportItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || (sender != this && sender != m_check)) return;
    // If the dialog does not open or is of another class, the cast gives null and the tap has no
    // further effect.
    if (auto* detail = dynamic_cast<ReportRecordView*>(
            ViewController::getInstance()->openDialogThenPrepare(DialogTypes::kReportDetail, BundleData())))
        detail->prepareShow(0, 1, toReport(), false, true, false);
}
