/*
 * Shows a union's card from a detail record and lets a player without a union apply to join. Both
 * ways of opening it end in prepareShow, which stores the record in m_detail, and refresh then
 * redraws everything from that copy. Applying sends the stored id, and a successful reply is
 * announced on the logic bus, not drawn here. init has to succeed first, because refresh uses the
 * labels and the flag panel without null checks.
 */
#include "View/Social/UnionRankInfoDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Model/DataManager.h"
#include "Protocol/UnionMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/CheckedFormat.h"
#include "Util/UnionUtil.h"
#include "View/Social/SocialScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/UnionFlagNode.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "UnionRankInfoDialog";
} // namespace

bool UnionRankInfoDialog::init() {
    if (!PopupDialog::init()) return false;
    // m_root has to be set before the lookups below, since getLabel searches from it.
    m_root = DialogFrame::addLayout(this, kLayoutFile);
    if (!m_root) return false;
    auto text = [this](const char* name) { return getLabel(name); };
    m_name = text("lbl_name");
    m_leader = text("lbl_leader");
    m_member = text("lbl_member");
    m_rank = text("lbl_rank");
    m_prestige = text("lbl_prestige");
    m_language = text("lbl_language");
    m_condition = text("lbl_condition");
    m_intro = text("img_intro_back/lbl_intro_content");
    for (const char* title : {"lbl_leader_title", "lbl_member_title", "lbl_rank_title", "lbl_prestige_title",
                              "lbl_language_title", "lbl_condition_title"})
        text(title);
    m_flagPanel = WidgetLookup::childAt(m_root, "img_back/pnl_avatar", kOwner);
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "img_back/btn_close", kOwner);
    m_apply = WidgetLookup::widgetAt<engine::ui::Button>(m_root, "img_back/btn_add", kOwner);
    if (!m_name || !m_leader || !m_member || !m_rank || !m_prestige || !m_language || !m_condition || !m_intro ||
        !m_flagPanel || !m_close || !m_apply)
        return false;
    m_name->setFontStyle(1);
    // Stays disabled until refresh has compared the player's own union, so no application can be
    // sent for an empty detail.
    m_apply->setEnabled(false);
    m_close->addTouchEventListener(this, &UnionRankInfoDialog::onButtonClick);
    m_apply->addTouchEventListener(this, &UnionRankInfoDialog::onButtonClick);
    return true;
}

// Fills only the four fields the arguments carry; the others keep the values a new MemUnionDetail
// has, and refresh draws them like any others.
void UnionRankInfoDialog::prepareShowWith(const BundleData& args) {
    MemUnionDetail detail;
    detail.id = args.getInt("unionId");
    detail.name = args.getString("name");
    detail.tag = args.getString("tag");
    detail.flag = args.getInt("flag");
    prepareShow(detail);
}

void UnionRankInfoDialog::prepareShow(const MemUnionDetail& detail) {
    m_detail = detail;
    refresh();
}

void UnionRankInfoDialog::refresh() {
    using SocialScreens::withCommas;
    m_name->setText(SocialScreens::tagged(m_detail.tag, m_detail.name));
    // Markup is switched on before the text is set, because setOuterText escapes the leader's name
    // only for a label that reads markup.
    m_leader->setHtmlEnabled(true);
    SocialScreens::setOuterText(m_leader, m_detail.leader);
    // 12 members of at most 50 show as "12/50".
    m_member->setText(formatChecked("%d/%d", {m_detail.member, m_detail.maxMember}));
    m_rank->setText(withCommas(m_detail.rank));
    m_prestige->setText(withCommas(m_detail.prestige));
    m_language->setText(m_detail.language.empty() ? std::string("--")
                                                  : UnionUtil::getUnionLanguageByZoneName(m_detail.language));
    // leastprestigesetting decides whether there is a condition at all; leastprestige is only the
    // number put into the text.
    if (m_detail.leastprestigesetting != 0) {
        m_condition->setText(
            formatChecked(SocialScreens::text("rank_unioninfo_txt_havecondition"), {m_detail.leastprestige}));
    } else {
        m_condition->setText(SocialScreens::text("rank_unioninfo_txt_nocondition"));
    }
    // The colour is set in both branches because the label is reused: a union with an introduction
    // may be shown after one without.
    if (!m_detail.intro.empty()) {
        m_intro->setText(m_detail.intro);
        m_intro->setColor(kIntroColor);
    } else {
        m_intro->setText(SocialScreens::text("rank_unioninfo_txt_no_unionintro"));
        m_intro->setColor(kNoIntroColor);
    }
    // The flag node is rebuilt on every refresh, so the old one has to leave the panel first or
    // the flags would pile up. If create returns null, m_flag is null too and the next refresh has
    // nothing to remove.
    if (m_flag) m_flag->removeFromParent();
    m_flag = UnionFlagNode::create();
    if (m_flag) {
        const float height = m_flag->getSize().height;
        // Fits the flag to the panel's height: a panel of 60 and a node of 120 give a scale of
        // 0.5. The test above zero avoids a division by zero, leaving the scale as it was.
        if (height > 0.f) m_flag->setScale(m_flagPanel->getSize().height / height);
        m_flagPanel->addChild(m_flag);
        m_flag->setFlagId(m_detail.flag);
    }
    m_apply->setEnabled(DataManager::getInstance()->getUser()->unionId == 0);
}

void UnionRankInfoDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // The cast also yields null for an empty message, so only a real application reply gets past
    // this line. An error leaves the card as it is.
    if (isError || !dynamic_cast<Protocol::Union::ApplyJionRespons*>(message.get())) return;
    GameController::getInstance()->getLogicMessageController()->trigger(UnionApplied, {m_detail.id});
}

void UnionRankInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // A touch sends several events; acting on ENDED alone makes one tap send one application.
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_apply) {
        SocialScreens::ask(this, std::make_shared<Protocol::Union::ApplyJionRequest>(m_detail.id),
                           &UnionRankInfoDialog::onResponse);
    }
}

// The path is relative to img_back and may go deeper, as init does with
// "img_intro_back/lbl_intro_content".
engine::ui::Text* UnionRankInfoDialog::getLabel(const std::string& path) const {
    return WidgetLookup::widgetAt<engine::ui::Text>(m_root, "img_back/" + path, kOwner);
}

VH_REGISTER_DIALOG(UnionRankInfoDialog, UnionRankInfoDialog::kDialogType)
