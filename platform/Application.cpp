/*
 * Answers what the program asks about its build, its device and the player's language. The device
 * id comes from a cache, then from a file, and is made anew when both have nothing. The language
 * comes from the environment's locale, brought to one spelling and looked up in a table of codes.
 * The build flags and the loading priority sit in one static object that their getters and setters
 * share.
 */
#include "platform/Application.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/Debug.h"
#include "platform/Files.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine::Application {
namespace {

constexpr const char* kDeviceIdFile = "device_id";

// These belong to the process and not to a Runtime, so a value set under one Runtime still holds
// under the next.
struct Flags {
    bool development = false;
    bool editor = false;
    ThreadPriority backgroundLoading = ThreadPriority::BelowNormal;
};

// A function's static is built at its first use, so the flags are ready even for code that runs
// during static initialization.
Flags& GetFlags() {
    static Flags flags;
    return flags;
}

// A random version-4 UUID. It draws from the system's entropy, never from the
// game's seeded stream, whose sequence it must not disturb.
std::string NewDeviceId() {
    std::random_device entropy;
    std::array<unsigned char, 16> bytes{};
    for (auto& byte : bytes) byte = static_cast<unsigned char>(entropy() & 0xFF);
    // The high half of byte 6 becomes the version, 4, and the top two bits of byte 8 become the
    // variant, binary 10. A drawn 0xAB turns into 0x4B in byte 6, and 0xFF into 0xBF in byte 8;
    // the other 122 bits stay random.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    constexpr const char* hex = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give the usual groups of 8, 4, 4, 4 and 12 digits, 36
        // characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += hex[bytes[i] >> 4];
        id += hex[bytes[i] & 0x0F];
    }
    return id;
}

// Text of nothing but white space comes back empty, which makes a blank id file count as no id.
std::string Trimmed(std::string text) {
    // The parameter is unsigned because std::isspace is undefined for negative values, which a
    // plain char above 0x7F can have.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && isSpace(text[start])) ++start;
    return text.substr(start);
}

// Empty when the file is absent, blank or unreadable. The caller makes a new id in all three
// cases, so a read error is logged but doesn't stop the program.
std::string StoredDeviceId() {
    try {
        if (Files::Exists(kDeviceIdFile)) return Trimmed(Files::ReadAllText(kDeviceIdFile));
    } catch (const FileError& error) {
        Debug::LogError(std::string("Application. Cannot read ") + kDeviceIdFile + ": " + error.what());
    }
    return {};
}

std::string CreateDeviceId() {
    std::string id = NewDeviceId();
    std::string error;
    const std::string temp = std::string(kDeviceIdFile) + ".tmp";
    // A failed write is only logged and the id is still returned: it serves this run, and the next
    // run finds no stored copy of it.
    if (!Files::ReplaceDurably(kDeviceIdFile, id, temp, std::nullopt, &error))
        Debug::LogError(std::string("Application. Cannot store ") + kDeviceIdFile + ": " + error);
    return id;
}

// Codes are matched by plain equality, so they must be spelled as LanguageAndRegion writes them:
// lower case, with an underscore before the region.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes, with the older aliases some systems still report.
constexpr LanguageCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},   {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},     {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},   {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},   {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
    {"zh_cn", SystemLanguage::ChineseSimplified}, {"zh_sg", SystemLanguage::ChineseSimplified},
    {"zh_tw", SystemLanguage::ChineseTraditional}, {"zh_hk", SystemLanguage::ChineseTraditional},
    {"zh_mo", SystemLanguage::ChineseTraditional},
};

// The first of LC_ALL, LC_MESSAGES and LANG that is set, as POSIX orders them.
std::string LocaleSetting() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, and the search goes on to the next
        // name.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// "ru_RU.UTF-8@euro" -> "ru" and "ru_ru".
std::pair<std::string, std::string> LanguageAndRegion(const std::string& locale) {
    // Without a dot or an at sign the search gives npos and the whole text is kept. "pt-BR"
    // becomes "pt" and "pt_br"; "C.UTF-8" becomes "c" twice, which matches no code.
    std::string base = locale.substr(0, locale.find_first_of(".@"));
    for (char& c : base) c = c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return {base.substr(0, base.find('_')), base};
}

}  // namespace

const std::string& Version() {
    static const std::string version = "3.14.0";
    return version;
}

std::string PlatformName() { return "Linux"; }
std::string BundleId() { return Runtime::Current().impl().product.bundleId; }

std::string DeviceUniqueId() {
    // Kept per data folder, so the id stays the same for the whole run even
    // when the file cannot be written.
    static std::filesystem::path cachedFolder;
    static std::string cachedId;
    const std::filesystem::path folder = Files::PersistentDataPath();
    // The folder is compared too, so after a change of data folder the id kept in the new one is
    // read, not the old one repeated.
    if (!cachedId.empty() && folder == cachedFolder) return cachedId;
    std::string id = StoredDeviceId();
    if (id.empty()) id = CreateDeviceId();
    cachedFolder = folder;
    cachedId = id;
    return id;
}

SystemLanguage GetSystemLanguage() {
    const auto [language, withRegion] = LanguageAndRegion(LocaleSetting());
    // The full code goes first, or "zh_TW" would stop at "zh" and lose its Traditional script.
    // "ru_ru" has no entry of its own and is found by "ru" in the second pass.
    for (const auto& entry : kCodes)
        if (entry.code == withRegion) return entry.language;
    for (const auto& entry : kCodes)
        if (entry.code == language) return entry.language;
    // An unset locale ends here as well, since its two empty strings equal no code in the table.
    return SystemLanguage::English;
}

bool IsDevelopmentBuild() { return GetFlags().development; }
void SetDevelopmentBuild(bool development) { GetFlags().development = development; }
bool IsEditor() { return GetFlags().editor; }
void SetEditor(bool editor) { GetFlags().editor = editor; }
ThreadPriority BackgroundLoadingPriority() { return GetFlags().backgroundLoading; }
void SetBackgroundLoadingPriority(ThreadPriority priority) { GetFlags().backgroundLoading = priority; }

}  // namespace Engine::Application
