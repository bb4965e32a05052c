/*
 * Keeps one document in up to three files so that an interrupted or damaged save can be recovered.
 * Saving runs from Write through TextOf to WriteText, which leaves the swapping of files to
 * ReplaceDurably. Reading tries the main file, then a temporary file left without one, then the
 * backup, and a recovered version must pass the caller's check before it is moved or copied into
 * place. The slot holds nothing but the name, so the files on disk are its whole state.
 */
#include "core/xml/SaveSlot.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "core/logging/Log.h"
#include "core/utils/LangUtils.h"
#include "core/utils/TextEncoding.h"
#include "core/xml/XmlDocuments.h"
#include "platform/Files.h"

namespace Quenzal::Utils::XmlUtils {

namespace {

// Counts elements only, so a declaration or comment at the top level does not make a document look
// as if it had two roots.
int CountRootElements(const XmlDocument& doc) {
    int count = 0;
    for (XmlElement child = doc.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) ++count;
    return count;
}

// The file's text by its byte-order mark; throws for an unreadable file or
// one beyond the save limit (also when the file reports no size).
std::string ReadSaveFile(const std::string& name) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(XmlDocumentPathFromName(name), ec);
    // Refuses an oversized file before its content is read. Failing to get the size is not an
    // error here, as the read below is given the same limit.
    if (!ec && size > MaxSaveBytes) {
        Log::TraceErrorFormat(LogTag::Utils, "XmlUtils. Document refused: {0} is larger than the limit", name);
        throw std::runtime_error("The file is larger than the document limit.");
    }
    return TextEncoding::DecodeWithByteOrderMark(Engine::Files::ReadAllText(name, MaxSaveBytes));
}

// The file parsed, when it passes the check.
std::unique_ptr<XmlDocument> Usable(std::unique_ptr<XmlDocument> document, const std::string& fileName,
                                    const SaveSlot::Check& usable) {
    // A null document passes through as null, and an empty check accepts whatever was parsed.
    if (document && usable && !usable(*document, fileName)) return nullptr;
    return document;
}

}  // namespace

std::string SaveSlot::TextOf(const XmlDocument& doc, bool encrypt) {
    if (CountRootElements(doc) != 1) throw std::runtime_error("The document must have exactly one root element.");
    const std::string markup = XmlDocumentToText(doc, !encrypt);
    return encrypt ? LangUtils::StringToBase64(markup) : markup;
}

bool SaveSlot::Write(const XmlDocument& document, bool encrypt, bool withBackup) const {
    try {
        std::string error;
        // The failure is rethrown so that a refused document and a failed write end in the same
        // warning.
        if (!WriteText(TextOf(document, encrypt), withBackup, &error)) throw std::runtime_error(error);
        return true;
    } catch (const std::exception& e) {
        Log::TraceWarningFormat(LogTag::Utils, "SaveXmlDocument exception: Name ({0}), Encrypt ({1}), Exception ({2})",
                                name_, encrypt, e.what());
        return false;
    }
}

bool SaveSlot::WriteText(std::string_view text, bool withBackup, std::string* error) const {
    // Held in a local because the optional passed below only views the characters.
    const std::string backup = BackupName();
    return Engine::Files::ReplaceDurably(name_, text, TempName(),
                                         withBackup ? std::optional<std::string_view>(backup) : std::nullopt, error);
}

std::unique_ptr<XmlDocument> SaveSlot::ReadNewest(bool tryToDecode, const Check& usable) const {
    std::string text;
    try {
        text = ReadSaveFile(name_);
    } catch (const std::exception& e) {
        // Tried only when the main file could not be read; it finds nothing to do if that file
        // exists after all, for instance when it was too large.
        if (auto doc = FinishInterruptedWrite(tryToDecode, usable)) return doc;
        Log::TraceFormat(LogTag::Utils, "LoadXmlDocumentFromSave backup file used: Name ({0}), Exception ({1})", name_,
                         e.what());
        return ReadBackup(tryToDecode, usable);
    }
    // A main file that reads but is not usable leads straight to the backup. A temporary file
    // beside it is not considered, since the swap had not removed the main file.
    if (auto doc = Usable(LoadXmlDocumentFromText(text, tryToDecode), name_, usable)) return doc;
    Log::TraceFormat(LogTag::Utils, "LoadXmlDocumentFromSave backup file used: Name ({0})", name_);
    return ReadBackup(tryToDecode, usable);
}

void SaveSlot::DeleteAll() const {
    // All three have to go: ReadNewest would bring the document back from a leftover companion.
    Engine::Files::Delete(name_);
    Engine::Files::Delete(TempName());
    Engine::Files::Delete(BackupName());
}

// A write cut off between its two renames leaves no file under the name and
// its complete new version in the temporary file: that version is the newest
// one, so it is moved into place and used.
std::unique_ptr<XmlDocument> SaveSlot::FinishInterruptedWrite(bool tryToDecode, const Check& usable) const {
    const std::string temp = TempName();
    try {
        // Any file under the name, even an unreadable one, rules out a write cut off between the
        // renames.
        if (Engine::Files::Exists(name_) || !Engine::Files::Exists(temp)) return nullptr;
        // Parsed and checked before the rename, so a partly written temporary file is not put in
        // place of the document.
        auto doc = Usable(LoadXmlDocumentFromText(ReadSaveFile(temp), tryToDecode), temp, usable);
        if (!doc) return nullptr;
        Engine::Files::Rename(temp, name_);
        Log::TraceFormat(LogTag::Utils, "LoadXmlDocumentFromSave interrupted save finished: Name ({0})", name_);
        return doc;
    } catch (const std::exception& e) {
        Log::TraceWarningFormat(LogTag::Utils, "FinishInterruptedSave exception: Name ({0}), Exception ({1})", name_,
                                e.what());
        // This also covers a failed rename: the parsed document is given up and the caller goes on
        // to the backup.
        return nullptr;
    }
}

std::unique_ptr<XmlDocument> SaveSlot::ReadBackup(bool tryToDecode, const Check& usable) const {
    const std::string backup = BackupName();
    std::string text;
    try {
        text = ReadSaveFile(backup);
    } catch (const std::exception& e) {
        Log::TraceFormat(LogTag::Utils, "LoadXmlDocumentFromBackupSave exception: Name ({0}), Exception ({1})", name_,
                         e.what());
        return nullptr;
    }
    auto doc = Usable(LoadXmlDocumentFromText(text, tryToDecode), backup, usable);
    // Only a backup that passed the check is copied over the main file, which may still exist in a
    // damaged form.
    if (doc) RestoreFromBackup();
    return doc;
}

void SaveSlot::RestoreFromBackup() const {
    try {
        // Copied, not moved, so the backup stays. A failure is only logged because the caller
        // already has the document in memory, and the next read can use the backup again.
        Engine::Files::Copy(BackupName(), name_);
    } catch (const std::exception& e) {
        Log::TraceWarningFormat(LogTag::Utils, "RestoreSaveFromBackup exception: Name ({0}), Exception ({1})", name_,
                                e.what());
    }
}

}  // namespace Quenzal::Utils::XmlUtils
