#pragma once
#include <memory>
#include <string_view>

#include "core/xml/XmlRecords.h"

namespace Quenzal::Utils::XmlUtils {

// Parses exactly one well-formed document: one root element, no text beside
// it, no document type declaration, no element with a repeated attribute, no
// zero character, within MaxDocumentBytes and MaxDocumentDepth (refusals for
// size or depth are logged as errors). Comments are dropped. Null for
// anything else.
std::unique_ptr<XmlDocument> ParseXmlDocument(std::string_view text);

}  // namespace Quenzal::Utils::XmlUtils
