// SPDX-License-Identifier: GPL-3.0-or-later
// The saver's windows fit their texts in the desktop's language at its resolution (the test runs
// in English at 96 and 144 dots per inch, and in every translated language at both): the
// configuration and password dialogs and their messages, the black covers, and what the saver
// paints on the smallest screen it is shown on: the password prompt and every message of the
// language's message file in the panel.

#include "platform/desktop/keyboardlayout.h"
#include "platform/text/translation.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/twips.h"
#include "psaroscr/core/password.h"
#include "psaroscr/core/random.h"
#include "psaroscr/core/saverfiles.h"
#include "psaroscr/core/saverinput.h"
#include "psaroscr/windows/blankscreen.h"
#include "psaroscr/windows/mosaiko.h"
#include "psaroscr/windows/passworddialog.h"
#include "psaroscr/windows/setupform.h"
#include "tests/support/captionfit.h"
#include "tests/support/messagerecorder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace pausaro;
using namespace pausaro::saver;

namespace {

// The smallest screen the saver is shown on.
const QRect SmallestScreen(0, 0, 800, 600);

class FixedRandom : public Random
{
public:
    double next() override { return 0.5; }
};

QString rect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The run at 144 turns Qt's scaling off, so the twips see that resolution.
void checkResolution()
{
    if (qEnvironmentVariableIsSet("QT_FONT_DPI")
        && qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == QLatin1String("0"))
        QCOMPARE(widgets::logicalDpi(), qEnvironmentVariable("QT_FONT_DPI").toDouble());
}

// The saver window on the smallest screen, with a password so that it prompts for it.
struct Saver
{
    explicit Saver(const QString &messageFile = QString())
        : messages(messageFile, 0, random)
        , input(StoredPassword::fromText(QStringLiteral("AB1")), [] {})
        , window(Mosaiko::Parts{messages, random, input, layout, QImage()})
    {
        window.start(SmallestScreen);
        window.centrePanel();
    }

    FixedRandom random;
    MessageSource messages;
    SaverInput input;
    desktop::KeyboardLayout layout;
    Mosaiko window;
};

} // namespace

class TestSaverLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::installDesktopLanguage();
        qInfo("%g dpi, language \"%s\"", widgets::logicalDpi(), qPrintable(text::currentLanguage()));
    }
    void dialogsFit_data();
    void dialogsFit();
    void passwordMessagesFit_data();
    void passwordMessagesFit();
    void promptStaysOnTheScreen();
    void everyMessageFitsThePanel();

private:
    desktop::KeyboardLayout m_layout;
    test::MessageRecorder m_messages;
};

void TestSaverLayout::dialogsFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("password");
    QTest::newRow("configuration") << QStringLiteral("SetupForm") << QString();
    QTest::newRow("password, set") << QStringLiteral("Password") << QString();
    QTest::newRow("password, change") << QStringLiteral("Password") << QStringLiteral("OLD");
    // Black and without text, whatever the language: a caption on it would be checked here.
    QTest::newRow("cover of another screen") << QStringLiteral("BlankScreen") << QString();
}

