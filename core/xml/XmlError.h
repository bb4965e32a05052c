#pragma once
#include <stdexcept>

namespace Quenzal::Utils::XmlUtils {

// Broken record data or a misuse of the XML functions: a required attribute
// missing, a null element, a dictionary factory without a record.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quenzal::Utils::XmlUtils
