/*
 * Shows one report and lets the user step through, delete, share or replay it. prepareShow copies
 * the record and fills the native widgets; refreshWebView then puts up a loading page and asks for
 * the report's HTML, which onResponse places in the same rectangle. A union report takes a detour:
 * its details are requested first, and the reply is turned into a plain record for the same
 * prepareShow. Whether the report comes from the mail box, a union or a chat decides which buttons
 * work and whether positions are shown. The web view is a separate overlay, so it is opened after
 * the slide-in and removed before the slide-out.
 */
#include "View/Social/ReportDetailDialog.h"

#include "Base/WebView.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/BaseSubScene.h"
#include "Core/SubSceneRoles.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/MailMessages.h"
#include "Protocol/ReportMessages.h"
#include "Protocol/UnionMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/DeviceUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Social/MailTexts.h"
#include "View/Social/MainChatShareDialog.h"
#include "View/Social/MainMailDialog.h"
#include "View/Social/MessageScreens.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WebServerSettings.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

namespace Report = Protocol::Report;
namespace Image = ResourceName::Image;

constexpr int kShareTypeReport = 1;

// Looks the mail box up afresh at each use instead of keeping a pointer, since it may not be open.
// Callers test the result for null.
MainMailDialog* mailBox() {
    return ViewController::getInstance()->getDialogOf<MainMailDialog>(MainMailDialog::kDialogType);
}

void guide(const char* signal) { GuideManager::getInstance()->triggerSignal(signal); }

// Groups the title numbers whose action result is read as win, lose or even; bannerFor and
// resultKeyFor both rely on it, so a new battle title belongs here and not in their switches.
bool isBattle(int title) { return title == 7 || title == 9 || title == 13 || title == 14; }
bool isScout(int title) { return title == 5 || title == 12; }

} // namespace

// The action result counts only for battle and scout titles. For example, title 7 with result 1
// gives the lose banner, title 5 with result 0 the scout success banner, and title 3 the dispatch
// banner whatever its result. Numbers that match no case, such as 0, 11 or 19, get the common
// banner.
const char* ReportDetailDialog::bannerFor(int title, int actionResult) {
    if (isBattle(title)) {
        switch (actionResult) {
        case 0: return Image::MAIL_UI_REPORT_BANNER_BATTLE_WIN;
        case 1: return Image::MAIL_UI_REPORT_BANNER_BATTLE_LOSE;
        case 2: return Image::MAIL_UI_REPORT_BANNER_BATTLE_EVEN;
        // A battle with a result outside 0 to 2 still gets a banner, while resultKeyFor gives it
        // no text.
        default: return Image::MAIL_UI_REPORT_BANNER_WAR;
        }
    }
    // Scouting has two outcomes: 0 is success and any other value is failure, in resultKeyFor as
    // well.
    if (isScout(title))
        return actionResult != 0 ? Image::MAIL_UI_REPORT_BANNER_SCOUT_FAIL : Image::MAIL_UI_REPORT_BANNER_SCOUT_SUCCESS;
    switch (title) {
    case 1: return Image::MAIL_UI_REPORT_BANNER_TRANSPORT;
    case 2: case 4: case 6: case 8: case 10: return Image::MAIL_UI_REPORT_BANNER_BACK;
    case 3: return Image::MAIL_UI_REPORT_BANNER_DISPATCH;
    case 15: case 20: case 21: return Image::MAIL_UI_REPORT_BANNER_TRADE;
    case 16: case 17: return Image::MAIL_UI_REPORT_BANNER_DISASTER;
    case 18: return Image::MAIL_UI_REPORT_BANNER_BLESS;
    case 22: return Image::MAIL_UI_REPORT_BANNER_WAR;
    default: return Image::MAIL_UI_REPORT_BANNER_COMMON;
    }
}

// No result line is expressed as "" and not as null, because prepareShow builds a std::string from
// the return value. Title 1 gives "", and so does title 9 with result 5; title 9 with result 2
// gives the even text.
const char* ReportDetailDialog::resultKeyFor(int title, int actionResult) {
    if (isBattle(title)) {
        switch (actionResult) {
        case 0: return "mail_report_txt_result_battle_win";
        case 1: return "mail_report_txt_result_battle_lose";
        case 2: return "mail_report_txt_result_battle_even";
        default: return "";
        }
    }
    if (isScout(title)) return actionResult != 0 ? "mail_report_txt_result_scout_fail" : "mail_report_txt_result_scout_success";
    return "";
}

