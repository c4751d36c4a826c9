/*
 * Shows twelve avatar pictures in a grid, lets the player pick one and asks the server to change
 * to it. init builds the grid and must succeed before prepareShow, which marks the present face. A
 * tap goes through onButtonClick to choose, which swaps the two bottom buttons. The OK button
 * sends the request, and the dialog closes only when onResponse gets a good reply.
 */
#include "View/Progress/ChangUserAvatarDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Model/DataManager.h"
#include "Protocol/UserMessages.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "ChangUserAvatarDialog";
constexpr float kFaceStep = 180.f;
constexpr float kFaceSize = 156.f;
const engine::Color3B kGrey(100, 100, 100);
const engine::Color3B kWhite(255, 255, 255);
} // namespace

// Enabled and visible change together, so a hidden button takes no touches where the other one
// stands.
void ChangUserAvatarDialog::showButton(engine::ui::Widget* button, bool shown) {
    button->setEnabled(shown);
    button->setVisible(shown);
}

bool ChangUserAvatarDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_list = WidgetLookup::widgetAt<engine::ui::ScrollView>(root, "img_back/scr_list", kOwner);
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/img_close_back/btn_close", kOwner);
    m_ok = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/btn_ok", kOwner);
    m_noGold = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_back/btn_no_gold", kOwner);
    m_price = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/btn_ok/lbl_gold", kOwner);
    if (!m_list || !m_close || !m_ok || !m_noGold || !m_price) return false;
    showButton(m_noGold, true);
    showButton(m_ok, false);
    // Until a change has been made the price label reads as free; afterwards the layout's own text
    // stays.
    if (!DataManager::getInstance()->getFaceChanged())
        m_price->setText(LocalizationManager::getInstance()->getString("main_txt_free"));
    const float innerHeight = m_list->getInnerContainerSize().height;
    for (int i = 1; i <= kAvatars; ++i) {
        UserFace* face = UserFace::create();
        if (!face) return false;
        face->refresh(i);
        face->setFaceSize(engine::Size(kFaceSize, kFaceSize));
        face->setSize(engine::Size(kFaceSize, kFaceSize));
        // Three to a row, filled from the top, with the row taken by integer division. Face 5 has
        // column 1 and row 1, so x is 224 and y is innerHeight - 348; face 12 has column 2 and row
        // 3, so x is 404 and y is innerHeight - 708.
        face->setPosition(engine::Point((i - 1) % 3 * kFaceStep + 44, innerHeight - ((i - 1) / 3 * kFaceStep + 168)));
        face->setTouchEnabled(true);
        face->setColor(kGrey);
        face->addTouchEventListener(this, &ChangUserAvatarDialog::onButtonClick);
        m_list->addChild(face);
        m_faces[i - 1] = face;
    }
    for (engine::ui::Widget* w : {m_close, m_ok, m_noGold})
        w->addTouchEventListener(this, &ChangUserAvatarDialog::onButtonClick);
    return true;
}

UserFace* ChangUserAvatarDialog::getFace(int avatar) const {
    return avatar >= 1 && avatar <= kAvatars ? m_faces[avatar - 1] : nullptr;
}

void ChangUserAvatarDialog::prepareShowWith(const BundleData& args) { prepareShow(args.getInt("face")); }

void ChangUserAvatarDialog::prepareShow(int face) {
    // Keeps the index face - 1 inside m_faces and makes sure that one picture is lit.
    if (face < 1 || face > kAvatars) face = 1;
    m_current = face;
    m_chosen = face;
    for (int i = 1; i <= kAvatars; ++i) m_faces[i - 1]->setColor(i == face ? kWhite : kGrey);
}

void ChangUserAvatarDialog::choose(int face) {
    for (int i = 1; i <= kAvatars; ++i) m_faces[i - 1]->setColor(i == face ? kWhite : kGrey);
    // Compared with the present face, not the last one tapped: going from 3 to 5 shows OK, and
    // tapping 3 again brings back the button that merely closes.
    const bool changed = face != m_current;
    showButton(m_ok, changed);
    showButton(m_noGold, !changed);
    m_chosen = face;
}

void ChangUserAvatarDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close || sender == m_noGold) {
        hideDialog();
    } else if (sender == m_ok) {
        // Only choose enables OK, and only for a face other than m_current, so a tap here sends a
        // real change.
        ScreenRequests::ask(this, std::make_shared<Protocol::User::ChangeUserFaceRequest>(m_chosen),
                            &ChangUserAvatarDialog::onResponse);
    } else {
        for (int i = 1; i <= kAvatars; ++i)
            if (sender == m_faces[i - 1]) choose(i);
    }
}

void ChangUserAvatarDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A null message also fails the cast. The dialog then stays open with the choice kept, so OK
    // can be tapped again.
    if (isError || !dynamic_cast<Protocol::User::ChangeUserFaceResponse*>(message.get())) return;
    DataManager::getInstance()->setFaceChanged(true);
    hideDialog();
}

VH_REGISTER_DIALOG(ChangUserAvatarDialog, ChangUserAvatarDialog::kDialogType)
