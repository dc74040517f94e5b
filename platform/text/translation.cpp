// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace pausaro::text {

namespace {

// The one copy for the whole process: installTranslations() writes it through the reference and
// currentLanguage() reads it. There is no locking.
QString &loadedLanguage()
{
    static QString language;
    return language;
}

bool isPlainC(const QString &name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")
        || name.startsWith(QLatin1String("C.")); // C.UTF-8
}

// "fr_CA.UTF-8@euro" -> "fr_CA"
QString withoutCodeset(const QString &name)
{
    // Cuts at whichever mark comes first, so a modifier without a codeset goes too: "ca@valencia"
    // gives "ca".
    qsizetype end = name.size();
    for (const QChar c : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype at = name.indexOf(c);
        if (at >= 0 && at < end)
            end = at;
    }
    return name.left(end);
}

} // namespace

QStringList wantedLocales(const std::function<QString(const char *)> &env)
{
    QString messages;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is tried.
        messages = env(name);
        if (!messages.isEmpty())
            break;
    }
    // LANGUAGE is not consulted in this case.
    if (isPlainC(messages))
        return {};
    // With LANG=fr_CA.UTF-8 and LANGUAGE=de:fr the result is de, fr, fr_CA.UTF-8.
    QStringList wanted;
    for (const QString &entry : env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        wanted.append(entry);
    wanted.append(messages);
    return wanted;
}

QString chooseLanguage(const QStringList &wanted, const std::function<bool(const QString &)> &available)
{
    for (const QString &entry : wanted) {
        // Ends the search: entries after a plain "C" are not considered, even if they have a
        // translation.
        if (isPlainC(entry))
            return {};
        const QString name = withoutCodeset(entry);
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        // The texts are written in English: an English locale asks for them as they are.
        if (language == QLatin1String("en"))
            return {};
        // The regional form is tried before the bare language; when the two are equal, the check
        // below asks once.
        if (name != language && available(name))
            return name;
        if (available(language))
            return language;
    }
    return {};
}

QString currentLanguage()
{
    return loadedLanguage();
}

QString localisedFile(const QString &folder, const QString &name, const QString &language)
{
    // Only the exact language name is tried: a missing "fr_CA" file leads to the one directly in
    // the folder, not to "fr".
    if (!language.isEmpty()) {
        const QString translated = folder + QLatin1Char('/') + language + QLatin1Char('/') + name;
        if (QFile::exists(translated))
            return translated;
    }
    return folder + QLatin1Char('/') + name;
}

QString translationResource(const QString &language)
{
    return QStringLiteral(":/translations/pausaro_%1.qm").arg(language);
}

namespace {

// Applies the choice to the real environment and the compiled-in resources. Both translateEarly()
// and installTranslations() use it, so they agree as long as the environment stays the same.
QString environmentLanguage()
{
    return chooseLanguage(wantedLocales([](const char *name) { return qEnvironmentVariable(name); }),
                          [](const QString &candidate) { return QFile::exists(translationResource(candidate)); });
}

} // namespace

QString translateEarly(const char *context, const char *source)
{
    const QString language = environmentLanguage();
    // Used directly and never installed, so it needs no application object and ends with this
    // call. The resource is loaded again each time.
    QTranslator translator;
    if (!language.isEmpty() && translator.load(translationResource(language))) {
        const QString translated = translator.translate(context, source);
        // An empty result means the translation lacks this text, and the source is returned
        // instead.
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

QString installTranslations(QCoreApplication &app)
{
    const QString language = environmentLanguage();
    // Recorded before loading, so currentLanguage() names the chosen language even if a load below
    // fails.
    loadedLanguage() = language;
    if (language.isEmpty())
        return {};
    auto *own = new QTranslator(&app);
    if (own->load(translationResource(language)))
        QCoreApplication::installTranslator(own);
    // The standard buttons (OK, Cancel, Yes, No) and Qt's own dialogs; qtbase_fr_CA falls back to
    // qtbase_fr by itself.
    auto *qt = new QTranslator(&app);
    // Loaded separately from the program's own texts, so if this one is missing only Qt's texts
    // stay untranslated.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return language;
}

} // namespace pausaro::text
