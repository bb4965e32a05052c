#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "core/xml/XmlDocuments.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "state/defs/DefsHolder.h"

// Loading the shipped definitions document, as the game does once when its
// state is created: the whole cost, and the record graph alone, beside the
// XML library's own parse of the same text.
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

// The reference: the XML library's parse alone, with none of the loader's checks.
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

}  // namespace
