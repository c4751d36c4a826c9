/*
 * Shows either the invitations the union has sent or the players found by a search, both in one
 * list. Requests share onResponse, which picks the mode from the type of the reply: an invitation
 * list replaces m_invitations, and a search reply adds to m_results. List items are pushed without
 * data and filled in onListShowEvent, which reads the vector chosen by m_showingResults. The
 * vector and that flag must therefore be set before items are pushed.
 */
#include "View/Union/UnionInviteDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/Overlay/EditText.h"
#include "Protocol/UnionMessages.h"
#include "Util/ResourceName.h"
#include "View/Union/UnionInviteItem.h"
#include "View/Union/UnionScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/Button.h"

namespace {
const char* const kOwner = "UnionInviteDialog";
} // namespace

bool UnionInviteDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK_BLACK, "");
    if (!m_titleBar) return false;

    engine::ui::Widget* listHolder = WidgetLookup::childAt(root, "pnl_list_back", kOwner);
    auto* inputHolder = WidgetLookup::widgetAt<engine::ui::Layout>(root, "img_input_back/pnl_input_size", kOwner);
    m_clear = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_input_back/btn_clear", kOwner);
    m_search = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_invite", kOwner);
    if (!listHolder || !inputHolder || !m_clear || !m_search) return false;

    m_list = DynamicVListView::create();
    UnionInviteItem* model = UnionInviteItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(listHolder->getSize());
    // The list builds its rows from this model, so the model must be set before the first item is
    // pushed.
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &UnionInviteDialog::onListShowEvent);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    listHolder->addChild(m_list);

    m_input = UnionScreens::addInput(inputHolder, kNameMost, "union_ui_input_default_invite");
    if (!m_input) return false;
    m_clear->setTouchEnabled(true);
    m_titleBar->getButtonBack()->addTouchEventListener(this, &UnionInviteDialog::onButtonClick);
    m_clear->addTouchEventListener(this, &UnionInviteDialog::onButtonClick);
    m_search->addTouchEventListener(this, &UnionInviteDialog::onButtonClick);
    m_keyword.clear();
    m_showingResults = false;
    return true;
}

// Opens on the invitations; search results appear only after a search.
void UnionInviteDialog::prepareShow() { getInviteList(); }

void UnionInviteDialog::getInviteList() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetInviteListRequest>(), &UnionInviteDialog::onResponse);
}

void UnionInviteDialog::cancelInvite(int uid) {
    // The empty panel is switched off while a request is under way, so its text isn't shown before
    // the answer is known; showEmptyText switches it on again when a reply is handled.
    m_list->setEmptyPanelEnabled(false);
    UnionScreens::ask(this, std::make_shared<Protocol::Union::CancelInviteRequest>(uid), &UnionInviteDialog::onResponse);
}

void UnionInviteDialog::inviteUser(const std::string& name) {
    m_list->setEmptyPanelEnabled(false);
    UnionScreens::ask(this, std::make_shared<Protocol::Union::InviteUserRequest>(name), &UnionInviteDialog::onResponse);
}

void UnionInviteDialog::doSearch(const std::string& keyword) {
    // An empty keyword is refused before anything is cleared, so the list on screen survives.
    if (keyword.empty()) {
        UnionScreens::toastFailure(UnionScreens::text("common_txt_error_key_word_empty"));
        return;
    }
    // Old results go before the request is sent, because onResponse appends to m_results rather
    // than replacing it.
    m_results.clear();
    m_list->removeAllItems();
    m_list->setEmptyPanelEnabled(false);
    UnionScreens::ask(this, std::make_shared<Protocol::Union::SearchUserRequest>(keyword), &UnionInviteDialog::onResponse);
}

// Pushes one blank item per invitation: 3 invitations give items 0 to 2, matching the vector's
// indices.
void UnionInviteDialog::refresh() {
    m_list->removeAllItems();
    for (std::size_t i = 0; i < m_invitations.size(); ++i) m_list->pushBackItem();
    showEmptyText("union_ui_deal_invite_empty");
}

// Called whether or not there are items: it sets the text for an empty list and lets the panel be
// used again.
void UnionInviteDialog::showEmptyText(const char* key) {
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setContentOnly(UnionScreens::text(key));
    m_list->setEmptyPanelEnabled(true);
}

// Fills a row when the list is about to show it. Events of another list, items of another type and
// indices outside the current vector are ignored.
void UnionInviteDialog::onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* item) {
    auto* row = dynamic_cast<UnionInviteItem*>(item);
    if (list != m_list || !row || index < 0) return;
    const std::vector<MemUnionInviteListItem>& shown = m_showingResults ? m_results : m_invitations;
    // The second argument tells the row which mode it is in: true for a sent invitation, false for
    // a search result.
    if (index < static_cast<int>(shown.size())) row->prepareShow(shown[index], !m_showingResults);
}

void UnionInviteDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_clear) {
        m_input->setText("");
        // Clearing the input also asks for the invitations again; the list leaves the search
        // results when that reply arrives.
        getInviteList();
    } else if (sender == m_search) {
        m_keyword = m_input->getStringValue();
        doSearch(m_keyword);
    }
}

void UnionInviteDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    const std::vector<MemUnionInviteListItem>* invitations = nullptr;
    // Loading, cancelling and inviting all answer with a full invitation list, so the three
    // replies share one path and the list is redrawn from what the reply holds, not edited
    // locally.
    if (auto* list = dynamic_cast<Protocol::Union::GetInviteListRespons*>(message.get())) invitations = &list->inviteList;
    if (auto* cancelled = dynamic_cast<Protocol::Union::CancelInviteRespons*>(message.get()))
        invitations = &cancelled->inviteList;
    if (auto* invited = dynamic_cast<Protocol::Union::InviteUserRespons*>(message.get()))
        invitations = &invited->inviteList;
    if (invitations) {
        m_invitations = *invitations;
        // Set before refresh pushes items, so that a show event looks in m_invitations.
        m_showingResults = false;
        refresh();
        return;
    }
    if (auto* search = dynamic_cast<Protocol::Union::SearchUserRespons*>(message.get())) {
        m_showingResults = true;
        // Items are pushed only for the entries just added: with 3 held and 2 more arriving, the
        // loop covers indices 3 and 4, and items already in the list stay.
        const std::size_t before = m_results.size();
        m_results.insert(m_results.end(), search->searchList.begin(), search->searchList.end());
        for (std::size_t i = before; i < m_results.size(); ++i) m_list->pushBackItem();
        showEmptyText("union_ui_deal_invite_sraech_empty");
    }
}

VH_REGISTER_DIALOG(UnionInviteDialog, UnionInviteDialog::kDialogType)
