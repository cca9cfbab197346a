#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ombrekin {

struct QueryField {
    std::string_view Key;
    std::string Value;
};

/// The values are percent-encoded; everything else is taken as it is.
std::string BuildUrl(std::string_view server, std::string_view path, std::initializer_list<QueryField> query);

} // namespace ombrekin
