#pragma once
// A file system that fails a chosen call of the writers (Java/AtomicFile.h), as a full disk or a
// failing device would, without filling a disk: installed in place of the real calls, it fails
// the chosen step with the chosen error and lets every other call through to the real file system.

#include <memory>
#include <mutex>

#include "Java/AtomicFile.h"

namespace varnhelm::test {

enum class FileStep {
    Open,       // an open for writing (a folder opened to be synced is let through)
    Write,      // a write, before any byte of it is written
    ShortWrite, // a write that takes half of its bytes, then the next write fails
    Sync,       // an fsync, of a file or of a folder
    Rename,
    Close,      // the descriptor is closed all the same, as close does
    MakeFolder,
};

const char* stepName(FileStep step);

class FaultyFiles : public java::FileCalls {
public:
    // Fails the step `times` times from its next call on; kAlways fails it until heal(), as a
    // full disk does.
    static constexpr int kAlways = -1;
    FaultyFiles(FileStep step, int error, int times = 1) : m_step(step), m_error(error), m_left(times) {}

    // Made and installed for the writers; resetPlatformStandIns() takes it away again.
    static std::shared_ptr<FaultyFiles> install(FileStep step, int error, int times = 1);

    // From now on every call goes through (the disk recovered).
    void heal();
    // How many calls were failed so far.
    int failures() const;

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int mkdir(const char* path, mode_t mode) override;

private:
    // Whether this call of step fails; counts it when it does.
    bool fails(FileStep step);

    const FileStep m_step;
    const int m_error;
    mutable std::mutex m_mutex;
    int m_left;
    int m_failures = 0;
    bool m_halfWritten = false;
};

} // namespace varnhelm::test
