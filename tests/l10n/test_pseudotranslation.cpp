// SPDX-License-Identifier: GPL-3.0-or-later
// The windows shown with a pseudo translation, in which every text is "⟦" + its English + "⟧": a text
// a user sees without the marks never went through the translation (or is missing from the .ts files:
// `cmake --build <folder> --target update_translations`).
//
// Windows checked: the training (start screen, a content page, the end screen, the registration screen),
// the saver's settings and password dialogs, its blank cover and its prompt's captions, the help viewer.
// Not yet checked: the break reminder's windows.
#include "ergovana/app.h"
#include "ergovana/viewer/frmtraining.h"
#include "platform/desktop/keyboardlayout.h"
#include "platform/widgets/helpviewer.h"
#include "psaroscr/core/password.h"
#include "psaroscr/core/saverinput.h"
#include "psaroscr/windows/blankscreen.h"
#include "psaroscr/windows/passworddialog.h"
#include "psaroscr/windows/setupform.h"
#include "tests/l10n/pseudomarks.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace pausaro;

namespace {

// The training as a user starts it on 5 March 2026, with its program folder `dir`.
struct Training
{
    Training(const QString &dir, const QStringList &arguments)
    {
        app::ErgovanaApp::Seams seams;
        seams.messages = &messages;
        seams.store = &store;
        seams.clock = &clock;
        seams.programDir = dir;
        seams.locale = &gb;
        app = std::make_unique<app::ErgovanaApp>(QStringList{QStringLiteral("ergovana")} + arguments, seams);
    }
    test::FakeStore store;
    test::FakeClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 0))};
    test::MessageRecorder messages;
    const QLocale gb{QLocale::English, QLocale::UnitedKingdom};
    std::unique_ptr<app::ErgovanaApp> app;
};

} // namespace

class TestPseudoTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void marks();
    void training_data();
    void training();
    void trainingRecordStaysAsWritten();
    void saverWindows();
    void helpViewer();

private:
    QTranslator m_pseudo;
    QTemporaryDir m_dir;
};

void TestPseudoTranslation::initTestCase()
{
    QVERIFY2(m_pseudo.load(QStringLiteral(PAUSARO_PSEUDO_QM)), PAUSARO_PSEUDO_QM);
    QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    QCOMPARE(QCoreApplication::translate("pausaro::widgets::HelpViewer", "&Back"), QStringLiteral("\u27e6&Back\u27e7"));
}

void TestPseudoTranslation::marks()
{
    // The check itself: what passes and what does not.
    QVERIFY(test::isMarked(QString()));
    QVERIFY(test::isMarked(QStringLiteral("\u27e6You are 0.0% through\u27e7")));
    QVERIFY(test::isMarked(QStringLiteral("Pausaro")));
    QVERIFY(test::isMarked(QStringLiteral("12:05")));
    QVERIFY(!test::isMarked(QStringLiteral("Exit")));
    QVERIFY(!test::isMarked(QStringLiteral("\u27e6Version: %1\u27e7 beta")));
}

void TestPseudoTranslation::training_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("clicks"); // Next after Start; -1 for the start screen, 99 for the end
    QTest::newRow("start screen") << "" << -1;
    QTest::newRow("first page") << "" << 0;
    QTest::newRow("contents page") << "" << 2;
    QTest::newRow("end screen") << "" << 99;
    QTest::newRow("registration screen") << "/register" << 99;
}

void TestPseudoTranslation::training()
{
    QFETCH(QString, mode);
    QFETCH(int, clicks);
    Training t(m_dir.path(), mode.isEmpty() ? QStringList() : QStringList{mode});
    QVERIFY(t.app->checkDue());
    QVERIFY(t.app->start());
    viewer::frmTraining &w = *t.app->window();
    if (clicks >= 0) {
        QTest::mouseClick(w.cmdStart, Qt::LeftButton);
        for (int i = 0; i < clicks && w.cmdNext[1]->isEnabled(); ++i)
            QTest::mouseClick(w.cmdNext[1], Qt::LeftButton);
    }
    const QStringList unmarked = test::unmarkedTexts(&w);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    for (const auto &m : t.messages.shown)
        QVERIFY2(test::isMarked(m.text) && test::isMarked(m.title), qPrintable(m.text));
}

