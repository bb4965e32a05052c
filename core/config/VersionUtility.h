#pragma once
#include <string_view>

namespace Quenzal::Utils {

// Versions as four numbers, stored and compared as one integer
// Major * 1000000 + Minor * 10000 + Revision * 100 + QA.
struct VersionUtility {
    static constexpr int MajorMul = 1000000;
    static constexpr int MinorMul = 10000;
    static constexpr int RevMul = 100;
    static constexpr char Separator = '.';

    struct VersionInfo {
        int Major = 0;
        int Minor = 0;
        int Revision = 0;
        int QARevision = 0;

        constexpr VersionInfo() = default;
        constexpr VersionInfo(int major, int minor, int rev, int qa)
            : Major(major), Minor(minor), Revision(rev), QARevision(qa) {}

        // The sum of the selected terms.
        int ToUniqueVersion(bool withMajor = true, bool withMinor = true, bool withRev = true,
                            bool withQa = true) const;
        static VersionInfo FromUniqueVersion(int version);

        bool IsMore(const VersionInfo& other, bool byMajor, bool byMinor, bool byRev, bool byQa) const;
        // Compared without QA.
        bool IsMore(const VersionInfo& other) const;
        bool IsLess(const VersionInfo& other) const;
        friend bool operator>(const VersionInfo& a, const VersionInfo& b) { return a.IsMore(b); }
        friend bool operator<(const VersionInfo& a, const VersionInfo& b) { return a.IsLess(b); }
        friend bool operator==(const VersionInfo&, const VersionInfo&) = default;
    };

    // (2, 0, 0, 1): the running build.
    static VersionInfo FromConfigs();
    // "3.14.2.7": up to four parts split at "." (the fourth keeps the rest);
    // a missing or unreadable part is 0.
    static VersionInfo FromVersionString(std::string_view versionString);
    // The unique version, QA included, of the installed application's version text.
    static int FromAppVersion();
    // The build's version is below the given one, both without QA: a save
    // from a newer client.
    static bool IsVersionFromFuture(int clientUniqueVer);
    static bool IsVersionFromPast(int clientUniqueVer);
};

}  // namespace Quenzal::Utils
