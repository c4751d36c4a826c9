/*
 * Stands between the file writers and the real calls, failing one chosen step and forwarding the
 * rest to FileCalls. Each override asks fails() whether its call is to be failed, and if so sets
 * errno and returns -1 as the system call would. The remaining count and the short-write flag are
 * shared between calls under one mutex.
 */
#include "support/FaultyFiles.h"

#include <cerrno>
#include <fcntl.h>

namespace varnhelm::test {

const char* stepName(FileStep step)
{
    switch (step) {
    case FileStep::Open: return "Open";
    case FileStep::Write: return "Write";
    case FileStep::ShortWrite: return "ShortWrite";
    case FileStep::Sync: return "Sync";
    case FileStep::Rename: return "Rename";
    case FileStep::Close: return "Close";
    case FileStep::MakeFolder: return "MakeFolder";
    }
    return "Unknown";
}

std::shared_ptr<FaultyFiles> FaultyFiles::install(FileStep step, int error, int times)
{
    auto files = std::make_shared<FaultyFiles>(step, error, times);
    java::setFileCallsForTest(files);
    return files;
}

void FaultyFiles::heal()
{
    // Dropping the flag too cancels the failure still owed after a short write.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_left = 0;
    m_halfWritten = false;
}

int FaultyFiles::failures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failures;
}

bool FaultyFiles::fails(FileStep step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (step != m_step || m_left == 0)
        return false;
    // A negative count is never lowered, so kAlways keeps failing; a count of 2 fails two calls
    // and then stays at zero.
    if (m_left > 0)
        --m_left;
    ++m_failures;
    return true;
}

int FaultyFiles::open(const char* path, int flags, mode_t mode)
{
    // Read-only opens never reach fails(), so they use up no failure.
    if ((flags & O_ACCMODE) != O_RDONLY && fails(FileStep::Open)) {
        errno = m_error;
        return -1;
    }
    return FileCalls::open(path, flags, mode);
}

ssize_t FaultyFiles::write(int fd, const void* data, std::size_t size)
{
    if (fails(FileStep::Write)) {
        errno = m_error;
        return -1;
    }
    {
        // The lock has its own scope because fails() below takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_step == FileStep::ShortWrite && m_halfWritten) {
            // The disk filled after the short write: the writer's next try fails.
            m_halfWritten = false;
            errno = m_error;
            return -1;
        }
    }
    // A single byte has no smaller non-empty part, so it passes without using up a failure; five
    // bytes become two.
    if (size > 1 && fails(FileStep::ShortWrite)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_halfWritten = true;
        }
        return FileCalls::write(fd, data, size / 2);
    }
    return FileCalls::write(fd, data, size);
}

int FaultyFiles::fsync(int fd)
{
    if (fails(FileStep::Sync)) {
        errno = m_error;
        return -1;
    }
    return FileCalls::fsync(fd);
}

int FaultyFiles::close(int fd)
{
    const int result = FileCalls::close(fd);
    if (fails(FileStep::Close)) {
        errno = m_error;
        return -1;
    }
    return result;
}

int FaultyFiles::rename(const char* from, const char* to)
{
    if (fails(FileStep::Rename)) {
        errno = m_error;
        return -1;
    }
    return FileCalls::rename(from, to);
}

int FaultyFiles::mkdir(const char* path, mode_t mode)
{
    if (fails(FileStep::MakeFolder)) {
        errno = m_error;
        return -1;
    }
    return FileCalls::mkdir(path, mode);
}

} // namespace varnhelm::test
