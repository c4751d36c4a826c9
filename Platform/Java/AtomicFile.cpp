/*
 * Replaces a file so that its path shows either the old content or all of the new: the data goes
 * to a ".tmp" neighbour that is synced, closed and renamed over the path, and then the folder is
 * synced. A simpler writer changes the file directly, and a helper makes folders. Files are
 * written through a replaceable set of system calls, which each operation fetches once and keeps,
 * so a swap affects only later operations. The functions report failure by returning false.
 */
#include "Java/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"

namespace java {

// These forward the arguments and leave errno as the system set it. Callers read errno after a
// failure, so an override has to set it too.
int FileCalls::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int FileCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::unlink(const char* path) { return ::unlink(path); }
int FileCalls::mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }

namespace {

// Writers run on threads of their own while tests swap the hooks.
std::mutex g_hookMutex;
// Gets the temporary file's path just before the rename; returning false ends the write there.
std::function<bool(const std::string&)> g_hook;
// When set, replaces fsync for folders only, even over g_calls.
std::function<int(int)> g_folderSync;
// Null selects the real calls.
std::shared_ptr<FileCalls> g_calls;

// Returns a copy, so the hook runs without g_hookMutex and can itself set hooks without a
// deadlock.
std::function<bool(const std::string&)> writeHook() {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    return g_hook;
}

// The calls of one write, held for as long as it lasts.
std::shared_ptr<FileCalls> fileCalls() {
    static const std::shared_ptr<FileCalls> kReal = std::make_shared<FileCalls>();
    std::lock_guard<std::mutex> lock(g_hookMutex);
    return g_calls ? g_calls : kReal;
}

int syncFolder(FileCalls& calls, int fd) {
    std::function<int(int)> sync;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        sync = g_folderSync;
    }
    return sync ? sync(fd) : calls.fsync(fd);
}

// "a/b.txt" gives "a" and "b.txt" gives ".". For "/b.txt" the slash is at 0 and the substring
// would be empty, so the root is returned by name.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(FileCalls& calls, int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next call starts at
        // offset 4 with 6 left. Empty data makes no call and succeeds.
        const ssize_t n = calls.write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // No progress and no reason: stop rather than spin.
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Closes fd after the steps taken on it; false with "<what> <path> (<call>): <reason>" naming the
// first step that failed, or the close when they all went through.
bool closeReporting(FileCalls& calls, int fd, const char* failed, int error, const char* what,
                    const std::string& path) {
    // The close comes first in the condition so that it runs even after a failed step, or the
    // descriptor would leak. Its own error counts only when no earlier one is being reported.
    if (calls.close(fd) != 0 && !failed) {
        failed = "close";
        error = errno;
    }
    if (!failed) return true;
    engine::log("%s %s (%s): %s", what, path.c_str(), failed, std::strerror(error));
    return false;
}

// Writes, syncs and closes the temporary file; false with a line naming the call that failed.
bool fillTemporary(FileCalls& calls, int fd, const std::string& tmp, const std::string& data, mode_t mode) {
    const char* failed = nullptr;
    int error = 0;
    // open() applies the umask and keeps the mode of a leftover file; set it outright.
    if (calls.fchmod(fd, mode) != 0) failed = "set the mode of";
    else if (!writeAll(calls, fd, data)) failed = "write";
    else if (calls.fsync(fd) != 0) failed = "sync";
    // The chain stops at its first failure, so errno still belongs to the step named in failed. It
    // is saved before close() can change it.
    if (failed) error = errno;
    return closeReporting(calls, fd, failed, error, "could not write", tmp);
}

// The rename lasts a power cut only once its folder is synced.
bool syncFolderOf(FileCalls& calls, const std::string& path) {
    const std::string dir = directoryOf(path);
    // A folder needs only read access to be synced; O_DIRECTORY makes the open fail if the path is
    // something else.
    const int fd = calls.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        engine::log("could not sync the folder of %s (open): %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const char* failed = nullptr;
    int error = 0;
    if (syncFolder(calls, fd) != 0) {
        failed = "sync";
        error = errno;
    }
    return closeReporting(calls, fd, failed, error, "could not sync the folder of", path);
}

} // namespace

void setFileCallsForTest(std::shared_ptr<FileCalls> calls) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_calls = std::move(calls);
}

void setAtomicWriteHookForTest(std::function<bool(const std::string&)> hook) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hook = std::move(hook);
}

void setFolderSyncForTest(std::function<int(int)> sync) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_folderSync = std::move(sync);
}

bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode) {
    const std::shared_ptr<FileCalls> held = fileCalls();
    FileCalls& calls = *held;
    // Sits in the same folder as the target because a rename cannot cross file systems.
    const std::string tmp = path + ".tmp";
    // O_TRUNC empties a leftover temporary file, and O_NOFOLLOW makes the open fail on a symbolic
    // link instead of writing to what it points at.
    const int fd = calls.open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
        engine::log("could not write %s (open): %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    if (!fillTemporary(calls, fd, tmp, data, mode)) {
        calls.unlink(tmp.c_str());
        return false;
    }
    const std::function<bool(const std::string&)> hook = writeHook();
    // The temporary file stays on disk here and the target is untouched.
    if (hook && !hook(tmp)) return false;
    if (calls.rename(tmp.c_str(), path.c_str()) != 0) {
        // Saved first, since logging may change errno.
        const int error = errno;
        engine::log("could not replace %s: %s", path.c_str(), std::strerror(error));
        calls.unlink(tmp.c_str());
        return false;
    }
    // A false from this step comes after the rename: path already has the new content, but it may
    // not last a power cut.
    return syncFolderOf(calls, path);
}

// The old content is gone once the open succeeds, so a later failure leaves the file empty or
// partial. Nothing is synced, and mode counts only when the file is created, less the umask.
bool writeFileInPlace(const std::string& path, const std::string& data, mode_t mode) {
    const std::shared_ptr<FileCalls> held = fileCalls();
    FileCalls& calls = *held;
    const int fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        engine::log("could not write %s (open): %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const char* failed = nullptr;
    int error = 0;
    if (!writeAll(calls, fd, data)) {
        failed = "write";
        error = errno;
    }
    return closeReporting(calls, fd, failed, error, "could not write", path);
}

bool makeFolderIfMissing(const std::string& dir, mode_t mode) {
    struct stat info {};
    // stat() follows symbolic links, so a link to a folder counts as one.
    if (::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    const std::shared_ptr<FileCalls> held = fileCalls();
    // Makes only the last part of the path; with a missing parent it fails and is logged.
    if (held->mkdir(dir.c_str(), mode) == 0) return true;
    // Kept because the stat() below can overwrite errno before the log line uses it.
    const int error = errno;
    // Made meanwhile by another writer: there all the same.
    if (error == EEXIST && ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    engine::log("could not make the folder %s: %s", dir.c_str(), std::strerror(error));
    return false;
}

} // namespace java
