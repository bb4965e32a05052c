// Loading and saving a document of about 1 MB, the size of a large save or
// definitions document.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/xml/XmlUtils.h"
#include "platform/Runtime.h"

namespace {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

// Each benchmark works on a generated document whose content depends only on the requested size,
// so runs and variants see identical input. The parsing pair turns it into text first and times
// reading that text; the save and load benchmarks go through a file, and hold a SaveFolder so that
// a Runtime with a temporary data folder exists before the file name is used. The last one times
// attribute reads on the document in memory. Building the input stays outside the timing loops.
XmlUtils::XmlDocument MakeDocument(std::size_t targetBytes) {
    XmlUtils::XmlDocument doc;
    XmlUtils::XmlElement root = doc.append_child("root");
    XmlUtils::AddAttrValue(root, "client", 2000001);
    XmlUtils::XmlElement levels = root.append_child("levels");
    // The size is an estimate of 120 bytes per level, not a measurement: 1 << 20 gives 8,739
    // levels. The target must fit in an int.
    for (int i = 0; i * 120 < static_cast<int>(targetBytes); ++i) {
        XmlUtils::XmlElement level = levels.append_child("level");
        XmlUtils::AddAttrValue(level, "id", "level_" + std::to_string(i));
        XmlUtils::AddAttrValue(level, "stars", i % 4);
        // Widened before multiplying, since the product passes the 32-bit range from i = 1740 on.
        XmlUtils::AddAttrValue(level, "score", static_cast<std::int64_t>(i) * 1234567);
        XmlUtils::AddAttrValue(level, "ratio", i / 7.0f);
        XmlUtils::AddAttrValue(level, "completed", i % 2 == 0);
    }
    return doc;
}

std::string Markup(const XmlUtils::XmlDocument& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    return out.str();
}

class SaveFolder {
public:
    SaveFolder()
        : path_(std::filesystem::temp_directory_path() / "velmoran-bench-xml"),
          runtime_(Engine::RuntimeOptions{.dataFolder = path_}) {}
    ~SaveFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    // Must stay declared before runtime_, whose options are initialised from it.
    std::filesystem::path path_;
    Engine::Runtime runtime_;
};

void BM_LoadXmlDocumentFromText(benchmark::State& state) {
    const std::string text = Markup(MakeDocument(1 << 20));
    for (auto _ : state) benchmark::DoNotOptimize(XmlUtils::LoadXmlDocumentFromText(text, true));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadXmlDocumentFromText)->Unit(benchmark::kMillisecond);

// The reference: the XML library's own parse of the same text, with none of
// the loader's checks.
void BM_PlainParseReference(benchmark::State& state) {
    const std::string text = Markup(MakeDocument(1 << 20));
    for (auto _ : state) {
        pugi::xml_document doc;
        // load_buffer parses a private copy, so text stays intact for the next iteration.
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainParseReference)->Unit(benchmark::kMillisecond);

void BM_SaveXmlDocument(benchmark::State& state) {
    SaveFolder folder;
    const XmlUtils::XmlDocument doc = MakeDocument(1 << 20);
    // Argument 0 runs the plain variant and 1 the encoded one; the label tells them apart in the
    // results.
    const bool encrypt = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(XmlUtils::SaveXmlDocument(doc, "save.xml", encrypt, true));
    state.SetLabel(encrypt ? "encoded" : "plain");
}
BENCHMARK(BM_SaveXmlDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadXmlDocumentFromSave(benchmark::State& state) {
    SaveFolder folder;
    // Written once, untimed and unencoded, so that every load finds the file.
    XmlUtils::SaveXmlDocument(MakeDocument(1 << 20), "save.xml", false, true);
    for (auto _ : state) benchmark::DoNotOptimize(XmlUtils::LoadXmlDocumentFromSave("save.xml", true));
}
BENCHMARK(BM_LoadXmlDocumentFromSave)->Unit(benchmark::kMillisecond);

void BM_ReadEveryAttribute(benchmark::State& state) {
    const XmlUtils::XmlDocument doc = MakeDocument(1 << 20);
    // Only a handle into doc, which must stay alive while the levels are read.
    const XmlUtils::XmlElement levels = doc.child("root").child("levels");
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (XmlUtils::XmlElement level : levels.children("level")) {
            sum += XmlUtils::GetAttrValue(level, "stars", 0) + XmlUtils::GetAttrValue(level, "score", std::int64_t{0});
            // The cast drops the fraction: level 10 holds about 1.43 and adds 1.
            sum += static_cast<std::int64_t>(XmlUtils::GetAttrValue(level, "ratio", 0.0f));
            sum += XmlUtils::GetAttrValue(level, "completed", false) ? 1 : 0;
        }
        // Using the sum keeps the reads from being optimised away.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadEveryAttribute)->Unit(benchmark::kMillisecond);

}  // namespace
