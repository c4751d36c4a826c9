/*
 * Sends a key to registered delegates, which it does not own, and lets them change the list from
 * their callbacks. While m_locked is set, changes are queued in m_pending and removed slots become
 * null, so the loop's indexes stay valid. Afterwards the nulls are squeezed out and the changes
 * replayed in order.
 */
#include "base/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    if (m_locked) {
        m_pending.emplace_back(delegate, true);
        return;
    }
    // A repeated add is ignored, so a delegate gets each key once.
    if (!isRegistered(delegate)) m_delegates.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    if (m_locked) {
        // Not called again in this dispatch either: it may be going away.
        std::replace(m_delegates.begin(), m_delegates.end(), delegate, static_cast<KeypadDelegate*>(nullptr));
        // Also undoes an add queued earlier in this dispatch, while an add queued later registers
        // the delegate again at the end.
        m_pending.emplace_back(delegate, false);
        return;
    }
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
}

void KeypadDispatcher::removeAllDelegates() {
    if (m_locked) {
        std::fill(m_delegates.begin(), m_delegates.end(), nullptr);
        m_pending.clear();
        return;
    }
    m_delegates.clear();
    m_pending.clear();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

bool KeypadDispatcher::dispatchKeypadMSG(KeypadKey key) {
    // A key dispatched from inside a callback is dropped.
    if (m_locked) return false;
    m_locked = true;
    bool any = false;
    for (std::size_t i = 0; i < m_delegates.size(); ++i) {
        KeypadDelegate* delegate = m_delegates[i];
        if (!delegate) continue;
        any = true;
        if (key == KeypadKey::BACK) delegate->keyBackClicked();
        else if (key == KeypadKey::MENU) delegate->keyMenuClicked();
    }
    m_locked = false;
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), nullptr), m_delegates.end());
    std::vector<std::pair<KeypadDelegate*, bool>> pending;
    pending.swap(m_pending);
    for (auto& p : pending) {
        if (p.second) addDelegate(p.first);
        else removeDelegate(p.first);
    }
    return any;
}

} // namespace engine