void TestPseudoTranslation::trainingRecordStaysAsWritten()
{
    // What other programs read keeps its words and formats in every language: the completion record
    // and the date in the user's store.
    QTemporaryDir dir;
    Training t(dir.path(), {QStringLiteral("/register")});
    QVERIFY(t.app->checkDue());
    QVERIFY(t.app->start());
    viewer::frmTraining &w = *t.app->window();
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    while (w.cmdNext[1]->isEnabled())
        QTest::mouseClick(w.cmdNext[1], Qt::LeftButton);
    QTest::keyClicks(w.txtYourName, QStringLiteral("Ann Example"));
    QTest::keyClicks(w.txtUserName, QStringLiteral("ann"));
    QTest::mouseClick(w.cmdRegister, Qt::LeftButton);
    QCOMPARE(test::readBytes(dir.filePath(QStringLiteral("REGISTER.TXT"))),
             QByteArray("[Register]\r\n0=Ann Example,ann,05/03/26\r\n"));
    QCOMPARE(t.store.read(QStringLiteral("PSARO.INI"), QStringLiteral("LastTraining"), QStringLiteral("Date")),
             QStringLiteral("05/03/2026"));
    QCOMPARE(t.messages.shown.size(), 1);
    QVERIFY2(test::isMarked(t.messages.shown.at(0).text), qPrintable(t.messages.shown.at(0).text));
}

void TestPseudoTranslation::saverWindows()
{
    test::MessageRecorder messages;
    const desktop::KeyboardLayout layout;
    const saver::StoredPassword none;
    saver::SetupForm setup(none, layout, messages);
    setup.show();
    // The dialog keeps a reference to the stored password, so it must outlive the dialog.
    const saver::StoredPassword old = saver::StoredPassword::fromText(QStringLiteral("OLD"));
    saver::Password password(old, layout, messages);
    password.show();
    QWidget saverWindow;
    saver::BlankScreen cover(&saverWindow, QRect(0, 0, 200, 100));
    cover.show();
    for (QWidget *w : std::initializer_list<QWidget *>{&setup, &password, &cover}) {
        const QStringList unmarked = test::unmarkedTexts(w);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    }
    for (const saver::ChangeOutcome outcome :
         {saver::ChangeOutcome::OldIncorrect, saver::ChangeOutcome::RetypeMismatch, saver::ChangeOutcome::TooLong})
        QVERIFY2(test::isMarked(saver::changeMessage(outcome)), qPrintable(saver::changeMessage(outcome)));
    // A message the dialog shows, its title too: a wrong old password.
    password.OldPassword->setText(QStringLiteral("WRONG"));
    password.OK->click();
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(test::isMarked(messages.shown.at(0).title), qPrintable(messages.shown.at(0).title));
    QVERIFY2(test::isMarked(messages.shown.at(0).text), qPrintable(messages.shown.at(0).text));
    // The saver's prompt, which it paints.
    for (const QString &caption : {saver::PromptCaption, saver::PromptPassword, saver::PromptInvalid})
        QVERIFY2(test::isMarked(saver::prompt(caption)), qPrintable(caption));
}

void TestPseudoTranslation::helpViewer()
{
    widgets::HelpViewer &viewer = widgets::HelpViewer::instance();
    viewer.showTopic(QStringLiteral(":/help/ergovana"), QStringLiteral("training"), nullptr);
    const QStringList unmarked = test::unmarkedTexts(&viewer);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPseudoTranslation)
#include "test_pseudotranslation.moc"
