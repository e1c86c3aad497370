/*
 * Converts colours and fonts between the integers of the settings and Qt's types. System colours
 * are looked up in the caller's palette when read, but writing always gives a plain RGB value.
 */
#include "ui/setting_fonts.h"

namespace pindrel {

namespace {

// The system colour indices a settings file may name, as palette roles.
QPalette::ColorRole role_of_system_colour(int index) {
    switch (index) {
        case 4:
            return QPalette::Window;  // menu
        case 5:
            return QPalette::Base;  // window
        case 7:
            return QPalette::WindowText;  // menu text
        case 8:
            return QPalette::Text;  // window text
        case 13:
            return QPalette::Highlight;
        case 14:
            return QPalette::HighlightedText;
        case 15:
            return QPalette::Button;  // button face
        case 16:
            return QPalette::Dark;  // button shadow
        case 17:
            return QPalette::PlaceholderText;  // grey text
        case 18:
            return QPalette::ButtonText;
        case 20:
            return QPalette::Light;  // button highlight
        case 21:
            return QPalette::Shadow;
        case 22:
            return QPalette::Midlight;
        case 23:
            return QPalette::ToolTipText;
        case 24:
            return QPalette::ToolTipBase;
        default:
            return QPalette::NoRole;
    }
}

}  // namespace

QColor colour_from_setting(std::int32_t value, const QPalette& palette) {
    // Unsigned, so the shift brings in zeros: -16777211 is 0xFF000005, whose high byte is 0xFF and
    // whose index 5 gives the palette's Base. An index without a role gives black.
    const auto bits = static_cast<std::uint32_t>(value);
    if ((bits >> 24) == 0xFF) {
        const QPalette::ColorRole role = role_of_system_colour(static_cast<int>(bits & 0xFF));
        return role == QPalette::NoRole ? QColor(Qt::black) : palette.color(role);
    }
    // Red is in the lowest byte: 0x000080FF is red 255, green 128, blue 0.
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

std::int32_t colour_to_setting(const QColor& colour) {
    // A colour may be held in another model such as HSV, so it is converted first. Alpha is
    // dropped and the high byte stays 0, so the result never reads as a system colour.
    const QColor rgb = colour.toRgb();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(rgb.red()) |
                                     static_cast<std::uint32_t>(rgb.green()) << 8 |
                                     static_cast<std::uint32_t>(rgb.blue()) << 16);
}

QFont font_from_setting(const FontSetting& setting) {
    QFont font(QString::fromStdString(setting.name));
    // Qt accepts only point sizes above 0; otherwise the font keeps its default size.
    if (setting.size > 0) font.setPointSize(setting.size);
    const int style = setting.style & 0xFF;
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    return font;
}

// The inverse of the style bits read above: bold and underlined gives 1 | 4 = 5.
std::int32_t font_style_bits(const QFont& font) {
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
           (font.strikeOut() ? 8 : 0);
}

}  // namespace pindrel
