/*
 * Reads, replaces, renames and removes files through POSIX calls and turns failures into
 * StorageError with the system's reason. A write fills a locked temporary file beside the target,
 * syncs it, renames it over the target and then syncs the folder, so the path leads to either the
 * old bytes or the new ones. The lock belongs to the open descriptor and lasts until the File goes
 * out of scope, after the rename.
 */
#include "engine/DiskStorage.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// The reason comes from errno, so nothing that may change it can come between the failed call and
// this one.
[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    const std::string reason = std::generic_category().message(errno);
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path, reason));
}

class File {
public:
    File(const std::string& path, int flags) : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0)
            Fail("open", path_);
    }
    ~File() { close(descriptor_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 1 << 16> block;
        // A failed read gives -1, which also enters the loop: an interrupted one is tried again,
        // other errors throw. Only 0, the end of the file, ends it.
        while (const ssize_t count = read(descriptor_, block.data(), block.size()))
            if (count > 0)
                bytes.append(block.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("read", path_);
        return bytes;
    }

    /// Becomes this file's only writer, or fails: a second copy of the game may be saving at the same moment.
    void Claim() const {
        struct stat opened {};
        struct stat named {};
        const bool locked = flock(descriptor_, LOCK_EX) == 0;
        // While flock waits, the previous holder may rename or unlink the file behind this
        // descriptor. The path then leads to nothing or to another inode, and filling the old one
        // would overwrite a finished save.
        if (!locked || fstat(descriptor_, &opened) != 0 || stat(path_.c_str(), &named) != 0 ||
            opened.st_ino != named.st_ino)
            Fail("lock", path_);
    }

    /// Returns once `bytes`, and nothing else, are on the disk.
    void Fill(std::string_view bytes) const {
        if (ftruncate(descriptor_, 0) != 0)
            Fail("empty", path_);
        // A write may take only part of the bytes; the rest goes round again.
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("write", path_);
        }
        if (fsync(descriptor_) != 0)
            Fail("sync", path_);
    }

private:
    std::string path_;
    int descriptor_;
};

/// Makes a rename outlast a power cut. The rename has happened either way, so a failure here is not the caller's.
void SyncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

bool DiskStorage::Exists(const std::string& path) const {
    struct stat status {};
    // lstat doesn't follow links, so a link to nothing still counts as found.
    const bool found = lstat(path.c_str(), &status) == 0;
    if (!found && errno != ENOENT)
        Fail("look for", path);
    return found;
}

std::string DiskStorage::Read(const std::string& path) const {
    return File(path, O_RDONLY).ReadAll();
}

void DiskStorage::Write(const std::string& path, std::string_view bytes) {
    const std::string temporaryPath = path + ".tmp";
    // Opened without O_TRUNC, since until Claim returns the bytes may be another writer's. Claim
    // stays outside the try for the same reason: a file that isn't ours must not be unlinked.
    const File temporary(temporaryPath, O_WRONLY | O_CREAT);
    temporary.Claim();
    try {
        temporary.Fill(bytes);
        Move(temporaryPath, path);
    } catch (const StorageError&) {
        unlink(temporaryPath.c_str());
        throw;
    }
}

void DiskStorage::Move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail("move", from);
    SyncFolderOf(to);
}

void DiskStorage::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("remove", path);
}

} // namespace engine
