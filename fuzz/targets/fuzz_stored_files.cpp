// Files the client stored earlier -> their loaders, then one write and a reload, which must give
// back exactly what was written. The first two bytes (big-endian) are the length of the plain
// preference file; the rest, up to the end, is the protected one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "Java/FilePrefs.h"
#include "support/FuzzSupport.h"

namespace {

// Lets the target compare what two stores hold.
class OpenPrefs : public java::FilePrefs {
public:
    using java::FilePrefs::FilePrefs;
    bool sameAs(const OpenPrefs& other) const { return m_entries == other.m_entries && m_secure == other.m_secure; }
};

void preferenceFiles(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    std::size_t plainSize = (std::size_t(data[0]) << 8) | data[1];
    data += 2;
    size -= 2;
    if (plainSize > size)
        plainSize = size;

    static const std::string dir = fuzz::writableDir() + "prefs";
    std::filesystem::create_directories(dir);
    const std::string plainPath = dir + "/" + java::FilePrefs::kFileName;
    const std::string securePath = dir + "/" + java::FilePrefs::kSecureFileName;
    fuzz::writeFile(plainPath, data, plainSize);
    fuzz::writeFile(securePath, data + plainSize, size - plainSize);
    ::chmod(securePath.c_str(), 0600);

    OpenPrefs loaded(dir);
    loaded.setString("fuzz.written", "after load");
    loaded.setSecureString("fuzz-store", "fuzz.secret", "after load");
    const OpenPrefs reloaded(dir);
    if (!reloaded.sameAs(loaded))
        fuzz::fail("the preference files read back differ from what was written");
    if (reloaded.getString("fuzz.written", "") != "after load" ||
        reloaded.getSecureString("fuzz-store", "fuzz.secret", "") != "after load")
        fuzz::fail("the write after loading was lost");
}

// The private chat history ("PrivateMessage.json") gets its half here, beside the preference
// files, once its loader is part of the game library.

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::beginInput();
    preferenceFiles(data, size);
    fuzz::endInput();
    return 0;
}
