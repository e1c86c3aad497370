// Keeps a one-line field on one line: line breaks (CR, LF, U+2028, U+2029) become blanks as they
// come in, whether typed, pasted or dropped. A keyword text with a line break would write a
// broken header; a search text with one could not be kept in the settings file.
#pragma once

#include <QValidator>

class QLineEdit;

namespace pindrel {

class OneLineValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Puts the validator on a line edit.
void keep_on_one_line(QLineEdit* field);

}  // namespace pindrel
