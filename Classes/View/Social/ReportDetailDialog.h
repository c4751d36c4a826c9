/*
 * Declares a dialog that holds its own copy of one report plus where it came from, and offers it
 * through read-only getters. init must succeed before prepareShow, because prepareShow uses the
 * widget pointers untested. The record overload displays at once, while the list item overload
 * waits for a server reply. Once the dialog has slid in, refreshWebView loads the page for the
 * stored report, and a later change of report needs another call to it.
 */
#pragma once
// One report: a banner and result line by its kind and outcome, title, time, the two places
// (tapped, the world map jumps there), and the server's page in the web view over the dialog;
// stepping through the mail box's reports, delete, share and replay.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Model/UnionRecords.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/ReportRecordView.h"

class AppMessage;
class GeneralTitleBar;
namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class ReportDetailDialog : public SlideDialog, public ReportRecordView {
public:
    static constexpr int kDialogType = DialogTypes::kReportDetail;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg_report_content_dlg.json";
    static constexpr float kBackHeight = 1280.f;
    // Space between a city name and the coordinates placed after it.
    static constexpr float kPositionGap = 4.f;
    // Stands in for both coordinates when the report comes from a chat.
    static constexpr const char* kHiddenPosition = "( ???, ??? )";

    ENGINE_CREATE_FUNC(ReportDetailDialog)
    bool init() override;
    void onExit() override;
    int getDialogType() override { return kDialogType; }
    bool isContainWebView() override { return true; }
    void onShowDidEnd() override;
    void hideDialog() override;
    void onHideDidEnd() override;

    // The report is copied, so the caller's record need not outlive the call. index counts from 0.
    // unionReport and fromChat both false means a mail box report, which is also marked as read.
    void prepareShow(int index, int count, const MemReport& report, bool fromFavourites, bool unionReport,
                     bool fromChat) override;
    // Asks for the union report of the list item.
    void prepareShow(const MemUnionReportListItem& item);
    // Uses the stored report id and source flags, so it belongs after prepareShow and not before.
    void refreshWebView();
    // Removes all dialogs, this one included; a caller should not touch the dialog afterwards.
    void jumpToWorld(int cityId);
    void onTextClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // Refers to the dialog's own copy, whose content changes with each step to another report.
    const MemReport& getReport() const { return m_report; }
    bool isUnionReport() const { return m_unionReport; }
    bool isFromChat() const { return m_fromChat; }
    bool isInFavoriteBox() const { return m_inFavoriteBox; }
    int getIndex() const { return m_index; }
    int getCount() const { return m_count; }
    engine::ui::Button* getNextButton() const { return m_next; }
    engine::ui::Button* getPrevButton() const { return m_prev; }
    engine::ui::Button* getDeleteButton() const { return m_delete; }
    engine::ui::Button* getShareButton() const { return m_share; }
    engine::ui::Button* getReplayButton() const { return m_replay; }
    engine::ui::Text* getCounterLabel() const { return m_counter; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Text* getDestinationPos() const { return m_destinationPos; }
    engine::ui::Text* getFromPos() const { return m_fromPos; }
    engine::ui::Text* getResultLabel() const { return m_resultText; }
    engine::ui::ImageView* getResultTextBack() const { return m_resultBack; }
    engine::ui::ImageView* getBanner() const { return m_banner; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

    // The banner image and result key ("" for none) of a report kind and outcome.
    static const char* bannerFor(int title, int actionResult);
    // Depends on its arguments alone, like bannerFor, so it can be called without a dialog. The
    // returned text is a localization key, not display text.
    static const char* resultKeyFor(int title, int actionResult);

private:
    void setTouchable(engine::ui::Widget* widget, bool on);
    // The panel's area in world coordinates, computed anew on each call.
    engine::Rect webRect() const;

    // The widget pointers are null until init and all set once it returns true.
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Button* m_next = nullptr;
    engine::ui::Button* m_prev = nullptr;
    engine::ui::Text* m_counter = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_destination = nullptr;
    engine::ui::Text* m_from = nullptr;
    engine::ui::Text* m_destinationPos = nullptr;
    engine::ui::Text* m_fromPos = nullptr;
    engine::ui::Widget* m_webPanel = nullptr;
    engine::ui::ImageView* m_resultBack = nullptr;
    engine::ui::Text* m_resultText = nullptr;
    engine::ui::ImageView* m_banner = nullptr;
    engine::ui::Button* m_replay = nullptr;
    engine::ui::Button* m_delete = nullptr;
    engine::ui::Button* m_share = nullptr;
    MemReport m_report;
    int m_index = 0;
    int m_count = 0;
    // Picks the delete request, and is passed on when stepping to a neighbour.
    bool m_inFavoriteBox = false;
    // Sent with the page request; together with m_fromChat it decides which controls are
    // available.
    bool m_unionReport = false;
    bool m_fromChat = false;
};