// Builds the dialog and looks up every widget once, so the other methods can use the pointers
// without testing them. A missing layout, title bar or widget makes init fail.
bool ReportDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    // The backdrop is optional, unlike the widgets below: if it can't be created, the dialog goes
    // on without it. Order -1 places it behind the layout.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(Image::COMMON_UI_BACK, kBackHeight))
        addChild(back, -1);
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, Image::COMMON_UI_BACK, "");
    if (!m_titleBar) return false;
    // Looks up a plain Widget; the casts below then give null for a widget of the wrong type as
    // well as for a missing one, and the single test after them catches both.
    auto at = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Widget>(root, path, kLayoutFile); };
    m_next = dynamic_cast<engine::ui::Button*>(at("panel_header/btn_next_mail"));
    m_prev = dynamic_cast<engine::ui::Button*>(at("panel_header/btn_previous_mail"));
    m_counter = dynamic_cast<engine::ui::Text*>(at("panel_header/text_count_percent"));
    m_title = dynamic_cast<engine::ui::Text*>(at("panel_content/text_title"));
    m_time = dynamic_cast<engine::ui::Text*>(at("panel_content/text_time"));
    m_destination = dynamic_cast<engine::ui::Text*>(at("panel_content/text_destination"));
    m_from = dynamic_cast<engine::ui::Text*>(at("panel_content/text_from"));
    m_destinationPos = dynamic_cast<engine::ui::Text*>(at("panel_content/text_destination_pos"));
    m_fromPos = dynamic_cast<engine::ui::Text*>(at("panel_content/text_from_pos"));
    m_webPanel = at("panel_content/panel_webview");
    m_resultBack = dynamic_cast<engine::ui::ImageView*>(at("panel_content/imageview_result_bg/imageview_result_text_bg"));
    m_resultText =
        dynamic_cast<engine::ui::Text*>(at("panel_content/imageview_result_bg/imageview_result_text_bg/text_result"));
    m_banner = dynamic_cast<engine::ui::ImageView*>(at("panel_content/imageview_result_bg/imageview_result"));
    m_replay = dynamic_cast<engine::ui::Button*>(at("panel_bottom/btn_replay_battle"));
    m_delete = dynamic_cast<engine::ui::Button*>(at("panel_bottom/btn_delete"));
    m_share = dynamic_cast<engine::ui::Button*>(at("panel_bottom/btn_share"));
    if (!m_next || !m_prev || !m_counter || !m_title || !m_time || !m_destination || !m_from || !m_destinationPos ||
        !m_fromPos || !m_webPanel || !m_resultBack || !m_resultText || !m_banner || !m_replay || !m_delete || !m_share)
        return false;
    // The two position labels act as links, so touch is switched on for them explicitly.
    // prepareShow turns it off again for reports from a chat.
    for (engine::ui::Text* place : {m_destinationPos, m_fromPos}) {
        place->setTouchEnabled(true);
        place->addTouchEventListener(this, &ReportDetailDialog::onTextClick);
    }
    // The casts give the list one element type, as it mixes buttons with the title bar's back
    // button. All of them share onButtonClick, which tells them apart by sender.
    for (engine::ui::Widget* button : {static_cast<engine::ui::Widget*>(m_next), static_cast<engine::ui::Widget*>(m_prev),
                                       static_cast<engine::ui::Widget*>(m_titleBar->getButtonBack()),
                                       static_cast<engine::ui::Widget*>(m_delete), static_cast<engine::ui::Widget*>(m_share),
                                       static_cast<engine::ui::Widget*>(m_replay)})
        button->addTouchEventListener(this, &ReportDetailDialog::onButtonClick);
    m_unionReport = false;
    return true;
}

// Covers a dialog that leaves the scene without hideDialog; otherwise the web view could stay on
// screen after it.
void ReportDetailDialog::onExit() {
    WebView::remove();
    SlideDialog::onExit();
}

