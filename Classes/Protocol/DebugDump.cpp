#include "Protocol/DebugDump.h"

#include "Net/SecretMask.h"

#include <atomic>
#include <fstream>

namespace Protocol {
namespace DebugDump {

namespace {

std::atomic<bool> g_enabled{false};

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
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out)
        return false;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    out << Json::writeString(builder, SecretMask::blankSecrets(value)) << '\n';
    return static_cast<bool>(out);
}

} // namespace DebugDump
} // namespace Protocol
