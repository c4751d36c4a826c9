/*
 * Shows one hero on a card. The hero is either handed in or loaded from the server by id; both
 * ways end in m_hero, from which fill writes the widgets, so fill can run more than once on the
 * same card. The manage button leads on to the recruit hall dialog and then closes the dialogs of
 * this type.
 */
#include "View/Army/HeroDetailDialog.h"

#include <vector>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/UserMessages.h"
#include "Service/RecruitUtil.h"
#include "Util/CheckedFormat.h"
#include "View/Army/HeroLabels.h"
#include "View/Army/RecruitHallDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/RecruitHeroBufInfo.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "HeroDetailDialog";
constexpr const char* kInfo = "img_back/pnl_infor/img_head_back/pnl_info/";
constexpr int kRecruitHallKind = 11;
constexpr int kToastWarning = 2;
constexpr int kBufZOrder = 2;
constexpr float kBufX = 55.f;
constexpr float kBufTop = 328.f;
const engine::Color3B kBonusColor(54, 255, 0);
const engine::Color3B kPlainColor(255, 255, 255);
constexpr int kPlainFontStyle = 0;

// Shows the effective value, coloured by comparison with the raw one: 120 over 100 gets the bonus
// colour, while 100 over 100 or 90 over 100 stays plain. The colour is set in both cases, so a
// refill clears an earlier bonus colour.
void showAttribute(engine::ui::Text* label, int effective, int raw) {
    label->setText(std::to_string(effective));
    label->setColor(effective > raw ? kBonusColor : kPlainColor);
    label->setFontStyle(kPlainFontStyle);
}
} // namespace

bool HeroDetailDialog::init() {
    if (!PopupDialog::init()) return false;
    m_root = addLayout(this, kLayoutFile);
    if (!m_root) return false;
    const std::string info = kInfo;
    using engine::ui::Text;
    m_faceHolder = childAt(m_root, info + "pnl_face");
    m_levelLabel = widgetAt<Text>(m_root, info + "txt_hero_level_label");
    m_name = widgetAt<Text>(m_root, info + "text_hero_name");
    m_level = widgetAt<Text>(m_root, info + "txt_hero_level");
    m_politic = widgetAt<Text>(m_root, info + "text_hero_politic");
    m_strength = widgetAt<Text>(m_root, info + "text_hero_strength");
    m_intelligence = widgetAt<Text>(m_root, info + "text_hero_intelligence");
    m_command = widgetAt<Text>(m_root, info + "text_hero_command");
    m_salary = widgetAt<Text>(m_root, "img_salary_back/lbl_capture_info");
    m_point = widgetAt<Text>(m_root, "img_back/lbl_point");
    m_intro = widgetAt<Text>(m_root, "img_back/lbl_intro");
    m_user = widgetAt<Text>(m_root, "img_back/img_user_back/lbl_user");
    m_userTitle = widgetAt<Text>(m_root, "img_back/img_user_back/lbl_user_title");
    m_close = widgetAt<engine::ui::Button>(m_root, "img_back/btn_close");
    m_manage = widgetAt<engine::ui::Button>(m_root, "img_back/btn_manage");
    m_face = HeroFace::create();
    // The face is checked along with the layout widgets, so a failed create ends init the same
    // way. The level caption and the two owner labels are not written later, yet a layout without
    // them is still rejected.
    if (!foundAll(kOwner, kLayoutFile,
                  {m_faceHolder, m_levelLabel, m_name, m_level, m_politic, m_strength, m_intelligence, m_command,
                   m_salary, m_point, m_intro, m_user, m_userTitle, m_close, m_manage, m_face}))
        return false;
    // The face takes its size from the holder, so the layout decides how large it is drawn.
    m_face->setFaceSize(m_faceHolder->getSize());
    m_faceHolder->addChild(m_face);
    m_close->addTouchEventListener(this, &HeroDetailDialog::onButtonClick);
    m_manage->addTouchEventListener(this, &HeroDetailDialog::onButtonClick);
    return true;
}

// Without the hid key nothing is requested and the card keeps its layout texts.
void HeroDetailDialog::prepareShowWith(const BundleData& args) {
    if (args.isMember(DialogTypes::kHeroDetailHidKey)) prepareShow(args.getInt(DialogTypes::kHeroDetailHidKey));
}

// Registers for the reply before sending. Until the reply comes, the card shows whatever it held
// before.
void HeroDetailDialog::prepareShow(int hid) {
    GameController::getInstance()->addResponseEventListener("User", "loadHeroDetail", this,
                                                            &HeroDetailDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::User::LoadHeroDetailRequest>(hid));
}

void HeroDetailDialog::prepareShow(const MemHero& hero) {
    m_hero = hero;
    fill();
}

// A null hero leaves the card unchanged.
void HeroDetailDialog::prepareShow(const MemHero* hero) {
    if (hero) prepareShow(*hero);
}