// The page is requested once the slide has ended, because webRect reads the panel's world
// position, which is still moving during the slide. prepareShow should have set the report by
// then, as the request uses its id.
void ReportDetailDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    guide(GuideSignal::OPEN_BATTLE_MAIL);
    refreshWebView();
}

// The web view does not slide with the dialog, so it goes before the animation starts.
void ReportDetailDialog::hideDialog() {
    WebView::remove();
    SlideDialog::hideDialog();
}

void ReportDetailDialog::onHideDidEnd() {
    SlideDialog::onHideDidEnd();
    guide(GuideSignal::CLOSE_REPORT_DETAIL_DIALOG);
}

// Changes look and touch together, so a button that takes no touch is also drawn dimmed.
void ReportDetailDialog::setTouchable(engine::ui::Widget* widget, bool on) {
    widget->setBright(on);
    widget->setTouchEnabled(on);
}

// Fills the native widgets for one report and resets all state of the previous one, so it can be
// called repeatedly on an open dialog. It leaves the web view alone: a caller that changes the
// report while the dialog is open must call refreshWebView afterwards, as the next and previous
// buttons do.
void ReportDetailDialog::prepareShow(int index, int count, const MemReport& report, bool fromFavourites,
                                     bool unionReport, bool fromChat) {
    // Undoes what onResponse does for a deleted report. Without this, stepping on from such a
    // report would leave the buttons hidden on the next one.
    for (engine::ui::Button* button : {m_replay, m_delete, m_share}) {
        button->setVisible(true);
        button->setTouchEnabled(true);
    }
    m_report = report;
    m_index = index;
    m_count = count;
    m_inFavoriteBox = fromFavourites;
    m_unionReport = unionReport;
    m_fromChat = fromChat;
    // Read marks apply to reports from the player's own mail box: the item is marked in the open
    // box here, and the server is told at the end of the method.
    const bool mailBoxReport = !unionReport && !fromChat;
    if (mailBoxReport) {
        if (MainMailDialog* box = mailBox()) box->setItemRead(index);
    }

    m_title->setText(MailTexts::reportTitle(m_report.title));
    m_time->setText(MailTexts::time(m_report.time));
    // A chat report belongs to somebody else's message, so its coordinates are masked and their
    // labels take no touch; the city names stay visible.
    if (fromChat) {
        m_destinationPos->setText(kHiddenPosition);
        m_fromPos->setText(kHiddenPosition);
    } else {
        m_destinationPos->setText(MailTexts::position(m_report.happencid));
        m_fromPos->setText(MailTexts::position(m_report.origincid));
    }
    m_destinationPos->setTouchEnabled(!fromChat);
    m_fromPos->setTouchEnabled(!fromChat);
    m_destination->setText(m_report.happencity);
    m_from->setText(m_report.origincity);
    // Must follow the setText calls, since the width depends on the new name. With a name label at
    // x 100 that is 80 wide, the position starts at 100 + 80 + 4 = 184.
    m_destinationPos->setPositionX(m_destination->getPositionX() + m_destination->getSize().width + kPositionGap);
    m_fromPos->setPositionX(m_from->getPositionX() + m_from->getSize().width + kPositionGap);

    // Battle id 0 means there is no battle to replay. Union reports are let through regardless,
    // because onResponse gives their record id 0.
    m_replay->setEnabled(m_report.battleid != 0 || unionReport);
    // The index counts from 0 and the label from 1: index 0 of 12 reads "1/12".
    m_counter->setText(std::to_string(index + 1) + "/" + std::to_string(count));
    // Stepping and deleting need the mail box list, so they are offered for its reports alone.
    // Sharing is also open to union reports, but not to one that already came from a chat.
    const bool navigation = !unionReport && !fromChat;
    m_counter->setVisible(navigation);
    m_next->setVisible(navigation);
    m_prev->setVisible(navigation);
    setTouchable(m_delete, navigation);
    setTouchable(m_share, !fromChat);

    m_banner->loadTexture(bannerFor(m_report.title, m_report.actionResult));
    const std::string resultKey = resultKeyFor(m_report.title, m_report.actionResult);
    // The backing image is hidden along with the text; otherwise an empty strip would remain on
    // the banner.
    m_resultBack->setVisible(!resultKey.empty());
    m_resultText->setText(resultKey.empty() ? std::string() : MessageScreens::text(resultKey.c_str()));

    if (mailBoxReport) MessageScreens::send(std::make_shared<Report::ReadReportRequest>(m_report.id));
}

