// Frame encode and decode against a baseline that calls zlib and XOR directly on the same
// bytes, the two alternating in one loop; after the runs each case's ratio is printed.

#include "Net/NetSettings.h"
#include "Net/TransportMessage.h"
#include "Net/Utils.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

std::string key() { return NetSettings::scrambleKey(); }

// Reply-like JSON: many small records with varying numbers, as a city or list reply holds.
Bytes replyText(size_t size)
{
    // The 80 bytes held back leave room for one more record and the ending. The longest record is
    // 48 bytes, so the text never passes size before the resize, which adds trailing spaces that
    // JSON allows and cuts nothing.
    std::string text = "{\"type\":\"World\",\"action\":\"getGrids\",\"ret\":0,\"grids\":[";
    uint32_t x = 12345;
    while (text.size() + 80 < size) {
        // The seed is fixed and the product wraps at 32 bits, so a given size yields the same text
        // on every run and timings stay comparable.
        x = x * 1664525u + 1013904223u;
        text += "{\"x\":" + std::to_string(x % 800) + ",\"y\":" + std::to_string((x >> 10) % 800) +
                ",\"cid\":" + std::to_string(x >> 8) + ",\"name\":\"c" + std::to_string(x % 9973) + "\"},";
    }
    // The empty object follows the comma left by the last record, which keeps the array valid
    // JSON.
    text += "{}]}";
    text.resize(size, ' ');
    return Bytes(text.begin(), text.end());
}

// The same XOR the codec uses, so the ratio shows the codec's own overhead.
void xorKey(Bytes& data)
{
    // key() returns a new string on each call. The one behind the pointer is a temporary that
    // lives until the whole statement ends, so the pointer holds for the length of the XOR.
    Utils::XOR(data.data(), data.size(), reinterpret_cast<const uint8_t*>(key().data()), key().size());
}

Bytes baselineEncode(const Bytes& text)
{
    Bytes payload = text;
    // The key goes on before compression, so baselineDecode has to inflate first and apply the XOR
    // last.
    xorKey(payload);
    Bytes frame;
    // A payload of exactly kCompressThreshold bytes is still sent raw.
    if (payload.size() > NetSettings::kCompressThreshold) {
        z_stream s{};
        // In zlib's window argument, 31 is 15 for a 32 KB window plus 16 for a gzip wrapper.
        deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
        // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can
        // complete without growing the output. The first 5 bytes stay free for the header.
        frame.resize(5 + deflateBound(&s, payload.size()));
        s.next_in = payload.data();
        s.avail_in = static_cast<uInt>(payload.size());
        s.next_out = frame.data() + 5;
        s.avail_out = static_cast<uInt>(frame.size() - 5);
        deflate(&s, Z_FINISH);
        frame.resize(5 + s.total_out);
        deflateEnd(&s);
        frame[0] = 8;
    } else {
        frame.resize(5 + payload.size());
        std::memcpy(frame.data() + 5, payload.data(), payload.size());
        frame[0] = 4;
    }
    // The length counts the body without the 5 header bytes and is stored high byte first: a body
    // of 1024 bytes gives 0, 0, 4, 0.
    const uint32_t n = static_cast<uint32_t>(frame.size() - 5);
    frame[1] = static_cast<uint8_t>(n >> 24);
    frame[2] = static_cast<uint8_t>(n >> 16);
    frame[3] = static_cast<uint8_t>(n >> 8);
    frame[4] = static_cast<uint8_t>(n);
    return frame;
}

// Expects one whole frame as baselineEncode builds it: a marker byte, 4 for raw and otherwise
// gzip, then the length and the body.
Bytes baselineDecode(const Bytes& received)
{
    Bytes frame = received; // the transport copies each cut frame once
    // The casts keep the shifts unsigned; a plain byte is promoted to int, where 128 or more
    // shifted by 24 would not fit.
    const uint32_t n = (uint32_t(frame[1]) << 24) | (uint32_t(frame[2]) << 16) | (uint32_t(frame[3]) << 8) | frame[4];
    Bytes text;
    if (frame[0] == 4) {
        text.assign(frame.begin() + 5, frame.begin() + 5 + n);
    } else {
        z_stream s{};
        // 47 is 15 plus 32, which tells zlib to detect a gzip or zlib header by itself.
        inflateInit2(&s, 47);
        // Four times the body is a first guess. A body of 1000 bytes starts with 4000 and goes to
        // 8000 if that fills up.
        text.resize(static_cast<size_t>(n) * 4);
        s.next_in = frame.data() + 5;
        s.avail_in = n;
        int ret = Z_OK;
        while (ret == Z_OK) {
            if (s.total_out == text.size())
                text.resize(text.size() * 2);
            // The output pointer is worked out afresh on each pass because the resize above may
            // have moved the buffer.
            s.next_out = text.data() + s.total_out;
            s.avail_out = static_cast<uInt>(text.size() - s.total_out);
            // Z_OK means there is more to do; the stream's end and any error both leave the loop.
            ret = inflate(&s, Z_NO_FLUSH);
        }
        text.resize(s.total_out);
        inflateEnd(&s);
    }
    xorKey(text);
    return text;
}

