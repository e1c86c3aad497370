#include "store_generator.h"

#include <array>
#include <vector>

namespace pindrel::bench {
namespace {

// splitmix64: a small generator whose output is fixed by the standard-free algorithm itself.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

  private:
    std::uint64_t state_;
};

const std::vector<std::string>& vocabulary() {
    static const std::vector<std::string> words = [] {
        const std::array<const char*, 24> syllables = {
            "ka",  "lo",  "mer", "ti",  "san", "ve", "ro",  "nu", "pel", "da",  "fi", "gor",
            "ble", "son", "ar",  "vit", "ze",  "mo", "tra", "qu", "el",  "bri", "ho", "\xe9t"};
        std::vector<std::string> out;
        Random r(99);
        for (int i = 0; i < 6000; ++i) {
            std::string w;
            const std::size_t n = 1 + r.below(3);
            for (std::size_t s = 0; s < n; ++s)
                w += syllables[r.below(syllables.size())];
            if (i % 11 == 0) w[0] = static_cast<char>(w[0] - 32 * (w[0] >= 'a' && w[0] <= 'z'));
            out.push_back(w);
        }
        return out;
    }();
    return words;
}

// Zipf-like: low indices are drawn far more often.
const std::string& pick_word(Random& r) {
    const auto& words = vocabulary();
    const double u = r.unit();
    return words[static_cast<std::size_t>(u * u * u * static_cast<double>(words.size()))];
}

std::string two_digits(int v) {
    return std::string(1, char('0' + v / 10)) + char('0' + v % 10);
}

std::string task_options(Random& r) {
    const int year = 2025 + static_cast<int>(r.below(3));
    const int month = 1 + static_cast<int>(r.below(12));
    const int day = 1 + static_cast<int>(r.below(28));
    const std::string date = std::to_string(year) + two_digits(month) + two_digits(day);
    const std::size_t repeat = r.below(10);
    const std::string weekly = repeat == 0 ? std::to_string(1 + r.below(7)) : "";
    const std::string monthly = repeat == 1 ? std::to_string(day) : "";
    const int status = static_cast<int>(r.below(4));
    const std::string days_left = status == 3 ? "0" : std::to_string(r.below(400));
    return date + "," + weekly + "," + monthly + "," + std::to_string(r.below(15)) + "," +
           std::to_string(r.below(5)) + "," + (status >= 1 ? "1" : "0") + "," +
           (status >= 2 ? "1" : "0") + "," + (status == 3 ? "1" : "0") + "," +
           std::to_string(status) + "," + days_left + ",,,,,,";
}

}  // namespace

std::string common_word() {
    return vocabulary()[3].substr(0, 4);
}

std::string generate_store(StoreKind kind, std::size_t records, std::uint64_t seed) {
    Random r(seed);
    std::string out;
    out.reserve(records * 460);
    for (std::size_t rec = 0; rec < records; ++rec) {
        out += "~^~^~^~";
        const std::size_t keywords = 3 + r.below(6);
        for (std::size_t k = 0; k < keywords; ++k) {
            if (k > 0) out += ' ';
            if (r.below(8) == 0) {
                out += '"' + pick_word(r) + ' ' + pick_word(r) + '"';
            } else {
                out += pick_word(r);
            }
        }
        out += ' ';
        out += std::to_string(rec);  // keeps keyword texts unique, as the program keeps them
        if (kind == StoreKind::tasks) out += "~-~-~-~" + task_options(r);
        out += "\r\n";
        const double u = r.unit();
        const std::size_t lines = static_cast<std::size_t>(41 * u * u * u * u * u * u * u);
        for (std::size_t l = 0; l < lines; ++l) {
            const std::size_t length = 20 + r.below(101);
            std::string line;
            while (line.size() < length) {
                if (!line.empty()) line += ' ';
                line += pick_word(r);
            }
            line.resize(length);
            out += line;
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace pindrel::bench
