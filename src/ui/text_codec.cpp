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
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char b : bytes)
        text.append(QChar(code_page.to_unicode(static_cast<unsigned char>(b))));
    return text;
}

std::string to_bytes(const QString& text, const CodePage& code_page) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t c : text.toUcs4())
        bytes.push_back(static_cast<char>(code_page.from_unicode(c)));
    return bytes;
}

}  // namespace pindrel

namespace pindrel {

QString characters_lacking(const QString& text, const CodePage& code_page) {
    QList<char32_t> lacking;
    for (char32_t c : text.toUcs4())
        if (c != U'?' && code_page.from_unicode(c) == '?' && !lacking.contains(c))
            lacking.append(c);
    return QString::fromUcs4(lacking.constData(), lacking.size());
}

}  // namespace pindrel
