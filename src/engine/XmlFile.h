#pragma once

#include <deque>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace engine {

/// A data file that can't be used. The message starts with the file and the line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A parsed XML file that can say where in it something is wrong.
class XmlFile {
public:
    explicit XmlFile(std::filesystem::path path);

    /// Every XML file of a folder, in the order of their names.
    static std::deque<XmlFile> LoadFolder(const std::filesystem::path& folder);

    pugi::xml_node Root() const { return document_.document_element(); }
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& reason) const;

    /// Runs `read`, and blames `node` for the std::invalid_argument that it may throw.
    template <typename Read>
    auto At(pugi::xml_node node, Read read) const {
        try {
            return read();
        } catch (const std::invalid_argument& error) {
            Fail(node, error.what());
        }
    }

private:
    [[noreturn]] void FailAt(std::ptrdiff_t offset, const std::string& reason) const;

    std::filesystem::path path_;
    std::string text_;
    pugi::xml_document document_;
};

} // namespace engine
