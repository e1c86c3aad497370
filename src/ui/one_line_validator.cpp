/*
 * Swaps each line break for one blank in place, so length and caret position hold, and accepts
 * every text.
 */
#include "ui/one_line_validator.h"

#include <QLineEdit>

namespace pindrel {

QValidator::State OneLineValidator::validate(QString& input, int&) const {
    for (QChar& c : input)
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return Acceptable;
}

void keep_on_one_line(QLineEdit* field) {
    field->setValidator(new OneLineValidator(field));
}

}  // namespace pindrel
