#pragma once
// Files of the app: assets under a root with search paths, and a writable directory.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    // Back to an empty root, the "" search path and the default writable path.
    void reset();

    // The asset root; a non-empty root gets a trailing "/".
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return m_root; }

    // Relative to the root; the default is "".
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    // An absolute name as it is; else the first root + search path + name that exists;
    // else the name unchanged, so that the later read fails. A relative name with a ".."
    // part never resolves: asset names must not reach outside the root.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    bool isFileExist(const std::string& filename) const;
    // -1 when missing.
    long getFileSize(const std::string& filename) const;
    // Empty when missing.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    // The bytes and a NUL after them, in a buffer not cleared before the read (for a parser
    // that works in place); null, with size 0, when missing or unreadable.
    std::unique_ptr<char[]> getBufferFromFile(const std::string& filename, std::size_t& size) const;

    // Ends in "/".
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

private:
    FileUtils();
    // The resolved absolute path, or empty when the name did not resolve.
    std::string resolvedPath(const std::string& filename) const;
    bool readFile(const std::string& filename, std::string& out) const;
    // The open descriptor of the resolved file and its size; -1 when it does not open.
    int openForRead(const std::string& filename, std::string& path, std::size_t& size) const;

    std::string m_root;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

} // namespace engine
