/*
 * Asks the server for the levels of one building kind or technology and lays the reply out as a
 * scrolling column of rows. prepareShow has to store the id and the current level before the
 * dialog is shown, because onShowDidEnd sends the request through refresh. onResponse keeps the
 * reply in m_levels and hands over to freshPanel, which rebuilds the column from m_levels and the
 * stripes around m_level.
 */
#include "View/Dialog/LevelDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/TechnicMessages.h"
#include "Util/RowBound.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/LevelDetailItem.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {

// Far above the 20 levels a kind has; a longer reply is cut with a log line.
constexpr std::size_t kMaxRows = 100;

// The rows this dialog added to the scroll view, so a second reply replaces them.
constexpr int kRowTag = 0x4c564c;

} // namespace

bool LevelDetailDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "img_back/btn_close");
    m_scroll = widgetAt<engine::ui::ScrollView>(layout, "img_back/pnl_item");
    m_verticalSeparator = childAt(layout, "img_back/img_sep_vertical");
    m_bottomSeparator = childAt(layout, "img_back/pnl_item/img_sep_bottom");
    m_title = widgetAt<engine::ui::Text>(layout, "img_back/lbl_title");
    if (!foundAll("LevelDetailDialog", kLayoutFile,
                  {m_close, m_scroll, m_verticalSeparator, m_bottomSeparator, m_title}))
        return false;
    // Hidden until a usable reply, because a tower replaces the layout's title text at that point.
    m_title->setVisible(false);
    m_close->addTouchEventListener(this, &LevelDetailDialog::onButtonClick);
    m_rowCount = 0;
    m_stripes.assign(1, 1);
    return true;
}

void LevelDetailDialog::prepareShow(int id, int level, bool isTechnic, bool isTower) {
    m_id = id;
    m_level = level;
    m_isTechnic = isTechnic;
    m_isTower = isTower;
}

void LevelDetailDialog::onShowDidEnd() {
    PopupDialog::onShowDidEnd();
    refresh();
}

void LevelDetailDialog::refresh() {
    GameController* controller = GameController::getInstance();
    if (m_isTechnic) {
        // The listener goes in before the request is sent, so the reply finds it registered; both
        // kinds of answer arrive in onResponse.
        controller->addResponseEventListener("Technic", "getTechnicDetailInfo", this, &LevelDetailDialog::onResponse,
                                             true, kReplyTimeoutMillis);
        send(std::make_shared<Protocol::Technic::GetTechnicDetailInfoRequest>(m_id));
    } else {
        controller->addResponseEventListener("Building", "getBuildingDetailInfo", this,
                                             &LevelDetailDialog::onResponse, true, kReplyTimeoutMillis);
        send(std::make_shared<Protocol::Building::GetBuildingDetailInfoRequest>(m_id));
    }
}

void LevelDetailDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    // The reply's type, not m_isTechnic, decides which list is taken; a message of neither type
    // leaves the rows as they were.
    if (auto* building = dynamic_cast<Protocol::Building::GetBuildingDetailInfoResponse*>(message.get())) {
        m_levels = building->buildingList;
        if (m_isTower) {
            m_title->setText(text("enemyinfo_defence_tower_detail"));
            // Keeps the text before the first '|': "120|3" becomes "120", and a text without the
            // sign stays whole because find returns npos.
            for (MemBuildingLevel& level : m_levels) level.info = level.info.substr(0, level.info.find('|'));
        }
    } else if (auto* technic = dynamic_cast<Protocol::Technic::GetTechnicDetailInfoRespons*>(message.get())) {
        m_levels = technic->technicList;
    } else {
        return;
    }
    m_levels.resize(RowBound::rowsShown(m_levels.size(), "level detail", kMaxRows));
    freshPanel();
    m_title->setVisible(true);
}

// Five rows at level 3 give 1, -1, 1, 0, -1, 1: row 4 takes the opposite of row 2, since negating
// row 3's 0 would leave 0 for the rows below it. Three rows at level 0 give 1, 1, -1, 1. A
// negative rowCount counts as 0.
std::vector<int> LevelDetailDialog::computeStripes(int rowCount, int currentLevel) {
    std::vector<int> stripes(static_cast<std::size_t>(rowCount > 0 ? rowCount : 0) + 1, 0);
    stripes[0] = 1;
    for (int i = 1; i <= rowCount; ++i) {
        if (i == currentLevel) {
            stripes[i] = 0;
        } else if (i - 1 == currentLevel) {
            // The highlighted row does not break the alternation; level 0 starts from the seed.
            stripes[i] = currentLevel >= 1 ? -stripes[currentLevel - 1] : stripes[0];
        } else {
            stripes[i] = -stripes[i - 1];
        }
    }
    return stripes;
}

// Works in two passes, because a row's position counts down from the container's top and the
// container's height depends on the sum of the row heights. Old rows are removed by tag, as the
// bottom separator is a child of the same scroll view and has to stay.
void LevelDetailDialog::freshPanel() {
    m_rowCount = static_cast<int>(m_levels.size());
    m_stripes = computeStripes(m_rowCount, m_level);
    while (engine::Node* old = m_scroll->getChildByTag(kRowTag)) m_scroll->removeChild(old, true);

    std::vector<LevelDetailItem*> rows;
    std::vector<std::string> texts;
    float total = 0;
    for (int i = 1; i <= m_rowCount; ++i) {
        LevelDetailItem* row = LevelDetailItem::create();
        if (!row) {
            engine::log("level detail: a row could not be built");
            // Stopping instead of skipping keeps rows[i] matched to level i + 1 in the second
            // pass.
            break;
        }
        texts.push_back(withLineBreaks(m_levels[i - 1].info));
        row->prepareShow(0.f, m_stripes[i], i, texts.back());
        total += static_cast<float>(row->getTotalHeight());
        rows.push_back(row);
        // The vector holds bare pointers, so the row is retained here and released once addChild
        // has taken it.
        row->retain();
    }

    const engine::Size view = m_scroll->getSize();
    // Rows of 300 in total put the bottom separator at 725 - 300 = 425 and make the vertical one
    // 302 high; a total of 1000 makes the container 1000 high and keeps the vertical separator at
    // 727.
    if (total > kScrollThreshold) {
        m_scroll->setInnerContainerSize(engine::Size(view.width, total));
        m_bottomSeparator->setPositionY(0.f);
        m_verticalSeparator->setSize(engine::Size(2.f, kScrollThreshold));
    } else {
        m_scroll->setInnerContainerSize(view);
        m_bottomSeparator->setPositionY(kShortListBottom - total);
        m_verticalSeparator->setSize(engine::Size(2.f, total + 2.f));
    }

    const float content = m_scroll->getInnerContainerSize().height;
    float used = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LevelDetailItem* row = rows[i];
        const int number = static_cast<int>(i) + 1;
        row->prepareShow(static_cast<float>(row->getTotalHeight()), m_stripes[number], number, texts[i]);
        used += static_cast<float>(row->getTotalHeight());
        // y grows upwards: in a container 1000 high, rows of 100 and 150 land at 900 and 750.
        row->setPosition(engine::Point(0.f, content - used));
        m_scroll->addChild(row, 0, kRowTag);
        row->release();
    }
}

void LevelDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(LevelDetailDialog, LevelDetailDialog::kDialogType)
