// A 4 MB capability document of 20,000 entries, each handed as its own
// markup to a MinMaxElement the way documents hand nested elements over,
// beside one plain QXmlStreamReader pass over the same text. The capability
// run reads the text into its element table, walks it forward and parses
// every entry again from its slice; it should cost a small multiple of the
// plain pass (a walk or copy that grows with the square of the text shows
// at once). The ratio counter compares with the plain pass of the same run.

#include <benchmark/benchmark.h>

#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <string>

#include "CMarkupSTL.h"
#include "MinMaxElement.h"

namespace {

constexpr int kBenchEntries = 20000;

const std::string& BenchDocument() {
    static const std::string text = [] {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CapabilityList version=\"2.0\">\n";
        for (int i = 0; i < kBenchEntries; ++i) {
            std::string entry = "  <Entry id=\"" + std::to_string(i) + "\"><Min>" + std::to_string(i % 7) +
                                "</Min><Max>" + std::to_string(100 + i) + "</Max><Default>" +
                                std::to_string(50 + i % 3) + "</Default><Note>";
            entry += std::string(200 - std::min<std::size_t>(200, entry.size() + 16), 'n');
            entry += "</Note></Entry>\n";
            out += entry;
        }
        return out + "</CapabilityList>\n";
    }();
    return text;
}

double PlainPassSeconds() {
    const std::string& text = BenchDocument();
    const auto start = std::chrono::steady_clock::now();
    QXmlStreamReader reader(QByteArray::fromRawData(text.data(), static_cast<int>(text.size())));
    int elements = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            ++elements;
        }
    }
    benchmark::DoNotOptimize(elements);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlainStreamReaderPass(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainPassSeconds());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(BenchDocument().size()));
}
BENCHMARK(BM_PlainStreamReaderPass)->Unit(benchmark::kMillisecond);

void BM_CapabilityEntries(benchmark::State& state) {
    const std::string& text = BenchDocument();
    double plain = 1e9;
    for (int i = 0; i < 3; ++i) {
        plain = std::min(plain, PlainPassSeconds());
    }
    double best = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Kelo7310::CMarkupSTL reader(text);
        unsigned long long sum = 0;
        int entries = 0;
        while (reader.FindChildElem("Entry")) {
            const Kelo7310::MinMaxElement element(reader.GetChildSubDoc());
            sum += element.m_nMax + element.m_default.m_nValue;
            ++entries;
        }
        benchmark::DoNotOptimize(sum);
        if (entries != kBenchEntries) {
            state.SkipWithError("not every entry was read");
            return;
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["ratio_to_plain_pass"] = best / plain;
}
BENCHMARK(BM_CapabilityEntries)->Unit(benchmark::kMillisecond);

}  // namespace
