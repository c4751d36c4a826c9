#pragma once
// Late-bound calls from a lower layer into code that stands above it (a screen, the app's
// start-up). Every hook registers itself by name in one registry: the app installs the real
// functions at launch, tests install recorders, and HookRegistry::reset() puts every hook back
// to its default at once. A hook called while nothing is installed runs its fallback; one
// without a fallback does nothing, gives the neutral result and logs that once under its name.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class HookBase {
public:
    explicit HookBase(const char* name);
    virtual ~HookBase();
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    const char* getName() const { return m_name; }
    virtual bool isInstalled() const = 0;
    virtual void reset() = 0;

protected:
    // The line "hook <name> is not installed", once until the next reset.
    void noteMissing() const;
    void clearMissingNote() { m_missingLogged = false; }

private:
    const char* m_name;
    mutable bool m_missingLogged = false;
};

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> final : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    // fallback: what a call does while nothing is installed (empty: nothing, a neutral R).
    explicit Hook(const char* name, Function fallback = Function()) : HookBase(name), m_fallback(std::move(fallback)) {}

    // An empty function uninstalls.
    void install(Function fn) { m_fn = std::move(fn); }
    bool isInstalled() const override { return static_cast<bool>(m_fn); }
    void reset() override
    {
        m_fn = nullptr;
        clearMissingNote();
    }

    R operator()(Args... args) const
    {
        if (m_fn)
            return m_fn(std::forward<Args>(args)...);
        // A fallback is the hook's own default behaviour, not a missing piece.
        if (m_fallback)
            return m_fallback(std::forward<Args>(args)...);
        noteMissing();
        if constexpr (!std::is_void_v<R>)
            return R();
    }

private:
    Function m_fn;
    Function m_fallback;
};

namespace HookRegistry {

// Every hook back to its default (a fresh game in tests, a second launch).
void reset();
// The names of the hooks installed now, in registration order.
std::vector<std::string> installedNames();
// Every registered hook, in registration order.
std::vector<HookBase*> all();

} // namespace HookRegistry
