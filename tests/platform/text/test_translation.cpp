// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen from the desktop's locale variables, and the translations installed for it.
#include "platform/text/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTest>
#include <QTranslator>

using namespace pausaro;

// Tests the choice of language in two layers. choosesLanguage() passes a made-up environment to
// wantedLocales() and its result to chooseLanguage(), so that each precedence rule can be checked
// without touching the process. installsOwnAndQtTranslations() then sets the real variables, lets
// installTranslations() work on the running application and asks for translated texts. It takes
// the translators out again at the end, as the rows share one application object.
class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void choosesLanguage_data();
    void choosesLanguage();
    void installsOwnAndQtTranslations_data();
    void installsOwnAndQtTranslations();
};

void TestTranslation::choosesLanguage_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    // An empty result stands for English, the language of the source texts, for which no
    // translation is loaded.
    QTest::addColumn<QString>("expected");
    QTest::newRow("de_DE") << ""
                           << ""
                           << ""
                           << "de_DE.UTF-8"
                           << "de";
    QTest::newRow("fr_FR") << ""
                           << ""
                           << ""
                           << "fr_FR.UTF-8"
                           << "fr";
    // The country is dropped when the full name has no translation: fr_CA leads to fr.
    QTest::newRow("fr_CA falls back to fr") << ""
                                            << ""
                                            << ""
                                            << "fr_CA.UTF-8"
                                            << "fr";
    QTest::newRow("modifier") << ""
                              << ""
                              << ""
                              << "de_DE@euro"
                              << "de";
    QTest::newRow("pt_BR falls back to English") << ""
                                                 << ""
                                                 << ""
                                                 << "pt_BR.UTF-8"
                                                 << "";
    QTest::newRow("C") << ""
                       << ""
                       << ""
                       << "C"
                       << "";
    QTest::newRow("C.UTF-8") << ""
                             << ""
                             << ""
                             << "C.UTF-8"
                             << "";
    QTest::newRow("POSIX") << ""
                           << ""
                           << ""
                           << "POSIX"
                           << "";
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("en_GB") << ""
                           << ""
                           << ""
                           << "en_GB.UTF-8"
                           << "";
    // LC_ALL outranks LC_MESSAGES, which outranks LANG; the first one that is not empty names the
    // locale.
    QTest::newRow("LC_ALL before LANG") << ""
                                        << "fr_FR.UTF-8"
                                        << ""
                                        << "de_DE.UTF-8"
                                        << "fr";
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "fr_FR.UTF-8"
                                             << "de_DE.UTF-8"
                                             << "fr";
    // C counts as a set value and ends the search, although both variables below it ask for
    // German.
    QTest::newRow("LC_ALL C wins") << ""
                                   << "C"
                                   << "de_DE.UTF-8"
                                   << "de_DE.UTF-8"
                                   << "";
    QTest::newRow("LANGUAGE before the locale") << "fr"
                                                << ""
                                                << ""
                                                << "de_DE.UTF-8"
                                                << "fr";
    // The list is tried in order: pt_BR has no translation, fr has one, so neither de nor LANG is
    // reached.
    QTest::newRow("LANGUAGE list, first translated") << "pt_BR:fr:de"
                                                     << ""
                                                     << ""
                                                     << "de_DE.UTF-8"
                                                     << "fr";
    // English ends the search as a match of its own, although available() below does not know it;
    // otherwise the user would get German as second choice.
    QTest::newRow("LANGUAGE English first") << "en_US:de"
                                            << ""
                                            << ""
                                            << "de_DE.UTF-8"
                                            << "";
    // A list that leads to nothing is followed by the locale, not by English.
    QTest::newRow("LANGUAGE untranslated, then locale") << "pt_BR"
                                                        << ""
                                                        << ""
                                                        << "de_DE.UTF-8"
                                                        << "de";
    // gettext ignores LANGUAGE when the message locale is C.
    QTest::newRow("LANGUAGE under C") << "de"
                                      << ""
                                      << ""
                                      << "C"
                                      << "";
}

void TestTranslation::choosesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    // Unset variables are given as empty strings, so empty and unset must mean the same to
    // wantedLocales().
    const QHash<QString, QString> env{{QStringLiteral("LANGUAGE"), language},
                                      {QStringLiteral("LC_ALL"), lcAll},
                                      {QStringLiteral("LC_MESSAGES"), lcMessages},
                                      {QStringLiteral("LANG"), lang}};
    const QStringList wanted = text::wantedLocales([&env](const char *name) { return env.value(QLatin1String(name)); });
    // Knows only the bare names de and fr, so names such as fr_FR.UTF-8 must be shortened before
    // they can match.
    const auto available = [](const QString &name) {
        return name == QLatin1String("de") || name == QLatin1String("fr");
    };
    QCOMPARE(text::chooseLanguage(wanted, available), expected);
}

void TestTranslation::installsOwnAndQtTranslations_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("cancel"); // Qt's own standard button text
    QTest::newRow("de_DE") << "de_DE.UTF-8"
                           << "de"
                           << "Abbrechen";
    QTest::newRow("fr_CA") << "fr_CA.UTF-8"
                           << "fr"
                           << "Annuler";
    // With no translation of the programs' own, Qt's texts stay English too, so that a dialog does
    // not mix two languages.
    QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                           << ""
                           << "Cancel";
    QTest::newRow("C") << "C"
                       << ""
                       << "Cancel";
}

void TestTranslation::installsOwnAndQtTranslations()
{
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    QFETCH(QString, cancel);
    // The three variables that outrank LANG are emptied first; a value from the desktop running
    // the test would otherwise decide the row.
    qputenv("LANGUAGE", "");
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "");
    qputenv("LANG", lang.toUtf8());
    QCoreApplication &app = *QCoreApplication::instance();
    const QString loaded = text::installTranslations(app);
    QCOMPARE(loaded, expected);
    if (!expected.isEmpty())
        QVERIFY(QFile::exists(text::translationResource(expected)));
    // This context belongs to Qt, so the answer comes from Qt's translation. With no translator
    // installed, translate() returns the source text.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    // The programs' own compiled-in translation answers too.
    const QString back = QCoreApplication::translate("pausaro::widgets::HelpViewer", "&Back");
    // Both sides are truth values: the source text must come back exactly when no language is
    // expected. German and French thus have to differ from "&Back", whatever their wording.
    QCOMPARE(back == QLatin1String("&Back"), expected.isEmpty());
    // Without this the German translators would still answer in the pt_BR row. findChildren()
    // returns a list of its own, so deleting children inside the loop does not disturb it.
    for (QTranslator *t : app.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Creates the QCoreApplication that the test fetches with instance(), without needing a display.
QTEST_GUILESS_MAIN(TestTranslation)
#include "test_translation.moc"
