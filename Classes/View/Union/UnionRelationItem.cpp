/*
 * Fills one union's row from a record and the relation requested of it, if any. prepareShow sets
 * both the plain and the waiting state in full, so a row filled again keeps nothing of its last
 * request.
 */
#include "View/Union/UnionRelationItem.h"

#include "View/Widget/UnionDetailManager.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool UnionRelationItem::init() {
    if (!initCard(kLayoutFile)) return false;
    m_relation = child<engine::ui::Text>("lbl_relation");
    m_relationIcon = child<engine::ui::ImageView>("img_relation_icon");
    m_applyRelation = child<engine::ui::Text>("lbl_apply_relation");
    m_applyWait = child<engine::ui::Text>("lbl_apply_wait");
    if (!m_relation || !m_relationIcon || !m_applyRelation || !m_applyWait) return false;
    m_applyRelation->setEnabled(false);
    addTouchEventListener(this, &UnionRelationItem::onButtonClick);
    return true;
}

void UnionRelationItem::prepareShow(const MemUnionRelationItem& record, int requestedType) {
    fillCard(record);
    UnionRelationRows::showRelation(m_relationIcon, m_relation, m_relationType);
    // Relation values start at 0, so 0 is a real request and only a negative value means none.
    // With a request the relation line moves from y 89 up to 116.
    const bool requested = requestedType >= 0;
    m_applyRelation->setEnabled(requested);
    m_applyWait->setEnabled(requested);
    const float y = requested ? kRelationYWithRequest : kRelationY;
    m_relationIcon->setPositionY(y);
    m_relation->setPositionY(y);
    if (!requested) return;
    UnionRelationRows::showRequested(m_applyRelation, requestedType);
    // Copies the colour of the requested relation, so it has to come after showRequested.
    m_applyWait->setColor(m_applyRelation->getColor());
}

void UnionRelationItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (sender == this && event == engine::ui::TouchEventType::ENDED)
        UnionDetailManager::getInstance()->showUnion(m_record.unionid);
}