// An error, an empty message or a reply of another class leaves the card as it was.
void HeroDetailDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    auto* reply = dynamic_cast<Protocol::User::LoadHeroDetailRespons*>(message.get());
    if (!reply) return;
    // The owner's name comes too; the card keeps its layout text for it.
    m_hero = reply->heroDetail.hero;
    fill();
}

// Rewrites the card from m_hero. It expects init to have succeeded, since the widgets are used
// without null checks.
void HeroDetailDialog::fill() {
    m_name->setText(m_hero.name);
    m_level->setText("(" + text("hotel_herocheck_txt_level") + " " + std::to_string(m_hero.level) + ")");
    // Runs after both texts are set, because the new x depends on the width of the name and of the
    // level.
    HeroLabels::placeRightOf(m_level, m_name);
    showAttribute(m_strength, RecruitUtil::getActualBravery(&m_hero), RecruitUtil::sumBravery(m_hero));
    showAttribute(m_politic, RecruitUtil::getActualAffairs(&m_hero), RecruitUtil::sumAffairs(m_hero));
    showAttribute(m_intelligence, RecruitUtil::getActualWisdom(&m_hero), RecruitUtil::sumWisdom(m_hero));
    showAttribute(m_command, RecruitUtil::getActualLeadership(&m_hero), RecruitUtil::sumCommand(m_hero));
    // The salary is worked out from the raw sums, not from the effective values shown above, and
    // leadership does not enter into it.
    m_salary->setText(HeroLabels::salaryText(m_hero.level, RecruitUtil::sumAffairs(m_hero),
                                             RecruitUtil::sumBravery(m_hero), RecruitUtil::sumWisdom(m_hero)));
    m_intro->setText(m_hero.introduce);
    // A refill must take the previous bonus widget away first, or the old and new ones would lie
    // on top of each other. If create then fails, m_buf is null and the next fill skips the
    // removal.
    if (m_buf) m_buf->removeFromParent();
    m_buf = RecruitHeroBufInfo::create();
    if (m_buf) {
        m_buf->prepareShow(&m_hero);
        // The height is read after prepareShow, so it is that of the filled widget. Position y
        // plus height comes to 328: a widget 100 high is put at y 228.
        m_buf->setPosition(engine::Point(kBufX, kBufTop - m_buf->getSize().height));
        m_root->addChild(m_buf, kBufZOrder);
    }
    m_face->refresh(m_hero.face, m_hero.star, m_faceHolder->getSize());
    const int points = RecruitUtil::getMaxFreePoints(m_hero);
    // The have-point text is a printf format from the string file: filled only when it matches.
    m_point->setText(points == 0 ? text("recruithall_hero_detail_txt_no_point")
                                 : formatChecked(text("recruithall_hero_detail_txt_have_point"), {points}));
}

// Collects the matching dialogs first and hides them afterwards, so the index walk does not depend
// on what hiding does to the controller's list. The walk runs from the highest index down, and the
// dialogs are hidden in that order.
void HeroDetailDialog::hideAllOfType() {
    ViewController* view = ViewController::getInstance();
    std::vector<BaseDialog*> shared;
    for (int i = view->getDialogCount() - 1; i >= 0; --i) {
        BaseDialog* dialog = view->getDialogAtIndex(i);
        if (dialog && dialog->getDialogType() == kDialogType) shared.push_back(dialog);
    }
    for (BaseDialog* dialog : shared) {
        // The type number is shared with another dialog, so it does not prove the class; the cast
        // decides which pointer hideDialog is called through.
        if (auto* card = dynamic_cast<HeroDetailDialog*>(dialog)) {
            card->hideDialog();
        } else {
            dialog->hideDialog();
        }
    }
}

// Acts when a touch ends. Close hides this card alone, while manage needs a recruit hall in the
// city.
void HeroDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
        return;
    }
    if (sender != m_manage) return;
    ViewController* view = ViewController::getInstance();
    const MemBuilding* hall = DataManager::getInstance()->getFirstBuildingInCity(kRecruitHallKind);
    // With no hall there is no page to open, so the player gets a warning and just this card is
    // hidden.
    if (!hall) {
        ToastManager::getInstance()->addToast(kToastWarning, text("bottom_toast_no_recruithall_manage"), true);
        hideDialog();
        return;
    }
    // A recruit hall dialog that is already open is left as it stands, so a second one is not
    // stacked over it.
    if (!view->getDialogOf<RecruitHallDialog>(RecruitHallDialog::kDialogType)) {
        if (RecruitHallDialog* dialog = RecruitHallDialog::create()) {
            dialog->prepareShow(hall->id, true);
            view->showDialog(dialog);
            dialog->setManagePanel(&m_hero);
        }
    }
    // The card itself is among them.
    hideAllOfType();
}

VH_REGISTER_SHARED_DIALOG(HeroDetailDialog, HeroDetailDialog::kDialogType)
