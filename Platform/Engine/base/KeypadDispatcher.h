#pragma once
// The back and menu keys: every delegate gets the key, in registration order.

#include <vector>

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

enum class KeypadKey {
    BACK = 1,
    MENU = 2,
};

class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    // Changes made by a delegate apply after the dispatch.
    bool dispatchKeypadMSG(KeypadKey key);
    void reset() { removeAllDelegates(); }

private:
    std::vector<KeypadDelegate*> m_delegates;
    std::vector<std::pair<KeypadDelegate*, bool>> m_pending;
    bool m_locked = false;
};

} // namespace engine
