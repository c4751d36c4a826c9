#include "Protocol/DebugDump.h"

#include "Net/SecretMask.h"

#include "Java/AtomicFile.h"

#include <atomic>

namespace Protocol {
namespace DebugDump {

namespace {

std::atomic<bool> g_enabled{false};

// Readable by whoever debugs on the device; the umask applies, as it did to the stream before.
constexpr mode_t kFileMode = 0644;

std::string& directorySlot()
{
    static std::string directory;
    return directory;
}

// Only plain names: a dump never lands outside its directory.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

} // namespace

bool isEnabled()
{
    return g_enabled.load();
}

void setEnabled(bool enabled)
{
    g_enabled.store(enabled);
}

void setDirectory(const std::string& directory)
{
    directorySlot() = directory;
}

const std::string& getDirectory()
{
    return directorySlot();
}

bool write(const std::string& fileName, const Json::Value& value)
{
    if (!isEnabled() || !isPlainFileName(fileName))
        return false;
    const std::string& dir = directorySlot();
    const std::string path = dir.empty() ? fileName : dir + "/" + fileName;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    // The result is read once the file is closed: a write or a close that fails is no copy.
    return java::writeFileInPlace(path, Json::writeString(builder, SecretMask::blankSecrets(value)) + '\n',
                                  kFileMode);
}

} // namespace DebugDump
} // namespace Protocol
