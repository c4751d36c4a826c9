#include "Java/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"

namespace java {

namespace {

// Writers run on threads of their own while tests swap the hooks.
std::mutex g_hookMutex;
std::function<bool(const std::string&)> g_hook;
std::function<int(int)> g_folderSync;

std::function<bool(const std::string&)> writeHook() {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    return g_hook;
}

int syncFolder(int fd) {
    std::function<int(int)> sync;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        sync = g_folderSync;
    }
    return sync ? sync(fd) : ::fsync(fd);
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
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
bool closeReporting(int fd, const char* failed, int error, const char* what, const std::string& path) {
    if (::close(fd) != 0 && !failed) {
        failed = "close";
        error = errno;
    }
    if (!failed) return true;
    engine::log("%s %s (%s): %s", what, path.c_str(), failed, std::strerror(error));
    return false;
}

// Writes, syncs and closes the temporary file; false with a line naming the call that failed.
bool fillTemporary(int fd, const std::string& tmp, const std::string& data, mode_t mode) {
    const char* failed = nullptr;
    int error = 0;
    // open() applies the umask and keeps the mode of a leftover file; set it outright.
    if (::fchmod(fd, mode) != 0) failed = "set the mode of";
    else if (!writeAll(fd, data)) failed = "write";
    else if (::fsync(fd) != 0) failed = "sync";
    if (failed) error = errno;
    return closeReporting(fd, failed, error, "could not write", tmp);
}

// The rename lasts a power cut only once its folder is synced.
bool syncFolderOf(const std::string& path) {
    const std::string dir = directoryOf(path);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        engine::log("could not sync the folder of %s (open): %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const char* failed = nullptr;
    int error = 0;
    if (syncFolder(fd) != 0) {
        failed = "sync";
        error = errno;
    }
    return closeReporting(fd, failed, error, "could not sync the folder of", path);
}

} // namespace

void setAtomicWriteHookForTest(std::function<bool(const std::string&)> hook) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hook = std::move(hook);
}

void setFolderSyncForTest(std::function<int(int)> sync) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_folderSync = std::move(sync);
}

bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode) {
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
        engine::log("could not write %s (open): %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    if (!fillTemporary(fd, tmp, data, mode)) {
        ::unlink(tmp.c_str());
        return false;
    }
    const std::function<bool(const std::string&)> hook = writeHook();
    if (hook && !hook(tmp)) return false;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        engine::log("could not replace %s: %s", path.c_str(), std::strerror(error));
        ::unlink(tmp.c_str());
        return false;
    }
    return syncFolderOf(path);
}

} // namespace java
