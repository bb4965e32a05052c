/*
 * Packs a four-part version into one integer and back, parses it from text, and compares it. The
 * comparisons work on the packed integer, with the unwanted parts left out of the sum. The two
 * save checks set the build's own numbers against a packed version from elsewhere, both with QA
 * removed. Packing is reversible as long as minor, revision and QA stay within 0 to 99.
 */
#include "core/config/VersionUtility.h"

#include <charconv>

#include "core/config/Configs.h"
#include "platform/Application.h"

namespace Quenzal::Utils {

namespace {
// A decimal integer with an optional sign and blanks around, else 0.
int ParsePart(std::string_view part) {
    auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!part.empty() && isBlank(part.front())) part.remove_prefix(1);
    while (!part.empty() && isBlank(part.back())) part.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is dropped here; "+-5" keeps its plus
    // and ends as 0.
    if (part.size() > 1 && part.front() == '+' && part[1] != '-') part.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must fill the whole part: "7b" gives 0, and so does a value too large for int.
    return (error == std::errc{} && end == part.data() + part.size()) ? value : 0;
}

// Clears the last two digits: 2000001 becomes 2000000.
int WithoutQa(int uniqueVersion) { return uniqueVersion - uniqueVersion % VersionUtility::RevMul; }
}  // namespace

int VersionUtility::VersionInfo::ToUniqueVersion(bool withMajor, bool withMinor, bool withRev, bool withQa) const {
    return (withMajor ? Major * MajorMul : 0) + (withMinor ? Minor * MinorMul : 0) + (withRev ? Revision * RevMul : 0) +
           (withQa ? QARevision : 0);
}

// Undoes ToUniqueVersion: 3140207 gives 3, 140207 / 10000 = 14, 207 / 100 = 2 and 7.
VersionUtility::VersionInfo VersionUtility::VersionInfo::FromUniqueVersion(int version) {
    return {version / MajorMul, version % MajorMul / MinorMul, version % MinorMul / RevMul, version % RevMul};
}

bool VersionUtility::VersionInfo::IsMore(const VersionInfo& other, bool byMajor, bool byMinor, bool byRev,
                                         bool byQa) const {
    return ToUniqueVersion(byMajor, byMinor, byRev, byQa) > other.ToUniqueVersion(byMajor, byMinor, byRev, byQa);
}

// Versions that differ in QA alone are neither more nor less than each other, though == tells them
// apart.
bool VersionUtility::VersionInfo::IsMore(const VersionInfo& other) const {
    return IsMore(other, true, true, true, false);
}

bool VersionUtility::VersionInfo::IsLess(const VersionInfo& other) const {
    return other.IsMore(*this);
}

VersionUtility::VersionInfo VersionUtility::FromConfigs() {
    return {Configs::ClientVerMajor, Configs::ClientVerMinor, Configs::ClientVerRevision,
            Configs::ClientVerQARevision};
}

VersionUtility::VersionInfo VersionUtility::FromVersionString(std::string_view versionString) {
    int parts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // The last part is not split further, so in "1.2.3.4.5" it is "4.5", which reads as 0.
        const auto dot = i < 3 ? versionString.find(Separator) : std::string_view::npos;
        parts[i] = ParsePart(versionString.substr(0, dot));
        if (dot == std::string_view::npos) break;
        versionString.remove_prefix(dot + 1);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

int VersionUtility::FromAppVersion() {
    return FromVersionString(Engine::Application::Version()).ToUniqueVersion();
}

bool VersionUtility::IsVersionFromFuture(int clientUniqueVer) {
    return FromConfigs().ToUniqueVersion(true, true, true, false) < WithoutQa(clientUniqueVer);
}

bool VersionUtility::IsVersionFromPast(int clientUniqueVer) {
    return WithoutQa(clientUniqueVer) < FromConfigs().ToUniqueVersion(true, true, true, false);
}

}  // namespace Quenzal::Utils
