// The settings file's fonts and colours as Qt fonts and colours. A colour is 0x00BBGGRR, or a
// system colour with 0xFF in the high byte and the colour's index in the low byte, which is shown
// with the matching colour of the palette. A font's style is four bits: 1 bold, 2 italic,
// 4 underline, 8 strike-out.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>

#include "app/settings.h"

namespace pindrel {

QColor colour_from_setting(std::int32_t value, const QPalette& palette);
// The 0x00BBGGRR form of a colour.
std::int32_t colour_to_setting(const QColor& colour);

QFont font_from_setting(const FontSetting& setting);
std::int32_t font_style_bits(const QFont& font);

}  // namespace pindrel
