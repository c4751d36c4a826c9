#pragma once
// A node's shader program name. The few names in use are kept once for the whole process and
// a node holds a pointer to its name, so building a sprite or a label allocates nothing for it.

#include <string>
#include <string_view>

namespace engine {

class ProgramName {
public:
    ProgramName() = default;
    ProgramName& operator=(std::string_view name)
    {
        m_name = intern(name);
        return *this;
    }
    ProgramName& operator=(const std::string& name) { return *this = std::string_view(name); }
    ProgramName& operator=(const char* name) { return *this = std::string_view(name ? name : ""); }

    const std::string& str() const { return *m_name; }
    operator const std::string&() const { return *m_name; }
    operator std::string_view() const { return *m_name; }
    bool empty() const { return m_name->empty(); }

private:
    static const std::string* intern(std::string_view name);
    static const std::string s_empty;

    const std::string* m_name = &s_empty;
};

} // namespace engine
