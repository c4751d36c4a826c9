#include "2d/ProgramName.h"

#include <mutex>
#include <set>

namespace engine {

const std::string ProgramName::s_empty;

const std::string* ProgramName::intern(std::string_view name)
{
    if (name.empty())
        return &s_empty;
    // Nodes mostly take the name the previous one took.
    thread_local const std::string* last = nullptr;
    if (last && *last == name)
        return last;
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names; // never shrinks: nodes point in
    std::lock_guard<std::mutex> lock(mutex);
    auto found = names.find(name);
    if (found == names.end())
        found = names.emplace(name).first;
    last = &*found;
    return last;
}

} // namespace engine
