#pragma once
// A Java preference store whose entries change without a word to the library, as when another
// process or a restored backup writes them.

#include <memory>
#include <string>
#include <utility>

#include "Java/PrefStore.h"

namespace varnhelm::test {

class QuietPrefs : public java::MemoryPrefs {
public:
    // Registered as the Java class, in place of the fixture's store.
    static std::shared_ptr<QuietPrefs> install() {
        auto prefs = std::make_shared<QuietPrefs>();
        java::installPrefStore(prefs);
        return prefs;
    }
    void put(const std::string& key, Value value) { m_entries[key] = std::move(value); }
};

} // namespace varnhelm::test