Bytes codecEncode(const Bytes& text)
{
    TransportMessage message;
    // This copy of the text matches the one baselineEncode makes, so both sides pay for it.
    message.getPayload() = text;
    return std::move(message.encode()->getRawBuf());
}

Bytes codecDecode(const Bytes& received)
{
    TransportMessage message;
    message.decode(std::make_shared<ByteBuffer>(received.data(), static_cast<uint32_t>(received.size())));
    return std::move(message.getPayload());
}

// Both sides in one loop, alternating call by call (and which goes first), each timed on its
// own: load on the machine falls on both alike. The ratio is the counter "codec/baseline".
template <Bytes (*Base)(const Bytes&), Bytes (*Codec)(const Bytes&), bool Decode>
void runPair(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const Bytes text = replyText(static_cast<size_t>(state.range(0)));
    // Both decoders are fed the baseline's frame, so the codec must accept that format. The check
    // below proves it once, before anything is timed.
    const Bytes input = Decode ? baselineEncode(text) : text;
    if (Decode && codecDecode(input) != text)
        state.SkipWithError("decode does not restore the text");
    Clock::duration base{};
    Clock::duration codec{};
    bool baseFirst = true;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            // With baseFirst true, side 0 is the baseline and side 1 the codec; with it false the
            // two swap.
            const bool isBase = (side == 0) == baseFirst;
            const Clock::time_point start = Clock::now();
            Bytes out = isBase ? Base(input) : Codec(input);
            // The result must count as used, or the compiler could drop work. It is freed after
            // the clock is read, outside both times.
            benchmark::DoNotOptimize(out.data());
            (isBase ? base : codec) += Clock::now() - start;
        }
        baseFirst = !baseFirst;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["baseline_us"] = std::chrono::duration<double, std::micro>(base).count() / iterations;
    state.counters["codec_us"] = std::chrono::duration<double, std::micro>(codec).count() / iterations;
    // A codec total of 220 against a baseline of 200 gives 1.1. The later median is taken over
    // these per-repetition ratios, not over the separate times.
    state.counters["codec/baseline"] = base.count() > 0 ? static_cast<double>(codec.count()) / base.count() : 0;
}

// The size strings in main must match these values, or a size is measured but left out of the
// closing summary.
const int64_t kSizes[] = {1 << 10, 4 << 10, 64 << 10, 1 << 20};

void configure(benchmark::internal::Benchmark* b, int64_t size)
{
    // The repetitions give the library the median that RatioReporter looks for.
    b->Arg(size)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

void registerPairs()
{
    for (int64_t size : kSizes)
        configure(benchmark::RegisterBenchmark("Encode", runPair<baselineEncode, codecEncode, false>), size);
    for (int64_t size : kSizes)
        configure(benchmark::RegisterBenchmark("Decode", runPair<baselineDecode, codecDecode, true>), size);
}

// Keeps each pair's median ratio so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            auto ratio = run.counters.find("codec/baseline");
            // The key has the form "Encode/1024", the same string main puts together for its
            // lookup.
            if (ratio != run.counters.end())
                ratios[run.run_name.function_name + "/" + run.run_name.args] = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ratios;
};

} // namespace

int main(int argc, char** argv)
{
    registerPairs();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\ncodec time / baseline time, medians of the paired runs (1.00 = no overhead;\n"
                "the aim is at most 1.10 for encode, 1.03 for decode)\n");
    for (const char* op : {"Encode", "Decode"}) {
        for (const char* size : {"1024", "4096", "65536", "1048576"}) {
            auto ratio = reporter.ratios.find(std::string(op) + "/" + size);
            // A pair left out by a command-line filter has no entry, and its line is skipped.
            if (ratio != reporter.ratios.end())
                std::printf("%s %8s bytes: %.3f\n", op, size, ratio->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
