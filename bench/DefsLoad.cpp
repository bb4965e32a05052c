#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "core/xml/XmlDocuments.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "state/defs/DefsHolder.h"

// Loading the shipped definitions document, as the game does once when its
// state is created: the whole cost, and the record graph alone, beside the
// XML library's own parse of the same text and a plain load of it (the
// parse and a record per element read by name).
namespace {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using Velmoran::State::DefsHolder;

const std::string& ShippedText() {
    static const std::string text = [] {
        const auto asset = Engine::Resources::LoadText("Configs/Defs");
        return asset ? asset->Text() : std::string();
    }();
    return text;
}

// Parse the text and build every record.
void BM_ParseAndLoadDefs(benchmark::State& state) {
    const Engine::Runtime runtime;
    const std::string& text = ShippedText();
    if (text.empty()) {
        state.SkipWithError("Configs/Defs not found");
        return;
    }
    for (auto _ : state) {
        const auto document = XmlUtils::LoadXmlDocumentFromText(text, false);
        auto holder = DefsHolder::CreateFromDocument(*document);
        benchmark::DoNotOptimize(holder);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseAndLoadDefs)->Unit(benchmark::kMillisecond);

// Build every record from an already parsed document.
void BM_LoadDefsRecords(benchmark::State& state) {
    const Engine::Runtime runtime;
    const auto document = XmlUtils::LoadXmlDocumentFromText(ShippedText(), false);
    if (!document) {
        state.SkipWithError("Configs/Defs not parsed");
        return;
    }
    for (auto _ : state) {
        auto holder = DefsHolder::CreateFromDocument(*document);
        benchmark::DoNotOptimize(holder);
    }
}
BENCHMARK(BM_LoadDefsRecords)->Unit(benchmark::kMillisecond);

// The XML library's parse alone, with none of the loader's checks.
void BM_PlainParseReference(benchmark::State& state) {
    const Engine::Runtime runtime;
    const std::string& text = ShippedText();
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainParseReference)->Unit(benchmark::kMillisecond);

// The reference of a whole load: the XML library's parse, then a plain walk
// that makes a record of every element, each of its attributes looked up by
// name as a loader does, a number kept as one and any other text copied.
struct PlainField {
    std::string_view name;
    double number = 0;
    std::string text;
};
using PlainRecord = std::vector<PlainField>;

void ReadRecords(pugi::xml_node node, std::vector<PlainRecord>& records) {
    for (pugi::xml_node element = node.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element) continue;
        PlainRecord& record = records.emplace_back();
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
            const pugi::xml_attribute found = element.attribute(a.name());
            const std::string_view value = found.value();
            PlainField& field = record.emplace_back();
            field.name = found.name();
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), field.number);
            if (error != std::errc() || end != value.data() + value.size()) field.text = value;
        }
        ReadRecords(element, records);
    }
}

void BM_PlainParseAndReadReference(benchmark::State& state) {
    const Engine::Runtime runtime;
    const std::string& text = ShippedText();
    for (auto _ : state) {
        pugi::xml_document document;
        document.load_buffer(text.data(), text.size());
        std::vector<PlainRecord> records;
        ReadRecords(document, records);
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainParseAndReadReference)->Unit(benchmark::kMillisecond);

}  // namespace
