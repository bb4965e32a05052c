#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Quenzal::State {

// The request path of a cloud-save download, for the backend client:
// `route` ("/savedata/getByFbId/" or "/savedata/getByAppleId/") followed by
// the owner's id and, when the name is not blank, "/" and the save name,
// each segment percent-encoded so that no id or name can reach another
// path. Empty when the id is blank.
std::optional<std::string> SaveDownloadPath(std::string_view route, std::string_view id, std::string_view saveName);

// Social-network user ids are decimal numbers; anything else is refused
// before it reaches a request.
bool IsValidFacebookId(std::string_view id);

// Every byte outside the unreserved characters (letters, digits, "-", ".",
// "_", "~") as %XX.
std::string EscapePathSegment(std::string_view segment);

}  // namespace Quenzal::State
