/*
 * Resolves asset names to paths and reads whole files into memory. A name passes through
 * fullPathForFilename and then resolvedPath, which turns whatever is still relative into an empty
 * path, and the existence, size and read calls start from that result. openForRead passes an open
 * descriptor to its caller, which must see it closed: readAllAndClose does so on success and
 * failure, the catch blocks when the buffer cannot be allocated. The root and the order of the
 * search paths in the shared instance decide which file is found.
 */
#include "platform/FileUtils.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"

namespace engine {

namespace {
std::string withSlash(const std::string& path) {
    // An empty path stays empty; making it "/" would turn a relative root or search path into an
    // absolute one.
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts, while a directory does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A relative name that climbs out of the asset root ("../x", "a/../../x").
bool escapesRoot(const std::string& name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it
        // would stay inside the root.
        if (part == "..") return true;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return false;
}

std::string defaultWritablePath() {
    const char* home = std::getenv("HOME");
    // An unset and an empty HOME both fall back to /tmp.
    std::string base = home && *home ? home : "/tmp";
    return withSlash(base) + ".varnhelm/";
}
}

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    m_root.clear();
    // The "" entry stands for the root itself.
    m_searchPaths = {""};
    m_writablePath = defaultWritablePath();
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) { m_root = withSlash(path); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const std::string& path : paths) addSearchPath(path);
    // With no entry at all, the search loop would never run and no relative name could resolve.
    if (m_searchPaths.empty()) m_searchPaths.push_back("");
}

void FileUtils::addSearchPath(const std::string& path) {
    std::string normalized = withSlash(path);
    // Compared after the slash is added, so "img" and "img/" are one entry; a repeated path keeps
    // its earlier place in the order.
    for (const std::string& existing : m_searchPaths)
        if (existing == normalized) return;
    m_searchPaths.push_back(normalized);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty() || isAbsolutePath(filename)) return filename;
    if (escapesRoot(filename)) {
        engine::log("FileUtils: refusing %s, which leaves the asset root", filename.c_str());
        return filename;
    }
    for (const std::string& searchPath : m_searchPaths) {
        // With root "/app/" and search path "img/", "a.png" becomes "/app/img/a.png". An absolute
        // search path ignores the root. The first hit wins, so earlier paths hide later ones.
        std::string candidate = isAbsolutePath(searchPath) ? searchPath + filename : m_root + searchPath + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return filename;
}

std::string FileUtils::resolvedPath(const std::string& filename) const {
    // Under an empty or relative root even a file that was found has a relative path, and it is
    // dropped below as well.
    std::string path = fullPathForFilename(filename);
    // Unresolved names stay relative: never read them from the working directory.
    return isAbsolutePath(path) ? path : std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::string path = resolvedPath(filename);
    return !path.empty() && isRegularFile(path);
}

long FileUtils::getFileSize(const std::string& filename) const {
    struct stat st;
    std::string path = resolvedPath(filename);
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long>(st.st_size);
}

int FileUtils::openForRead(const std::string& filename, std::string& path, std::size_t& size) const {
    size = 0;
    path = resolvedPath(filename);
    // Tested before opening, because opening a named pipe for reading can block until a writer
    // appears.
    if (path.empty() || !isRegularFile(path)) return -1;
    // Plain descriptor reads: a stream would allocate its own buffer for every file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    // Asks the open descriptor rather than the path, so the size belongs to the file actually
    // opened even if the path was replaced meanwhile.
    if (::fstat(fd, &st) != 0 || st.st_size < 0) {
        ::close(fd);
        return -1;
    }
    size = static_cast<std::size_t>(st.st_size);
    return fd;
}

namespace {
// Reads exactly size bytes and closes the descriptor.
bool readAllAndClose(int fd, char* data, std::size_t size) {
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < size) {
        // One read may return fewer bytes than asked for, so done carries the position on to the
        // next pass.
        const ssize_t got = ::read(fd, data + done, size - done);
        // A signal interrupted the call before any byte arrived; that is no failure, so it is
        // tried again.
        if (got < 0 && errno == EINTR) continue;
        // 0 means the file ended before size bytes, for instance because it shrank after being
        // measured. An empty file never gets here and succeeds.
        if (got <= 0) ok = false;
        else done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return ok;
}
} // namespace

bool FileUtils::readFile(const std::string& filename, std::string& out) const {
    out.clear();
    std::string path;
    std::size_t size = 0;
    const int fd = openForRead(filename, path, size);
    if (fd < 0) return false;
    // A failed allocation would skip readAllAndClose, so the handler has to close the descriptor
    // itself.
    try {
        out.resize(size);
    } catch (const std::exception& e) {
        engine::log("FileUtils: reading %s failed: %s", path.c_str(), e.what());
        ::close(fd);
        return false;
    }
    const bool ok = readAllAndClose(fd, out.data(), size);
    // Drops a partly filled buffer, so callers get the whole file or nothing.
    if (!ok) out.clear();
    return ok;
}

std::unique_ptr<char[]> FileUtils::getBufferFromFile(const std::string& filename, std::size_t& size) const {
    std::string path;
    const int fd = openForRead(filename, path, size);
    if (fd < 0) return nullptr;
    std::unique_ptr<char[]> data;
    try {
        // The extra byte is for the NUL and is not counted: a 5-byte file gets 6 bytes and size
        // stays 5.
        data.reset(new char[size + 1]);
    } catch (const std::exception& e) {
        engine::log("FileUtils: reading %s failed: %s", path.c_str(), e.what());
        ::close(fd);
        size = 0;
        return nullptr;
    }
    if (!readAllAndClose(fd, data.get(), size)) {
        size = 0;
        return nullptr;
    }
    data[size] = '\0';
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    // The result can be ignored because a failed read leaves text empty; a missing file and an
    // empty one therefore look alike here.
    readFile(filename, text);
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string bytes;
    if (!readFile(filename, bytes)) return {};
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

std::string FileUtils::getWritablePath() const { return m_writablePath; }

void FileUtils::setWritablePath(const std::string& path) { m_writablePath = withSlash(path); }

} // namespace engine
