/*
 * Turns documents into markup and back, and passes named saves to a SaveSlot built for each call.
 * Resource text goes through LoadXmlDocumentFromText, which leaves the acceptance of markup to
 * ParseXmlDocument.
 */
#include "core/xml/XmlDocuments.h"

#include "core/utils/Base64.h"
#include "core/utils/LangUtils.h"
#include "core/xml/SaveSlot.h"
#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlError.h"
#include "platform/Files.h"
#include "platform/Resources.h"

namespace Quenzal::Utils::XmlUtils {

namespace {

// Holds only a reference, so the target string must outlive the writer.
class StringWriter final : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    // Appends because pugixml may deliver one document in several chunks.
    void write(const void* data, std::size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

}  // namespace

std::string XmlDocumentToText(const XmlDocument& doc, bool indented) {
    std::string markup;
    StringWriter writer(markup);
    const unsigned format = indented ? pugi::format_indent : pugi::format_raw;
    // The two-space indent takes effect only with format_indent.
    doc.save(writer, "  ", format | pugi::format_no_declaration, pugi::encoding_utf8);
    return markup;
}

std::filesystem::path XmlDocumentPathFromName(std::string_view name) { return Engine::Files::PathFor(name); }

bool SaveXmlDocument(const XmlDocument& xmldoc, std::string_view name, bool encrypt, bool withBackup) {
    return SaveSlot(std::string(name)).Write(xmldoc, encrypt, withBackup);
}

std::unique_ptr<XmlDocument> LoadXmlDocumentFromSave(std::string_view name, bool tryToDecode) {
    return SaveSlot(std::string(name)).ReadNewest(tryToDecode);
}

std::unique_ptr<XmlDocument> LoadXmlDocumentFromText(std::string_view text, bool tryToDecode) {
    // Text over the limit skips decoding and goes straight to ParseXmlDocument, which refuses it
    // by size.
    if (tryToDecode && text.size() <= MaxDocumentBytes) {
        // Once decoding succeeds there is no second try with the original text. Plain markup falls
        // through, since '<' is outside the Base64 alphabet.
        if (auto bytes = Base64::Decode(text)) return ParseXmlDocument(LangUtils::StringFromBytes(*bytes));
    }
    return ParseXmlDocument(text);
}

std::unique_ptr<XmlDocument> LoadXmlDocumentFromAssets(const std::string& filename) {
    const auto asset = Engine::Resources::LoadText(filename);
    // A missing and an empty resource both end here, before any parsing.
    if (!asset || asset->Text().empty()) return nullptr;
    return LoadXmlDocumentFromText(asset->Text(), false);
}

std::unique_ptr<XmlDocument> LoadXmlDocumentFromUrl(const std::string& url) {
    throw XmlError("XmlUtils. LoadXmlDocumentFromUrl. This build has no blocking download: " + url);
}

}  // namespace Quenzal::Utils::XmlUtils
