#include "ui/text_codec.h"

#include <QFile>

#include <QList>

namespace pindrel {

QString shown_path(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string local_path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString to_qstring(std::string_view bytes, const CodePage& code_page) {
    const std::u16string text = code_page.decode(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_bytes(const QString& text, const CodePage& code_page) {
    // The code units as they are: toUcs4() would turn the marks of bytes kept in a UTF-8
    // store (lone surrogates) into U+FFFD.
    return code_page.encode(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<std::size_t>(text.size())));
}

}  // namespace pindrel

namespace pindrel {

QString characters_lacking(const QString& text, const CodePage& code_page) {
    QList<char32_t> lacking;
    if (code_page.is_utf8()) return {};  // every character can be written
    for (char32_t c : text.toUcs4())
        if (!code_page.holds(c) && !lacking.contains(c)) lacking.append(c);
    return QString::fromUcs4(lacking.constData(), lacking.size());
}

}  // namespace pindrel
