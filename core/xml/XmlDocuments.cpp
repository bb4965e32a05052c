#include "core/xml/XmlDocuments.h"

#include <stdexcept>
#include <system_error>

#include "core/logging/Log.h"
#include "core/utils/Base64.h"
#include "core/utils/LangUtils.h"
#include "core/utils/TextEncoding.h"
#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlError.h"
#include "platform/Files.h"
#include "platform/Resources.h"

namespace Quenzal::Utils::XmlUtils {

namespace {

class StringWriter final : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

int CountRootElements(const XmlDocument& doc) {
    int count = 0;
    for (XmlElement child = doc.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) ++count;
    return count;
}

// The plain form (indented, no declaration) or the encoded form (unindented
// markup as one Base64 text).
std::string Serialize(const XmlDocument& doc, bool encrypt) {
    if (CountRootElements(doc) != 1) throw std::runtime_error("The document must have exactly one root element.");
    std::string markup;
    StringWriter writer(markup);
    const unsigned format = encrypt ? pugi::format_raw : pugi::format_indent;
    doc.save(writer, "  ", format | pugi::format_no_declaration, pugi::encoding_utf8);
    return encrypt ? LangUtils::StringToBase64(markup) : markup;
}

// The file's text by its byte-order mark; throws for an unreadable or
// oversized file.
std::string ReadDocumentFile(const std::string& name) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(XmlDocumentPathFromName(name), ec);
    if (!ec && size > MaxDocumentBytes) {
        Log::TraceErrorFormat(LogTag::Utils, "XmlUtils. Document refused: {0} is larger than the limit", name);
        throw std::runtime_error("The file is larger than the document limit.");
    }
    return TextEncoding::DecodeWithByteOrderMark(Engine::Files::ReadAllText(name));
}

void RestoreSaveFromBackup(const std::string& name) {
    try {
        Engine::Files::Copy(name + std::string(BackupExt), name);
    } catch (const std::exception& e) {
        Log::TraceWarningFormat(LogTag::Utils, "RestoreSaveFromBackup exception: Name ({0}), Exception ({1})", name,
                                e.what());
    }
}

std::unique_ptr<XmlDocument> LoadXmlDocumentFromBackupSave(const std::string& name, bool tryToDecode) {
    std::string text;
    try {
        text = ReadDocumentFile(name + std::string(BackupExt));
    } catch (const std::exception& e) {
        Log::TraceFormat(LogTag::Utils, "LoadXmlDocumentFromBackupSave exception: Name ({0}), Exception ({1})", name,
                         e.what());
        return nullptr;
    }
    auto doc = LoadXmlDocumentFromText(text, tryToDecode);
    if (doc) RestoreSaveFromBackup(name);
    return doc;
}

// A save cut off between its two renames leaves no file under the name and
// its complete new version in the temporary file: that version is the newest
// save, so it is moved into place and used.
std::unique_ptr<XmlDocument> FinishInterruptedSave(const std::string& name, bool tryToDecode) {
    const std::string temp = name + std::string(TempExt);
    try {
        if (Engine::Files::Exists(name) || !Engine::Files::Exists(temp)) return nullptr;
        auto doc = LoadXmlDocumentFromText(ReadDocumentFile(temp), tryToDecode);
        if (!doc) return nullptr;
        Engine::Files::Rename(temp, name);
        Log::TraceFormat(LogTag::Utils, "LoadXmlDocumentFromSave interrupted save finished: Name ({0})", name);
        return doc;
    } catch (const std::exception& e) {
        Log::TraceWarningFormat(LogTag::Utils, "FinishInterruptedSave exception: Name ({0}), Exception ({1})", name,
                                e.what());
        return nullptr;
    }
}

}  // namespace

std::filesystem::path XmlDocumentPathFromName(std::string_view name) { return Engine::Files::PathFor(name); }

bool SaveXmlDocument(const XmlDocument& xmldoc, std::string_view name, bool encrypt, bool withBackup) {
    try {
        const std::string text = Serialize(xmldoc, encrypt);
        const std::string target(name);
        const std::string temp = target + std::string(TempExt);
        const std::string backup = target + std::string(BackupExt);
        std::string error;
        if (!Engine::Files::ReplaceDurably(target, text, temp,
                                           withBackup ? std::optional<std::string_view>(backup) : std::nullopt, &error))
            throw std::runtime_error(error);
        return true;
    } catch (const std::exception& e) {
        Log::TraceWarningFormat(LogTag::Utils, "SaveXmlDocument exception: Name ({0}), Encrypt ({1}), Exception ({2})",
                                name, encrypt, e.what());
        return false;
    }
}

std::unique_ptr<XmlDocument> LoadXmlDocumentFromSave(std::string_view name, bool tryToDecode) {
    const std::string file(name);
    std::string text;
    try {
        text = ReadDocumentFile(file);
    } catch (const std::exception& e) {
        if (auto doc = FinishInterruptedSave(file, tryToDecode)) return doc;
        Log::TraceFormat(LogTag::Utils, "LoadXmlDocumentFromSave backup file used: Name ({0}), Exception ({1})", file,
                         e.what());
        return LoadXmlDocumentFromBackupSave(file, tryToDecode);
    }
    if (auto doc = LoadXmlDocumentFromText(text, tryToDecode)) return doc;
    Log::TraceFormat(LogTag::Utils, "LoadXmlDocumentFromSave backup file used: Name ({0})", file);
    return LoadXmlDocumentFromBackupSave(file, tryToDecode);
}

std::unique_ptr<XmlDocument> LoadXmlDocumentFromText(std::string_view text, bool tryToDecode) {
    if (tryToDecode && text.size() <= MaxDocumentBytes) {
        if (auto bytes = Base64::Decode(text)) return ParseXmlDocument(LangUtils::StringFromBytes(*bytes));
    }
    return ParseXmlDocument(text);
}

std::unique_ptr<XmlDocument> LoadXmlDocumentFromAssets(const std::string& filename) {
    const auto asset = Engine::Resources::LoadText(filename);
    if (!asset || asset->Text().empty()) return nullptr;
    return LoadXmlDocumentFromText(asset->Text(), false);
}

std::unique_ptr<XmlDocument> LoadXmlDocumentFromUrl(const std::string& url) {
    throw XmlError("XmlUtils. LoadXmlDocumentFromUrl. This build has no blocking download: " + url);
}

}  // namespace Quenzal::Utils::XmlUtils
