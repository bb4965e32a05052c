#include "core/xml/XmlDocumentParser.h"

#include <cstring>
#include <unordered_set>

#include "core/logging/Log.h"
#include "core/xml/XmlDocuments.h"

namespace Quenzal::Utils::XmlUtils {

namespace {

void LogRefusal(std::string_view reason) {
    Log::TraceErrorFormat(LogTag::Utils, "XmlUtils. Document refused: {0}", reason);
}

// Elements carry a handful of attributes, so each name is compared with the
// ones before it; an element with more than a few goes through a hash set,
// so a hostile one cannot make the check quadratic.
constexpr int kLinearAttributeCheck = 16;

bool HasRepeatedAttributeHashed(XmlElement element) {
    std::unordered_set<std::string_view> names;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        if (!names.insert(a.name()).second) return true;
    return false;
}

bool HasRepeatedAttribute(XmlElement element) {
    const char* names[kLinearAttributeCheck];
    int count = 0;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        if (count == kLinearAttributeCheck) return HasRepeatedAttributeHashed(element);
        const char* name = a.name();
        for (int i = 0; i < count; ++i)
            if (names[i][0] == name[0] && std::strcmp(names[i], name) == 0) return true;
        names[count++] = name;
    }
    return false;
}

// Walks the tree without recursion, so a deep document cannot exhaust the stack.
bool IsAcceptableTree(const XmlDocument& doc) {
    int depth = 1;
    for (XmlElement node = doc.first_child(); node;) {
        if (depth > MaxDocumentDepth) {
            LogRefusal("elements nested deeper than the limit");
            return false;
        }
        if (node.type() == pugi::node_element && node.first_attribute() && HasRepeatedAttribute(node)) return false;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node) node = node.next_sibling();
    }
    return true;
}

// One root element and nothing beside it but comments and processing
// instructions.
bool HasSingleRoot(const XmlDocument& doc) {
    int elements = 0;
    for (XmlElement child = doc.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_element: ++elements; break;
            case pugi::node_comment:
            case pugi::node_pi:
            case pugi::node_declaration: break;
            default: return false;  // text, CDATA or a document type declaration
        }
    }
    return elements == 1;
}

}  // namespace

std::unique_ptr<XmlDocument> ParseXmlDocument(std::string_view text) {
    if (text.size() > MaxDocumentBytes) {
        LogRefusal("larger than the limit");
        return nullptr;
    }
    // The parser would stop at a zero character and take what follows it for
    // the end of the text; XML has no such character.
    if (text.find('\0') != std::string_view::npos) return nullptr;
    // As a fragment, so that text beside the root is kept and can be refused.
    const unsigned options = pugi::parse_default | pugi::parse_fragment | pugi::parse_doctype;
    auto doc = std::make_unique<XmlDocument>();
    const pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result || !HasSingleRoot(*doc) || !IsAcceptableTree(*doc)) return nullptr;
    return doc;
}

}  // namespace Quenzal::Utils::XmlUtils
