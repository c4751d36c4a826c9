#include "Base/Hook.h"

#include "base/Log.h"

#include <algorithm>

namespace {

// Function-local, so hooks defined as globals in any file find it during static start-up.
std::vector<HookBase*>& registry()
{
    static std::vector<HookBase*> hooks;
    return hooks;
}

} // namespace

HookBase::HookBase(const char* name) : m_name(name) { registry().push_back(this); }

HookBase::~HookBase()
{
    auto& hooks = registry();
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
}

void HookBase::noteMissing() const
{
    if (m_missingLogged)
        return;
    m_missingLogged = true;
    engine::log("hook %s is not installed", m_name);
}

namespace HookRegistry {

void reset()
{
    for (HookBase* hook : registry())
        hook->reset();
}

std::vector<std::string> installedNames()
{
    std::vector<std::string> names;
    for (const HookBase* hook : registry())
        if (hook->isInstalled())
            names.emplace_back(hook->getName());
    return names;
}

std::vector<HookBase*> all() { return registry(); }

} // namespace HookRegistry
