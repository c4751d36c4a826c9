#pragma once
// Whole-file writes that a crash cannot tear: the data goes to "<path>.tmp", is synced, and is
// renamed over the old file, so a reader sees either the old file or the new one.

#include <functional>
#include <string>
#include <sys/types.h>

namespace java {

// The file gets exactly `mode` (the umask does not widen or narrow it). False, with a log line
// naming the call that failed and its reason, when any step fails: before the rename the old
// file is untouched; when only the folder's sync fails the new file is in place but may not
// survive a power cut. One writer per path at a time: "<path>.tmp" is the writer's own.
bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode);

// Tests stand for a crash between the write and the rename: a hook that returns false stops
// the write there, leaving the temporary file as a crash would. An empty hook restores normal writes.
void setAtomicWriteHookForTest(std::function<bool(const std::string& tmpPath)> hook);
// Tests stand for a folder that cannot be synced: the hook runs in place of fsync on the open
// folder and answers as fsync does (-1 with errno set). An empty hook restores the real sync.
// Both hooks may be swapped while another thread writes.
void setFolderSyncForTest(std::function<int(int folderFd)> sync);

} // namespace java
