#pragma once
// Debug copies of a few replies as text files, for reading what the server sent. Off unless
// the debug setting turns them on; credentials are blanked in the written copy.

#include <json/json.h>

#include <string>

namespace Protocol {
namespace DebugDump {

// Off by default.
bool isEnabled();
void setEnabled(bool enabled);

// Where the files go: the working directory unless set (tests use their own); an empty
// text restores the working directory.
void setDirectory(const std::string& directory);
const std::string& getDirectory();

// While enabled: writes value in the styled form, followed by a line end, into fileName
// (truncating it), with every "passport", "password", "email" and token member blanked at
// any depth. A file that cannot be opened is left alone. Returns whether a file was written:
// false, with a log line, when the open, a write or the close fails (a full disk, say).
bool write(const std::string& fileName, const Json::Value& value);

} // namespace DebugDump
} // namespace Protocol
