#pragma once

// The XML mechanics of every saved and defined record: documents (load,
// durable save with a backup, save slots), typed attributes, child lookups, lists and
// id-keyed dictionaries, the rule for reading saved values, all in Quenzal::Utils::XmlUtils.

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"
#include "core/xml/XmlDicts.h"
#include "core/xml/XmlDocuments.h"
#include "core/xml/XmlError.h"
#include "core/xml/XmlLists.h"
#include "core/xml/XmlRecords.h"
#include "core/xml/SaveSlot.h"
#include "core/xml/SavedValues.h"
