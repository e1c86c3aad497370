#include "app/settings.h"

#include <cstdlib>
#include <string_view>
#include <variant>

#include "text/code_page.h"

namespace pindrel {
namespace {

using IntMember = std::int32_t Settings::*;
using StringMember = std::string Settings::*;

struct KeyDef {
    std::string_view section;
    std::string_view key;
    std::variant<IntMember, StringMember> member;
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
    {"Misc", "filtern", &Settings::filtern},
    {"Misc", "filtert", &Settings::filtert},
    {"Misc", "daybak", &Settings::daybak, false},
    {"Misc", "decbak", &Settings::decbak, false},
    {"Misc", "CodePage", &Settings::code_page, false},
    {"Path", "pdln_path", &Settings::pdln_path},
    {"Path", "pdlt_path", &Settings::pdlt_path},
    {"Search", "FontName", &Settings::search_font_name},
    {"Search", "Color", &Settings::search_font_color},
    {"Search", "CharSet", &Settings::search_font_charset},
    {"Search", "Size", &Settings::search_font_size},
    {"Search", "Style", &Settings::search_font_style},
    {"Editor", "FontName", &Settings::editor_font_name},
    {"Editor", "Color", &Settings::editor_font_color},
    {"Editor", "CharSet", &Settings::editor_font_charset},
    {"Editor", "Size", &Settings::editor_font_size},
    {"Editor", "Style", &Settings::editor_font_style},
    {"Editor", "BGColor", &Settings::editor_bg_color},
};

template <typename Member>
const KeyDef& key_of(Member member) {
    for (const KeyDef& k : kKeys)
        if (const auto* m = std::get_if<Member>(&k.member); m && *m == member) return k;
    std::abort();  // every member of Settings has a row above
}

void read_key(const IniFile& ini, const KeyDef& k, const Settings& defaults, Settings& out) {
    if (const auto* m = std::get_if<IntMember>(&k.member)) {
        out.*(*m) = ini.read_integer(k.section, k.key, defaults.*(*m));
    } else {
        const StringMember s = std::get<StringMember>(k.member);
        out.*s = ini.read_string(k.section, k.key, defaults.*s);
    }
}

Status set_key(IniFile& ini, const KeyDef& k, const Settings& values) {
    if (const auto* m = std::get_if<IntMember>(&k.member))
        return ini.set_integer(k.section, k.key, values.*(*m));
    return ini.set_string(k.section, k.key, values.*std::get<StringMember>(k.member));
}

}  // namespace

Settings default_settings(ScreenSize screen, const std::string& data_dir) {
    const bool small = screen.width <= 1100;
    Settings s;
    s.left = 10;
    s.top = 10;
    s.widtht = small ? screen.width : 1100;
    s.height = screen.height < 1000 ? screen.height * 6 / 7 : screen.height * 5 / 7;
    s.HLinesW = small ? 360 : 440;
    s.KeysW = small ? 200 : 280;
    s.Col2W = 50;
    s.task_mode = 0;
    s.autosave = 0;
    s.daybak = "01";
    s.decbak = "00";
    s.pdln_path = data_dir + "notes.pdln";
    s.pdlt_path = data_dir + "tasks.pdlt";
    s.search_font_name = s.editor_font_name = "Ariel";
    s.search_font_color = s.editor_font_color = 0;
    s.search_font_charset = s.editor_font_charset = 204;
    s.search_font_size = s.editor_font_size = 9;
    s.search_font_style = s.editor_font_style = 0;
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
        if (Status s = set_key(ini, k, values); !s && first_failure) first_failure = s;
    }
    if (Status s = ini.flush(); !s) return s;
    return first_failure;
}

std::string read_setting(const IniFile& ini, std::string Settings::*member,
                         const Settings& defaults) {
    const KeyDef& k = key_of(member);
    return ini.read_string(k.section, k.key, defaults.*member);
}

Status write_setting(IniFile& ini, std::string Settings::*member, const std::string& value) {
    const KeyDef& k = key_of(member);
    return ini.write_string(k.section, k.key, value);
}

Status write_setting(IniFile& ini, std::int32_t Settings::*member, std::int32_t value) {
    const KeyDef& k = key_of(member);
    return ini.write_integer(k.section, k.key, value);
}

}  // namespace pindrel