// Shows nothing yet: the widgets are filled when the reply reaches onResponse, which calls the
// other prepareShow. On an error reply they stay as they were.
void ReportDetailDialog::prepareShow(const MemUnionReportListItem& item) {
    MessageScreens::ask(this, std::make_shared<Protocol::Union::GetUnionReportDetailRequest>(item.id),
                        &ReportDetailDialog::onResponse);
}

// The world position is that of the anchor point, so the anchor's share of the size is subtracted
// to reach the lower left corner. A 600 by 800 panel anchored at 0.5, 0.5 with world position 360,
// 500 gives the origin 60, 100. No scale is taken into account.
engine::Rect ReportDetailDialog::webRect() const {
    const engine::Size& size = m_webPanel->getSize();
    const engine::Point& anchor = m_webPanel->getAnchorPoint();
    const engine::Point world = m_webPanel->getWorldPosition();
    return engine::Rect(world.x - size.width * anchor.x, world.y - size.height * anchor.y, size.width, size.height);
}

// Shows the loading text at once, which also replaces the page of the previous report, and then
// asks for the new one. Locale and screen density go with the request, and two 0 or 1 flags tell
// the server whether it is a union report and whether it came from a chat.
void ReportDetailDialog::refreshWebView() {
    WebView::resume();
    const engine::Rect rect = webRect();
    const std::string loading = MessageScreens::text("report_ui_loading_html");
    WebView::showData(loading.c_str(), rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, false);
    MessageScreens::ask(this,
                        std::make_shared<Report::GetReportHtmlContentRequest>(
                            m_report.id, m_unionReport ? 1 : 0, LocalizationManager::getInstance()->getCurrentLocaleString(),
                            DeviceUtil::getDpi(), m_fromChat ? 1 : 0),
                        &ReportDetailDialog::onResponse);
}

// Serves both requests of the dialog and tells the replies apart by their type. An error or a null
// message is dropped, which leaves the loading page or the old widgets in place.
void ReportDetailDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (auto* page = dynamic_cast<Report::GetReportHtmlContentResponse*>(message.get())) {
        // The server marks the report as deleted, so replay, delete and share have nothing to work
        // on and are hidden. The page that came with the reply still goes through the steps below.
        if (page->isDelete == 1) {
            for (engine::ui::Button* button : {m_replay, m_delete, m_share}) {
                button->setVisible(false);
                button->setTouchEnabled(false);
            }
        }
        // The page is shown only against the configured report server: the loading page stays.
        if (!WebServerSettings::isReportPageUrl(page->baseUrl)) {
            engine::log("report: base URL %s is not on the report server, page not shown", page->baseUrl.c_str());
            return;
        }
        WebView::resume();
        // Measured again instead of reusing the rectangle of the loading page, because the reply
        // comes later and the panel may have moved.
        const engine::Rect rect = webRect();
        WebView::showDataWithBaseUrl(page->baseUrl.c_str(), page->htmlContent.c_str(), rect.origin.x, rect.origin.y,
                                     rect.size.width, rect.size.height, false);
    } else if (auto* detail = dynamic_cast<Protocol::Union::GetUnionReportDetailRespons*>(message.get())) {
        // Converts the union record to the one the dialog displays, so both sources share one
        // path. Any field not set here keeps its MemReport default.
        MemReport report;
        report.id = detail->report.id;
        report.happencid = detail->report.happencid;
        report.happencity = detail->report.happencity;
        report.origincid = detail->report.origincid;
        report.origincity = detail->report.origincity;
        report.time = detail->report.time;
        report.type = detail->report.type;
        // Title 0 selects the common banner and no result line, so the unset action result has no
        // effect on either.
        report.title = 0;
        report.battleid = 0;
        if (MemUser* user = DataManager::getInstance()->getUser()) report.uid = user->uid;
        // Index and count are placeholders: the counter they feed is hidden for union reports.
        prepareShow(1, 1, report, false, true, false);
    }
}

