// The program's settings as typed values, bound once to their sections, keys and defaults in the
// settings file, so that no caller spells a section, a key or a default.
#pragma once

#include <cstdint>
#include <string>

#include "app/ini_file.h"
#include "io/status.h"

namespace pindrel {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// A font as the settings file keeps it. Colours are 0x00BBGGRR (or 0xFF in the high byte and a
// system colour index); style bits are 1 bold, 2 italic, 4 underline, 8 strike-out.
struct FontSetting {
    std::string name;
    std::int32_t color = 0;
    std::int32_t charset = 0;
    std::int32_t size = 0;
    std::int32_t style = 0;
};

struct Settings {
    std::int32_t left = 0, top = 0;
    std::int32_t widtht = 0;  // window width with the task panel shown
    std::int32_t height = 0;
    std::int32_t HLinesW = 0;  // headline panel width
    std::int32_t KeysW = 0;    // keywords column width
    std::int32_t Col2W = 0;    // days-left column width
    std::int32_t task_mode = 0;
    std::int32_t autosave = 0;
    std::int32_t remind = 1;       // the desktop's notification of tasks that need attention
    std::int32_t wrap = 0;         // the editor breaks long lines at its width, on screen only
    std::string filtern, filtert;  // written at close, never read back into the window
    std::string daybak, decbak;    // day and decade of the last backups
    std::string pdln_path, pdlt_path;
    // A store whose changes could not be kept when the program was stopped (its path), told at
    // the next start and then taken out.
    std::string pdln_unkept, pdlt_unkept;
    FontSetting search_font;  // the headline list and the search box
    FontSetting editor_font;  // the record's text and its keywords field
    std::int32_t editor_bg_color = 0;
    std::int32_t code_page = 0;  // 0: the code page of the user's locale
};

// The choices of Service > Options, which take effect at once.
struct WindowOptions {
    int autosave = 0;
    FontSetting search_font;
    FontSetting editor_font;
    std::int32_t editor_background = 0;  // 0x00BBGGRR, or a system colour
    int remind = 1;
    int wrap = 0;
};

// The defaults: some follow the primary screen's size; the store paths lie in data_dir (which
// ends with "/").
Settings default_settings(ScreenSize screen, const std::string& data_dir);

// Every key, each missing or invalid one giving its default.
Settings read_settings(const IniFile& ini, const Settings& defaults);

// Every key written at close (all but daybak, decbak and the code page), in the file's table
// order, with one rewrite of the file. A value the file cannot hold (one with a line break) keeps
// the key's old value while the other keys are written; the first failure is returned.
Status write_settings_at_close(IniFile& ini, const Settings& values);

// One key, by its member.
std::string read_setting(const IniFile& ini, std::string Settings::*member,
                         const Settings& defaults);
Status write_setting(IniFile& ini, std::string Settings::*member, const std::string& value);
Status write_setting(IniFile& ini, std::int32_t Settings::*member, std::int32_t value);
// Takes the key out of the file.
Status remove_setting(IniFile& ini, std::string Settings::*member);

}  // namespace pindrel
