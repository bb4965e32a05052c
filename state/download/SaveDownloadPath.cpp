/*
 * Joins a route, taken as it is, with escaped segments to form the request path. The digits-only
 * id check stands apart: the path builder does not call it.
 */
#include "state/download/SaveDownloadPath.h"

#include <algorithm>

namespace Quenzal::State {

namespace {

// True for empty text as well, since all_of holds on an empty range. '\t' to '\r' takes in the
// tab, the line breaks, the vertical tab and the form feed.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string EscapePathSegment(std::string_view segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(segment.size());
    // Reading bytes as unsigned keeps those above 0x7F positive, so c >> 4 stays within 0 to 15. A
    // slash, 0x2F, becomes %2F.
    for (const unsigned char c : segment) {
        if (IsUnreserved(c)) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    return escaped;
}

bool IsValidFacebookId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> SaveDownloadPath(std::string_view route, std::string_view id, std::string_view saveName) {
    if (IsBlank(id)) return std::nullopt;
    std::string path(route);
    path += EscapePathSegment(id);
    if (!IsBlank(saveName)) path += "/" + EscapePathSegment(saveName);
    return path;
}

}  // namespace Quenzal::State
