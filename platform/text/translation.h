// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's language, as the desktop sets it, and the translations that go with it.
//
//   text::installTranslations(app);   // in main(), after the application object, before any window
//
// The programs' texts come from :/translations/pausaro_<lang>.qm (compiled in), the standard buttons'
// from Qt's own qtbase_<lang>.qm. Only texts are translated: numbers, dates and every file other
// programs read keep their fixed formats.

#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace pausaro::text {

// The locale names the desktop asks for, most wanted first, read as gettext reads them: the
// message locale is the first set of LC_ALL, LC_MESSAGES and LANG; when it is neither missing nor
// "C"/"POSIX", the colon-separated list in LANGUAGE comes before it. An empty list means English.
// `env` gives a variable's value ("" when unset).
QStringList wantedLocales(const std::function<QString(const char *)> &env);

// The first of `wanted` that has a translation, as "ll_CC" or "ll" (fr_CA.UTF-8 gives fr_CA when
// there is one, else fr); "" (English, the texts as written) when one of them is "C", "POSIX" or
// English before any translated one is met, or when none has a translation.
QString chooseLanguage(const QStringList &wanted, const std::function<bool(const QString &)> &available);

// Installs the program's translation and Qt's own for the language the environment asks for; returns
// the language loaded ("" for English). The translators are children of `app`.
QString installTranslations(QCoreApplication &app);

// `source` of `context` in the language the environment asks for, for the few texts a program says
// before its application object exists (and so before installTranslations()); `source` as it stands
// for English.
QString translateEarly(const char *context, const char *source);

// The language installTranslations() loaded ("" for English, and before it ran): the language of the
// help pages, training pages and messages to look for.
QString currentLanguage();

// The file of a text in the user's language: <folder>/<language>/<name> when that exists, else
// <folder>/<name> (the English one). Works for resource folders (":/help/psaro") and real ones.
QString localisedFile(const QString &folder, const QString &name, const QString &language);

// The name of the compiled-in translation of `language` (":/translations/pausaro_de.qm").
QString translationResource(const QString &language);

} // namespace pausaro::text
