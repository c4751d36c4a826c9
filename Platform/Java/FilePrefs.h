#pragma once
// The host's preference store: "prefs.json" in the data directory, and the protected entries in
// "prefs_secure.json", readable and writable only by the user. Every change rewrites its file
// through a temporary file and a rename, so a crash leaves the previous file whole. The data
// directory is made at a save that finds it missing; failing to make it fails that save.

#include <string>

#include "Java/Prefs.h"

namespace java {

class FilePrefs : public Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kSecureFileName = "prefs_secure.json";

    // Loads what an earlier run left; a missing or unreadable file gives an empty store.
    explicit FilePrefs(const std::string& dataDir);

    const std::string& path() const { return m_path; }
    const std::string& securePath() const { return m_securePath; }

protected:
    bool changed(bool secure) override;

private:
    void load();
    void loadSecure();
    std::string serialise() const;
    std::string serialiseSecure() const;

    std::string m_dir;
    std::string m_path;
    std::string m_securePath;
};

} // namespace java
