/*
 * Builds synthetic stores in memory from a seeded random generator. Two vocabularies are made
 * once, on first use, from fixed seeds of their own, so they do not depend on the store's seed.
 * generate_store then draws words from one of them, favouring low indices, and writes a headline,
 * task options if asked, and text lines for each record. All draws for a store advance one shared
 * state, so adding or dropping one changes what follows. The search words come from the same
 * vocabularies, so that benchmarks search for words the stores are made of.
 */
#include "store_generator.h"

#include <array>
#include <vector>

#include "text/utf8_text.h"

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
    // The shift leaves 53 bits, which a double holds exactly, and the divisor is 2^53. The result
    // is at least 0 and always below 1, which pick_word needs to stay inside its list.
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
            // Only ASCII small letters move: 'k' (107) becomes 'K' (75). A word starting with the
            // byte E9 fails the range test and stays as it is.
            if (i % 11 == 0) w[0] = static_cast<char>(w[0] - 32 * (w[0] >= 'a' && w[0] <= 'z'));
            out.push_back(w);
        }
        return out;
    }();
    return words;
}

// The capital of a small letter of the scripts below; other characters stay.
char32_t capital(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1
    if (c >= 0x430 && c <= 0x44F) return c - 32;             // Cyrillic
    // These capitals lie 80 below, not 32: U+0451 becomes U+0401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
    if (c >= 0x561 && c <= 0x586) return c - 48;                // Armenian
    return c;
}

// Words of one script each, from syllables; one in eleven capitalised, one in 31 in capitals.
// Cyrillic words are the most common, as a Russian user's store would have them.
const std::vector<std::string>& mixed_vocabulary() {
    static const std::vector<std::string> words = [] {
        const std::vector<std::vector<std::u32string>> scripts = {
            {U"ка", U"ло", U"мер", U"ти", U"сан", U"ве", U"ро", U"ну", U"пел", U"да", U"жу", U"щё",
             U"гор", U"бле"},
            {U"ka", U"lö", U"mé", U"tì", U"sañ", U"vø", U"ro", U"nu", U"pel", U"đa", U"fi", U"gor",
             U"ble", U"sß"},
            {U"κα", U"λο", U"μερ", U"τι", U"σαν", U"βε", U"ρω", U"νυ", U"πελ", U"δα"},
            {U"կա", U"լո", U"մեր", U"տի", U"սան", U"վե"},
            {U"中", U"文", U"学", U"会", U"议", U"笔", U"记", U"日", U"本", U"语"},
        };
        std::vector<std::string> out;
        Random r(98);
        for (int i = 0; i < 6000; ++i) {
            // Four in ten Cyrillic, two Latin, two Greek, one Armenian, one Chinese.
            constexpr std::size_t kScriptOf[10] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 4};
            const auto& syllables = scripts[kScriptOf[r.below(10)]];
            std::u32string w;
            const std::size_t n = 1 + r.below(3);
            for (std::size_t k = 0; k < n; ++k)
                w += syllables[r.below(syllables.size())];
            // Tested before the rule of eleven, so a word whose index divides by both, such as
            // 341, is wholly in capitals. Both work on code points, before the word is encoded.
            if (i % 31 == 0) {
                for (char32_t& c : w)
                    c = capital(c);
            } else if (i % 11 == 0) {
                w[0] = capital(w[0]);
            }
            std::string bytes;
            for (char32_t c : w)
                put_utf8(bytes, c);
            out.push_back(bytes);
        }
        return out;
    }();
    return words;
}

// Drops a UTF-8 character cut short at the end.
void cut_to_whole_characters(std::string& text) {
    // Steps back over continuation bytes to just after the last lead byte, whose value tells the
    // character's full length. With E4 B8 at the end, two bytes are there but three are due, so
    // both go.
    std::size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0) return;
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (text.size() - (start - 1) < length) text.resize(start - 1);
}

// Zipf-like: low indices are drawn far more often.
const std::string& pick_word(Random& r, const std::vector<std::string>& words) {
    // Cubing pulls draws towards 0: u = 0.5 gives 0.125, index 750 of 6000, so half of all draws
    // fall in the first eighth of the list.
    const double u = r.unit();
    return words[static_cast<std::size_t>(u * u * u * static_cast<double>(words.size()))];
}

