#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/xml/XmlRecords.h"

namespace Quenzal::Utils::XmlUtils {

// A save file larger than this is refused as unreadable: a real save holds a
// few kilobytes, and a document's parsed form takes many times its size.
// Shipped documents keep the larger MaxDocumentBytes.
inline constexpr std::size_t MaxSaveBytes = 4u * 1024 * 1024;

// One saved document in the persistent data folder and its two companions:
// name + ".tmp", the next version while it is being written, and
// name + ".bac", the version it replaced. The slot alone builds those names;
// it writes durably, reads back the newest version that is readable and
// deletes all three.
//
//   const SaveSlot slot("save.xml");
//   slot.Write(doc, false, true);
//   auto newest = slot.ReadNewest(true, HasRoot);   // null: none usable
class SaveSlot {
public:
    // Whether a parsed document is usable, told the file it came from (a
    // rejecting check logs why); without one every document that parses is.
    using Check = std::function<bool(const XmlDocument& document, const std::string& fileName)>;

    explicit SaveSlot(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    std::string TempName() const { return name_ + ".tmp"; }
    std::string BackupName() const { return name_ + ".bac"; }

    // Writes the document to the temporary file and swaps it into place
    // durably; with `withBackup`, the replaced version becomes the backup.
    // With `encrypt`, the file holds the unindented markup as one Base64
    // text (an encoding, not a cipher). A document without exactly one root
    // element is refused. False after a logged warning; the earlier version
    // then stays readable.
    bool Write(const XmlDocument& document, bool encrypt, bool withBackup) const;
    // The same for a text already in the file's form; false with the reason
    // in `error` (nothing logged).
    bool WriteText(std::string_view text, bool withBackup, std::string* error = nullptr) const;
    // The file's form of a document: the indented markup, or with `encrypt`
    // the unindented markup as one Base64 text. Throws std::runtime_error for
    // a document without exactly one root element.
    static std::string TextOf(const XmlDocument& document, bool encrypt);

    // The newest usable version: the document under the name; when there is
    // no file under the name, a complete temporary one (a write cut off
    // between its renames), which is moved into place; else the backup, which
    // is then copied back under the name. Null when none is usable. With
    // `tryToDecode`, a Base64 file is decoded first.
    std::unique_ptr<XmlDocument> ReadNewest(bool tryToDecode, const Check& usable = {}) const;

    // Removes the document and both companions; absent ones are fine. Throws
    // Engine::FileError.
    void DeleteAll() const;

private:
    std::unique_ptr<XmlDocument> FinishInterruptedWrite(bool tryToDecode, const Check& usable) const;
    std::unique_ptr<XmlDocument> ReadBackup(bool tryToDecode, const Check& usable) const;
    void RestoreFromBackup() const;

    std::string name_;
};

}  // namespace Quenzal::Utils::XmlUtils
