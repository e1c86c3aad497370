#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pindrel {
namespace {

bool install(QCoreApplication& app, const QLocale& locale, const QString& name,
             const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, name, "_", folder))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

}  // namespace

bool install_translations(QCoreApplication& app, const QLocale& locale) {
    // The user's languages in order of preference: the first one Pindrel speaks wins, and
    // English, the texts' own language, stops the search (LANGUAGE=en_GB:de stays English).
    for (const QString& language : locale.uiLanguages()) {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C) return false;
        if (install(app, wanted, "pindrel", ":/i18n")) {
            install(app, wanted, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
}

}  // namespace pindrel
