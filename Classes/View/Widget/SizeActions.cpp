#include "View/Widget/SizeActions.h"

#include "2d/Node.h"
#include "ui/Widget.h"

bool SizeLerpAction::initWithDuration(float duration, const engine::Size& from, const engine::Size& to) {
    ActionInterval::initWithDuration(duration);
    m_from = from;
    m_to = to;
    return true;
}

void SizeLerpAction::update(float t) {
    if (!m_target) return;
    applySize(engine::Size(m_from.width + (m_to.width - m_from.width) * t,
                           m_from.height + (m_to.height - m_from.height) * t));
}

ChangeContentSizeAction* ChangeContentSizeAction::create(float duration, const engine::Size& from,
                                                         const engine::Size& to) {
    return engine::createWithInit<ChangeContentSizeAction>(
        [&](ChangeContentSizeAction* a) { return a->initWithDuration(duration, from, to); });
}
ChangeContentSizeAction* ChangeContentSizeAction::clone() const { return create(m_duration, m_from, m_to); }
ChangeContentSizeAction* ChangeContentSizeAction::reverse() const { return create(m_duration, m_to, m_from); }
void ChangeContentSizeAction::applySize(const engine::Size& size) { m_target->setContentSize(size); }

ChangeSizeAction* ChangeSizeAction::create(float duration, const engine::Size& from, const engine::Size& to) {
    return engine::createWithInit<ChangeSizeAction>(
        [&](ChangeSizeAction* a) { return a->initWithDuration(duration, from, to); });
}
ChangeSizeAction* ChangeSizeAction::clone() const { return create(m_duration, m_from, m_to); }
ChangeSizeAction* ChangeSizeAction::reverse() const { return create(m_duration, m_to, m_from); }
void ChangeSizeAction::applySize(const engine::Size& size) {
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(m_target)) widget->setSize(size);
}