std::string two_digits(int v) {
    return std::string(1, char('0' + v / 10)) + char('0' + v % 10);
}

std::string task_options(Random& r) {
    const int year = 2025 + static_cast<int>(r.below(3));
    const int month = 1 + static_cast<int>(r.below(12));
    // Stopping at 28 keeps the date valid in every month.
    const int day = 1 + static_cast<int>(r.below(28));
    const std::string date = std::to_string(year) + two_digits(month) + two_digits(day);
    const std::size_t repeat = r.below(10);
    const std::string weekly = repeat == 0 ? std::to_string(1 + r.below(7)) : "";
    const std::string monthly = repeat == 1 ? std::to_string(day) : "";
    // The three flags build up with the status: 2 gives 1,1,0 and 3 gives 1,1,1. Status 3 also
    // fixes the days left at 0.
    const int status = static_cast<int>(r.below(4));
    const std::string days_left = status == 3 ? "0" : std::to_string(r.below(400));
    return date + "," + weekly + "," + monthly + "," + std::to_string(r.below(15)) + "," +
           std::to_string(r.below(5)) + "," + (status >= 1 ? "1" : "0") + "," +
           (status >= 2 ? "1" : "0") + "," + (status == 3 ? "1" : "0") + "," +
           std::to_string(status) + "," + days_left + ",,,,,,";
}

}  // namespace

std::string common_word() {
    // A low index is drawn often, and 3 is not a multiple of 11, so the word was not capitalised.
    return vocabulary()[3].substr(0, 4);
}

std::string common_mixed_word() {
    // The first four letters of the most common Cyrillic word that the store holds in small
    // letters, in capitals.
    const auto& words = mixed_vocabulary();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Going up from index 0 meets the most drawn words first. Eight bytes are four two-byte
        // letters, and lead bytes D0 and D1 mark Cyrillic; checking the first letter is enough, as
        // a word keeps to one script.
        if (i % 11 == 0 || i % 31 == 0 || word.size() < 8) continue;
        if ((static_cast<unsigned char>(word[0]) & 0xFE) != 0xD0) continue;
        std::string capitals;
        for (std::size_t k = 0; k < 8; k += 2) {
            // Joins the payload bits of a two-byte character: D0 BA gives 0x10 << 6 | 0x3A =
            // U+043A, whose capital is U+041A.
            const char32_t c = (static_cast<unsigned char>(word[k]) & 0x1F) << 6 |
                               (static_cast<unsigned char>(word[k + 1]) & 0x3F);
            put_utf8(capitals, capital(c));
        }
        return capitals;
    }
    return "\u041A\u0410";
}

std::string generate_store(StoreKind kind, std::size_t records, std::uint64_t seed) {
    Random r(seed);
    const auto& words = kind == StoreKind::mixed_notes ? mixed_vocabulary() : vocabulary();
    const auto pick = [&]() -> const std::string& { return pick_word(r, words); };
    std::string out;
    out.reserve(records * 460);
    for (std::size_t rec = 0; rec < records; ++rec) {
        out += "~^~^~^~";
        const std::size_t keywords = 3 + r.below(6);
        for (std::size_t k = 0; k < keywords; ++k) {
            if (k > 0) out += ' ';
            if (r.below(8) == 0) {
                out += '"' + pick() + ' ' + pick() + '"';
            } else {
                out += pick();
            }
        }
        out += ' ';
        out += std::to_string(rec);  // keeps keyword texts unique, as the program keeps them
        if (kind == StoreKind::tasks) out += "~-~-~-~" + task_options(r);
        out += "\r\n";
        const double u = r.unit();
        // The seventh power makes long records rare: u = 0.5 gives 0 lines, 0.9 gives 19, and
        // since u stays below 1 the most is 40.
        const std::size_t lines = static_cast<std::size_t>(41 * u * u * u * u * u * u * u);
        for (std::size_t l = 0; l < lines; ++l) {
            const std::size_t length = 20 + r.below(101);
            std::string line;
            while (line.size() < length) {
                if (!line.empty()) line += ' ';
                line += pick();
            }
            // The loop ends at or past the length, so this only shortens. It can cut the last
            // word, and in UTF-8 even a character, which the next step removes.
            line.resize(length);
            if (kind == StoreKind::mixed_notes) cut_to_whole_characters(line);
            out += line;
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace pindrel::bench
