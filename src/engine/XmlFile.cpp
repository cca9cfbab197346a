/*
 * Loads XML files whole and turns whatever goes wrong into a DataError that names the file and
 * line. The raw text stays beside the parsed tree, because line numbers are counted from it when
 * an error is raised. One bad file ends the load of its whole folder.
 */
#include "engine/XmlFile.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

XmlFile::XmlFile(std::filesystem::path path) : path_(std::move(path)) {
    const std::ifstream file(path_, std::ios::binary);
    if (!file)
        throw DataError(fmt::format("{}: cannot be opened", path_.string()));
    text_ = (std::ostringstream{} << file.rdbuf()).str();
    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result)
        FailAt(result.offset, result.description());
}

std::deque<XmlFile> XmlFile::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Directory order is unspecified; the set sorts the paths. The extension must match exactly,
    // so "A.XML" is passed over.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".xml")
            paths.insert(entry.path());
    if (error)
        throw DataError(fmt::format("{}: {}", folder.string(), error.message()));

    // A deque grows without moving the documents it already holds.
    std::deque<XmlFile> files;
    for (const auto& path : paths)
        files.emplace_back(path);
    return files;
}

void XmlFile::Fail(pugi::xml_node node, const std::string& reason) const {
    FailAt(node.offset_debug(), reason);
}

void XmlFile::FailAt(std::ptrdiff_t offset, const std::string& reason) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    throw DataError(fmt::format("{}:{}: {}", path_.string(), 1 + std::count(text_.begin(), end, '\n'), reason));
}

} // namespace engine
