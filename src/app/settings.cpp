/*
 * One constant table ties a section and key of the settings file to each member it stores, and the
 * functions here either walk that table or look up a row by its member pointer. Each row holds a
 * typed pointer in a variant, and std::visit leads from it to the integer or string overloads.
 * Reading starts from the defaults and replaces them key by key. Saving at close changes the
 * IniFile's text in memory and flushes once, while the single-key writes and the removal go to
 * disk at once.
 */
#include "app/settings.h"

#include <cstdlib>
#include <string_view>
#include <variant>

#include "text/code_page.h"

namespace pindrel {
namespace {

using IntMember = std::int32_t Settings::*;
using StringMember = std::string Settings::*;

// A field of one of the fonts, which the file keeps as keys of their own.
template <typename T>
struct FontField {
    // Two pointers are needed because a pointer to member cannot reach into a nested struct: the
    // first picks the font in Settings, the second the value inside that font.
    FontSetting Settings::*font;
    T FontSetting::*field;
};

template <typename T>
constexpr FontField<T> font_field(FontSetting Settings::*font, T FontSetting::*field) {
    return {font, field};
}

struct KeyDef {
    std::string_view section;
    std::string_view key;
    std::variant<IntMember, StringMember, FontField<std::int32_t>, FontField<std::string>> member;
    // When false, write_settings_at_close passes over the row and so leaves the key as the file
    // has it; read_settings still reads it.
    bool written_at_close = true;
};

// The paths' section is read as "path" and written as "Path": one section, since names match
// without regard to case, and a new file gets it as "Path".
constexpr KeyDef kKeys[] = {
    {"Position", "left", &Settings::left},
    {"Position", "top", &Settings::top},
    {"Position", "widtht", &Settings::widtht},
    {"Position", "height", &Settings::height},
    {"Position", "HLinesW", &Settings::HLinesW},
    {"Position", "KeysW", &Settings::KeysW},
    {"Position", "Col2W", &Settings::Col2W},
    {"Misc", "task_mode", &Settings::task_mode},
    {"Misc", "autosave", &Settings::autosave},
    {"Misc", "remind", &Settings::remind},
    {"Misc", "wrap", &Settings::wrap},
    {"Misc", "filtern", &Settings::filtern},
    {"Misc", "filtert", &Settings::filtert},
    {"Misc", "daybak", &Settings::daybak, false},
    {"Misc", "decbak", &Settings::decbak, false},
    {"Misc", "CodePage", &Settings::code_page, false},
    {"Misc", "pdln_unkept", &Settings::pdln_unkept, false},
    {"Misc", "pdlt_unkept", &Settings::pdlt_unkept, false},
    {"Path", "pdln_path", &Settings::pdln_path},
    {"Path", "pdlt_path", &Settings::pdlt_path},
    {"Search", "FontName", font_field(&Settings::search_font, &FontSetting::name)},
    {"Search", "Color", font_field(&Settings::search_font, &FontSetting::color)},
    {"Search", "CharSet", font_field(&Settings::search_font, &FontSetting::charset)},
    {"Search", "Size", font_field(&Settings::search_font, &FontSetting::size)},
    {"Search", "Style", font_field(&Settings::search_font, &FontSetting::style)},
    {"Editor", "FontName", font_field(&Settings::editor_font, &FontSetting::name)},
    {"Editor", "Color", font_field(&Settings::editor_font, &FontSetting::color)},
    {"Editor", "CharSet", font_field(&Settings::editor_font, &FontSetting::charset)},
    {"Editor", "Size", font_field(&Settings::editor_font, &FontSetting::size)},
    {"Editor", "Style", font_field(&Settings::editor_font, &FontSetting::style)},
    {"Editor", "BGColor", &Settings::editor_bg_color},
};

// Linear search for the row bound to this very member: &Settings::daybak gives the Misc/daybak
// row. get_if yields null for rows of another type, so only pointers of one type are compared. The
// reference stays valid because the table has static storage.
template <typename Member>
const KeyDef& key_of(Member member) {
    for (const KeyDef& k : kKeys)
        if (const auto* m = std::get_if<Member>(&k.member); m && *m == member) return k;
    std::abort();  // every member of Settings has a row above
}

// The key's value in settings, which may be const.
template <typename S, typename T>
auto& value_in(S& settings, T Settings::*member) {
    return settings.*member;
}
template <typename S, typename T>
auto& value_in(S& settings, FontField<T> f) {
    // For the Search/Size row this is settings.search_font.size.
    return (settings.*f.font).*f.field;
}

std::int32_t read_value(const IniFile& ini, const KeyDef& k, std::int32_t fallback) {
    return ini.read_integer(k.section, k.key, fallback);
}
std::string read_value(const IniFile& ini, const KeyDef& k, const std::string& fallback) {
    return ini.read_string(k.section, k.key, fallback);
}
Status set_value(IniFile& ini, const KeyDef& k, std::int32_t value) {
    return ini.set_integer(k.section, k.key, value);
}
Status set_value(IniFile& ini, const KeyDef& k, const std::string& value) {
    return ini.set_string(k.section, k.key, value);
}

// The lambda is compiled for every alternative of the variant, and the type of the default found
// through m selects the integer or the string read_value. The fallback comes from defaults, so the
// result does not depend on what out held before.
void read_key(const IniFile& ini, const KeyDef& k, const Settings& defaults, Settings& out) {
    std::visit([&](auto m) { value_in(out, m) = read_value(ini, k, value_in(defaults, m)); },
               k.member);
}

Status set_key(IniFile& ini, const KeyDef& k, const Settings& values) {
    return std::visit([&](auto m) { return set_value(ini, k, value_in(values, m)); }, k.member);
}

}  // namespace

Settings default_settings(ScreenSize screen, const std::string& data_dir) {
    const bool small = screen.width <= 1100;
    Settings s;
    s.left = 10;
    s.top = 10;
    s.widtht = small ? screen.width : 1100;
    // Multiplied before dividing, since 6 / 7 alone is 0 in integers. A screen height of 900 gives
    // 900 * 6 / 7 = 771, and 1080 gives 1080 * 5 / 7 = 771 as well.
    s.height = screen.height < 1000 ? screen.height * 6 / 7 : screen.height * 5 / 7;
    s.HLinesW = small ? 360 : 440;
    s.KeysW = small ? 200 : 280;
    s.Col2W = 50;
    s.task_mode = 0;
    s.autosave = 0;
    s.remind = 1;
    s.wrap = 0;
    s.daybak = "01";
    s.decbak = "00";
    s.pdln_path = data_dir + "notes.pdln";
    s.pdlt_path = data_dir + "tasks.pdlt";
    s.search_font = s.editor_font = FontSetting{"Ariel", 0, 204, 9, 0};
    s.editor_bg_color = 16777215;
    s.code_page = 0;
    return s;
}

Settings read_settings(const IniFile& ini, const Settings& defaults) {
    Settings s = defaults;
    for (const KeyDef& k : kKeys)
        read_key(ini, k, defaults, s);
    // The one key that may also be a name.
    const KeyDef& code_page = key_of(&Settings::code_page);
    // A name is not a valid integer, so for one the loop has left the default in code_page; the
    // key is therefore read again as text. A numeric value stays as the loop read it.
    if (is_utf8_name(ini.read_string(code_page.section, code_page.key, "")))
        s.code_page = kUtf8CodePage;
    return s;
}

Status write_settings_at_close(IniFile& ini, const Settings& values) {
    // One rewrite of the file for all keys. A value the file cannot hold keeps its old value
    // and the other keys are still written.
    Status first_failure;
    for (const KeyDef& k : kKeys) {
        if (!k.written_at_close) continue;
        // A Status tests true when it is ok, so a failure is stored only while first_failure is
        // still ok, and later ones do not replace it.
        if (Status s = set_key(ini, k, values); !s && first_failure) first_failure = s;
    }
    // Runs even after a refused value, so that the accepted ones reach the disk. A flush failure
    // takes precedence over first_failure, because then none of the changes was saved.
    if (Status s = ini.flush(); !s) return s;
    return first_failure;
}

std::string read_setting(const IniFile& ini, std::string Settings::*member,
                         const Settings& defaults) {
    const KeyDef& k = key_of(member);
    return ini.read_string(k.section, k.key, defaults.*member);
}

// Rewrites the file at once, unlike set_value, whose change waits in memory for a flush.
Status write_setting(IniFile& ini, std::string Settings::*member, const std::string& value) {
    const KeyDef& k = key_of(member);
    return ini.write_string(k.section, k.key, value);
}

Status write_setting(IniFile& ini, std::int32_t Settings::*member, std::int32_t value) {
    const KeyDef& k = key_of(member);
    return ini.write_integer(k.section, k.key, value);
}

Status remove_setting(IniFile& ini, std::string Settings::*member) {
    const KeyDef& k = key_of(member);
    return ini.remove_key(k.section, k.key);
}

}  // namespace pindrel
