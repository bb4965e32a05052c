#pragma once
#include <pugixml.hpp>

// The document model is pugixml's: a document owns its tree, elements are
// handles into it (a default-constructed handle is the null element).

namespace Quenzal::Utils::XmlUtils {

using XmlDocument = pugi::xml_document;
using XmlElement = pugi::xml_node;

// A record read from one element: fills itself from `node` and returns the
// loaded record (a value record returns the loaded value). List and
// dictionary loaders keep the object they called Load on.
template <class T>
class XmlNodeLoadable {
public:
    virtual ~XmlNodeLoadable() = default;
    virtual T Load(XmlElement node) = 0;
};

// A record written into one element the caller has already created.
template <class T>
class XmlNodeSaveable {
public:
    virtual ~XmlNodeSaveable() = default;
    virtual void Save(XmlElement elem) const = 0;
};

template <class T>
class XmlNodeSerializable : public XmlNodeLoadable<T>, public XmlNodeSaveable<T> {};

// What the loaders and savers need of a record; the interfaces above satisfy
// these, and so does any type with matching members.
template <class T>
concept XmlLoadable = requires(T& record, XmlElement node) { record.Load(node); };

template <class T>
concept XmlSaveable = requires(const T& record, XmlElement elem) { record.Save(elem); };

}  // namespace Quenzal::Utils::XmlUtils
