#pragma once
#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace Testing {

// A parsed XML snippet whose first element is the record under test.
class XmlText {
public:
    explicit XmlText(const char* text) {
        if (!document_.load_string(text)) ADD_FAILURE() << "malformed test XML: " << text;
    }
    pugi::xml_node node() const { return document_.document_element(); }
    const pugi::xml_document& document() const { return document_; }

private:
    pugi::xml_document document_;
};

// Loads a new T from the snippet's first element.
template <class T>
T LoadRecord(const char* text) {
    XmlText xml(text);
    T record{};
    record.Load(xml.node());
    return record;
}

}  // namespace Testing
