#pragma once
// Whole-file writes that a crash cannot tear: the data goes to "<path>.tmp", is synced, and is
// renamed over the old file, so a reader sees either the old file or the new one.

#include <functional>
#include <string>
#include <sys/types.h>

namespace java {

// The file gets exactly `mode` (the umask does not widen or narrow it). False, with a log line,
// when any step fails; the old file is then untouched.
bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode);

// Tests stand for a crash between the write and the rename: a hook that returns false stops
// the write there, leaving the temporary file as a crash would. An empty hook restores normal writes.
void setAtomicWriteHookForTest(std::function<bool(const std::string& tmpPath)> hook);

} // namespace java
