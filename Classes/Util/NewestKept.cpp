#include "Util/NewestKept.h"

#include "base/Log.h"

void NewestKept::noteDrop(std::size_t held) {
    if (m_logged) return;
    m_logged = true;
    engine::log("%s: %zu held, only the newest %zu are kept from now on", m_what, held, m_most);
}
