// Arbitrary bytes into the XML document loader, then every attribute reader
// and the list and dictionary loaders over whatever document comes out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/logging/LogTag.h"
#include "core/utils/Base64.h"
#include "core/utils/CompositeFormat.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/LangUtils.h"
#include "core/xml/XmlUtils.h"
#include "platform/Runtime.h"
#include "platform/SystemLanguage.h"

namespace {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using XmlUtils::XmlElement;

// The smallest type the dictionary loader can fill: a missing or unreadable number is read with 0
// as the default.
struct Record {
    int value = 0;
    void Load(XmlElement node) { value = XmlUtils::GetAttrValue(node, "value", 0); }
};

// Tries each attribute with the reader of every type, whatever its text looks like, so most calls
// meet text that does not fit. The doubling and the added attribute come last, after the readers
// have seen the value as it stood.
void ReadEveryAttribute(XmlElement element) {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        bool b;
        std::int32_t i;
        std::uint32_t u;
        std::int64_t l;
        std::uint64_t ul;
        float f;
        double d;
        std::string s;
        Quenzal::Utils::DateTime t;
        Engine::SystemLanguage language;
        Quenzal::Utils::LogTag tag;
        XmlUtils::TryGetAttrValue(element, name, b);
        XmlUtils::TryGetAttrValue(element, name, i);
        XmlUtils::TryGetAttrValue(element, name, u);
        XmlUtils::TryGetAttrValue(element, name, l);
        XmlUtils::TryGetAttrValue(element, name, ul);
        XmlUtils::TryGetAttrValue(element, name, f);
        XmlUtils::TryGetAttrValue(element, name, d);
        XmlUtils::TryGetAttrValue(element, name, s);
        XmlUtils::TryGetAttrValue(element, name, t);
        XmlUtils::TryGetAttrValue(element, name, language);
        XmlUtils::TryGetAttrValue(element, name, tag);
        XmlUtils::TryChangeAttr<float>(element, name, [](float v) { return v * 2; });
        XmlUtils::AddAttrValue(element, "copy", d);
    }
}

// Uses the first child's name as the item name, so the loaders find at least one match wherever
// there is a child. For a leaf, pugixml returns an empty name and not null, so the pointer stays
// valid.
void LoadRecords(XmlElement element) {
    const char* name = element.first_child().name();
    try {
        XmlUtils::LoadNodeList(element, name, "id");
    } catch (const XmlUtils::XmlError&) {
    }
    // In a try of its own, so that an error from the list loader above does not skip the
    // dictionaries.
    try {
        XmlUtils::LoadNodeDict(element, name, [](const std::string&) { return Record{}; });
        XmlUtils::LoadNodeDict(element, name, true);
    } catch (const XmlUtils::XmlError&) {
    }
    // These two calls stand outside any try: an exception from them leaves the fuzz target and
    // ends the run.
    XmlUtils::LoadNodeList(element, name, "value", 0);
    XmlUtils::CreateVectorFromNode(element);
}

// Without recursion: the loader caps the depth, but this walk should not rely on it.
void Visit(XmlElement root) {
    for (XmlElement node = root; node;) {
        if (node.type() == pugi::node_element) {
            ReadEveryAttribute(node);
            LoadRecords(node);
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != root && !node.next_sibling()) node = node.parent();
        // The climb stops at an ancestor with a next sibling or at the root, whose own siblings
        // are not visited. For a root holding b, which holds c, and then d, the order is root, b,
        // c, d.
        if (!node || node == root) break;
        node = node.next_sibling();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::Runtime runtime;  // the logger's resources live in the engine
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The parsers get the raw bytes, zero bytes included, and their results are dropped: what
    // counts is that they return.
    Quenzal::Utils::InvariantNumber::ParseDouble(text);
    Quenzal::Utils::InvariantNumber::ParseInt64(text);
    Quenzal::Utils::Base64::Decode(text);
    Quenzal::Utils::LangUtils::CRC32String(text);
    // Here the input is the format string itself, so a format error is an expected outcome for
    // malformed text.
    try {
        Quenzal::Utils::Format(text, 1, 2.5, "three");
    } catch (const Quenzal::Utils::FormatError&) {
    }

    // The same bytes are loaded with decoding off and on, each time into a new document, so
    // changes made by the first walk do not reach the second.
    for (bool tryToDecode : {false, true}) {
        auto doc = XmlUtils::LoadXmlDocumentFromText(text, tryToDecode);
        if (doc) Visit(doc->document_element());
    }
    return 0;
}
