// Translators loaded from the program's resources and Qt's translations folder.
#include "ui/Language.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct TTranslators {
    std::unique_ptr<QTranslator> Own;
    std::unique_ptr<QTranslator> Qt;
    QString Language = QStringLiteral("en");
};

TTranslators& Current()
{
    static TTranslators translators;
    return translators;
}

bool Spoken(const QString& code)
{
    for (const TLanguage& l : Languages())
        if (code == QLatin1String(l.Code) && code != QLatin1String("system"))
            return true;
    return false;
}

}  // namespace

const std::vector<TLanguage>& Languages()
{
    static const std::vector<TLanguage> languages = {
        {"system", QT_TRANSLATE_NOOP("TFormPento", "System")},
        {"en", "English"},
        {"fr", "Fran\u00e7ais"},
        {"de", "Deutsch"},
        {"es", "Espa\u00f1ol"},
    };
    return languages;
}

QString CurrentLanguage()
{
    return Current().Language;
}

QString ApplyLanguage(const QString& code)
{
    const bool system = code == QLatin1String("system") || code.isEmpty();
    QString language = system ? QLocale::system().name().left(2) : code;
    const bool spoken = Spoken(language);
    if (!spoken)
        language = QStringLiteral("en");
    TTranslators& t = Current();
    // Removed first, so that each change of language is heard once.
    for (std::unique_ptr<QTranslator>* old : {&t.Own, &t.Qt})
        if (*old) {
            QCoreApplication::removeTranslator(old->get());
            old->reset();
        }
    // The system's own region writes the numbers when its language is spoken (de_CH, es_MX).
    QLocale::setDefault(system && spoken ? QLocale::system() : QLocale(language));
    t.Language = language;
    // English has its own file too: its plural forms.
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral(":/i18n/fivora_%1.qm").arg(language))) {
        QCoreApplication::installTranslator(own.get());
        t.Own = std::move(own);
    }
    auto qt = std::make_unique<QTranslator>();
    if (language != QLatin1String("en") &&
        qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        t.Qt = std::move(qt);
    }
    // Nothing installed or removed: tell the windows all the same.
    if (!t.Own && !t.Qt) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return language;
}