void TestSaverLayout::dialogsFit()
{
    QFETCH(QString, window);
    QFETCH(QString, password);
    checkResolution();
    const StoredPassword stored = StoredPassword::fromText(password);
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("SetupForm"))
        w = std::make_unique<SetupForm>(stored, m_layout, m_messages);
    else if (window == QLatin1String("Password"))
        w = std::make_unique<Password>(stored, m_layout, m_messages);
    else
        w = std::make_unique<BlankScreen>(nullptr, QRect(0, 0, 640, 480));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QStringList clipped = test::clippedTexts(w.get(), window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestSaverLayout::passwordMessagesFit_data()
{
    QTest::addColumn<int>("outcome");
    QTest::newRow("old password incorrect") << int(ChangeOutcome::OldIncorrect);
    QTest::newRow("retype differs") << int(ChangeOutcome::RetypeMismatch);
    QTest::newRow("too long, two lines") << int(ChangeOutcome::TooLong);
}

// The password dialog's messages, as QMessageBox lays them out.
void TestSaverLayout::passwordMessagesFit()
{
    QFETCH(int, outcome);
    checkResolution();
    widgets::QtMessages boxes;
    const QStringList clipped = test::clippedMessageBox(
        [&] { boxes.show(changeMessage(ChangeOutcome(outcome)), changeTitle(), desktop::MessageIcon::Warning); },
        QStringLiteral("message box"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// The prompt with each of its captions, the longest password's stars included, lies whole within
// its box and on the screen at every height it steps through.
void TestSaverLayout::promptStaysOnTheScreen()
{
    checkResolution();
    Saver saver;
    QCOMPARE(saver.window.size(), SmallestScreen.size());
    QStringList faults;
    const auto check = [&](const QString &what) {
        for (int step = 0; step < 50; ++step) {
            const QRect box = saver.window.promptRect();
            const QRect text = saver.window.promptTextRect();
            if (!saver.window.rect().contains(box) || !box.contains(text)) {
                faults << QStringLiteral("%1 at step %2: box %3, text %4 on %5x%6")
                              .arg(what)
                              .arg(step)
                              .arg(rect(box), rect(text))
                              .arg(SmallestScreen.width())
                              .arg(SmallestScreen.height());
                break;
            }
            saver.input.tick();
        }
    };
    QCOMPARE(saver.input.promptCaption(), prompt(PromptCaption));
    check(QStringLiteral("\"%1\"").arg(saver.input.promptCaption()));
    saver.input.keyDown(13); // Enter with nothing typed: the wrong-password caption
    QCOMPARE(saver.input.promptCaption(), prompt(PromptInvalid));
    check(QStringLiteral("\"%1\"").arg(saver.input.promptCaption()));
    for (int i = 0; i < MaxPasswordLength; ++i)
        saver.input.keyDown(U'W');
    QCOMPARE(saver.input.promptCaption(), prompt(PromptPassword) + QString(MaxPasswordLength, QLatin1Char('*')));
    check(QStringLiteral("the longest password"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Each message of the file the saver takes in this language is drawn whole: no word wider than the
// panel, and the panel no higher than the screen it scrolls down.
void TestSaverLayout::everyMessageFitsThePanel()
{
    checkResolution();
    // The program folder as installed: MESSAGES.INI and each language's MESSAGES.<lang>.INI.
    QTemporaryDir programDir;
    const QDir content(QStringLiteral(PAUSARO_SAVER_CONTENT));
    QVERIFY(QFile::copy(content.filePath(QStringLiteral("MESSAGES.INI")),
                        programDir.filePath(QStringLiteral("MESSAGES.INI"))));
    for (const QString &lang : content.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QVERIFY(QFile::copy(content.filePath(lang + QStringLiteral("/MESSAGES.INI")),
                            programDir.filePath(QStringLiteral("MESSAGES.%1.INI").arg(lang))));
    }
    const SaverFiles files = readSaverFiles(programDir.path());
    if (!text::currentLanguage().isEmpty())
        QVERIFY2(files.messageFile.endsWith(QStringLiteral("MESSAGES.%1.INI").arg(text::currentLanguage())),
                 qPrintable(files.messageFile));

    Saver saver(files.messageFile);
    // Read in order from key 1, the one shown first, until the first empty key.
    QStringList texts{saver.window.message()};
    for (QString next = saver.messages.NextMessage(); saver.messages.index() != 1; next = saver.messages.NextMessage())
        texts << next;
    QVERIFY2(texts.size() > 10, qPrintable(files.messageFile));

    QStringList faults;
    for (const QString &message : std::as_const(texts)) {
        const Mosaiko::MessageLayout layout = saver.window.messageLayout(message);
        if (!layout.area.contains(layout.text) || layout.panel.width() > SmallestScreen.width()
            || layout.panel.height() > SmallestScreen.height())
            faults << QStringLiteral("\"%1\": lines %2 in %3, panel %4x%5")
                          .arg(message, rect(layout.text), rect(layout.area))
                          .arg(layout.panel.width())
                          .arg(layout.panel.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestSaverLayout)
#include "test_saverlayout.moc"
