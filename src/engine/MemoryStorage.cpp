/*
 * Keeps files in a map from path to bytes and throws StorageError when asked to fail or when a
 * file to read or move is missing. The checks come before any change, so a failed call leaves
 * Contents as it was.
 */
#include "engine/MemoryStorage.h"

#include <utility>

namespace engine {

bool MemoryStorage::Exists(const std::string& path) const {
    return Contents.contains(path);
}

std::string MemoryStorage::Read(const std::string& path) const {
    if (FailReads || !Exists(path))
        throw StorageError("Cannot read " + path);
    return Contents.at(path);
}

void MemoryStorage::Write(const std::string& path, std::string_view bytes) {
    if (FailWrites)
        throw StorageError("Cannot write " + path);
    Contents[path] = bytes;
}

void MemoryStorage::Move(const std::string& from, const std::string& to) {
    if (FailMoves || !Exists(from))
        throw StorageError("Cannot move " + from);
    // Taken out before the target is written, so moving a file onto itself keeps its bytes.
    std::string bytes = std::move(Contents.extract(from).mapped());
    Contents[to] = std::move(bytes);
}

void MemoryStorage::Remove(const std::string& path) {
    Contents.erase(path);
}

} // namespace engine