void ReportDetailDialog::onTextClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // The jump takes every dialog down, this one with them.
    if (sender == m_destinationPos) return jumpToWorld(m_report.happencid);
    if (sender == m_fromPos) jumpToWorld(m_report.origincid);
}

// Takes the city id by value, as the dialog that holds the report is removed at the end. The world
// is loaded first when the player is in a city, then the move is triggered, and the dialogs go
// last, after which no member is touched.
void ReportDetailDialog::jumpToWorld(int cityId) {
    ViewController* view = ViewController::getInstance();
    if (auto* city = dynamic_cast<CityGroundSubScene*>(view->getCurrentSubScene())) city->loadWorld();
    GameController::getInstance()->getLogicMessageController()->trigger(WorldMoveToTile, {cityId});
    view->removeAllDialogs();
}

void ReportDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_next || sender == m_prev) {
        MainMailDialog* box = mailBox();
        if (!box) return;
        // Filled by the mail box together with the returned record. The neighbour is found by
        // report id and not by the stored index, so a changed list does not shift the step.
        int index = 0;
        int count = 0;
        const MemReport* report = sender == m_next ? box->getNextReport(index, count, m_report.id)
                                                   : box->getPrevReport(index, count, m_report.id);
        // No neighbour in that direction: the current report stays.
        if (!report) return;
        // Copied because prepareShow calls back into the mail box through setItemRead while it
        // still reads its arguments.
        const MemReport copy = *report;
        // The favourites flag is carried over, as a step stays within the same box and delete
        // depends on it.
        prepareShow(index, count, copy, m_inFavoriteBox, false, false);
        refreshWebView();
    } else if (sender == m_titleBar->getButtonBack()) {
        guide(GuideSignal::TOUCH_CLOSE_REPORT_DETAIL_DIALOG);
        hideDialog();
    } else if (sender == m_delete) {
        std::shared_ptr<AppMessage> request;
        // Favourites and ordinary reports are deleted by different requests. The ordinary one
        // takes a list of ids, here with one entry.
        if (m_inFavoriteBox) {
            request = std::make_shared<Protocol::Mail::DelFavouriteMailRequest>(2, m_report.id);
        } else {
            request = std::make_shared<Report::DelReportRequest>(std::vector<int>{m_report.id});
        }
        // The mail box receives the reply, not this dialog, as the box holds the list that
        // changes. With no box open the request is sent without a reply handler.
        if (MainMailDialog* box = mailBox()) {
            MessageScreens::ask(box, std::move(request), &MainMailDialog::onResponse);
        } else {
            MessageScreens::send(std::move(request));
        }
    } else if (sender == m_share) {
        if (MainChatShareDialog* share = MainChatShareDialog::create(false)) {
            ViewController::getInstance()->showDialog(share);
            const std::string description = LocalizationManager::getInstance()->formatString(
                "share_dialog_des_report", {MailTexts::reportTitle(m_report.title)});
            share->prepareShow(kShareTypeReport, m_report.id, description, false);
        }
    } else if (sender == m_replay) {
        // The replay dialog is opened by type number, so its input travels as key and value pairs
        // and not through a typed call. The keys come from DialogTypes, and both sides must use
        // the same ones.
        BundleData args;
        args.addInt(DialogTypes::kReplayFromChatKey, m_fromChat ? 1 : 0);
        args.addInt(DialogTypes::kReplayReportIdKey, m_report.id);
        args.addInt(DialogTypes::kReplayBattleIdKey, m_report.battleid);
        args.addInt(DialogTypes::kReplayReportUidKey, m_report.uid);
        args.addInt(DialogTypes::kReplayReportResultKey, m_report.actionResult);
        ViewController::getInstance()->openDialog(DialogTypes::kBattleStrategyReplay, args);
    }
}

VH_REGISTER_DIALOG(ReportDetailDialog, ReportDetailDialog::kDialogType)
