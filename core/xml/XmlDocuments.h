#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/xml/XmlRecords.h"

// Where named XML documents live, how they are saved so that a crash never
// leaves a half-written file under their name, and how they are read back.
//
//   XmlDocument doc;
//   auto root = doc.append_child("root");
//   XmlUtils::SaveXmlDocument(doc, "save.xml", false, true);
//   auto loaded = XmlUtils::LoadXmlDocumentFromSave("save.xml", true);  // null: none

namespace Quenzal::Utils::XmlUtils {

// Limits on documents read from files, texts and downloads; a document beyond
// them is refused with a logged error, as if unreadable. Save files have the
// lower SaveSlot limit, MaxSaveBytes.
inline constexpr std::size_t MaxDocumentBytes = 32u * 1024 * 1024;
inline constexpr int MaxDocumentDepth = 256;

// The name inside the persistent data folder.
std::filesystem::path XmlDocumentPathFromName(std::string_view name);

// SaveSlot(name).Write(...): written to name + ".tmp" and swapped into place
// durably; with `withBackup`, the replaced version stays as name + ".bac".
bool SaveXmlDocument(const XmlDocument& xmldoc, std::string_view name, bool encrypt, bool withBackup);

// SaveSlot(name).ReadNewest(tryToDecode): the document under `name`, else an
// interrupted write's, else the one under name + ".bac" (which is then copied
// back under `name`), else null.
std::unique_ptr<XmlDocument> LoadXmlDocumentFromSave(std::string_view name, bool tryToDecode);

// The document's markup in UTF-8 without a declaration: indented by two
// spaces, or all on one line.
std::string XmlDocumentToText(const XmlDocument& doc, bool indented);

// The parsed text (comments dropped), or null when it is not exactly one
// well-formed document. With `tryToDecode`, a text that is Base64 is decoded
// and only the decoded text is parsed.
std::unique_ptr<XmlDocument> LoadXmlDocumentFromText(std::string_view text, bool tryToDecode);

// The text resource at `filename` parsed; null when missing, empty or not XML.
std::unique_ptr<XmlDocument> LoadXmlDocumentFromAssets(const std::string& filename);

// The document at a URL, comments kept; errors are thrown to the caller.
// This build has no blocking download, so it always throws XmlError.
std::unique_ptr<XmlDocument> LoadXmlDocumentFromUrl(const std::string& url);

}  // namespace Quenzal::Utils::XmlUtils
