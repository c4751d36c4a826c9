#include "View/Army/HeroAttributesPanel.h"

void HeroAttributesPanel::prepareShow(const MemHero* hero) {
    if (hero) m_hero = *hero;
}

void HeroAttributesPanel::refreshBuffers(const std::vector<MemBuffer*>& buffers) {
    m_buffers.clear();
    for (const MemBuffer* buffer : buffers)
        if (buffer && buffer->endtime > 0) m_buffers.push_back(*buffer);
}
